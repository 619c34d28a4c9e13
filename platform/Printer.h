#pragma once

#include <QString>

class QLocale;
class QPageSize;
class QTextDocument;

// Whether a document went to the printer, or into its PDF file, and if not, why, where that is
// known.
struct PrintOutcome {
    bool printed = false;
    QString problem; // the system's own words, or the program's; empty when unknown
    explicit operator bool() const { return printed; }
};

// Prints a whole document on the default printer, without a dialog, or writes the same pages
// into a PDF file.
class Printer {
public:
    virtual ~Printer() = default;
    // Fails when there is no default printer or the job could not start.
    virtual PrintOutcome print(const QTextDocument& document) = 0;
    // Writes the pages into a PDF file at path, on the paper of the desktop's locale, with title
    // as the document's title. Replaces path only once the file is complete, so a failure leaves
    // any earlier file as it was; the problem is then the system's reason.
    virtual PrintOutcome saveAsPdf(const QTextDocument& document, const QString& path,
                                   const QString& title) = 0;
};

class QtPrinter final : public Printer {
public:
    QtPrinter() = default;
    // Writes each print job into this PDF file in place of the default printer.
    explicit QtPrinter(QString pdfFile);
    PrintOutcome print(const QTextDocument& document) override;
    PrintOutcome saveAsPdf(const QTextDocument& document, const QString& path,
                           const QString& title) override;

    // Letter where the locale measures in US units, A4 everywhere else.
    static QPageSize paperFor(const QLocale& locale);

private:
    QString m_pdfFile;
};
