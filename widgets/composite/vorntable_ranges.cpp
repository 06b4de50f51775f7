// Column and row accessors of VornTable and the table's state: sizes and states are runs of equal values,
// so changing one of a million rows costs a search and a split.
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_runlist_p.h"

#include <QWidget>

#include <algorithm>

int VornTable::GetColCount(int column) const {
    return ValidCol(column) ? ColLength(column) : -1;
}

void VornTable::SetColCount(int column, int count) {
    // Only a table of short columns has per-column lengths; a negative or unchanged count does
    // nothing.
    if (!ValidCol(column) || !IsState(OneDimension) || count < 0 || count == i_colLengths[column]) return;
    // Cells past the new end go; a longer column reads as default cells.
    const auto from = i_cells.lower_bound(VT_i_CellKey(column, count));
    const auto to = i_cells.lower_bound(VT_i_CellKey(column + 1, 0));
    i_cells.erase(from, to);
    i_colLengths[column] = count;
    // The row count is grown to count, so the longest column still fits in the table's rows.
    if (count > i_rowCount) {
        GrowRows(count);
    }
    ModelChanged();
}

int VornTable::GetColWidth(int column) const {
    return ValidCol(column) ? i_colWidths->Get(column) : -1;
}

void VornTable::SetColWidth(int column, int width) {
    // The clamp comes before the checks, so an oversized width is stored as the maximum, while one
    // below the minimum is ignored altogether.
    width = std::min<int>(width, VT_i_MaximumRangeSize);
    if (!ValidCol(column) || width < VT_i_MinimumRangeSize || width == i_colWidths->Get(column)) return;
    i_colWidths->Set(column, column, width);
    ModelChanged();
}

int VornTable::GetColState(int column) const {
    // The holding bits are masked out, so callers never see them, and SetColState strips them from
    // what it stores.
    return ValidCol(column) ? (i_colStates->Get(column) & ~VT_i_RangeHolds) : -1;
}

void VornTable::SetColState(int column, int state) {
    if (!ValidCol(column) || state == GetColState(column)) return;
    i_colStates->Set(column, column, state & ~VT_i_RangeHolds);
    i_viewport->update();
}

int VornTable::GetRowCount(int row) const {
    if (!ValidRow(row)) return -1;
    // Without column lengths every column reaches every row. Otherwise the columns longer than row
    // are counted. Example: lengths {2, 5, 1} and row 1 give 2.
    if (i_colLengths.empty()) return i_colCount;
    return static_cast<int>(
        std::count_if(i_colLengths.begin(), i_colLengths.end(), [row](int n) { return row < n; }));
}

void VornTable::SetRowCount(int, int) {}

int VornTable::GetRowHeight(int row) const {
    return ValidRow(row) ? i_rowHeights->Get(row) : -1;
}

void VornTable::SetRowHeight(int row, int height) {
    height = std::min<int>(height, VT_i_MaximumRangeSize);
    if (!ValidRow(row) || height < VT_i_MinimumRangeSize || height == i_rowHeights->Get(row)) return;
    i_rowHeights->Set(row, row, height);
    ModelChanged();
}

int VornTable::GetRowState(int row) const {
    return ValidRow(row) ? (i_rowStates->Get(row) & ~VT_i_RangeHolds) : -1;
}

void VornTable::SetRowState(int row, int state) {
    if (!ValidRow(row) || state == GetRowState(row)) return;
    i_rowStates->Set(row, row, state & ~VT_i_RangeHolds);
    i_viewport->update();
}

void VornTable::SetVirtualRowCount(int) {}
void VornTable::SetVirtualColCount(int) {}

void VornTable::SetGridType(int type) {
    if (type == i_gridType) return;
    i_gridType = type;
    i_viewport->update();
}

// Turning a table into one of short columns gives every column the row count as its length; turning it
// back makes every column as long as the longest.
void VornTable::SetState(unsigned state) {
    if (state == i_state) return;
    // IsState reads i_state, so the old mode must be taken before i_state is replaced.
    const bool wasOneDimension = IsState(OneDimension);
    i_state = state;
    if (IsState(OneDimension) && !wasOneDimension) i_colLengths.assign(i_colCount, i_rowCount);
    if (!IsState(OneDimension) && wasOneDimension) i_colLengths.clear();
    ModelChanged();
}

void VornTable::ChangeState(unsigned bits, bool on) {
    // The test is on any of the bits: turning on does nothing if one of them is already set, and
    // turning off clears them all if any is set.
    if (on && !(i_state & bits))
        SetState(i_state | bits);
    else if (!on && (i_state & bits))
        SetState(i_state & ~bits);
}

void VornTable::CalcVirtualRowCount() {
    // Without column lengths the row count stays as it is; otherwise it becomes the longest
    // length. Example: {2, 5, 1} gives 5.
    if (i_colLengths.empty()) return;
    i_rowCount = i_colLengths.empty() ? 0 : *std::max_element(i_colLengths.begin(), i_colLengths.end());
}

// Every row counts the columns; the column count is the largest of them.
void VornTable::CalcVirtualColCount() {}

int VornTable::CalcVirtualWidth() const {
    // The on-screen width is the row heights when transposed. It is summed in 64 bits and clipped
    // to INT32_MAX, since a million rows at 3000 pixels would give 3e9.
    const std::int64_t sum =
        IsTransposed() ? i_rowHeights->Sum(0, i_rowCount) : i_colWidths->Sum(0, i_colCount);
    return static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
}

int VornTable::CalcVirtualHeight() const {
    const std::int64_t sum =
        IsTransposed() ? i_colWidths->Sum(0, i_colCount) : i_rowHeights->Sum(0, i_rowCount);
    return static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
}

int VornTable::CalcWidthCell(int column, int row) const {
    if (!ValidCell(column, row)) return -1;
    // This is the nominal width that Unhover restores after a hover has widened the cell.
    return IsTransposed() ? i_rowHeights->Get(row) : i_colWidths->Get(column);
}

int VornTable::AlwaysOnCellsWidth() const {
    // This sums the sizes of the leading columns (or rows), as many as are marked always-on with
    // the count capped at the range count, not the sizes of the marked ranges themselves.
    const std::int64_t sum = IsTransposed() ? i_rowHeights->Sum(0, std::min(i_alwaysOnRows, i_rowCount))
                                            : i_colWidths->Sum(0, std::min(i_alwaysOnCols, i_colCount));
    return static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
}

int VornTable::AlwaysOnCellsHeight() const {
    const std::int64_t sum = IsTransposed() ? i_colWidths->Sum(0, std::min(i_alwaysOnCols, i_colCount))
                                            : i_rowHeights->Sum(0, std::min(i_alwaysOnRows, i_rowCount));
    return static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
}

void VornTable::SetAlwaysOnCol(int column, bool on) {
    // The early return on an unchanged flag keeps i_alwaysOnCols a count of marked columns, never
    // counting one twice.
    if (!ValidCol(column) || bool(i_colStates->Get(column) & VT_RangeAlwaysOn) == on) return;
    i_colStates->Change(column, column,
                        [on](int s) { return on ? s | VT_RangeAlwaysOn : s & ~VT_RangeAlwaysOn; });
    i_alwaysOnCols += on ? 1 : -1;
    ModelChanged();
}

void VornTable::SetAlwaysOnRow(int row, bool on) {
    if (!ValidRow(row) || bool(i_rowStates->Get(row) & VT_RangeAlwaysOn) == on) return;
    i_rowStates->Change(row, row, [on](int s) { return on ? s | VT_RangeAlwaysOn : s & ~VT_RangeAlwaysOn; });
    i_alwaysOnRows += on ? 1 : -1;
    ModelChanged();
}

// The header look of a cell follows from its column and row, so a corner cell keeps it while either
// of them stays fixed.
void VornTable::SetFixedCol(int column, bool on) {
    if (!ValidCol(column) || bool(i_colStates->Get(column) & VT_RangeFixed) == on) return;
    i_colStates->Change(column, column, [on](int s) { return on ? s | VT_RangeFixed : s & ~VT_RangeFixed; });
    // Only cells with stored data are reset. Their rows are gathered first, so the map is not
    // walked while the ResetLooks calls run.
    const auto from = i_cells.lower_bound(VT_i_CellKey(column, 0));
    const auto to = i_cells.lower_bound(VT_i_CellKey(column + 1, 0));
    std::vector<int> rows;
    for (auto it = from; it != to; ++it)
        rows.push_back(VT_i_KeyRow(it->first));
    for (int r : rows)
        ResetLooks(column, r);
    i_viewport->update();
}

void VornTable::SetFixedRow(int row, bool on) {
    if (!ValidRow(row) || bool(i_rowStates->Get(row) & VT_RangeFixed) == on) return;
    i_rowStates->Change(row, row, [on](int s) { return on ? s | VT_RangeFixed : s & ~VT_RangeFixed; });
    // Every column is probed for stored data in this row, so the cost grows with the column count.
    for (int c = 0; c < i_colCount; ++c)
        if (FindData(c, row)) ResetLooks(c, row);
    i_viewport->update();
}
