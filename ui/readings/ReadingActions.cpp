/*
 * Carries out the report window's Save, Print and Save as PDF through the program's services: the
 * file dialog, the printer and the message box. Both save dialogs get a check from
 * RefuseUnwritable, which asks SaveChoiceProblem about each path the person picks and, when there
 * is a problem, shows a critical notice and returns false to refuse that path. Saving a reading
 * writes program.birthDetails. Printing sends the report's whole document to the printer, and a
 * failed print can lead on to SaveReportAsPdf, which writes the same document to a file.
 */
#include "ui/readings/ReadingActions.h"

#include "core/readings/FileNames.h"
#include "core/readings/ReadingFile.h"
#include "core/readings/ReadingTexts.h"
#include "platform/ReadingFiles.h"
#include "ui/base/Program.h"
#include "ui/base/UiText.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

namespace {
void ShowCritical(Program& program, QWidget* parent, std::string_view message,
                  const QString& detail) {
    ShowNotice(program, parent, message, parsiva::NoticeIcon::Critical, detail);
}

// A file the save dialog refuses: a read-only one, or one in a folder that cannot take it.
ChoiceCheck RefuseUnwritable(Program& program, std::string_view message) {
    // The message is a string_view captured by value, so the text it views must still exist
    // whenever the dialog calls this check.
    return [&program, message](QWidget* dialog, const QString& path) {
        const std::optional<QString> problem = SaveChoiceProblem(path);
        if (problem)
            ShowCritical(program, dialog, message, FileProblem(path, *problem));
        // True accepts the path, and it does so only when SaveChoiceProblem found nothing.
        return !problem;
    };
}

QString WrittenName(const QString& chosen, std::string_view extension) {
    return ToQString(parsiva::NameWithExtension(ToStdString(chosen), extension));
}
} // namespace

void SaveReading(Program& program, QWidget* parent) {
    // A read-only file stays as its owner protected it, even where its folder would let the
    // reading replace it.
    const QString path = program.services.fileDialogs.getSaveFileName(
        parent, Translated(parsiva::SaveDialogTitle), Translated(parsiva::SaveDialogFilter),
        ToQString(parsiva::ReadingFileExtension),
        RefuseUnwritable(program, parsiva::ReadingNotSavedMessage));
    // An empty path means the dialog gave no file; nothing is written and no notice is shown.
    if (path.isEmpty())
        return;
    // The outcome converts to false on failure, and its problem goes into the notice together with
    // the path.
    if (const FileOutcome saved = SaveReadingFile(path, program.birthDetails); !saved)
        ShowCritical(program, parent, parsiva::ReadingNotSavedMessage,
                     FileProblem(path, saved.problem));
}

void PrintReport(Program& program, QTextEdit& RTB, QWidget* parent,
                 const parsiva::ResultCaptions& captions) {
    // Clearing the selection moves the view to the caret; the reader stays where they were.
    QScrollBar* across = RTB.horizontalScrollBar();
    QScrollBar* down = RTB.verticalScrollBar();
    const int acrossAt = across->value();
    const int downAt = down->value();
    // The selection is cleared on a copy of the cursor, and only setTextCursor puts that copy back
    // into the box, so the printer gets a document with nothing selected.
    QTextCursor cursor = RTB.textCursor();
    cursor.clearSelection();
    RTB.setTextCursor(cursor);
    across->setValue(acrossAt);
    down->setValue(downAt);
    const PrintOutcome printed = program.services.printer.print(*RTB.document());
    if (printed)
        return;
    QString message = Translated(parsiva::ReportNotPrintedMessage);
    // A second line is added only when the printer gave a reason; an empty problem leaves the bare
    // message.
    if (!printed.problem.isEmpty())
        message += QLatin1Char('\n') + SystemReason(printed.problem);
    const MessageAnswer answer =
        program.services.messages.offer(parent, message, MessageIcon::Critical,
                                        Translated(parsiva::SaveAsPdfButton), ShownProgramTitle());
    // Only the offered action button leads on to the PDF save; any other answer ends here.
    if (answer == MessageAnswer::Action)
        SaveReportAsPdf(program, RTB, parent, captions);
}

void SaveReportAsPdf(Program& program, QTextEdit& RTB, QWidget* parent,
                     const parsiva::ResultCaptions& captions) {
    // No value here means the person's name makes no file name, and the dialog then opens with an
    // empty suggested name.
    const std::optional<std::string> personsFile =
        parsiva::FileNameOfPerson(program.birthDetails.Name, parsiva::PdfFileExtension);
    const QString chosen = program.services.fileDialogs.getSaveFileName(
        parent, Translated(parsiva::PdfDialogTitle), Translated(parsiva::PdfDialogFilter),
        ToQString(parsiva::PdfFileExtension),
        RefuseUnwritable(program, parsiva::ReportNotSavedMessage),
        personsFile ? ToQString(*personsFile) : QString());
    if (chosen.isEmpty())
        return;
    // The save and any error notice both use the name NameWithExtension returns, not the one the
    // dialog gave.
    const QString path = WrittenName(chosen, parsiva::PdfFileExtension);
    const QString title =
        ToQString(parsiva::ReportTitle(program.birthDetails, captions, InterfaceWording()));
    if (const PrintOutcome saved = program.services.printer.saveAsPdf(*RTB.document(), path, title);
        !saved)
        ShowCritical(program, parent, parsiva::ReportNotSavedMessage,
                     FileProblem(path, saved.problem));
}
