/*
 * Tests that the menu bars of the main and result windows give their separator lines per-menu
 * object names, and that the update reminder stores the date on which the person answers rather
 * than the date on which start-up asked. SeparatorNames walks the top-level menus of a window's
 * bar and collects "menu/separator" names in bar order. The reminder test seeds the fake settings
 * store with an encoded date thirty days old and has the fake message box move the clock on a day
 * while it is shown. It then runs StartUp and decodes what was stored.
 */
#include "tests/support/Windows.h"

#include "core/readings/TextCodec.h"
#include "core/web/ReminderRule.h"
#include "platform/ShortDate.h"
#include "ui/workflow/frmIranianAstrologyResult.h"
#include "ui/workflow/frmMain.h"
#include "app/StartUp.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Readable failure output for Qt texts.
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << texts.join(QStringLiteral("\n")).toStdString();
}

namespace {

// Each separator line of the bar's menus, by name, in order.
QStringList SeparatorNames(QMainWindow& window) {
    QStringList names;
    // Only one level deep: a separator inside a submenu is not listed, since items are checked for
    // being separators and never descended into.
    for (QAction* top : window.menuBar()->actions()) {
        if (QMenu* menu = top->menu()) {
            for (QAction* item : menu->actions()) {
                if (item->isSeparator())
                    names << menu->objectName() + QLatin1Char('/') + item->objectName();
            }
        }
    }
    return names;
}

TEST(MenuSeparators, CarryTheNamesOfTheirMenuTables) {
    TestWorld world;
    frmMain* form = OpenMainForm(world.program);
    EXPECT_EQ(SeparatorNames(*form),
              QStringList({"mnuFile/mnuSep1", "mnuHelp/mnuSep2", "mnuHelp/mnuSep3"}));
    // The result window is built directly rather than reached through Proceed, so only its menu
    // bar is under test.
    auto* result = new frmIranianAstrologyResult(world.program);
    world.program.adoptWindow(result);
    EXPECT_EQ(SeparatorNames(*result),
              QStringList({"mnuFile/mnuFileSep1", "mnuHelp/mnuHelpSep1", "mnuHelp/mnuHelpSep2"}));
}

TEST(UpdateReminder, KeepsTheDayTheQuestionIsAnsweredWhenThatIsPastMidnight) {
    // Yes and No must both store the answering day; each pass builds a fresh TestWorld so nothing
    // stored in one pass reaches the next.
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        TestWorld world;
        const QLocale locale = QLocale::system();
        const QDate asked = world.clock.date;
        // The key is the encoded DurationKey under the application's Settings section, in the fake
        // store's own path form.
        const QString key = FakeSettingsStore::path(
            world.program.applicationName, QStringLiteral("Settings"),
            QString::fromStdString(parsiva::EncodeText(parsiva::DurationKey)));
        // The stored last date lies thirty days back, encoded as the program stores it; the
        // assertion below checks that exactly one question came up.
        world.settings.values.insert(
            key, QString::fromStdString(
                     parsiva::EncodeText(ShortDateText(asked.addDays(-30), locale).toStdString())));
        world.messages.answers = {answer};
        // The person answers after midnight.
        world.messages.whileShown = [&] { world.clock.date = asked.addDays(1); };

        ASSERT_TRUE(StartUp(world.program));

        ASSERT_EQ(world.messages.shown.size(), 1u);
        // The asked day plus one is the date whileShown set, so storing the day start-up began
        // would fail here.
        EXPECT_EQ(QString::fromStdString(
                      parsiva::DecodeText(world.settings.values.value(key).toStdString())),
                  StoredDateText(asked.addDays(1)));
    }
}

} // namespace
