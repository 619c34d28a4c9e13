/*
 * Shows a real Yes/No question through QtMessages in each interface language, reads the captions
 * of its Yes and No buttons, answers it by typing Alt with one letter, and checks which answer
 * comes back. The show call runs the box's own modal loop, so the answering is done from a
 * repeating timer whose handler fires inside that loop once the box is up.
 */
#include "tests/support/FakeServices.h"

#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

struct QuestionCase {
    const char* label;
    InterfaceLanguage language;
    QStringList buttons; // as the box shows them, Yes first
    QString key;         // the letter typed with Alt
    MessageAnswer answer;
};

class YesNoQuestion : public ::testing::TestWithParam<QuestionCase> {};

// The question's buttons read as the language pairs them, and each answers to its own key.
TEST_P(YesNoQuestion, ButtonsReadAsTheLanguagePairsThemAndAnswerToTheirKeys) {
    const QuestionCase& question = GetParam();
    TestWorld world;
    world.speak(question.language);

    QStringList shown;
    // Only the fallback below sets this false, so it stays true when the typed key closed the box.
    bool keyAnswered = true;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped first so later ticks inside the same modal loop don't read or press the box a
        // second time.
        answering.stop();
        for (QMessageBox::StandardButton which : {QMessageBox::Yes, QMessageBox::No})
            shown << box->button(which)->text();
        box->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        // Qt::Key codes for Latin letters are their upper-case character codes, so "n" becomes
        // Key_N; a Persian letter has no case and keeps its own code.
        const auto code = Qt::Key(question.key.toUpper().at(0).unicode());
        QTest::sendKeyEvent(QTest::Press, box, code, question.key, Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, box, code, question.key, Qt::AltModifier);
        // A key that reaches no button leaves the box open: close it so the test can fail.
        QTimer::singleShot(2000, box, [box, &keyAnswered] {
            keyAnswered = false;
            box->done(QMessageBox::Cancel);
        });
    });
    answering.start();

    QtMessages messages;
    const MessageAnswer answer =
        messages.show(nullptr, QStringLiteral("?"), MessageIcon::Information, MessageButtons::YesNo,
                      QStringLiteral("Parsiva"));
    EXPECT_EQ(shown, question.buttons);
    EXPECT_TRUE(keyAnswered);
    EXPECT_EQ(answer, question.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, YesNoQuestion,
    ::testing::Values(
        QuestionCase{
            "EnglishNo", InterfaceLanguage::English, {"&Yes", "&No"}, "n", MessageAnswer::No},
        QuestionCase{
            "EnglishYes", InterfaceLanguage::English, {"&Yes", "&No"}, "y", MessageAnswer::Yes},
        QuestionCase{
            "PersianNo", InterfaceLanguage::Persian, {"&بله", "&خیر"}, "خ", MessageAnswer::No},
        QuestionCase{
            "PersianYes", InterfaceLanguage::Persian, {"&بله", "&خیر"}, "ب", MessageAnswer::Yes}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
