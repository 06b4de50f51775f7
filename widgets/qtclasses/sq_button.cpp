/*
 * Sizes and paints a button as an optional icon at the left, vertically centred, followed by its
 * text centred in the rest. The whole label sits inside a fixed margin, and the colours follow the
 * enabled state.
 */
#include <VornType/sq_button.h>

#include <QPainter>

namespace {
constexpr int labelMargin = 2;
}

SQ_Button::SQ_Button(QWidget* parent) : QAbstractButton(parent) {}

SQ_Button::~SQ_Button() = default;

QSize SQ_Button::sizeHint() const {
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    const QSize picture = icon().isNull() ? QSize(0, 0) : iconSize();
    // Text 40x14 beside a 16x16 icon gives 56x16, plus the margin on each side: 60x20.
    return QSize(text.width() + picture.width(), std::max(text.height(), picture.height())) +
           QSize(2 * labelMargin, 2 * labelMargin);
}

void SQ_Button::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect area = rect().adjusted(labelMargin, labelMargin, -labelMargin, -labelMargin);
    if (!icon().isNull()) {
        const QSize size = iconSize();
        // Centred vertically in the area inside the margins.
        const QRect place(area.left(), area.top() + (area.height() - size.height()) / 2, size.width(),
                          size.height());
        icon().paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                     isChecked() ? QIcon::On : QIcon::Off);
        // The text gets the area right of the icon.
        area.setLeft(place.right() + 1);
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
