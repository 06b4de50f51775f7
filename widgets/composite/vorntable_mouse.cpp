// Mouse and keys of VornTable: hover with full-text display, resizing by borders, click and drag
// selection with Ctrl and Shift. Mouse events of the viewport are handled here in table coordinates.
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_runlist_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int dragThreshold = 9; // squared distance in pixels
constexpr int borderZone = 3;

bool NearStart(int p, int start) {
    return p >= start && p < start + borderZone;
}
bool NearEnd(int p, int start, int extent) {
    return p >= start + extent - borderZone && p < start + extent;
}
} // namespace

bool VornTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched != i_viewport) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        viewportPaintEvent(static_cast<QPaintEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QMouseEvent mapped(mouse->type(), i_viewport->mapTo(this, mouse->position().toPoint()),
                           mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers());
        if (event->type() == QEvent::MouseButtonPress)
            mousePressEvent(&mapped);
        else if (event->type() == QEvent::MouseButtonRelease)
            mouseReleaseEvent(&mapped);
        else if (event->type() == QEvent::MouseButtonDblClick)
            mouseDoubleClickEvent(&mapped);
        else
            mouseMoveEvent(&mapped);
        return true;
    }
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::Leave:
        Unhover();
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// The viewport and bars follow the table's size; the grid is computed for the new viewport.
void VornTable::resizeEvent(QResizeEvent*) {
    LayOutChildren();
    ModelChanged();
}

QPoint VornTable::ToViewport(const QPoint& tablePoint) const {
    return i_viewport->mapFrom(this, tablePoint);
}

bool VornTable::InViewport(const QPoint& tablePoint) const {
    return i_viewport->geometry().contains(tablePoint);
}

// The hovered cell gets its nominal width back and its normal look.
void VornTable::Unhover() {
    if (!i_hover.Valid()) return;
    int slot = -1, entry = -1;
    GetVisibleCoords(i_hover.column, i_hover.row, slot, entry);
    if (t_i_Entry* e = Entry(slot, entry)) e->width = CalcWidthCell(i_hover.column, i_hover.row);
    ResetLooks(i_hover.column, i_hover.row);
    i_hover = {};
    RepaintVisible();
}

void VornTable::Hover(int slot, int entry) {
    const t_i_Entry* e = Entry(slot, entry);
    if (!e || t_i_Cell{e->column, e->row} == i_hover) return;
    i_hover = {e->column, e->row};
    ResetLooks(e->column, e->row);
    RepaintVisible();
}

void VornTable::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!InViewport(point)) return;
    const QPoint at = ToViewport(point);
    if (i_pressed && !i_dragging) {
        if (i_pressPoint == QPoint(-1, -1)) {
            i_pressPoint = at;
            i_dragDistance = 0;
        } else {
            const QPoint d = at - i_pressPoint;
            i_dragDistance = d.x() * d.x() + d.y() * d.y();
        }
    }
    int slot = -1, entry = -1;
    FindEntry(at, slot, entry);
    const t_i_Entry* e = Entry(slot, entry);
    const t_i_Cell cell = e ? t_i_Cell{e->column, e->row} : t_i_Cell{};
    if (i_hover.Valid() && !(i_hover == cell)) Unhover();
    if (!e || !cell.Valid()) {
        i_hover = {};
        i_viewport->setCursor(Qt::ArrowCursor);
        return;
    }
    Hover(slot, entry);
    if (i_pressed && !i_resizing) {
        if (!i_dragging && i_dragDistance >= dragThreshold) {
            i_pressPoint = QPoint(-1, -1);
            i_dragDistance = -1;
            i_dragging = true;
            i_dragStart = cell;
            DrawSelectedCells(nullptr, event, cell.column, cell.row);
        } else if (i_anchor.Valid() && !(cell == i_anchor)) {
            DrawSelectedCells(nullptr, event, cell.column, cell.row);
        }
    }
    UpdateCursor(*Entry(slot, entry), at);
}

// Resize cursors show where a press would resize: any border in a table of short columns, the borders of
// header cells elsewhere.
void VornTable::UpdateCursor(const t_i_Entry& e, const QPoint& at) {
    const bool nearX = NearStart(at.x(), e.x) || NearEnd(at.x(), e.x, e.width);
    const bool nearY = NearStart(at.y(), e.y) || NearEnd(at.y(), e.y, e.height);
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (IsState(OneDimension)) {
        shape = nearX ? Qt::SizeHorCursor : nearY ? Qt::SizeVerCursor : Qt::ArrowCursor;
    } else {
        const bool inFixedRow = i_rowStates->Get(e.row) & VT_RangeFixed;
        const bool inFixedCol = i_colStates->Get(e.column) & VT_RangeFixed;
        if (nearX && (IsTransposed() ? inFixedCol : inFixedRow))
            shape = Qt::SizeHorCursor;
        else if (nearY && (IsTransposed() ? inFixedRow : inFixedCol))
            shape = Qt::SizeVerCursor;
    }
    i_viewport->setCursor(shape);
}

void VornTable::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!InViewport(point)) return;
    if (event->button() == Qt::RightButton) {
        if (!i_popup) RunContextMenu(point, event->globalPosition().toPoint());
        return;
    }
    setFocus(Qt::MouseFocusReason);
    i_pressed = true;
    // The drag distance is measured from where the button went down.
    i_pressPoint = ToViewport(point);
    i_dragDistance = 0;
    int slot = -1, entry = -1;
    FindEntry(ToViewport(point), slot, entry);
    const t_i_Entry* e = Entry(slot, entry);
    if (!e || !ValidCell(e->column, e->row) || i_resizing) return;
    StartResize(event, slot, entry, ToViewport(point));
}

// A press within 3 pixels of a border resizes the range on the near side of that border; elsewhere it
// selects. Horizontal ranges are columns (rows when transposed); vertical ranges the other way round.
void VornTable::StartResize(QMouseEvent* event, int slot, int entry, const QPoint& at) {
    const t_i_Entry& e = *Entry(slot, entry);
    const bool transposed = IsTransposed();
    // The entry to the left and the one above, on screen.
    const t_i_Entry* left = transposed ? Entry(slot, entry - 1) : Entry(slot - 1, entry);
    const t_i_Entry* above = transposed ? Entry(slot - 1, entry) : Entry(slot, entry - 1);
    auto horizontal = [transposed](const t_i_Entry& x) { return transposed ? x.row : x.column; };
    auto vertical = [transposed](const t_i_Entry& x) { return transposed ? x.column : x.row; };
    if (NearStart(at.x(), e.x)) {
        i_resizing = true;
        i_resizeCol = left ? horizontal(*left) : -1;
        i_resizeOrigin = at.x();
    } else if (NearEnd(at.x(), e.x, e.width)) {
        i_resizing = true;
        i_resizeCol = horizontal(e);
        i_resizeOrigin = at.x();
    } else if (NearStart(at.y(), e.y)) {
        i_resizing = true;
        i_resizeRow = above ? vertical(*above) : -1;
        i_resizeOrigin = at.y();
    } else if (NearEnd(at.y(), e.y, e.height)) {
        i_resizing = true;
        i_resizeRow = vertical(e);
        i_resizeOrigin = at.y();
    } else {
        DrawSelectedCells(nullptr, event, e.column, e.row);
    }
}

// A release ends the gesture wherever it happens: the viewport holds the mouse from the press on, so a
// border dragged past the viewport's edge still resizes, and no press is left pending.
void VornTable::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (!i_pressed && !i_resizing && !InViewport(point)) return;
    i_pressed = false;
    i_pressPoint = QPoint(-1, -1);
    i_dragDistance = -1;
    if (i_dragging) {
        i_dragging = false;
        i_dragStart = {};
    }
    if (i_resizing) FinishResize(ToViewport(point));
}

void VornTable::FinishResize(const QPoint& at) {
    const bool transposed = IsTransposed();
    if (i_resizeCol >= 0) {
        const int width =
            (transposed ? GetRowHeight(i_resizeCol) : GetColWidth(i_resizeCol)) + at.x() - i_resizeOrigin;
        transposed ? SetRowHeight(i_resizeCol, width) : SetColWidth(i_resizeCol, width);
    }
    if (i_resizeRow >= 0) {
        const int height =
            (transposed ? GetColWidth(i_resizeRow) : GetRowHeight(i_resizeRow)) + at.y() - i_resizeOrigin;
        transposed ? SetColWidth(i_resizeRow, height) : SetRowHeight(i_resizeRow, height);
    }
    i_resizeCol = i_resizeRow = i_resizeOrigin = -1;
    i_resizing = false;
    Unhover();
    Refresh();
    RepaintVisible();
}

void VornTable::mouseDoubleClickEvent(QMouseEvent* event) {
    if (InViewport(event->position().toPoint())) i_edit = true;
}

// Ctrl+A selects everything, Escape clears the selection, Ctrl+C copies it.
void VornTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::SelectAll))
        SelectAllAndRepaint();
    else if (event->matches(QKeySequence::Copy))
        CopySelection();
    else if (event->key() == Qt::Key_Escape)
        ClearAndRepaint();
    else
        QWidget::keyPressEvent(event);
}

void VornTable::wheelEvent(QWheelEvent* event) {
    const bool sideways = event->angleDelta().x() != 0 && event->angleDelta().y() == 0;
    QApplication::sendEvent(sideways ? i_hbar : i_vbar, event);
}
