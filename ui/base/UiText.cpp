#include "ui/base/UiText.h"

#include "core/readings/ReadingTexts.h"
#include "core/workflow/WorkflowTexts.h"
#include "ui/base/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>

QString Translated(std::string_view marked) {
    static const std::string scope(parsiva::TextScope);
    // The lookup wants the source as a terminated string; a view need not be one.
    return QCoreApplication::translate(scope.c_str(), std::string(marked).c_str());
}

QString ShownProgramTitle() {
    return Translated(parsiva::ShownTitle);
}

QString ShownVersion() {
    const QString version = ToQString(parsiva::ProgramVersion);
    const QLocale locale;
    // A version is no decimal number (1.10 is not 1.1): only its digits and points are rewritten,
    // and only where the language has digits of its own.
    if (locale.zeroDigit() == QLatin1String("0"))
        return version;
    QString shown;
    for (const QChar c : version) {
        if (c.isDigit())
            shown += locale.toString(c.digitValue());
        else if (c == u'.')
            shown += locale.decimalPoint();
        else
            shown += c;
    }
    return shown;
}

QString ShownWindowCaption() {
    return Translated(parsiva::CaptionPattern).arg(ShownProgramTitle(), ShownVersion());
}

std::string InterfaceWording::Text(std::string_view marked) const {
    return ToStdString(Translated(marked));
}

std::string InterfaceWording::Number(int number) const {
    return ToStdString(QLocale().toString(number));
}

std::string InterfaceWording::Year(int year) const {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return ToStdString(locale.toString(year));
}

void ShowNotice(Program& program, QWidget* parent, std::string_view message,
                parsiva::NoticeIcon icon) {
    program.services.messages.show(parent, Translated(message), ToMessageIcon(icon),
                                   MessageButtons::Ok, ShownProgramTitle());
}

void ShowNotice(Program& program, QWidget* parent, std::string_view message,
                parsiva::NoticeIcon icon, const QString& detail) {
    program.services.messages.show(parent, Translated(message) + QLatin1Char('\n') + detail,
                                   ToMessageIcon(icon), MessageButtons::Ok, ShownProgramTitle());
}

bool IsForeignReason(const QString& reason) {
    return QGuiApplication::isRightToLeft() && !reason.isEmpty() && !reason.isRightToLeft();
}

QString SystemReason(const QString& reason) {
    if (!IsForeignReason(reason))
        return reason;
    return QChar(0x2068) + reason + QChar(0x2069);
}

QString FileProblem(const QString& path, const QString& problem) {
    const QString pattern = Translated(parsiva::FileProblemPattern);
    const QString file = QDir::toNativeSeparators(path);
    // A reason the system gives in another script than the interface's stands on its own line,
    // set apart, so that a right-to-left sentence does not reorder it.
    if (IsForeignReason(problem))
        return pattern.arg(file, QString()).trimmed() + QLatin1Char('\n') + SystemReason(problem);
    return pattern.arg(file, problem);
}
