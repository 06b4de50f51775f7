#include <VornType/sq_reparent.h>

#include <VornType/vornwindow.h>
#include <VornType/vornwindow_flags.h>

#include <QWidget>

void SQ_Reparent(QWidget* widget, QWidget* parent, int flags, const QPoint& position, bool show) {
    if (!widget || widget == parent) return;
    const QSize size = widget->size();
    const bool popup = (widget->windowFlags() & Qt::WindowType_Mask) == Qt::Popup;
    const bool ownWindow = qobject_cast<VornWindow*>(widget) != nullptr;
    const Qt::WindowFlags wanted = VornWindow_QtWindowFlags(flags, parent != nullptr);
    // A plain child already under `parent` that is to stay a plain child (one made in place) is not
    // moved: setting the same parent again costs Qt a full round of parent-change work.
    const bool moved = popup || ownWindow || widget->parentWidget() != parent || wanted != Qt::Widget ||
                       widget->windowType() != Qt::Widget;
    if (popup)
        widget->setParent(parent, widget->windowFlags());
    else if (ownWindow)
        widget->setParent(parent);
    else if (moved)
        widget->setParent(parent, wanted);
    // Set again after the move: a window of the library re-applies its own rectangle when its
    // window parent changes with the Qt one.
    widget->setGeometry(QRect(position, size));
    if (!show || popup)
        widget->hide();
    else if (moved || widget->isHidden())
        widget->show();
    // A child made in its parent and never hidden shows with it, as one made in code does: showing it
    // now would polish it long before it is seen.
}
