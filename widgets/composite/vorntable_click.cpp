// The click and drag selection rules of VornTable. Ctrl and Shift are the modifiers of the mouse event;
// "Ctrl with Shift or dragging" means Ctrl held together with Shift or with a drag; a plain drag selects
// from the drag-start cell to the cell under the pointer.
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_runlist_p.h"

#include <QMouseEvent>

void VornTable::ClearAndRepaint() {
    ClearSelectedAll();
    RepaintVisible();
}

void VornTable::SelectAllAndRepaint() {
    ClearSelectedAll();
    SetSelectedAll(true);
    RepaintVisible();
}

// Range selection from `anchor` to (column, row): everything from a corner, rows from a row header,
// the region from an ordinary cell, columns from a column header.
void VornTable::SelectByAnchor(const t_i_Cell& anchor, int column, int row) {
    const bool fixedCol = i_colStates->Get(anchor.column) & VT_RangeFixed;
    const bool fixedRow = ValidRow(anchor.row) && (i_rowStates->Get(anchor.row) & VT_RangeFixed);
    if (fixedCol && fixedRow)
        SelectAllAndRepaint();
    else if (fixedCol)
        SetSelectedRowFromTo(row, anchor.row, true);
    else if (!fixedRow)
        SetSelectedRegion(anchor.column, anchor.row, column, row, true);
    else
        SetSelectedColFromTo(column, anchor.column, true);
    RepaintVisible();
}

void VornTable::DrawSelectedCells(QPainter*, QMouseEvent* event, int column, int row) {
    if (!ValidCell(column, row)) return;
    const bool fixedCol = i_colStates->Get(column) & VT_RangeFixed;
    const bool fixedRow = i_rowStates->Get(row) & VT_RangeFixed;
    const bool selected = GetSelectedCount(column, row) > 0;
    if (fixedCol && fixedRow) {
        selected ? ClearAndRepaint() : SelectAllAndRepaint();
    } else if (fixedCol || fixedRow) {
        selected ? ClickHeaderSelected(event, fixedCol, column, row)
                 : ClickHeaderUnselected(event, fixedCol, column, row);
    } else {
        selected ? ClickSelected(event, column, row) : ClickUnselected(event, column, row);
    }
    i_anchor = {column, row};
    RepaintVisible();
}

void VornTable::ClickUnselected(QMouseEvent* event, int column, int row) {
    const Qt::KeyboardModifiers mods = event ? event->modifiers() : Qt::NoModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    if (ctrl && (shift || i_dragging)) {
        if (!i_anchor.Valid()) {
            ClearAndRepaint();
            SetSelectedCell(column, row, true, false);
        } else {
            SelectByAnchor(i_anchor, column, row);
        }
    } else if (ctrl) {
        SetSelectedCell(column, row, true, false);
    } else if ((!shift && !i_dragging) || !i_anchor.Valid()) {
        ClearAndRepaint();
        SetSelectedCell(column, row, true, false);
    } else if (shift && !i_dragging) {
        ClearAndRepaint();
        SelectByAnchor(i_anchor, column, row);
    } else if (i_dragStart.Valid()) {
        SelectByAnchor(i_dragStart, column, row);
    }
}

void VornTable::ClickSelected(QMouseEvent* event, int column, int row) {
    const bool ctrl = event && (event->modifiers() & Qt::ControlModifier);
    if (i_dragging) {
        if (!i_dragStart.Valid()) return;
        const bool startColSelected = i_colStates->Get(i_dragStart.column) & VT_RangeSelected;
        const bool startRowSelected = i_rowStates->Get(i_dragStart.row) & VT_RangeSelected;
        if (!startColSelected && !startRowSelected)
            SetSelectedRegion(i_dragStart.column, i_dragStart.row, column, row, true);
        return;
    }
    if (ctrl)
        CtrlDeselectCell(column, row);
    else
        ClearAndRepaint();
}

// Ctrl-click on a selected cell: the cell leaves the selection; a selected column or row through it
// is deselected and its other cells, but for header cells, are selected again (as the blocks before
// and after the cell, whatever the column's length).
void VornTable::CtrlDeselectCell(int column, int row) {
    SetSelectedCell(column, row, false, false);
    if (i_colStates->Get(column) & VT_RangeSelected) {
        SetSelectedCol(column, false);
        SetSelectedRegion(column, 0, column, row - 1, true);
        SetSelectedRegion(column, row + 1, column, ColLength(column) - 1, true);
    }
    if (i_rowStates->Get(row) & VT_RangeSelected) {
        SetSelectedRow(row, false);
        SetSelectedRegion(0, row, column - 1, row, true);
        SetSelectedRegion(column + 1, row, i_colCount - 1, row, true);
    }
}

// A header cell selects its row (a cell in a fixed column) or its column (a cell in a fixed row).
void VornTable::ClickHeaderUnselected(QMouseEvent* event, bool isRowHeader, int column, int row) {
    const Qt::KeyboardModifiers mods = event ? event->modifiers() : Qt::NoModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int index = isRowHeader ? row : column;
    const int anchorIndex = isRowHeader ? i_anchor.row : i_anchor.column;
    auto selectRange = [&](int a, int b) {
        isRowHeader ? SetSelectedRowFromTo(a, b, true) : SetSelectedColFromTo(a, b, true);
    };
    if (ctrl && (shift || i_dragging)) {
        selectRange(index, i_anchor.Valid() ? anchorIndex : index);
    } else if (ctrl) {
        selectRange(index, index);
    } else if ((shift || i_dragging) && i_anchor.Valid()) {
        if (!i_dragging) ClearAndRepaint();
        selectRange(index, anchorIndex);
    } else {
        ClearAndRepaint();
        selectRange(index, index);
    }
}

void VornTable::ClickHeaderSelected(QMouseEvent* event, bool isRowHeader, int column, int row) {
    const bool ctrl = event && (event->modifiers() & Qt::ControlModifier);
    const int index = isRowHeader ? row : column;
    if (i_dragging && i_dragStart.Valid()) {
        ClearAndRepaint();
        isRowHeader ? SetSelectedRowFromTo(index, i_dragStart.row, true)
                    : SetSelectedColFromTo(index, i_dragStart.column, true);
    } else if (!i_dragging && ctrl) {
        isRowHeader ? SetSelectedRow(index, false) : SetSelectedCol(index, false);
    } else {
        ClearAndRepaint();
    }
}
