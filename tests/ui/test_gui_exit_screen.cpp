/*
 * Tests the exit screen: what it shows on load, the boxes that swap placeholders on focus, the
 * refusal of spaces in the email boxes, the order of checks on submit and the referral address it
 * opens, its two links, and closing it, which ends the run. ExitScreenFixture shows the screen
 * from a TestWorld. The world records shown messages, opened addresses, random draws and seeds,
 * and process ends, and these records are what the tests compare. A second group installs a
 * translator that gives Persian placeholders and checks that those, and not the English words,
 * mark a box as untouched. The last test measures the gaps around the message box's first line to
 * see which side its text starts on.
 */
#include "tests/ui/WebWindows.h"

#include <QMap>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>

#include <array>
#include <utility>

namespace {

// --- The exit screen.

struct SubmitCase {
    // Becomes the generated test name through the lambda given to INSTANTIATE_TEST_SUITE_P.
    const char* label;
    // For this field and the next four, a null pointer means the box is not typed into, so it
    // keeps showing its placeholder.
    const char* name;
    const char* email;
    const char* friendName;
    const char* friendEmail;
    const char* message;
    // The one message text that submit must show; in the translated table, null means submit must
    // pass and open one address.
    const char* expected;
};

struct ExitScreenFixture : ::testing::Test {
    void SetUp() override {
        screen = ShowExitScreen(world.program);
        screen->activateWindow();
        // The screen must be the active window before tests move focus or click in it; an ASSERT
        // in SetUp stops the test if activation times out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    }
    // findChild gives null for an unknown name, and callers dereference the result, so only
    // line-edit object names may be passed.
    QLineEdit* line(const char* name) { return screen->findChild<QLineEdit*>(QLatin1String(name)); }
    QPlainTextEdit* message() {
        return screen->findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"));
    }
    // The message box is the one plain text edit; every other box is a line edit, so the name
    // picks the setter.
    void type(const char* name, const QString& text) {
        if (QLatin1String(name) == QLatin1String("txtMessage"))
            message()->setPlainText(text);
        else
            line(name)->setText(text);
    }
    void submit() {
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdSubmit")),
                          Qt::LeftButton);
    }
    // Fills the boxes a case gives a text for; returns which box was given what.
    std::array<std::pair<const char*, const char*>, 5> typeCase(const SubmitCase& c) {
        // Pairs each box's object name with the case field for it, so a single loop can fill the
        // boxes.
        const std::array<std::pair<const char*, const char*>, 5> typed{
            {{"txtName", c.name},
             {"txtEmail", c.email},
             {"txtFriendName", c.friendName},
             {"txtFriendEmail", c.friendEmail},
             {"txtMessage", c.message}}};
        for (const auto& [box, text] : typed) {
            // A null text is skipped, so PlaceholdersUntouched leaves all five placeholders in
            // place.
            if (text)
                type(box, QString::fromUtf8(text));
        }
        // Returned so a caller can check afterwards that a refused submit left the typed texts in
        // the boxes.
        return typed;
    }
    // Only the texts are gathered, so one EXPECT_EQ on the whole list also fails when extra
    // messages were shown.
    QStringList shownTexts() const {
        QStringList texts;
        for (const auto& shown : world.messages.shown)
            texts << shown.text;
        return texts;
    }

    TestWorld world;
    frmExitScreen* screen = nullptr;
};

TEST_F(ExitScreenFixture, LoadsCaptionIconAppealAndStaysOnTopWithoutActivation) {
    EXPECT_EQ(screen->windowTitle(), "Parsiva v1.10");
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("lblExitScreenCaption"))->text(),
              "Parsiva v1.10");
    EXPECT_FALSE(screen->windowIcon().isNull());
    EXPECT_FALSE(
        screen->findChild<QLabel*>(QStringLiteral("picExitScreenIcon"))->pixmap().isNull());
    EXPECT_TRUE(screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(screen->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->text(),
              "Click Here To Visit https://www.velmora.example Now");
}

// Not a fixture test: each draw needs a fresh world whose random values are set before the screen
// is shown. Draw i is expected to pick ExitAppeals[i]; for example, 0.6 picks ExitAppeals[2]. The
// seed count of 1 shows the generator is seeded once while the screen loads.
TEST(ExitScreenAppeal, IsDrawnAfterAFreshSeed) {
    const float draws[] = {0.0f, 0.3f, 0.6f, 0.9f};
    for (int index = 0; index < 4; ++index) {
        TestWorld world;
        world.random.values = {draws[index]};
        frmExitScreen* screen = ShowExitScreen(world.program);
        EXPECT_EQ(world.random.seeds, 1);
        EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("Label2"))->text().toStdString(),
                  parsiva::ExitAppeals[index]);
    }
}

TEST_F(ExitScreenFixture, BoxesSwapTheirPlaceholdersOnFocus) {
    const std::pair<const char*, const char*> boxes[] = {
        {"txtName", "Your Name"},           {"txtEmail", "Your Email Address"},
        {"txtFriendName", "Friend's Name"}, {"txtFriendEmail", "Friend's Email Address"},
        {"txtMessage", "Your Message"},
    };
    // Used only as a focus target and never clicked, so no submit checks run and no messages
    // appear.
    QWidget* elsewhere = screen->findChild<QPushButton*>(QStringLiteral("cmdSubmit"));
    const auto text = [&](const char* name) {
        return QLatin1String(name) == QLatin1String("txtMessage") ? message()->toPlainText()
                                                                  : line(name)->text();
    };
    for (const auto& [name, placeholder] : boxes) {
        QWidget* box = screen->findChild<QWidget*>(QLatin1String(name));
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(name), "") << name;
        // Text of spaces alone is treated as empty, so leaving the box puts the placeholder back.
        type(name, QStringLiteral("   "));
        elsewhere->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(name), placeholder) << name;
        // Two spaces plus the placeholder still counts as the placeholder, so entering the box,
        // here by mouse, clears it.
        type(name, QStringLiteral("  ") + placeholder);
        box->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(text(name), "") << name;
        type(name, QStringLiteral("Anything"));
        // Text that is not a placeholder survives leaving and re-entering the box.
        elsewhere->setFocus(Qt::TabFocusReason);
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(name), "Anything") << name;
    }
    EXPECT_TRUE(world.messages.shown.empty());
}

TEST_F(ExitScreenFixture, SpaceIsRefusedInTheEmailBoxesOnly) {
    for (const char* name : {"txtEmail", "txtFriendEmail"}) {
        // Cleared for each box, so the count of 1 below belongs to the box under test.
        world.messages.shown.clear();
        QLineEdit* box = line(name);
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box, QStringLiteral("a b"));
        EXPECT_EQ(box->text(), "ab") << name;
        ASSERT_EQ(world.messages.shown.size(), 1u) << name;
        EXPECT_EQ(world.messages.shown[0].text, "Email Address Cannot Contain Space");
        EXPECT_EQ(world.messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_EQ(world.messages.shown[0].caption, "Parsiva");
        EXPECT_EQ(QApplication::focusWidget(), box) << name;
    }
    world.messages.shown.clear();
    // The name box is the control case: a space typed there is kept and shows no message.
    QLineEdit* name = line("txtName");
    name->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(name, QStringLiteral("a b"));
    EXPECT_EQ(name->text(), "a b");
    EXPECT_TRUE(world.messages.shown.empty());
}

class ExitScreenSubmit : public ExitScreenFixture,
                         public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(ExitScreenSubmit, ShowsTheFirstFailingCheckAndLeavesTheBoxes) {
    const SubmitCase& c = GetParam();
    const auto typed = typeCase(c);
    submit();
    // Exactly one message is expected: submit stops at the first check that fails.
    EXPECT_EQ(shownTexts(), QStringList{QString::fromUtf8(c.expected)});
    EXPECT_EQ(world.messages.shown.front().icon, MessageIcon::Critical);
    EXPECT_EQ(world.messages.shown.front().caption, "Parsiva");
    EXPECT_TRUE(world.launcher.opened.isEmpty());
    for (const auto& [box, text] : typed) {
        // The message box is left out because line() finds only line edits.
        if (text && QLatin1String(box) != QLatin1String("txtMessage")) {
            EXPECT_EQ(line(box)->text(), QString::fromUtf8(text)) << box;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExitScreenSubmit,
    ::testing::Values(SubmitCase{"PlaceholdersUntouched", nullptr, nullptr, nullptr, nullptr,
                                 nullptr, "Please Enter Proper Email Address"},
                      SubmitCase{"SameEmailsFirst", nullptr, "ann@x.org", nullptr, " ann@x.org ",
                                 nullptr, "Please Enter Distinct Email Addresses"},
                      SubmitCase{"FriendEmailWithoutDot", "Ann", "ann@x.org", "Bob", "bob@xorg",
                                 "Hi", "Please Enter Proper Email Address"},
                      SubmitCase{"NamePlaceholder", nullptr, "ann@x.org", "Bob", "bob@y.org", "Hi",
                                 "Please Enter Your Name"},
                      SubmitCase{"MessagePlaceholder", "Ann", "ann.lee@x", "Bob", "bob@y.org",
                                 nullptr, "Please Enter Your Message"},
                      SubmitCase{"FriendNameBlank", "Ann", "ann@x.org", "   ", "bob@y.org", "Hi",
                                 "Please Enter Your Friend's Name"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ExitScreenFixture, SubmitOpensAnAddressThatGivesBackWhatWasTyped) {
    type("txtName", QStringLiteral("  Ann & Bob=1 "));
    type("txtEmail", QStringLiteral("ann+tag@x.org"));
    type("txtFriendName", QStringLiteral(u"Zo\u00EB #2 50%"));
    type("txtFriendEmail", QStringLiteral("Ann+tag@x.org"));
    type("txtMessage", QStringLiteral("Line one;\nline two?  "));
    submit();
    // Submitting twice must open the same address twice, so submit neither clears the boxes nor
    // changes what it builds.
    submit();

    EXPECT_TRUE(world.messages.shown.empty());
    ASSERT_EQ(world.launcher.opened.size(), 2);
    EXPECT_EQ(world.launcher.opened[0], world.launcher.opened[1]);
    EXPECT_EQ(world.launcher.opened[0], QString::fromStdString(world.program.ReferralAddress));
    // The stored sender name is trimmed, while the box itself keeps its spaces (checked at the
    // end).
    EXPECT_EQ(world.program.referralDetails.SenderName, "Ann & Bob=1");

    const QUrl url(world.launcher.opened[0]);
    // RemoveQuery leaves only the scheme, host and path for comparison.
    EXPECT_EQ(url.toString(QUrl::RemoveQuery), "https://www.velmora.example/parsiva/ssd.php");
    // Each value must decode back to exactly what was typed, so "&", "=", "+", "#", "%", the ë and
    // the newline were all encoded in the address.
    const DecodedQuery query = DecodeQuery(world.launcher.opened[0]);
    EXPECT_EQ(query.keys, QStringList({"page", "taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
    const auto value = [&](const char* key) { return query.values.value(QLatin1String(key)); };
    EXPECT_EQ(value("page"), "qxvs-refer-a-friend");
    EXPECT_EQ(value("taf1"), "Ann & Bob=1");
    EXPECT_EQ(value("taf2"), "ann+tag@x.org");
    // Trailing spaces are trimmed from the message, but the inner newline is kept.
    EXPECT_EQ(value("taf3"), "Line one;\nline two?");
    EXPECT_EQ(value("taf4"), QStringLiteral(u"Zo\u00EB #2 50%"));
    // This differs from taf2 only in letter case, and submit still passed, so that difference is
    // enough for the distinct-email check.
    EXPECT_EQ(value("taf5"), "Ann+tag@x.org");
    EXPECT_EQ(value("taf6"), "https://www.velmora.example/parsiva/");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(line("txtName")->text(), "  Ann & Bob=1 ");
}

// Each click opens the home page and leaves the box unticked, so a second click opens it again
// rather than unticking.
TEST_F(ExitScreenFixture, CheckBoxOpensTheHomePageAndNeverStaysTicked) {
    auto* check = screen->findChild<QCheckBox*>(QStringLiteral("Check1"));
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(check->isChecked());
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(world.launcher.opened, QStringList({Page("home-page"), Page("home-page")}));
}

TEST_F(ExitScreenFixture, SoftwaresLinkOpensTheCatalogue) {
    ClickMargin(screen->findChild<LinkLabel*>(QStringLiteral("lblGoToHome")));
    EXPECT_EQ(world.launcher.opened, QStringList{Page("velmorasoftwares")});
}

// Not a fixture test: each way of closing needs a fresh world, and the process must end once with
// no windows left.
TEST(ExitScreenClosing, EndsTheRunByTheButtonOrTheCloseBox) {
    const std::function<void(frmExitScreen*)> closings[] = {
        [](frmExitScreen* screen) {
            QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                              Qt::LeftButton);
        },
        [](frmExitScreen* screen) { screen->close(); },
    };
    for (const auto& closing : closings) {
        TestWorld world;
        closing(ShowExitScreen(world.program));
        EXPECT_EQ(world.process.ends, 1);
        EXPECT_TRUE(world.program.openWindows().isEmpty());
        EXPECT_TRUE(OpenWindowsOf<frmExitScreen>().isEmpty());
    }
}

// --- The exit screen in another language: the boxes' placeholders are what a catalogue gives,
// and only those mark a box as untouched.

// Gives the five placeholders in Persian, in whatever context they are asked for.
class PlaceholderCatalogue final : public QTranslator {
public:
    // Reports itself as not empty, since it loads no file and its texts live in the map below.
    bool isEmpty() const override { return false; }
    // Context and disambiguation are ignored. A text that is not in the map gives an empty string,
    // which Qt takes as "no translation" and so falls back to the source text.
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return Persian.value(QString::fromUtf8(sourceText));
    }
    const QMap<QString, QString> Persian{{"Your Name", "نام شما"},
                                         {"Your Email Address", "ایمیل شما"},
                                         {"Friend's Name", "نام دوست"},
                                         {"Friend's Email Address", "ایمیل دوست"},
                                         {"Your Message", "پیام شما"}};
};

struct TranslatedExitScreen : ExitScreenFixture {
    void SetUp() override {
        // Installed before the screen is shown, so the placeholders are translated when the screen
        // sets them.
        QCoreApplication::installTranslator(&catalogue);
        ExitScreenFixture::SetUp();
    }
    // QCoreApplication keeps a pointer to the member catalogue, so it is removed before the
    // fixture is destroyed.
    void TearDown() override { QCoreApplication::removeTranslator(&catalogue); }
    PlaceholderCatalogue catalogue;
};

TEST_F(TranslatedExitScreen, BoxesSwapTheTranslatedPlaceholdersAndKeepTheEnglishText) {
    QWidget* elsewhere = screen->findChild<QPushButton*>(QStringLiteral("cmdSubmit"));
    const char* const names[] = {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail",
                                 "txtMessage"};
    const char* const english[] = {"Your Name", "Your Email Address", "Friend's Name",
                                   "Friend's Email Address", "Your Message"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const char* name = names[i];
        QWidget* box = screen->findChild<QWidget*>(QLatin1String(name));
        // Index 4 is txtMessage, the plain text edit.
        const auto text = [&] { return i == 4 ? message()->toPlainText() : line(name)->text(); };
        const QString placeholder = catalogue.Persian.value(QLatin1String(english[i]));
        EXPECT_EQ(text(), placeholder) << name;
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(), "") << name;
        elsewhere->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(), placeholder) << name;
        // The English words are no placeholder here: they stay when the box is entered again.
        type(name, QLatin1String(english[i]));
        box->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(text(), QLatin1String(english[i])) << name;
        elsewhere->setFocus(Qt::TabFocusReason);
    }
}

class TranslatedExitScreenSubmit : public TranslatedExitScreen,
                                   public ::testing::WithParamInterface<SubmitCase> {};

TEST_P(TranslatedExitScreenSubmit, RefusesOnlyTheShownPlaceholders) {
    const SubmitCase& c = GetParam();
    typeCase(c);
    submit();
    // A null expected text marks a case that must pass all the checks.
    if (c.expected) {
        EXPECT_EQ(shownTexts(), QStringList{QString::fromUtf8(c.expected)});
        EXPECT_TRUE(world.launcher.opened.isEmpty());
    } else {
        EXPECT_TRUE(world.messages.shown.empty());
        EXPECT_EQ(world.launcher.opened.size(), 1);
    }
}

// In EnglishWordsAreTypedText, the English placeholders count as real names and a real message, so
// submit opens one address. FriendNamePlaceholder reaches the friend-name check because every
// earlier box is filled.
INSTANTIATE_TEST_SUITE_P(
    Table, TranslatedExitScreenSubmit,
    ::testing::Values(SubmitCase{"PlaceholdersUntouched", nullptr, nullptr, nullptr, nullptr,
                                 nullptr, "Please Enter Proper Email Address"},
                      SubmitCase{"NamePlaceholder", nullptr, "ann@x.org", "Bob", "bob@y.org", "Hi",
                                 "Please Enter Your Name"},
                      SubmitCase{"MessagePlaceholder", "Ann", "ann@x.org", "Bob", "bob@y.org",
                                 nullptr, "Please Enter Your Message"},
                      SubmitCase{"FriendNamePlaceholder", "Ann", "ann@x.org", nullptr, "bob@y.org",
                                 "Hi", "Please Enter Your Friend's Name"},
                      SubmitCase{"EnglishWordsAreTypedText", "Your Name", "ann@x.org",
                                 "Friend's Name", "bob@y.org", "Your Message", nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace

namespace {

// Where the first line of a message box's text stands: its left and right gaps to the box's
// text area.
std::pair<qreal, qreal> FirstLineGaps(QPlainTextEdit* box) {
    const QTextBlock block = box->document()->firstBlock();
    const QTextLine line = block.layout()->lineAt(0);
    // The distance from the line's start to its first glyph; a right-aligned line has a large left
    // gap.
    const qreal left = line.naturalTextRect().left();
    // The distance from the last glyph to the line's end. For a right-aligned line this is the
    // smaller of the two gaps.
    const qreal right = line.width() - line.naturalTextRect().right();
    return {left, right};
}

// The message box starts its lines where the interface's language starts them: on the right in
// Persian, its placeholder and what a person types in Persian alike.
TEST(MessageBoxAlignment, FollowsTheInterfacesDirection) {
    for (const InterfaceLanguage language :
         {InterfaceLanguage::English, InterfaceLanguage::Persian}) {
        TestWorld world;
        world.speak(language);
        frmExitScreen* screen = ShowExitScreen(world.program);
        auto* box = screen->findChild<QPlainTextEdit*>(QStringLiteral("txtMessage"));
        // Lets the pending layout and direction changes settle before any measuring.
        QCoreApplication::processEvents();
        const bool persian = language == InterfaceLanguage::Persian;
        // The first sample is the box's starting text, its placeholder; the second is typed text
        // in the interface's language.
        for (const QString& text : {box->toPlainText(), persian ? QStringLiteral("سلام دوست من")
                                                                : QStringLiteral("Hello")}) {
            box->setPlainText(text);
            QCoreApplication::processEvents();
            const auto [left, right] = FirstLineGaps(box);
            if (persian)
                EXPECT_LT(right, left) << text.toStdString() << ": " << right << " " << left;
            else
                EXPECT_LT(left, right) << text.toStdString() << ": " << left << " " << right;
        }
        // Closed so the next language starts without this screen still open.
        screen->close();
    }
}

} // namespace
