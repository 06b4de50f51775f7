// Copy marks of VornTable: a mark of their own on cells, columns, rows and blocks, without counts. They
// set and clear the same summary bits as the selection and change no colour.
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_regions_p.h"
#include "vorntable_runlist_p.h"

#include <algorithm>

// Stored cells are scanned one by one, so the cost grows with the number of stored cells.
bool VornTable::AnyCopiedCell() const {
    return !i_copiedRegions->Empty() ||
           std::any_of(i_cells.begin(), i_cells.end(), [](const auto& cell) { return cell.second.copied; });
}

void VornTable::SetCopedCell(int column, int row, bool on) {
    if (!(i_selectionMode & VT_i_Cells) || !ValidCell(column, row)) return;
    const t_i_CellData* data = FindData(column, row);
    // An unstored cell counts as unmarked. Returning here keeps a no-op call from creating a
    // record.
    if ((data && data->copied) == on) return;
    EditData(column, row)->copied = on;
    DropIfDefault(column, row);
    // The summary bit is cleared only when no copied block and no other marked cell remain.
    if (on)
        i_selectionSummary |= VT_i_Cells;
    else if (!AnyCopiedCell())
        i_selectionSummary &= ~VT_i_Cells;
}

void VornTable::SetCopedCol(int column, bool on) {
    if (!(i_selectionMode & VT_i_Cols) || !ValidCol(column)) return;
    SetCopedColFromTo(column, column, on);
}

void VornTable::SetCopedRow(int row, bool on) {
    // A fixed row is refused here. The selection-mode check is left to SetCopedRowFromTo.
    if (!ValidRow(row) || (i_rowStates->Get(row) & VT_RangeFixed)) return;
    SetCopedRowFromTo(row, row, on);
}

void VornTable::SetCopedColFromTo(int a, int b, bool on) {
    const auto [low, high] = std::minmax(a, b);
    // The ends may come in any order and are clamped to the columns. For example, a = 5 and b = -3
    // with 4 columns marks columns 0 to 3.
    if (!(i_selectionMode & VT_i_Cols) || high < 0 || low >= i_colCount) return;
    i_colStates->Change(std::max(low, 0), std::min(high, i_colCount - 1),
                        [on](int s) { return on ? s | VT_RangeCopied : s & ~VT_RangeCopied; });
    if (on)
        i_selectionSummary |= VT_i_Cols;
    else if (!AnyRange(*i_colStates, VT_RangeCopied))
        i_selectionSummary &= ~VT_i_Cols;
}

void VornTable::SetCopedRowFromTo(int a, int b, bool on) {
    const auto [low, high] = std::minmax(a, b);
    if (IsState(OneDimension) || !(i_selectionMode & VT_i_Rows) || high < 0 || low >= i_rowCount) return;
    // Fixed rows keep their state, so a header row inside the range is never marked.
    i_rowStates->Change(std::max(low, 0), std::min(high, i_rowCount - 1), [on](int s) {
        if (s & VT_RangeFixed) return s;
        return on ? s | VT_RangeCopied : s & ~VT_RangeCopied;
    });
    if (on)
        i_selectionSummary |= VT_i_Rows;
    else if (!AnyRange(*i_rowStates, VT_RangeCopied))
        i_selectionSummary &= ~VT_i_Rows;
}

// A block of copy marks is one rectangle; unmarking cuts it out of the marked blocks and clears the
// marks of the cells inside.
void VornTable::SetCopedRegion(int c1, int r1, int c2, int r2, bool on) {
    const auto [cl, ch] = std::minmax(c1, c2);
    const auto [rl, rh] = std::minmax(r1, r2);
    // The two corners are inclusive and the rectangle is cut to the table. For example,
    // (-2,1)-(3,4) with 3 columns and 10 rows becomes columns 0 to 2 and rows 1 to 4.
    const QRect rect = QRect(QPoint(cl, rl), QPoint(ch, rh)).intersected(QRect(0, 0, i_colCount, i_rowCount));
    if (!(i_selectionMode & VT_i_Cells) || rect.isEmpty()) return;
    if (on) {
        AddRegion(*i_copiedRegions, rect);
        i_selectionSummary |= VT_i_Cells;
        return;
    }
    i_copiedRegions->Subtract(rect);
    for (auto it = i_cells.begin(); it != i_cells.end();) {
        if (rect.contains(VT_i_KeyColumn(it->first), VT_i_KeyRow(it->first))) it->second.copied = false;
        // Records left default are erased during the walk. erase returns the next iterator, so the
        // loop goes on from there.
        it = it->second.IsDefault() ? i_cells.erase(it) : std::next(it);
    }
    if (!AnyCopiedCell()) i_selectionSummary &= ~VT_i_Cells;
}

void VornTable::SetCopedAll(bool on) {
    const bool oneDimension = IsState(OneDimension);
    // This returns unless columns may be marked, or rows may be marked in a table that is not
    // one-dimensional.
    if (!(i_selectionMode & VT_i_Cols) && (oneDimension || !(i_selectionMode & VT_i_Rows))) return;
    CalcVirtualRowCount();
    SetCopedColFromTo(0, i_colCount - 1, on);
    SetCopedRowFromTo(0, i_rowCount - 1, on);
    // Marking on sets only column and row marks, and cells show as copied through those. Unmarking
    // also clears every cell mark and block.
    if (!on) ClearCopedCell();
}

void VornTable::ClearCopedCell() {
    i_copiedRegions->Clear();
    for (auto it = i_cells.begin(); it != i_cells.end();) {
        it->second.copied = false;
        it = it->second.IsDefault() ? i_cells.erase(it) : std::next(it);
    }
    i_selectionSummary &= ~VT_i_Cells;
}

void VornTable::ClearCopedCol() {
    // The guard stops Change from getting the range 0 to -1 on a table with no columns.
    if (i_colCount > 0) i_colStates->Change(0, i_colCount - 1, [](int s) { return s & ~VT_RangeCopied; });
    i_selectionSummary &= ~VT_i_Cols;
}

void VornTable::ClearCopedRow() {
    if (i_rowCount > 0) i_rowStates->Change(0, i_rowCount - 1, [](int s) { return s & ~VT_RangeCopied; });
    i_selectionSummary &= ~VT_i_Rows;
}
