/*
 * Tests the start-up update reminder and the day it keeps in settings. Each test builds a
 * TestWorld whose fake clock, settings store, message box and launcher stand in for the program's
 * surroundings. It then runs StartUp or RunUpdateReminder and checks what was asked, opened and
 * written. The reminder table checks when the question appears and that it comes before the main
 * form and before any write. The date tests check that the stored form is the ISO day and reads
 * back in every locale, that it passes between writer and reader locales, and how texts in earlier
 * short forms are read.
 */
#include "tests/ui/WebWindows.h"

#include "ui/web/UpdateReminder.h"

namespace {

// --- The update reminder at start-up.

const QString EncodedDurationKey =
    QStringLiteral(u"\u2122\u00CA\u00C7\u00B6\u00C9\u00BE\u00C4\u00C3");

// Builds the settings path under the application name, the "Settings" section and the encoded key
// name. Seeding and read-back both go through it, so they reach the same entry.
QString StoreKey(TestWorld& world) {
    return FakeSettingsStore::path(world.program.applicationName, QStringLiteral("Settings"),
                                   EncodedDurationKey);
}

// Encodes a seeded value with parsiva::EncodeText so it is stored in the same encoded form the
// program writes.
QString Encoded(const QString& plain) {
    return QString::fromStdString(parsiva::EncodeText(plain.toStdString()));
}

// Reverses Encoded: reads the entry at StoreKey and decodes it to the plain day text for
// comparison.
QString StoredPlainDuration(TestWorld& world) {
    return QString::fromStdString(
        parsiva::DecodeText(world.settings.values.value(StoreKey(world)).toStdString()));
}

// One row of the reminder table: the stored state first, then the answer given to the question,
// then the expected outcomes.
struct ReminderCase {
    const char* label;
    std::optional<int> storedDaysFromToday; // none: no entry
    const char* storedText;                 // used when set, in place of a date
    MessageAnswer answer;
    // Makes the fake store fail its writes, to check that a failed write stops the download page
    // from opening.
    bool failWrites;
    bool asks;
    bool opensDownload;
    bool writesToday;
};

class StartUpReminder : public ::testing::TestWithParam<ReminderCase> {};

TEST_P(StartUpReminder, AsksOnlyWhenDueAndBeforeTheMainFormExists) {
    const ReminderCase& c = GetParam();
    TestWorld world;
    // Stored days are set as offsets from the fake clock's day, so the cases do not depend on the
    // real date.
    const QDate today = world.clock.date;
    const QLocale locale = QLocale::system();
    QString stored;
    if (c.storedText)
        stored = QString::fromUtf8(c.storedText);
    else if (c.storedDaysFromToday)
        stored = StoredDateText(today.addDays(*c.storedDaysFromToday));
    // A null text means neither a text nor an offset was given, so no entry is seeded, as on a
    // first start.
    if (!stored.isNull())
        world.settings.values.insert(StoreKey(world), Encoded(stored));
    world.settings.failWrites = c.failWrites;
    // Queues the one answer the question will get; a case that never asks leaves it unused.
    world.messages.answers.push_back(c.answer);
    // These start values make the checks in the asking branch fail if the question callback never
    // runs: true fails the check that no main form exists, and -1 fails the check for zero writes.
    bool mainFormDuringQuestion = true;
    int writesDuringQuestion = -1;
    // Runs while the question is on screen and records whether a main form is already open and how
    // many writes have happened so far.
    world.messages.whileShown = [&] {
        mainFormDuringQuestion = !OpenWindowsOf<frmMain>().isEmpty();
        writesDuringQuestion = world.settings.writes;
    };

    ASSERT_TRUE(StartUp(world.program));

    if (c.asks) {
        ASSERT_EQ(world.messages.shown.size(), 1u);
        const RecordedMessage& question = world.messages.shown.front();
        EXPECT_EQ(question.text, "There maybe an update to this software available\r"
                                 "Do you want to check for an update?");
        EXPECT_EQ(question.icon, MessageIcon::Information);
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.caption, "Parsiva");
        EXPECT_FALSE(mainFormDuringQuestion);
        // Nothing is written before the answer, so the day is stored only after the question is
        // answered.
        EXPECT_EQ(writesDuringQuestion, 0);
    } else {
        EXPECT_TRUE(world.messages.shown.empty());
    }
    EXPECT_EQ(world.launcher.opened,
              c.opensDownload ? QStringList{Page("download-web-page")} : QStringList{});
    // The case expects exactly one write, and the decoded entry must be today's stored text.
    if (c.writesToday) {
        EXPECT_EQ(world.settings.writes, 1);
        EXPECT_EQ(StoredPlainDuration(world), StoredDateText(today));
    } else if (!c.failWrites) {
        EXPECT_EQ(world.settings.writes, 0);
    }
    // The main form opens in every case, exactly once.
    EXPECT_EQ(OpenWindowsOf<frmMain>().size(), 1);
}

constexpr auto Yes = MessageAnswer::Yes;
constexpr auto No = MessageAnswer::No;

// Days more than fourteen away in either direction ask: -15 and +15 ask, while -14 and +14 do not
// and write nothing. Each question writes today, and only Yes opens the download page. An
// unreadable text is treated like no entry: nothing is asked and today is written.
INSTANTIATE_TEST_SUITE_P(
    Table, StartUpReminder,
    ::testing::Values(
        ReminderCase{"FirstStart", std::nullopt, nullptr, Yes, false, false, false, true},
        ReminderCase{"FourteenDaysAgo", -14, nullptr, Yes, false, false, false, false},
        ReminderCase{"FourteenDaysAhead", 14, nullptr, Yes, false, false, false, false},
        ReminderCase{"FifteenDaysAgoYes", -15, nullptr, Yes, false, true, true, true},
        ReminderCase{"FifteenDaysAgoNo", -15, nullptr, No, false, true, false, true},
        ReminderCase{"FifteenDaysAheadNo", 15, nullptr, No, false, true, false, true},
        ReminderCase{"UnreadableStartsAfresh", std::nullopt, "not a date", Yes, false, false, false,
                     true},
        ReminderCase{"FailedWriteOpensNothing", -15, nullptr, Yes, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// An unencoded "Duration" entry, even one 100 days old, triggers no question and is left
// untouched. The encoded entry gets today, as on a first start.
TEST(StartUpReminderRule, IgnoresAPlainDurationEntry) {
    TestWorld world;
    const QString old = StoredDateText(world.clock.date.addDays(-100));
    const QString plainKey = FakeSettingsStore::path(
        world.program.applicationName, QStringLiteral("Settings"), QStringLiteral("Duration"));
    world.settings.values.insert(plainKey, old);
    ASSERT_TRUE(StartUp(world.program));
    EXPECT_TRUE(world.messages.shown.empty());
    EXPECT_EQ(world.settings.values.value(plainKey), old);
    EXPECT_EQ(StoredPlainDuration(world), StoredDateText(world.clock.date));
}

// Short dates must read back to the same day under every locale Qt lists, including a leap day.
// Two fixed forms pin the US and German output, and text that is not a date gives an invalid date.
TEST(ShortDateRule, ReadsBackToTheSameDayInEveryLocale) {
    const QDate dates[] = {QDate(2026, 12, 9), QDate(2000, 2, 29), QDate(1999, 1, 1),
                           QDate(2031, 7, 30)};
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        for (const QDate date : dates) {
            const QString text = ShortDateText(date, locale);
            EXPECT_EQ(ReadShortDate(text, locale), date)
                << locale.name().toStdString() << " " << text.toStdString();
        }
    }
    EXPECT_EQ(ShortDateText(QDate(2026, 12, 9), QLocale(QStringLiteral("en_US"))), "12/9/2026");
    EXPECT_EQ(ShortDateText(QDate(2026, 12, 9), QLocale(QStringLiteral("de_DE"))), "09.12.2026");
    EXPECT_FALSE(ReadShortDate(QStringLiteral("not a date"), QLocale::system()).isValid());
}

// --- The stored day in every locale: one form that every region reads the same way, and the
// short dates of earlier versions read as they always were.

const QLocale Persian(QLocale::Persian, QLocale::Iran);
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale British(QLocale::English, QLocale::UnitedKingdom);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale Arabic(QLocale::Arabic, QLocale::Egypt);

// The test command also runs this program under a Persian desktop's environment; this makes
// sure the environment reached Qt, so the tables above ran in Persian there.
TEST(StoredDateEnvironment, IsTheDesktopsLocale) {
    // Set by the test command for its run under a given desktop locale; without it the check is
    // skipped.
    const QString expected = qEnvironmentVariable("PARSIVA_TEST_SYSTEM_LOCALE");
    if (expected.isEmpty())
        GTEST_SKIP() << "run without a locale of its own";
    EXPECT_EQ(QLocale::system().name(), expected);
}

struct HandOverCase {
    const char* label;
    QLocale writer;
    QLocale reader;
};

// Lets gtest print the case label rather than the raw bytes of the QLocale members.
void PrintTo(const HandOverCase& c, std::ostream* out) {
    *out << c.label;
}

class StoredDateHandOver : public ::testing::TestWithParam<HandOverCase> {};

// A first start under one locale keeps today; under the other, fourteen days on nothing
// happens and nothing is written (an unreadable day would be replaced at once), and fifteen days
// on the reminder asks. The 10th of December is the 12th of October where day and month swap.
TEST_P(StoredDateHandOver, KeepsTheDayAcrossLocales) {
    // The writer's run is a first start: it asks nothing and keeps the ISO form of that day.
    const HandOverCase& c = GetParam();
    const QDate firstStart(2026, 12, 10);
    TestWorld writer;
    writer.clock.date = firstStart;
    RunUpdateReminder(writer.program, c.writer);
    EXPECT_TRUE(writer.messages.shown.empty());
    EXPECT_EQ(StoredPlainDuration(writer), "2026-12-10");

    // The reader starts from a copy of the writer's settings. Fourteen days before or after is not
    // due and writes nothing; fifteen days on asks once and writes once.
    for (const int later : {-14, 14, 15}) {
        SCOPED_TRACE(later);
        TestWorld reader;
        reader.settings.values = writer.settings.values;
        reader.clock.date = firstStart.addDays(later);
        RunUpdateReminder(reader.program, c.reader);
        EXPECT_EQ(reader.messages.shown.size(), later == 15 ? 1u : 0u);
        EXPECT_EQ(reader.settings.writes, later == 15 ? 1 : 0);
        if (later == 15) {
            // The written day is the first start plus fifteen days, in ISO form.
            EXPECT_EQ(StoredPlainDuration(reader), "2026-12-25");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StoredDateHandOver,
                         ::testing::Values(HandOverCase{"UnitedStatesToBritain", English, British},
                                           HandOverCase{"BritainToUnitedStates", British, English},
                                           HandOverCase{"PersianToEnglish", Persian, English},
                                           HandOverCase{"EnglishToPersian", English, Persian},
                                           HandOverCase{"CToPersian", QLocale::c(), Persian},
                                           HandOverCase{"ArabicToGerman", Arabic, German},
                                           HandOverCase{"GermanToGerman", German, German}),
                         [](const auto& info) { return std::string(info.param.label); });

// One earlier stored text, the locale it is read in, and the day it must give.
struct EarlierDayCase {
    const char* label;
    const char* stored; // as an earlier version kept it
    QLocale reader;
    QDate read;
};

void PrintTo(const EarlierDayCase& c, std::ostream* out) {
    *out << c.label;
}

class EarlierStoredDay : public ::testing::TestWithParam<EarlierDayCase> {};

TEST_P(EarlierStoredDay, IsReadAsItAlwaysWas) {
    // ReadStoredDate must give the expected day, or an invalid date where the text is not a date.
    EXPECT_EQ(ReadStoredDate(QString::fromUtf8(GetParam().stored), GetParam().reader),
              GetParam().read);
}

// British reading of the US text swaps day and month, giving a different day; this row pins that
// reading as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, EarlierStoredDay,
    ::testing::Values(
        EarlierDayCase{"UnitedStates", "12/10/2026", English, QDate(2026, 12, 10)},
        EarlierDayCase{"German", "10.12.2026", German, QDate(2026, 12, 10)},
        EarlierDayCase{"CLocale", "10 Dec 2026", QLocale::c(), QDate(2026, 12, 10)},
        // Where the locale's own form cannot read it, the English forms still do.
        EarlierDayCase{"UnitedStatesReadInPersian", "12/10/2026", Persian, QDate(2026, 12, 10)},
        EarlierDayCase{"CReadInGerman", "10 Dec 2026", German, QDate(2026, 12, 10)},
        // The short form of one region read in another that writes the same text for another
        // day: the reason the day is now kept in one form.
        EarlierDayCase{"UnitedStatesReadInBritain", "12/10/2026", British, QDate(2026, 10, 12)},
        EarlierDayCase{"NoDate", "not a date", English, QDate()}),
    [](const auto& info) { return std::string(info.param.label); });

// First checks that the stored form is the ISO text and survives the codec. Then, in every locale,
// the ISO text must read back to its day.
TEST(StoredDateRule, ReadsBackInEveryLocaleAndLeavesEarlierDaysAsTheyWereRead) {
    const QDate dates[] = {QDate(2026, 12, 9), QDate(2000, 2, 29), QDate(1999, 1, 1),
                           QDate(2031, 7, 30)};
    for (const QDate date : dates) {
        const QString text = StoredDateText(date);
        EXPECT_EQ(text, date.toString(Qt::ISODate));
        EXPECT_TRUE(parsiva::SurvivesCodec(text.toStdString()));
    }
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        for (const QDate date : dates) {
            const std::string where =
                locale.name().toStdString() + " " + date.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(ReadStoredDate(StoredDateText(date), locale), date) << where;
            // An earlier version kept the locale's own short date wherever the store kept it and
            // it read back; the form read first now must not take that text for another day.
            const QString earlier = ShortDateText(date, locale);
            // Only a short date that survives the codec and reads back under ReadShortDate could
            // have been kept before, so only those are checked through ReadStoredDate; the rest
            // are skipped.
            if (parsiva::SurvivesCodec(earlier.toStdString()) &&
                ReadShortDate(earlier, locale) == date) {
                EXPECT_EQ(ReadStoredDate(earlier, locale), date)
                    << where << " kept as " << earlier.toStdString();
            }
        }
    }
}

} // namespace
