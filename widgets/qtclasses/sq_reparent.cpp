#include <VornType/sq_reparent.h>

#include <VornType/vornwindow_flags.h>

#include <QWidget>

void SQ_Reparent(QWidget* widget, QWidget* parent, int flags, const QPoint& position, bool show) {
    if (!widget || widget == parent) return;
    const QSize size = widget->size();
    const bool popup = (widget->windowFlags() & Qt::WindowType_Mask) == Qt::Popup;
    if (popup)
        widget->setParent(parent, widget->windowFlags());
    else if (widget->inherits("VornWindow"))
        widget->setParent(parent);
    else
        widget->setParent(parent, VornWindow_QtWindowFlags(flags, parent != nullptr));
    // Set again after the move: a window of the library re-applies its own rectangle when its
    // window parent changes with the Qt one.
    widget->setGeometry(QRect(position, size));
    if (show && !popup)
        widget->show();
    else
        widget->hide();
}
