/*
 * GUI tests for the reading flow: the report window's text, formats and links, printing and its
 * failures, saving as PDF, saving and reopening .zod reading files, and opens that are refused.
 * The Readings fixture owns a TestWorld of fakes (clipboard, printer, launcher, message boxes,
 * file dialogs) and an empty temporary folder for each test. Tests find controls by object name
 * through Child, fill the main form and call Proceed through proceedWith, and then look up the
 * single live window with TheOnly after DeleteClosedWindows. The fakes record every call, so
 * expectations compare the recorded messages, dialog calls, opened addresses and printed texts.
 * The last tests drive HookRichTextLinks and the real QtFileDialogs adapter directly.
 */
#include "tests/support/ReadingFixtures.h"
#include "tests/support/Windows.h"

#include "core/readings/ReportBlocks.h"
#include "core/signs/SignCatalogue.h"
#include "core/web/PageAddresses.h"
#include "core/workflow/BirthDetailsRules.h"
#include "platform/ReadingFiles.h"
#include "ui/readings/RichTextLinks.h"
#include "ui/readings/frmSave.h"
#include "ui/workflow/frmIranianAstrologyResult.h"
#include "ui/workflow/frmMain.h"
#include "app/StartUp.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

// Built from the site base's data and length, so nothing depends on a terminating null.
const QString Site =
    QString::fromUtf8(parsiva::SiteBase.data(), static_cast<qsizetype>(parsiva::SiteBase.size()));

// A file that cannot be opened yields a visible marker instead of empty bytes, so an expected
// empty file never matches a missing one by accident.
QByteArray ContentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// An ASSERT in a void helper returns only from the helper; the failure is still recorded against
// the test that called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class Readings : public ::testing::Test {
protected:
    // Opens the main form only when none is open, so repeated calls reuse the form already shown,
    // including one a test has typed into.
    frmMain* mainForm() {
        if (OpenWindowsOf<frmMain>().isEmpty())
            OpenMainForm(world.program);
        return TheOnly<frmMain>();
    }

    // Fills name, month, day and year by object name and proceeds; with no main form it records a
    // failure and returns null so callers can stop.
    frmIranianAstrologyResult* proceedWith(const QString& name, const QString& month,
                                           const QString& day, const QString& year) {
        frmMain* form = mainForm();
        EXPECT_NE(form, nullptr);
        if (!form)
            return nullptr;
        Child<QLineEdit>(form, "txtName")->setText(name);
        Child<QComboBox>(form, "cboMonth")->setCurrentText(month);
        Child<QComboBox>(form, "cboDate")->setCurrentText(day);
        Child<QComboBox>(form, "cboYear")->setCurrentText(year);
        form->Proceed();
        // Proceed closes the main form; deleting closed windows first leaves TheOnly to look only
        // at live windows.
        DeleteClosedWindows();
        return TheOnly<frmIranianAstrologyResult>();
    }

    // The report window shown without its modal loop, so a test can work in it.
    frmSave* showReport(frmIranianAstrologyResult* result) {
        // The report takes the result window and that window's captions, so its text is composed
        // from what the result form shows.
        auto* report = new frmSave(world.program, *result, result->resultCaptions());
        world.program.adoptWindow(report);
        report->show();
        return report;
    }

    // The 23 August 1975 reading used throughout; ExpectedAnnLeeText composes it from the
    // Shahrivar reading.
    frmSave* annLeeReport() {
        frmIranianAstrologyResult* result = proceedWith("Ann Lee", "August", "23", "1975");
        EXPECT_NE(result, nullptr);
        return result ? showReport(result) : nullptr;
    }

    // Declared before the folder, and every test starts with an empty folder;
    // CancellingEitherDialogChangesNothing relies on that.
    TestWorld world;
    QTemporaryDir dir;
};

// A move with no button held, sent straight to the viewport, with its global position mapped from
// the viewport point.
void MoveMouse(QWidget* viewport, QPoint to) {
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// Viewport point over the character at a document position.
QPoint PointAt(QTextEdit* box, int position) {
    // The x is halfway between the caret before and after the character, so the point lands on the
    // glyph and not on its edge: caret lefts of 10 and 18 give 14.
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    const QRect before = box->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = box->cursorRect(cursor);
    return QPoint((before.left() + after.left()) / 2, before.center().y());
}

// Each search starts from the previous match, so occurrence 0 is the first match and occurrence 5
// the sixth; the start of the match is returned.
int PositionOf(QTextEdit* box, const QString& text, int occurrence = 0) {
    QTextCursor found(box->document());
    for (int i = 0; i <= occurrence; ++i)
        found = box->document()->find(text, found);
    EXPECT_FALSE(found.isNull()) << text.toStdString();
    return found.selectionStart();
}

QPoint CreditLinkPoint(QTextEdit* box, int occurrence = 0) {
    // Three characters into the address, well inside the link rather than on its first character.
    return PointAt(box, PositionOf(box, Site, occurrence) + 3);
}

// Builds the text from the same report runs the program composes, then turns CRLF into LF, the
// line break QTextEdit's plain text gives back.
std::string ExpectedAnnLeeText() {
    const parsiva::ReadingResult reading = *parsiva::ComposeReading("Shahrivar");
    std::string text;
    for (const auto& run : parsiva::ComposeReport(
             {"Ann Lee", 23, "August", 1975},
             {reading.Heading, reading.Season, reading.Deity, reading.Description}))
        text += run.Text;
    return QString::fromStdString(text).replace("\r\n", "\n").toStdString();
}

TEST_F(Readings, ReportShowsSixBlocksWithOnlyTheLabelsBoldCyanAndEveryCreditLineALink) {
    // Counted from zero here, so only the clears caused by composing the report are seen below.
    world.clipboard.clears = 0;
    frmSave* report = annLeeReport();
    ASSERT_NE(report, nullptr);
    QTextEdit* box = Child<QTextEdit>(report, "RTB");

    EXPECT_EQ(report->windowTitle(), "Parsiva v1.10");
    EXPECT_EQ(box->toPlainText().toStdString(), ExpectedAnnLeeText());
    EXPECT_EQ(box->font().family(), "Verdana");
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 9.75);
    EXPECT_FALSE(box->textCursor().hasSelection());
    EXPECT_EQ(box->textCursor().position(), box->document()->characterCount() - 1);
    // Composing changes the box, and every change empties the clipboard.
    EXPECT_GT(world.clipboard.clears, 0);

    QStringList boldCyan, links;
    // Every fragment must fall into one of three kinds: a bold teal label, a link, or plain black
    // text; bold without the colour, or the colour without bold, fails.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const bool bold = format.fontWeight() == QFont::Bold;
            const bool cyan = format.foreground().color() == QColor(0, 128, 128);
            EXPECT_EQ(bold, cyan) << it.fragment().text().toStdString();
            if (bold)
                boldCyan.append(it.fragment().text());
            else if (format.isAnchor())
                links.append(it.fragment().text() + " -> " + format.anchorHref());
            else
                EXPECT_EQ(format.foreground().color(), QColor(Qt::black))
                    << it.fragment().text().toStdString();
        }
    }
    // Six labels in report order, each keeping its trailing space inside the bold run.
    EXPECT_EQ(boldCyan, QStringList({"Name: ", "Date of Birth: ", "Sun Sign: ", "Season: ", "God: ",
                                     "Sun Sign Description: "}));
    // Six credit lines, each showing the site address and linking to that same address.
    EXPECT_EQ(links, QStringList(6, Site + " -> " + Site));
}

TEST_F(Readings, PrintOnTheResultFormOpensTheReportModallyEachTimeWithOneLaunchPerPress) {
    frmIranianAstrologyResult* result = proceedWith("Ann Lee", "August", "23", "1975");
    ASSERT_NE(result, nullptr);
    // Two rounds, so that a second Print again opens a fresh modal report and adds just one
    // launch.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool seen = false;
        // A zero timer fires inside the modal loop that cmdPrint_Click starts, so the report can
        // be inspected while it is still modal.
        QTimer::singleShot(0, [&] {
            frmSave* report = TheOnly<frmSave>();
            if (report) {
                seen = true;
                EXPECT_EQ(QApplication::activeModalWidget(), report);
                EXPECT_EQ(report->parentWidget(), result);
                QTextEdit* box = report->richTextBox();
                EXPECT_EQ(box->toPlainText().toStdString(), ExpectedAnnLeeText());
                // Press and release on the sixth credit link; the launch count checked after the
                // loop must grow by one per round, not by two.
                QTest::mousePress(box->viewport(), Qt::LeftButton, {}, CreditLinkPoint(box, 5));
                QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, CreditLinkPoint(box, 5));
            }
            // Never leave the modal loop running, whatever went wrong above.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        result->cmdPrint_Click();
        EXPECT_TRUE(seen);
        // Once the modal loop ends no report window is left open, and the link hook is removed
        // with it.
        EXPECT_EQ(OpenWindowsOf<frmSave>().size(), 0);
        EXPECT_TRUE(result->isVisible());
        EXPECT_TRUE(world.program.linkHookState.filter.isNull());
        // Round 0 expects one opened address and round 1 two, both the site.
        EXPECT_EQ(world.launcher.opened, QStringList(round + 1, Site));
    }
    EXPECT_TRUE(world.messages.shown.empty());
}

TEST_F(Readings, OnlyALeftPressOnALinkOpensItAndTheBoxStillGetsEveryEvent) {
    frmSave* report = annLeeReport();
    ASSERT_NE(report, nullptr);
    QTextEdit* box = report->richTextBox();
    QWidget* viewport = box->viewport();
    const QPoint link = CreditLinkPoint(box);
    const QPoint plain = PointAt(box, 2);

    // The launch happens on the press itself: the address is checked as opened before any release
    // is sent.
    QTest::mousePress(viewport, Qt::LeftButton, {}, link);
    EXPECT_EQ(world.launcher.opened, QStringList({Site}));
    // The press went on to the box: its caret moved into the address.
    const int linkStart = PositionOf(box, Site);
    EXPECT_GE(box->textCursor().position(), linkStart);
    EXPECT_LE(box->textCursor().position(), linkStart + Site.size());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, link);

    // None of what follows may open the address again: a right click, a move, a double click on
    // the link and a plain left click elsewhere.
    QTest::mousePress(viewport, Qt::RightButton, {}, link);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, link);
    MoveMouse(viewport, link);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, link, viewport->mapToGlobal(link),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &doubleClick);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, link);
    // The one-second wait before the press keeps it from being taken as part of the double click
    // just sent.
    QTest::mousePress(viewport, Qt::LeftButton, {}, plain, 1000);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, plain);
    EXPECT_EQ(world.launcher.opened, QStringList({Site}));
}

TEST_F(Readings, EveryPressMoveReleaseAndClickOverTheBoxEmptiesTheClipboard) {
    frmSave* report = annLeeReport();
    ASSERT_NE(report, nullptr);
    QWidget* viewport = report->richTextBox()->viewport();
    const QPoint at = PointAt(report->richTextBox(), 2);

    // Reset after the report is composed, so each count below belongs to a single event.
    world.clipboard.clears = 0;
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    EXPECT_EQ(world.clipboard.clears, 1);
    // One release leads to two clears, the release and then the click, bringing the count to
    // three.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at); // release, then click
    EXPECT_EQ(world.clipboard.clears, 3);
    MoveMouse(viewport, at + QPoint(5, 0));
    EXPECT_EQ(world.clipboard.clears, 4);
    // Editing the text clears it once more, as any change to the box does.
    report->richTextBox()->insertPlainText("x");
    EXPECT_EQ(world.clipboard.clears, 5);
}

TEST_F(Readings, PrintHandsTheWholeReportToThePrinterEvenWithPartSelected) {
    frmSave* report = annLeeReport();
    ASSERT_NE(report, nullptr);
    QTextEdit* box = report->richTextBox();
    QTextCursor part(box->document());
    // The report begins with the label "Name: ", six characters long, so positions 6 to 13 hold
    // the name.
    part.setPosition(6);
    part.setPosition(13, QTextCursor::KeepAnchor);
    box->setTextCursor(part);
    ASSERT_EQ(box->textCursor().selectedText(), "Ann Lee");

    Child<QPushButton>(report, "cmdPrint")->click();
    // The printer gets the whole report, not the selection, and the selection is gone afterwards.
    ASSERT_EQ(world.printer.printedTexts.size(), 1);
    EXPECT_EQ(world.printer.printedTexts.front().toStdString(), ExpectedAnnLeeText());
    EXPECT_FALSE(box->textCursor().hasSelection());
    EXPECT_TRUE(world.messages.shown.empty());
    EXPECT_TRUE(report->isVisible());
}

TEST_F(Readings, AFailedPrintSaysWhyWhereKnownAndTheReportKeepsItsPlace) {
    world.printer.succeed = false;
    frmSave* report = annLeeReport();
    ASSERT_NE(report, nullptr);
    QScrollBar* down = report->richTextBox()->verticalScrollBar();
    // Lets the box lay out its text, so the scroll bar has its real range before it is checked.
    QCoreApplication::processEvents();
    ASSERT_GT(down->maximum(), 0) << "the report should need scrolling";

    struct Row {
        const char* problem;
        const char* message;
        int scrolledTo; // where the reader has scrolled before pressing Print
    };
    // An empty problem adds no second line; any other problem follows the first line after a line
    // break. A scrolledTo of -1 stands for halfway down.
    const Row rows[] = {
        {"", "The Report Could Not Be Printed.", 0},
        {"No printer is set up.", "The Report Could Not Be Printed.\nNo printer is set up.", 0},
        {"The printer is not accepting jobs.",
         "The Report Could Not Be Printed.\nThe printer is not accepting jobs.", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.problem);
        world.messages.shown.clear();
        world.printer.problem = QString::fromUtf8(row.problem);
        // -1 resolves to half the maximum; say a maximum of 600 gives 300.
        const int at = row.scrolledTo < 0 ? down->maximum() / 2 : row.scrolledTo;
        down->setValue(at);
        QTest::mouseClick(Child<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(world.messages.shown.size(), 1u);
        EXPECT_EQ(world.messages.shown[0].text, row.message);
        EXPECT_EQ(world.messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_EQ(world.messages.shown[0].caption, "Parsiva");
        EXPECT_EQ(world.messages.shown[0].parent, report);
        EXPECT_EQ(world.messages.shown[0].action, "Save as &PDF…");
        EXPECT_TRUE(report->isVisible());
        // Neither the failure message nor Print may move the reader's place in the report.
        EXPECT_EQ(down->value(), at);
    }
    // OK, the default, leaves it there.
    EXPECT_TRUE(world.fileDialogs.calls.empty());
}

// A name as the person typed it, the name the save dialog starts with, the name chosen in it and
// the file written.
struct PdfNameCase {
    const char* label;
    const char* name;
    const char* initialName;
    const char* chosen;
    const char* written;
};

// Names each parameter by its label in test output, instead of printing its raw fields.
void PrintTo(const PdfNameCase& c, std::ostream* out) {
    *out << c.label;
}

// The fixture's world and folder, with a table row for each instantiation.
class PdfNames : public Readings, public ::testing::WithParamInterface<PdfNameCase> {};

TEST_P(PdfNames, TheOfferedPdfStartsFromThePersonsNameAndEndsInPdf) {
    const PdfNameCase& row = GetParam();
    // Printing fails with a known problem and the message is answered with its action, which leads
    // to the PDF save dialog.
    world.printer.succeed = false;
    world.printer.problem = "No printer is set up.";
    world.messages.answers = {MessageAnswer::Action};
    // The save dialog answers with the row's chosen name inside the test folder.
    world.fileDialogs.saveAnswer = dir.filePath(QString::fromUtf8(row.chosen));
    frmIranianAstrologyResult* result =
        proceedWith(QString::fromUtf8(row.name), "August", "23", "1975");
    ASSERT_NE(result, nullptr);
    frmSave* report = showReport(result);

    QTest::mouseClick(Child<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
    ASSERT_EQ(world.fileDialogs.calls.size(), 1u);
    const FakeFileDialogs::Call& call = world.fileDialogs.calls.front();
    EXPECT_TRUE(call.save);
    EXPECT_EQ(call.title, "Save the Report as PDF");
    EXPECT_EQ(call.filter, "PDF Documents|*.pdf");
    EXPECT_EQ(call.defaultSuffix, "pdf");
    // The dialog is offered the name built from the typed name, or nothing when the row expects
    // none.
    EXPECT_EQ(call.initialName, QString::fromUtf8(row.initialName));
    const QString written = dir.filePath(QString::fromUtf8(row.written));
    // The PDF fake writes the plain report text, so the file's bytes must equal the box's text.
    EXPECT_EQ(QString::fromUtf8(ContentsOf(written)), report->richTextBox()->toPlainText());
    // The PDF is titled with the name, an en dash and the heading of the reading.
    EXPECT_EQ(world.printer.pdfTitles,
              QStringList({QString::fromUtf8(row.name) + " – SHAHRIVAR (VIRGO)"}));
    EXPECT_EQ(world.messages.shown.size(), 1u) << "nothing more once written";
    EXPECT_TRUE(report->isVisible());
}

// A chosen name without the ending gains ".pdf" even when it holds a dot of its own; a name with a
// slash gets no offered name; an upper-case ending is written in lower case.
INSTANTIATE_TEST_SUITE_P(
    Table, PdfNames,
    ::testing::Values(
        PdfNameCase{"KeptAsOffered", "Ann Lee", "Ann Lee.pdf", "Ann Lee.pdf", "Ann Lee.pdf"},
        PdfNameCase{"DotInTheName", "Mr. Smith", "Mr. Smith.pdf", "Mr. Smith", "Mr. Smith.pdf"},
        PdfNameCase{"NoFileName", "AC/DC", "", "band", "band.pdf"},
        PdfNameCase{"UpperCaseEnding", "Ann Lee", "Ann Lee.pdf", "notes.PDF", "notes.pdf"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Readings, APdfThatCannotBeWrittenNamesTheFileAndWhy) {
    world.printer.succeed = false;
    frmSave* report = annLeeReport();
    ASSERT_NE(report, nullptr);
    // A folder stands where the file would go.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.pdf"));
    const QString path = dir.filePath("taken.pdf");
    world.messages.answers = {MessageAnswer::Action};
    world.fileDialogs.saveAnswer = path;

    QTest::mouseClick(Child<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
    // Two messages: first the print failure whose action was taken, then the save failure.
    ASSERT_EQ(world.messages.shown.size(), 2u);
    const RecordedMessage& failure = world.messages.shown[1];
    // The text must be the first line, the path and a colon, followed by a reason that is not
    // empty.
    EXPECT_TRUE(failure.text.startsWith("The Report Could Not Be Saved.\n" + path + ": "))
        << failure.text.toStdString();
    EXPECT_GT(failure.text.size(), ("The Report Could Not Be Saved.\n" + path + ": ").size())
        << "a reason follows the file";
    EXPECT_EQ(failure.icon, MessageIcon::Critical);
    EXPECT_EQ(failure.parent, report);
    // The save failure offers no further action, and the folder in the way is left as it was.
    EXPECT_TRUE(failure.action.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());

    // Cancelling the dialog writes nothing and says nothing.
    world.messages.shown.clear();
    world.messages.answers = {MessageAnswer::Action};
    // An empty answer is how the fake dialog cancels.
    world.fileDialogs.saveAnswer.clear();
    QTest::mouseClick(Child<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
    // Only the print failure is shown again, and no PDF is made.
    EXPECT_EQ(world.messages.shown.size(), 1u);
    EXPECT_TRUE(world.printer.pdfTitles.isEmpty());
}

TEST_F(Readings, SavedReadingOpensAgainOnTheResultFormWithTheSameDetails) {
    frmSave* report = annLeeReport();
    ASSERT_NE(report, nullptr);
    const QString path = dir.filePath("ann.zod");
    world.fileDialogs.saveAnswer = path;
    Child<QPushButton>(report, "cmdSave")->click();
    // The saved bytes equal the fixture's reference file for this reading.
    EXPECT_EQ(ContentsOf(path), AnnLeeFile);
    ASSERT_EQ(world.fileDialogs.calls.size(), 1u);
    EXPECT_TRUE(world.fileDialogs.calls[0].save);
    EXPECT_EQ(world.fileDialogs.calls[0].title, "Save Your Zodiac Signs Result ....");
    EXPECT_EQ(world.fileDialogs.calls[0].filter, "Rich Text Format | *.zod");
    EXPECT_EQ(world.fileDialogs.calls[0].defaultSuffix, "zod");
    EXPECT_TRUE(report->isVisible());
    report->close();
    DeleteClosedWindows();

    // Another reading in between, so only the file can bring Ann Lee back.
    TheOnly<frmIranianAstrologyResult>()->cmdBack_Click();
    DeleteClosedWindows();
    ASSERT_NE(proceedWith("Bo", "January", "1", "1900"), nullptr);
    TheOnly<frmIranianAstrologyResult>()->cmdBack_Click();
    DeleteClosedWindows();

    frmMain* form = TheOnly<frmMain>();
    ASSERT_NE(form, nullptr);
    world.fileDialogs.openAnswer = path;
    Child<QPushButton>(form, "cmdOpen")->click();
    DeleteClosedWindows();

    // The open call is the last dialog call recorded, after the save call.
    const auto& open = world.fileDialogs.calls.back();
    EXPECT_FALSE(open.save);
    EXPECT_EQ(open.title, "Select the source file");
    EXPECT_EQ(open.filter, "QX Zodiac Signs (*.zod)|*.zod");
    EXPECT_EQ(open.defaultSuffix, "zod");
    EXPECT_TRUE(world.messages.shown.empty());
    // A sound file closes the main form and shows the result form in its place.
    EXPECT_EQ(OpenWindowsOf<frmMain>().size(), 0);
    frmIranianAstrologyResult* result = TheOnly<frmIranianAstrologyResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->lblResult(0)->text(), "SHAHRIVAR (VIRGO)");
    EXPECT_EQ(world.program.birthDetails.Name, "Ann Lee");
    EXPECT_EQ(world.program.birthDetails.Month, "August");
    EXPECT_EQ(world.program.birthDetails.Day, 23);
    EXPECT_EQ(world.program.birthDetails.Year, 1975);
}

// A name pasted into the box is cut to the longest it takes, and that name comes back whole from
// its file: of letters the four lines keep, and of letters only the fifth line keeps.
TEST_F(Readings, TheLongestNameTheBoxTakesIsSavedAndOpensAgain) {
    // One ASCII letter and one CJK ideograph, so the length limit and the round trip are checked
    // for both kinds of letter.
    for (const QChar letter : {QChar(u'a'), QChar(u'\u4E00')}) {
        SCOPED_TRACE(int(letter.unicode()));
        frmMain* form = mainForm();
        ASSERT_NE(form, nullptr);
        auto* name = Child<QLineEdit>(form, "txtName");
        // Ten letters more than the limit, pasted with Ctrl+V so the box's own limit has to cut
        // them.
        QGuiApplication::clipboard()->setText(QString(parsiva::MaxNameLength + 10, letter));
        QTest::mouseClick(name, Qt::LeftButton);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        const QString longest(parsiva::MaxNameLength, letter);
        // Compared with == so a failure prints only the length, not hundreds of letters.
        ASSERT_TRUE(name->text() == longest) << name->text().size();
        Child<QComboBox>(form, "cboMonth")->setCurrentText("August");
        Child<QComboBox>(form, "cboDate")->setCurrentText("23");
        Child<QComboBox>(form, "cboYear")->setCurrentText("1975");
        QTest::mouseClick(Child<QPushButton>(form, "cmdProceed"), Qt::LeftButton);
        DeleteClosedWindows();
        frmIranianAstrologyResult* result = TheOnly<frmIranianAstrologyResult>();
        ASSERT_NE(result, nullptr);

        frmSave* report = showReport(result);
        const QString path = dir.filePath("longest.zod");
        world.fileDialogs.saveAnswer = path;
        // Saved through the report's Save button, then Back returns to the main form for the open.
        QTest::mouseClick(Child<QPushButton>(report, "cmdSave"), Qt::LeftButton);
        report->close();
        result->cmdBack_Click();
        DeleteClosedWindows();

        form = TheOnly<frmMain>();
        ASSERT_NE(form, nullptr);
        world.fileDialogs.openAnswer = path;
        QTest::mouseClick(Child<QPushButton>(form, "cmdOpen"), Qt::LeftButton);
        DeleteClosedWindows();
        // The streamed text is evaluated only when the expectation fails, that is only when a
        // message exists, so index 0 is there.
        EXPECT_TRUE(world.messages.shown.empty()) << world.messages.shown[0].text.toStdString();
        ASSERT_NE(TheOnly<frmIranianAstrologyResult>(), nullptr);
        EXPECT_TRUE(QString::fromStdString(world.program.birthDetails.Name) == longest);
        // Back again so the next pass starts from a main form, which mainForm then reuses.
        TheOnly<frmIranianAstrologyResult>()->cmdBack_Click();
        DeleteClosedWindows();
    }
}

TEST_F(Readings, AFailedSaveSaysSoAndNeverLeavesAPartOrLosesTheEarlierFile) {
    frmSave* report = annLeeReport();
    ASSERT_NE(report, nullptr);

    // The folder is a regular file, so the file cannot be created.
    WriteFile(dir.filePath("plain"), "not a folder");
    world.fileDialogs.saveAnswer = dir.filePath("plain/ann.zod");
    Child<QPushButton>(report, "cmdSave")->click();
    ASSERT_EQ(world.messages.shown.size(), 1u);
    EXPECT_EQ(world.messages.shown[0].text,
              MessageAboutFile("The Reading Could Not Be Saved.", dir.filePath("plain/ann.zod"),
                               "The folder does not exist."));
    EXPECT_EQ(world.messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_TRUE(report->isVisible());

    // A write that fails after the first line keeps the earlier file byte for byte.
    const QString path = dir.filePath("ann.zod");
    const QByteArray earlier("an earlier reading, longer than the new one\r\n");
    WriteFile(path, earlier);
    int writes = 0;
    // The writer succeeds on its first call only: ++writes < 2 holds for 1 and fails for 2, and
    // WriteAllBytes is then skipped, so the save fails after the first line.
    const FileOutcome saved = SaveReadingFile(path, world.program.birthDetails,
                                              [&](QIODevice& file, std::string_view bytes) {
                                                  return ++writes < 2 && WriteAllBytes(file, bytes);
                                              });
    EXPECT_FALSE(saved);
    EXPECT_FALSE(saved.problem.isEmpty());
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(ContentsOf(path), earlier);
    // Only the earlier file and the plain file are in the folder: no part-written or temporary
    // file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"ann.zod", "plain"}));

    // Saving onto it for real replaces it entirely.
    EXPECT_TRUE(SaveReadingFile(path, world.program.birthDetails));
    EXPECT_EQ(ContentsOf(path), AnnLeeFile);
}

TEST_F(Readings, CancellingEitherDialogChangesNothing) {
    frmSave* report = annLeeReport();
    ASSERT_NE(report, nullptr);
    // No save answer is set, so the dialog cancels and the folder stays empty.
    Child<QPushButton>(report, "cmdSave")->click();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    report->close();
    TheOnly<frmIranianAstrologyResult>()->cmdBack_Click();
    DeleteClosedWindows();

    frmMain* form = TheOnly<frmMain>();
    ASSERT_NE(form, nullptr);
    Child<QLineEdit>(form, "txtName")->setText("typed");
    Child<QPushButton>(form, "cmdOpen")->click();
    // The save and the open dialog were each asked once, and cancelling the open leaves the same
    // form with the typed name.
    EXPECT_EQ(world.fileDialogs.calls.size(), 2u);
    EXPECT_TRUE(world.messages.shown.empty());
    EXPECT_EQ(TheOnly<frmMain>(), form);
    EXPECT_EQ(Child<QLineEdit>(form, "txtName")->text(), "typed");
}

struct OpenCase {
    const char* label;
    const char* fileName;
    // An empty value means no file is written at all, which is how the missing-file case is made.
    QByteArray bytes; // empty: no file at all
    const char* message;
    // When set, the expected text comes from MessageAboutFile with the path; when null, the
    // message stands alone.
    const char* reason; // the file's problem on the second line; null: the message has none
    const char* name;   // the name box afterwards
    const char* month;
    const char* day;
    const char* year;
};

class OpenRefused : public Readings, public ::testing::WithParamInterface<OpenCase> {};

// The form starts on a typed name with March, 2, 1950, so that any change shows.
TEST_P(OpenRefused, SaysWhyAndLeavesTheFormAsItWasOrShowsTheFileProceedRefused) {
    const OpenCase& c = GetParam();
    frmMain* form = mainForm();
    ASSERT_NE(form, nullptr);
    Child<QLineEdit>(form, "txtName")->setText("Typed");
    Child<QComboBox>(form, "cboMonth")->setCurrentText("March");
    Child<QComboBox>(form, "cboDate")->setCurrentText("2");
    Child<QComboBox>(form, "cboYear")->setCurrentText("1950");
    // Test folder paths are plain ASCII here, hence Latin-1.
    const QString path = dir.filePath(QString::fromLatin1(c.fileName));
    if (!c.bytes.isEmpty())
        WriteFile(path, c.bytes);
    world.fileDialogs.openAnswer = path;

    Child<QPushButton>(form, "cmdOpen")->click();
    DeleteClosedWindows();

    ASSERT_EQ(world.messages.shown.size(), 1u);
    // The refusal names the file and its reason, or shows the bare message when the row has no
    // reason.
    EXPECT_EQ(world.messages.shown[0].text,
              c.reason ? MessageAboutFile(c.message, path, c.reason) : QString(c.message));
    EXPECT_EQ(world.messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(world.messages.shown[0].parent, form);
    EXPECT_EQ(TheOnly<frmMain>(), form);
    // The form stays and no result form opens, whichever the refusal.
    EXPECT_EQ(OpenWindowsOf<frmIranianAstrologyResult>().size(), 0);
    EXPECT_EQ(Child<QLineEdit>(form, "txtName")->text(), c.name);
    EXPECT_EQ(Child<QComboBox>(form, "cboMonth")->currentText(), c.month);
    EXPECT_EQ(Child<QComboBox>(form, "cboDate")->currentText(), c.day);
    EXPECT_EQ(Child<QComboBox>(form, "cboYear")->currentText(), c.year);
}

// The first line shown for every file that is refused outright.
constexpr const char* CheckTheFile = "Please Check The File.";
constexpr const char* NotAReadingFile = "This is not a reading file.";

// The ending must be "zod" in lower case: "ann.ZOD" and "ann.txt" are refused, while "annzod" with
// no dot is taken. A month matching no entry, two lines, or 40000 bytes without a line break all
// count as no reading file. A sound date with an empty name fills the form and then fails the name
// check.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenRefused,
    ::testing::Values(OpenCase{"UpperCaseEnding", "ann.ZOD", AnnLeeFile, CheckTheFile,
                               "The name does not end in zod.", "Typed", "March", "2", "1950"},
                      OpenCase{"OtherExtension", "ann.txt", AnnLeeFile, CheckTheFile,
                               "The name does not end in zod.", "Typed", "March", "2", "1950"},
                      OpenCase{"MissingFile",
                               "gone.zod",
                               {},
                               CheckTheFile,
                               "No such file or directory",
                               "Typed",
                               "March",
                               "2",
                               "1950"},
                      OpenCase{"MonthMatchesNoEntry", "ann.zod",
                               EncodedLines({"Ann Lee", "Augustus", "23", "1975"}), CheckTheFile,
                               NotAReadingFile, "Typed", "March", "2", "1950"},
                      OpenCase{"TwoLinesOnly", "ann.zod", EncodedLines({"Ann Lee", "August"}),
                               CheckTheFile, NotAReadingFile, "Typed", "March", "2", "1950"},
                      OpenCase{"LineTooLong", "ann.zod", QByteArray(40000, '\x96'), CheckTheFile,
                               NotAReadingFile, "Typed", "March", "2", "1950"},
                      // The date is sound, so the file fills the form and the name goes to the
                      // birth-details check as usual.
                      OpenCase{"EmptyNameLine", "ann.zod",
                               EncodedLines({"", "August", "23", "1975"}), "Please Enter Your Name",
                               nullptr, "", "August", "23", "1975"},
                      OpenCase{"ZodWithoutADotIsAccepted", "annzod",
                               EncodedLines({"", "May", "1", "1900"}), "Please Enter Your Name",
                               nullptr, "", "May", "1", "1900"}),
    [](const auto& info) { return std::string(info.param.label); });

// Each anchored fragment as "text -> href", in document order.
QStringList LinksIn(QTextEdit& box) {
    QStringList links;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                links.append(it.fragment().text() + " -> " +
                             it.fragment().charFormat().anchorHref());
    return links;
}

TEST(LinkLayer, MarksAddressesAsTheyArriveUntilUnhooked) {
    TestWorld world;
    QTextEdit box;
    box.resize(400, 200);
    box.show();
    // The box is hooked both as the watched widget and as the target of its own links.
    HookRichTextLinks(world.program, &box, &box);
    QTextCursor cursor(box.document());
    // An address arriving in two pieces is one link.
    cursor.insertText("see https://a.");
    cursor.insertText("example, or www.b.example\n");
    EXPECT_EQ(LinksIn(box), QStringList({"https://a.example -> https://a.example",
                                         "www.b.example -> http://www.b.example"}));
    // Position 6 lies inside the first address, which starts after "see " at position 4.
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, PointAt(&box, 6));
    EXPECT_EQ(world.launcher.opened, QStringList({"https://a.example"}));

    UnhookRichTextLinks(world.program);
    // A second unhook does nothing more and must not fail.
    UnhookRichTextLinks(world.program);
    EXPECT_TRUE(world.program.linkHookState.filter.isNull());
    cursor.insertText("https://c.example");
    // After unhooking, a new address is not marked and a press opens nothing; the one-second wait
    // keeps this press apart from the earlier one.
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, PointAt(&box, 6), 1000);
    EXPECT_EQ(world.launcher.opened, QStringList({"https://a.example"}));
    EXPECT_EQ(LinksIn(box).size(), 2);
}

TEST(QtFileDialogFilter, KeepsTheDescriptionWordForWord) {
    // A "description|pattern" filter becomes "description (pattern)" with the spaces round the bar
    // dropped; a description already holding its pattern in brackets is kept word for word, and
    // text without a bar passes through unchanged.
    EXPECT_EQ(QtFileDialogs::toQtFilter("Rich Text Format | *.zod"), "Rich Text Format (*.zod)");
    EXPECT_EQ(QtFileDialogs::toQtFilter("QX Zodiac Signs (*.zod)|*.zod"),
              "QX Zodiac Signs (*.zod)");
    EXPECT_EQ(QtFileDialogs::toQtFilter("No bar"), "No bar");
}

TEST(QtFileDialogSetUp, AsksBeforeReplacingAndOffersOnlyExistingFilesToOpen) {
    QtFileDialogs dialogs;
    // Save and open in turn; the zero timer inspects the real modal dialog and then closes it, so
    // each call returns an empty name.
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                seen = true;
                EXPECT_EQ(dialog->windowTitle(), "Title");
                EXPECT_EQ(dialog->nameFilters(), QStringList({"Readings (*.zod)"}));
                EXPECT_EQ(dialog->defaultSuffix(), "zod");
                EXPECT_EQ(dialog->acceptMode(),
                          save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
                // Save takes any file name and open only existing ones, and replacing a file is
                // always confirmed.
                EXPECT_EQ(dialog->fileMode(),
                          save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
                EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            }
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        const QString chosen =
            save ? dialogs.getSaveFileName(nullptr, "Title", "Readings|*.zod", "zod")
                 : dialogs.getOpenFileName(nullptr, "Title", "Readings|*.zod", "zod");
        EXPECT_TRUE(seen);
        EXPECT_TRUE(chosen.isEmpty());
    }
}

// The name the save dialog starts from, and the name it hands back: typing replaces the name but
// not its ending, a name typed without the ending gains it even with a dot of its own, and the
// question before replacing a file concerns that file.
TEST(QtFileDialogNames, StartFromTheGivenNameAndEndInTheSuffix) {
    QTemporaryDir dir;
    // An existing file with known contents, so the replace question can be answered No and the
    // file checked untouched.
    WriteFile(dir.filePath("Mr. Smith.pdf"), "earlier");
    QtFileDialogs dialogs;
    QString question;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The dialog starts on the given name with only the part before ".pdf" selected, so typing
        // keeps the ending.
        EXPECT_EQ(name->text(), "Ann Lee.pdf");
        EXPECT_EQ(name->selectedText(), "Ann Lee");
        // Typing over the selection gives "Bo.pdf": the name changes and the ending stays.
        QTest::keyClicks(name, "Bo");
        EXPECT_EQ(name->text(), "Bo.pdf");

        // Over the whole name, as a person clicks into the box and selects all of it.
        const auto typeOver = [dialog, name](const QString& text) {
            // Offscreen, the window closing a message box leaves no window active.
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            QTest::mouseClick(name, Qt::LeftButton);
            ASSERT_TRUE(name->hasFocus());
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, text);
        };
        // The typed name has a dot but no ending, so ".pdf" is added and it names the existing
        // file, which brings the replace question.
        typeOver("Mr. Smith");
        // The question comes up inside Enter's handling: No keeps the dialog open.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            question = box->text();
            box->button(QMessageBox::No)->click();
        });
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());

        // A name with no existing file is accepted on Enter without a question.
        typeOver("Mrs. Smith");
        QTest::keyClick(name, Qt::Key_Return);
        // If the dialog is somehow still open, rejecting it ends the modal call instead of leaving
        // the test stuck.
        if (auto* left = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            left->reject();
    });
    const QString chosen = dialogs.getSaveFileName(nullptr, "Title", "PDF Documents|*.pdf", "pdf",
                                                   {}, dir.filePath("Ann Lee.pdf"));
    EXPECT_TRUE(question.contains("Mr. Smith.pdf")) << question.toStdString();
    // The dialog hands back the new name with its ending added, and the file it was asked about
    // keeps its earlier contents.
    EXPECT_EQ(chosen, dir.filePath("Mrs. Smith.pdf"));
    EXPECT_EQ(ContentsOf(dir.filePath("Mr. Smith.pdf")), "earlier");
}

} // namespace
