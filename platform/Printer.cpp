#include "platform/Printer.h"

#include "core/ProgramIdentity.h"
#include "core/readings/ReadingTexts.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLibrary>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>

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

// The one layout of the report's pages, for a printer and a PDF alike: Qt's own print, 2 cm
// inside fixed margins that most printers can print within, except that each page's number is
// written in the interface's digits, and at the foot's left on a right-to-left page. False when
// the device would not start.
bool LayOutPages(QPagedPaintDevice& device, const QTextDocument& document) {
    device.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    QPainter painter(&device);
    if (!painter.isActive())
        return false;
    const std::unique_ptr<QTextDocument> pages(document.clone());
    QAbstractTextDocumentLayout* layout = pages->documentLayout();
    layout->setPaintDevice(&device);
    // The layout takes frame margins in screen pixels and scales them to the device.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const qreal cm = 1 / 2.54;
    QTextFrameFormat frame = pages->rootFrame()->frameFormat();
    frame.setMargin(2 * cm * screenDpi);
    pages->rootFrame()->setFrameFormat(frame);
    const QRectF body(0, 0, device.width(), device.height());
    pages->setPageSize(body.size());

    const QFont numberFont(pages->defaultFont(), &device);
    const QFontMetricsF numberMetrics(numberFont, &device);
    const qreal sideMargin = 2 * cm * device.logicalDpiX();
    const qreal numberLine = body.height() - 2 * cm * device.logicalDpiY() +
                             numberMetrics.ascent() + 5 * device.logicalDpiY() / 72.0;
    const bool rightToLeft = pages->defaultTextOption().textDirection() == Qt::RightToLeft;
    for (int page = 0; page < pages->pageCount(); ++page) {
        if (page > 0)
            device.newPage();
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.restore();

        const QString number = QLocale().toString(page + 1);
        const qreal width = numberMetrics.horizontalAdvance(number);
        painter.setFont(numberFont);
        painter.setPen(Qt::black);
        painter.drawText(
            QPointF(rightToLeft ? sideMargin : body.width() - sideMargin - width, numberLine),
            number);
    }
    return true;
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
    // A job that cannot start leaves the painter inactive, or the printer in its error state.
    if (!LayOutPages(*printer, document) || printer->printerState() == QPrinter::Error)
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
        if (!LayOutPages(pdf, document))
            return {false, file.errorString()};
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
