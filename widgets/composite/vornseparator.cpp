/*
 * A toolbar separator: a widget with a light grey background and a groove drawn as a dark grey
 * line with a white line one pixel beside it, inset 15 pixels at each end. Its direction follows
 * the parent toolbar's orientation, which is read when the widget is sized and again on each
 * paint.
 */
#include <VornType/vornseparator.h>

#include <VornType/vorntoolbar.h>

#include <QPainter>

VornSeparator::VornSeparator(QWidget* bar, const char* name) : QWidget(bar) {
    if (name) setObjectName(QLatin1StringView(name));
    if (AcrossColumn()) {
        setMinimumSize(100, 6);
        setMaximumSize(150, 6);
    } else {
        setMinimumSize(6, 100);
        setMaximumSize(6, 150);
    }
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::lightGray);
    setPalette(look);
    setAutoFillBackground(true);
}

VornSeparator::~VornSeparator() = default;

// True only with a VornToolBar parent whose orientation() is non-zero.
bool VornSeparator::AcrossColumn() const {
    const auto* bar = qobject_cast<const VornToolBar*>(parentWidget());
    return bar && bar->orientation();
}

void VornSeparator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width() - 1;
    const int h = height() - 1;
    if (AcrossColumn()) {
        painter.setPen(Qt::darkGray);
        painter.drawLine(15, 3, w - 15, 3);
        painter.setPen(Qt::white);
        painter.drawLine(15, 4, w - 15, 4);
        return;
    }
    painter.setPen(Qt::darkGray);
    painter.drawLine(3, 15, 3, h - 15);
    painter.setPen(Qt::white);
    painter.drawLine(4, 15, 4, h - 15);
}
