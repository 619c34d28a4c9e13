#pragma once

#include <QString>

class QWidget;

enum class MessageIcon { Critical, Information };
// YesNo makes Yes the default button.
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No, Action };

// Modal message boxes with a fixed caption; the program's only way of speaking to the user.
class Messages {
public:
    virtual ~Messages() = default;
    virtual MessageAnswer show(QWidget* parent, const QString& text, MessageIcon icon,
                               MessageButtons buttons, const QString& caption) = 0;
    // An OK message, OK its default, with a second button captioned action (its access key
    // marked with &) that offers one thing to do: Action when the person pressed it, Ok however
    // else the box was closed.
    virtual MessageAnswer offer(QWidget* parent, const QString& text, MessageIcon icon,
                                const QString& action, const QString& caption) = 0;
};

class QtMessages final : public Messages {
public:
    MessageAnswer show(QWidget* parent, const QString& text, MessageIcon icon,
                       MessageButtons buttons, const QString& caption) override;
    MessageAnswer offer(QWidget* parent, const QString& text, MessageIcon icon,
                        const QString& action, const QString& caption) override;
};
