#include "ui/base/WrappedCheckBox.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>

namespace {

constexpr int CaptionFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;
// Tall enough for any caption; QFontMetrics lays the text out within it.
constexpr int AnyHeight = 1 << 20;

} // namespace

WrappedCheckBox::WrappedCheckBox(QWidget* parent) : QCheckBox(parent) {
    // QCheckBox keeps to one line's height; this one grows down as its caption wraps.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum, QSizePolicy::CheckBox);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize WrappedCheckBox::sizeFor(const QSize& caption) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, caption, this);
}

QRect WrappedCheckBox::captionRect(const QSize& size) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = QRect(QPoint(0, 0), size);
    return style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
}

QSize WrappedCheckBox::captionSize(int width) const {
    return fontMetrics()
        .boundingRect(QRect(0, 0, std::max(width, 1), AnyHeight), CaptionFlags, text())
        .size();
}

QSize WrappedCheckBox::minimumSizeHint() const {
    ensurePolished();
    // The caption laid out a word a line gives the longest word's width; down, one line.
    return QSize(sizeFor(QSize(captionSize(1).width(), 0)).width(), sizeHint().height())
        .expandedTo(minimumSize());
}

int WrappedCheckBox::heightForWidth(int width) const {
    const int across = captionRect(QSize(std::max(width, minimumWidth()), AnyHeight)).width();
    const QSize caption(across, captionSize(across).height());
    // One line is as tall as QCheckBox makes it.
    return std::max({sizeFor(caption).height(), sizeHint().height(), minimumHeight()});
}

bool WrappedCheckBox::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void WrappedCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Box and caption stand in the middle, the box beside the caption's first line, as they
    // stand for a caption of one line.
    QRect area = captionRect(size());
    const int needed = std::min(heightForWidth(width()), height());
    const int top = (height() - needed) / 2;
    const int firstLine = sizeHint().height();
    QStyleOptionButton indicator = option;
    indicator.rect = QRect(0, top, width(), std::min(firstLine, needed));
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &indicator, this);
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &indicator, &painter, this);

    area.setTop(top);
    area.setHeight(needed);
    const int flags =
        int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)) |
        CaptionFlags;
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), text(),
                          QPalette::WindowText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = fontMetrics()
                         .boundingRect(area, flags, text())
                         .adjusted(-1, -1, 1, 1)
                         .intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
