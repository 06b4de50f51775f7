// Docking mode: a right click switches it, a left press drags a widget, drops rearrange the items.
#include <VornType/vorntoolbar.h>

#include "vorntoolbardrag_p.h"

#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

VornWidgetDrag* VornToolBar::dragObject() const {
    return i_drag ? i_drag->data() : nullptr;
}

void VornToolBar::setDocking(bool on) {
    // In docking mode every item accepts drops and sends its events through eventFilter. Leaving
    // the mode only removes the filter.
    i_docking = on;
    for (const t_ToolBarItem& item : i_items) {
        if (on) {
            item.widget->setAcceptDrops(true);
            item.widget->installEventFilter(this);
        } else {
            item.widget->removeEventFilter(this);
        }
    }
    emit modeDocking();
}

void VornToolBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        setDocking(!i_docking);
        return;
    }
    // A left press starts a drag only while docking is on.
    if (event->button() == Qt::LeftButton && i_docking) startDrag(event->position().toPoint());
}

void VornToolBar::mouseMoveEvent(QMouseEvent* event) {
    if (i_drag) i_drag->Move(event->globalPosition().toPoint());
}

void VornToolBar::mouseReleaseEvent(QMouseEvent* event) {
    // Every release goes to endDrag, which returns at once when no drag runs.
    endDrag(event->globalPosition().toPoint());
}

void VornToolBar::startDrag(QPoint point) {
    const bool columns = i_orientation;
    const int along = columns ? point.y() : point.x();
    // Takes the first visible item whose span along the bar holds the point; the other axis is not
    // tested. i_currentIndex is set even for a separator, but a separator starts no drag.
    for (int i = 0; i < getNumAllWidgets(); ++i) {
        QWidget* const widget = i_items[std::size_t(i)].widget;
        if (!widget->isVisible()) continue;
        const QRect place = widget->geometry();
        const bool inBand = columns ? along >= place.top() && along <= place.bottom()
                                    : along >= place.left() && along <= place.right();
        if (!inBand) continue;
        i_currentIndex = i;
        if (separatorAt(i)) return;
        i_drag = std::make_unique<VornToolBarDrag>(this, widget);
        return;
    }
}

void VornToolBar::endDrag(QPoint global) {
    // The member is already null while Drop runs, so any later endDrag call returns at once.
    std::unique_ptr<VornToolBarDrag> drag = std::move(i_drag);
    if (!drag) return;
    drag->Drop(global);
    drag.reset();
    // This removes a doubled separator at the current index and any separator left at either end.
    tidySeparators();
    setGeometryWidgets();
}

QMouseEvent VornToolBar::mappedMouse(const QMouseEvent* event, const QWidget* from) const {
    // The child's point goes through global coordinates into bar coordinates, so startDrag tests
    // it against item geometry.
    const QPointF local = mapFromGlobal(from->mapToGlobal(event->position()));
    return QMouseEvent(event->type(), local, event->globalPosition(), event->button(), event->buttons(),
                       event->modifiers());
}

bool VornToolBar::eventFilter(QObject* watched, QEvent* event) {
    if (!i_docking || !watched->isWidgetType()) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A press on a child acts as a press on the bar, so a right click on a child also leaves
        // docking mode.
        QMouseEvent mapped = mappedMouse(static_cast<QMouseEvent*>(event), static_cast<QWidget*>(watched));
        mousePressEvent(&mapped);
        return true;
    }
    case QEvent::MouseMove:
        if (i_drag) i_drag->Move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        endDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Wheel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        // Children take no input in docking mode; drags reach the bar itself.
        return true;
    default:
        return false;
    }
}

void VornToolBar::placeInsertionBar(int index) {
    // The old insertion bar is erased only when the index changes.
    if (i_barIndex != -1 && i_barIndex != index) eraseMoveBar(100, i_barIndex);
    i_barIndex = index;
    if (index == -1) {
        eraseMoveBar(100, index);
        return;
    }
    paintMoveBar(100, index);
}

void VornToolBar::dragEnterEvent(QDragEnterEvent* event) {
    // A drag is taken only in docking mode and only when its data decodes as a widget drag.
    if (!i_docking || !VornWidgetDrag::canDecode(event)) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint point = event->position().toPoint();
    i_enterPoint = point;
    if (rect().contains(point)) placeInsertionBar(indexMoveBar(point));
}

void VornToolBar::dragMoveEvent(QDragMoveEvent* event) {
    if (!i_docking) return;
    if (!VornWidgetDrag::canDecode(event)) {
        event->ignore();
        return;
    }
    event->accept();
    placeInsertionBar(indexMoveBar(event->position().toPoint()));
}

void VornToolBar::dragLeaveEvent(QDragLeaveEvent*) {
    if (i_docking && i_barIndex != -1) eraseMoveBar(100, i_barIndex);
    i_barIndex = -1;
}

void VornToolBar::dropEvent(QDropEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!i_docking || !rect().contains(point)) return;
    // The gap index is read before the insertion bar is cleared and the items move.
    const int i = indexMoveBar(point);
    placeInsertionBar(-1);
    if (i == -1) return;
    const auto* drag = qobject_cast<const VornWidgetDrag*>(event->mimeData());
    // A drag that did not start from this bar, including data of another kind, takes the path that
    // inserts a widget.
    if (drag && drag->dragSource() == this)
        dropFromThisBar(i);
    else
        dropFromOtherBar(event, i);
    setGeometryWidgets();
    i_barIndex = -1;
}

void VornToolBar::dropFromThisBar(int i) {
    const int c = i_currentIndex;
    if (c < 0 || c >= getNumAllWidgets()) return;
    // Gap c lies before item c and gap c + 1 after it. With c = 2 and a drop at gap 3, a separator
    // at item 3 is deleted; otherwise a new separator goes in at 3.
    if (i == c || i == c + 1) {
        // Dropped beside itself: a separator on that side is toggled.
        const int beside = i == c ? c - 1 : c + 1;
        if (separatorAt(beside))
            delWidgetByIndex(beside);
        else
            addSeparatorAt(i);
        return;
    }
    // Moving right, taking c out shifts gap i to i - 1. With c = 1 and i = 4, the item ends at 3.
    if (c < i - 1) {
        moveWidget(c, i - 1);
        i_insertIndex = i - 1;
        signalMoveWidget();
        // The items once on both sides of c now meet at c - 1 and c; two separators there become
        // one.
        if (c > 0 && separatorAt(c - 1) && separatorAt(c)) delWidgetByIndex(c);
    } else {
        moveWidget(c, i);
        i_insertIndex = i;
        signalMoveWidget();
        // Moving left, the item that was at c - 1 now sits at c, next to the one at c + 1.
        if (separatorAt(c) && separatorAt(c + 1)) delWidgetByIndex(c);
    }
    // A separator may not stay at either end after the move.
    if (separatorAt(getNumAllWidgets() - 1)) delWidgetByIndex(getNumAllWidgets() - 1);
    if (separatorAt(0)) delWidgetByIndex(0);
}

void VornToolBar::dropFromOtherBar(QDropEvent* event, int i) {
    QString unused;
    QWidget* const widget = VornWidgetDrag::getWidget(event, unused);
    // addWidget refuses the same widgets, but returning here also skips the filter and show.
    if (!widget || widget == this || widget->isAncestorOf(this)) return;
    addWidget(widget, 0);
    // Docking is on, so the new item is set up as setDocking would have set it.
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    const int last = getNumAllWidgets() - 1;
    // The appended item moves from the end into gap i; a single item needs no move.
    if (last > 0) moveWidget(last, i > last ? i - 1 : i);
    // childEvent neither lists nor lays out while auto-manage is off; the scope restores it.
    QScopedValueRollback<bool> quiet(i_autoManage, false);
    widget->show();
}
