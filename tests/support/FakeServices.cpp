/*
 * Implements the fake desktop services: each records what it was asked and answers from values a
 * test has queued, with a fixed default once the queue is empty. TestWorld wires one of each into
 * a Program, can switch the application's language, and on destruction closes the windows the
 * program still lists as open.
 */
#include "tests/support/FakeServices.h"

#include "app/WindowMoves.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextDocument>

MessageAnswer FakeMessages::show(QWidget* parent, const QString& text, MessageIcon icon,
                                 MessageButtons buttons, const QString& caption) {
    // Recorded before whileShown runs, so the callback can already see this message in shown.
    shown.push_back({text, icon, buttons, caption, parent, {}});
    if (whileShown)
        whileShown();
    // A plain Ok box takes nothing from the answer queue, so queued answers stay for the next
    // question.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers.empty())
        return MessageAnswer::Yes;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

MessageAnswer FakeMessages::offer(QWidget* parent, const QString& text, MessageIcon icon,
                                  const QString& action, const QString& caption) {
    shown.push_back({text, icon, MessageButtons::Ok, caption, parent, action});
    if (whileShown)
        whileShown();
    // Unlike show, an offer always draws from the queue; with none left it is taken as Ok.
    if (answers.empty())
        return MessageAnswer::Ok;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

float FakeRandom::next() {
    if (values.empty())
        return 0.5f;
    const float value = values.front();
    values.pop_front();
    return value;
}

QString FakeSettingsStore::path(const QString& application, const QString& section,
                                const QString& key) {
    // Joins the three parts with slashes: application "a", section "S" and key "k" become the map
    // key "a/S/k".
    return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
}

QString FakeSettingsStore::read(const QString& application, const QString& section,
                                const QString& key) {
    return values.value(path(application, section, key));
}

bool FakeSettingsStore::write(const QString& application, const QString& section,
                              const QString& key, const QString& value) {
    // Counted before the failure check, so refused writes still count as attempts.
    ++writes;
    if (failWrites)
        return false;
    values.insert(path(application, section, key), value);
    return true;
}

QString FakeFileDialogs::answer(QWidget* parent, const QString& chosen, const ChoiceCheck& check) {
    // An empty choice stands for a cancelled dialog and passes through without the check; with no
    // check given, any choice is accepted.
    if (chosen.isEmpty() || !check || check(parent, chosen))
        return chosen;
    ++refusals;
    return {};
}

QString FakeFileDialogs::getSaveFileName(QWidget* parent, const QString& title,
                                         const QString& filter, const QString& defaultSuffix,
                                         const ChoiceCheck& check, const QString& initialName) {
    calls.push_back({true, title, filter, defaultSuffix, initialName});
    return answer(parent, saveAnswer, check);
}

QString FakeFileDialogs::getOpenFileName(QWidget* parent, const QString& title,
                                         const QString& filter, const QString& defaultSuffix,
                                         const ChoiceCheck& check) {
    calls.push_back({false, title, filter, defaultSuffix, {}});
    return answer(parent, openAnswer, check);
}

PrintOutcome FakePrinter::print(const QTextDocument& document) {
    if (!succeed)
        return {false, problem};
    printedTexts.append(document.toPlainText());
    return {true, {}};
}

PrintOutcome FakePrinter::saveAsPdf(const QTextDocument& document, const QString& path,
                                    const QString& title) {
    // QSaveFile only replaces path on commit, so a failed save leaves any existing file as it was;
    // the title is recorded only after commit succeeds.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    file.write(document.toPlainText().toUtf8());
    if (!file.commit())
        return {false, file.errorString()};
    pdfTitles.append(title);
    return {true, {}};
}

TestWorld::TestWorld()
    : program(Services{messages, instanceLock, random, process, clock, launcher, settings,
                       fileDialogs, printer, clipboard},
              QStringLiteral("parsiva-test")) {
    UseWindowMoves(program);
}

TestWorld::~TestWorld() {
    // Windows left by a test must not reach into the next test's world.
    program.ending = true;
    for (QWidget* window : program.openWindows())
        window->close();
    DeleteClosedWindows();
    m_language.reset();
}

void TestWorld::speak(InterfaceLanguage language) {
    // The old installation is destroyed before the new one is made, so two never stand at once;
    // the program's fonts then follow the new language.
    m_language.reset();
    m_language = std::make_unique<LanguageInstallation>(*QCoreApplication::instance(), language);
    program.fontFamilies = m_language->fontFamilies();
}
