/*
 * Shows the program's modal message boxes through QMessageBox, turning the platform-neutral icon,
 * button and answer enums into Qt's and back. show builds an OK box or a Yes/No box whose Yes and
 * No captions come from the program's translated texts. offer puts one extra action button beside
 * OK and reports whether that button closed the box.
 */
#include "platform/Messages.h"

#include "core/workflow/WorkflowTexts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Any icon but Critical becomes Information; MessageIcon has just these two values.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    return icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information;
}
} // namespace

#include <string>

namespace {

QString Answer(std::string_view text) {
    return QCoreApplication::translate(std::string(parsiva::TextScope).c_str(),
                                       std::string(text).c_str());
}

} // namespace

MessageAnswer QtMessages::show(QWidget* parent, const QString& text, MessageIcon icon,
                               MessageButtons buttons, const QString& caption) {
    QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::NoButton, parent);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // The captions are set after setStandardButtons, because button() finds only buttons
        // already on the box; the result is still the standard Yes or No code.
        box.button(QMessageBox::Yes)->setText(Answer(parsiva::YesAnswer));
        box.button(QMessageBox::No)->setText(Answer(parsiva::NoAnswer));
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // An OK box answers Ok however it was closed; in a Yes/No box any result but Yes, Escape
    // included, counts as No.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

MessageAnswer QtMessages::offer(QWidget* parent, const QString& text, MessageIcon icon,
                                const QString& action, const QString& caption) {
    QMessageBox box(ToQtIcon(icon), caption, text, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the window's close button both count as OK, so only a real press on the offered
    // button reports Action.
    box.setEscapeButton(QMessageBox::Ok);
    QPushButton* offered = box.addButton(action, QMessageBox::ActionRole);
    offered->setObjectName(QStringLiteral("cmdOffered"));
    box.exec();
    // clickedButton is compared by pointer, so no standard button can be taken for the offered
    // one.
    return box.clickedButton() == offered ? MessageAnswer::Action : MessageAnswer::Ok;
}
