#include "platform/Printer.h"

#include "core/ProgramIdentity.h"
#include "core/readings/ReadingTexts.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLocale>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTextDocument>

#if PARSIVA_WITH_CUPS
#include <cups/cups.h>
#endif

#include <memory>

namespace {

// Qt hands the finished job to CUPS and keeps no word of a refusal; CUPS keeps the outcome of the
// thread's last request, here that hand-over. Qt's print plugin has loaded the library by then,
// so opening it again finds that same copy, with its record of the request.
QString PrintSystemProblem() {
#if PARSIVA_WITH_CUPS
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto lastError =
        reinterpret_cast<decltype(&cupsLastError)>(cups.resolve("cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<decltype(&cupsLastErrorString)>(cups.resolve("cupsLastErrorString"));
    if (lastError && lastErrorString && lastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return QString::fromUtf8(lastErrorString());
#endif
    return {};
}

// The one layout of the report's pages, for a printer and a PDF alike. Fixed margins that most
// printers can print within, so a page does not move with the printer's own.
void LayOutPages(QPagedPaintDevice& device, const QTextDocument& document) {
    device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    document.print(&device);
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QtPrinter::QtPrinter(QString pdfFile) : m_pdfFile(std::move(pdfFile)) {}

PrintOutcome QtPrinter::print(const QTextDocument& document) {
    std::unique_ptr<QPrinter> printer;
    if (m_pdfFile.isEmpty()) {
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull())
            return {false,
                    QCoreApplication::translate(std::string(parsiva::TextScope).c_str(),
                                                std::string(parsiva::NoPrinterReason).c_str())};
        printer = std::make_unique<QPrinter>(target, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_pdfFile);
    }
    if (!printer->isValid())
        return {false, {}};
    LayOutPages(*printer, document);
    // print() itself is silent when the job cannot start; the printer's state tells.
    if (printer->printerState() == QPrinter::Error)
        return {false, {}};
    if (m_pdfFile.isEmpty()) {
        if (const QString problem = PrintSystemProblem(); !problem.isEmpty())
            return {false, problem};
    }
    return {true, {}};
}

PrintOutcome QtPrinter::saveAsPdf(const QTextDocument& document, const QString& path,
                                  const QString& title) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title);
        pdf.setCreator(ToQString(parsiva::ProgramTitle));
        pdf.setPageSize(paperFor(QLocale::system()));
        LayOutPages(pdf, document);
    }
    // As with a reading file: commit() would put a file cut short by a full disk in place.
    if (!file.flush() && !file.flush())
        return {false, file.errorString()};
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}

QPageSize QtPrinter::paperFor(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}
