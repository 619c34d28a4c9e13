/*
 * Caches the combo box's size hint and rewrites typed digits into the list's own script. Any
 * change to the model's rows or data clears the cache through forget, and sizeHint measures again
 * only then, or when the font or style changes. Key presses on the closed box (keyPressEvent) and
 * on the open list's view (eventFilter) both pass through inListDigits.
 */
#include "ui/base/TextListBox.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

TextListBox::TextListBox(QWidget* parent) : QComboBox(parent) {
    QAbstractItemModel* items = model();
    connect(items, &QAbstractItemModel::rowsInserted, this, &TextListBox::forget);
    connect(items, &QAbstractItemModel::rowsRemoved, this, &TextListBox::forget);
    connect(items, &QAbstractItemModel::dataChanged, this, &TextListBox::forget);
    // Any change to the items can change the widest text, so each one clears the cached size.
    connect(items, &QAbstractItemModel::modelReset, this, &TextListBox::forget);
    // An open list takes the keys in its view.
    view()->installEventFilter(this);
}

QString TextListBox::inListDigits(const QString& typed) const {
    if (!std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    char16_t zero = 0;
    for (int row = 0; row < count() && !zero; ++row) {
        for (const QChar c : itemText(row)) {
            if (c.isDigit()) {
                // The script's zero is the first digit's code less its value: Persian ۳ (U+06F3)
                // has value 3, giving U+06F0. Zero stays 0 while no item holds a digit, and that
                // keeps the search going.
                zero = static_cast<char16_t>(c.unicode() - c.digitValue());
                break;
            }
        }
    }
    if (!zero)
        return {};
    QString converted = typed;
    for (QChar& c : converted) {
        if (c.isDigit())
            c = QChar(static_cast<char16_t>(zero + c.digitValue()));
    }
    // Text already in the list's script needs no new event.
    return converted == typed ? QString() : converted;
}

void TextListBox::keyPressEvent(QKeyEvent* event) {
    const QString converted = inListDigits(event->text());
    if (converted.isEmpty())
        return QComboBox::keyPressEvent(event);
    QKeyEvent inListScript(event->type(), event->key(), event->modifiers(), converted,
                           event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QComboBox::keyPressEvent(&inListScript);
    // The copy stands in for the original, so its acceptance decides whether the key goes on to
    // the parent.
    event->setAccepted(inListScript.isAccepted());
}

bool TextListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString converted = inListDigits(key->text());
        if (!converted.isEmpty()) {
            QKeyEvent inListScript(key->type(), key->key(), key->modifiers(), converted,
                                   key->isAutoRepeat(), static_cast<ushort>(key->count()));
            QCoreApplication::sendEvent(view(), &inListScript);
            // The original key is swallowed so the view handles it only once, in its converted
            // form.
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void TextListBox::forget() {
    m_size = QSize();
}

QSize TextListBox::sizeHint() const {
    // Font and style change the measured size without touching the model, so they are compared as
    // well.
    if (!m_size.isValid() || m_sizeFont != font() || m_sizeStyle != style()) {
        m_size = QComboBox::sizeHint();
        m_sizeFont = font();
        m_sizeStyle = style();
    }
    return m_size;
}

QSize TextListBox::minimumSizeHint() const {
    // QComboBox's least size differs from its hint only when it is told a least text length.
    if (minimumContentsLength() > 0 || sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow)
        return QComboBox::minimumSizeHint();
    return sizeHint();
}
