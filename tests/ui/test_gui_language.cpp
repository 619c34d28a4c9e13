// Which language the desktop's list gives, and what a language puts in place.
#include "tests/support/FakeServices.h"

#include "core/workflow/WorkflowTexts.h"
#include "ui/base/UiText.h"
#include "app/Language.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>

namespace {

struct ChoiceCase {
    const char* label;
    QStringList uiLanguages; // as QLocale::uiLanguages() lists them
    InterfaceLanguage chosen;
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, FirstLanguageTheProgramHasDecides) {
    EXPECT_EQ(ChooseLanguage(GetParam().uiLanguages), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"PersianDesktop", {"fa-IR", "fa", "fa-Arab-IR"}, InterfaceLanguage::Persian},
        ChoiceCase{"AfghanPersian", {"fa-AF"}, InterfaceLanguage::Persian},
        ChoiceCase{"EnglishBeforePersian",
                   {"en", "en-Latn-US", "fa", "fa-IR"},
                   InterfaceLanguage::English},
        ChoiceCase{"GermanThenPersian", {"de", "de-DE", "fa", "fa-IR"}, InterfaceLanguage::Persian},
        ChoiceCase{"GermanOnly", {"de-DE", "de"}, InterfaceLanguage::English},
        ChoiceCase{"CLocale", {"C"}, InterfaceLanguage::English},
        ChoiceCase{"NothingListed", {}, InterfaceLanguage::English}),
    [](const auto& info) { return std::string(info.param.label); });

// Persian brings the catalogue, Qt's own texts, Persian digits, right to left and the Persian
// font; when it ends, English comes back as it was.
TEST(LanguageInstallation, PersianIsPutInPlaceAndTakenAwayAgain) {
    const QFont englishFont = QApplication::font();
    {
        TestWorld world;
        world.speak(InterfaceLanguage::Persian);
        EXPECT_EQ(Translated(parsiva::EnterYourNameMessage), "لطفاً نام خود را وارد کنید");
        EXPECT_EQ(ShownWindowCaption(), "پارسیوا نسخهٔ ۱٫۱۰");
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Folder"), "پوشه");
        // The file dialog's type column, which Qt's Persian catalogue leaves in English.
        EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), "پوشه");
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "تأیید");
        EXPECT_EQ(InterfaceWording().Year(1975), "۱۹۷۵");
        EXPECT_EQ(InterfaceWording().Number(23), "۲۳");
        EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
        EXPECT_EQ(QApplication::font().families().first(), "Noto Sans Arabic UI");
        EXPECT_EQ(world.program.fontFamilies, QStringList({"Noto Sans Arabic UI", "DejaVu Sans"}));
    }
    EXPECT_EQ(Translated(parsiva::EnterYourNameMessage), "Please Enter Your Name");
    EXPECT_EQ(ShownWindowCaption(), "Parsiva v1.10");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "OK");
    EXPECT_EQ(InterfaceWording().Year(1975), "1975");
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QApplication::font(), englishFont);
}

struct ReasonCase {
    const char* label;
    InterfaceLanguage language;
    const char* reason;   // UTF-8
    const char* expected; // UTF-8
};

class FileProblemLine : public ::testing::TestWithParam<ReasonCase> {};

// A reason in the interface's own script follows the file on its line; an English reason in
// Persian goes on a line of its own, set apart by direction marks.
TEST_P(FileProblemLine, SetsAForeignReasonApart) {
    TestWorld world;
    world.speak(GetParam().language);
    EXPECT_EQ(FileProblem(QStringLiteral("/tmp/a b.zod"), QString::fromUtf8(GetParam().reason)),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileProblemLine,
    ::testing::Values(
        ReasonCase{"English", InterfaceLanguage::English, "Permission denied",
                   "/tmp/a b.zod: Permission denied"},
        ReasonCase{"PersianReason", InterfaceLanguage::Persian,
                   "این پرونده فقط‌خواندنی است.",
                   "\u2068/tmp/a b.zod\u2069: این پرونده فقط‌خواندنی است."},
        ReasonCase{"EnglishReasonInPersian", InterfaceLanguage::Persian, "Permission denied",
                   "\u2068/tmp/a b.zod\u2069:\n\u2068Permission denied\u2069"}),
    [](const auto& info) { return std::string(info.param.label); });

// The print system's own reason, English in Persian, is set apart the same way.
TEST(SystemReason, IsSetApartOnlyWhereItRunsAgainstTheInterface) {
    const QString reason = QStringLiteral("client-error-not-possible");
    EXPECT_EQ(SystemReason(reason), reason);
    TestWorld world;
    world.speak(InterfaceLanguage::Persian);
    EXPECT_EQ(SystemReason(reason), QChar(0x2068) + reason + QChar(0x2069));
    EXPECT_EQ(SystemReason(QStringLiteral("خطا")), QStringLiteral("خطا"));
}

} // namespace
