#pragma once

#include <QCheckBox>

class QStyleOptionButton;

// A check box whose caption wraps at word boundaries when it is given less width than one line
// takes: the longest word across at least, and as many lines down as the width asks. Its text,
// role and behaviour are QCheckBox's own; a click anywhere on the caption toggles it.
class WrappedCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappedCheckBox(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool hitButton(const QPoint& position) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the caption lies in a check box of this size, as the style places a caption.
    QRect captionRect(const QSize& size) const;
    // The caption's size when its lines may be `width` wide.
    QSize captionSize(int width) const;
    QSize sizeFor(const QSize& caption) const;
};
