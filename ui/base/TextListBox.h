#pragma once

#include <QComboBox>
#include <QFont>
#include <QSize>

class QKeyEvent;

class QStyle;

// A combo box of plain texts that works its size out once for the texts it holds. QComboBox
// measures every text again each time its hint is forgotten, and once more for its least size,
// which for these lists is the same; the year list holds 151 texts, and Persian digits cost
// twice what Latin ones do to shape. Typing picks an entry as in any list, and digits typed in
// another script than the list's (Latin on a Persian list, Persian on a Latin one) count as the
// list's own.
class TextListBox : public QComboBox {
    Q_OBJECT
public:
    explicit TextListBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forget();
    // The typed text with its digits in the list's script, or an empty text when it needs none.
    QString inListDigits(const QString& typed) const;

    mutable QSize m_size;
    mutable QFont m_sizeFont;
    mutable const QStyle* m_sizeStyle = nullptr;
};
