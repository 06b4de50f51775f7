// What Qt reports about the widget (from the library or from outside) keeps the window's state right.
#include <VornType/vornwindow.h>

#include "vornwindow_p.h"

#include <QChildEvent>
#include <QFocusEvent>
#include <QResizeEvent>
#include <QShowEvent>

void VornWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        SyncCaptionFromQt();
        break;
    case QEvent::FontChange:
        SyncFontFromQt();
        break;
    case QEvent::PaletteChange:
        SyncColorFromQt();
        break;
    case QEvent::WindowStateChange:
        SyncWindowStateFromQt();
        break;
    case QEvent::ActivationChange:
        if (isWindow() && isActiveWindow()) raise();
        break;
    case QEvent::ParentChange:
        OnQtParentChanged();
        break;
    default:
        break;
    }
}

void VornWindow::OnQtParentChanged() {
    if (i_ownReparent || i_creating || i_destroying) return;
    QWidget* const parent = parentWidget();
    // A widget moved under something that is not a window of the library keeps its window parent.
    if (!parent)
        SetParent(nullptr);
    else if (auto* window = qobject_cast<VornWindow*>(parent))
        SetParent(window);
}

void VornWindow::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // Windows of the library report their own focus changes; one being built under this window is
    // known by `building`. Any other child may still be under construction here: watch it, and test
    // its class when it reports.
    if (event->added() && vornWindowGlobals.building != this && !qobject_cast<VornWindow*>(event->child()))
        event->child()->installEventFilter(this);
    else if (event->removed())
        event->child()->removeEventFilter(this);
}

bool VornWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && watched->isWidgetType() &&
        !qobject_cast<VornWindow*>(watched))
        UpdateChildFocus();
    return QWidget::eventFilter(watched, event);
}

void VornWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    MoveSelfToZBufferBegin(true);
    if (!i_focused && !i_destroying) {
        i_focused = true;
        StateChanged(VWS_Focused);
    }
    if (i_parent) i_parent->UpdateChildFocus();
}

void VornWindow::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (i_focused && !i_destroying) {
        i_focused = false;
        StateChanged(VWS_Focused);
    }
    if (i_parent) i_parent->UpdateChildFocus();
}

void VornWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    SyncGeometryFromQt();
}

void VornWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The surface follows the size when it is next drawn or shown, so a window resized several times
    // before its first paint never holds a picture of a size it no longer has.
    if (i_surface) i_surface->MarkStale();
    SyncGeometryFromQt();
}

void VornWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!i_ownReparent && !i_creating && !i_destroying) OnShown();
}

void VornWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Only an explicit hide counts; a widget hidden with an ancestor keeps its own flag.
    if (!i_ownReparent && !i_creating && !i_destroying && isHidden()) OnHidden();
}

void VornWindow::OnShown() {
    if (i_windowState == 1 && !(windowState() & Qt::WindowMinimized)) {
        i_windowState = i_savedState;
        StateChanged(VWS_WindowState);
    }
    // Children are shown again with their parent; those still listed keep their order.
    if (!i_inZList) MoveSelfToZBufferBegin(false);
    if (i_visible) return;
    const bool was = IsVisible();
    i_visible = true;
    int bits = VWS_Visible;
    if (IsVisible() && !was) {
        SendActualVisible(false);
        bits |= VWS_ActualVisible;
    }
    StateChanged(bits);
}

void VornWindow::OnHidden() {
    RemoveSelfFromZBuffer();
    int bits = 0;
    if (i_modal) {
        EndModal();
        bits |= VWS_Modal;
    }
    if (i_visible) {
        const bool was = IsVisible();
        i_visible = false;
        bits |= VWS_Visible;
        if (was) {
            SendActualVisible(false);
            bits |= VWS_ActualVisible;
        }
    }
    if (bits) StateChanged(bits);
}
