// Selection of VornTable.
//
// A selected cell is held by up to three things at once: itself, its column and its row. A selected
// column or row holds all its cells without storing them; a stored cell keeps only how far its own count
// differs from what its column and row hold. A block selected as a region is one rectangle whose cells
// count at least 1. So selecting a column or a block of a million rows stores nothing per row.
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_regions_p.h"
#include "vorntable_runlist_p.h"

#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

int VornTable::HoldsOf(int column, int row) const {
    return ((i_colStates->Get(column) & VT_i_RangeHolding) == VT_i_RangeHolding) +
           ((i_rowStates->Get(row) & VT_i_RangeHolding) == VT_i_RangeHolding);
}

bool VornTable::InRegion(const t_i_RegionList& regions, int column, int row) const {
    return !regions.Empty() && !IsFixedCell(column, row) && regions.Contains(column, row);
}

int VornTable::GetSelectedCount(int column, int row) const {
    if (!ValidCell(column, row)) return 0;
    const t_i_CellData* data = FindData(column, row);
    const int count = std::clamp(HoldsOf(column, row) + (data ? data->selectDelta : 0), 0, 3);
    if ((data && data->excluded) || !InRegion(*i_regions, column, row)) return count;
    return std::max(count, 1);
}

// Stores the count as the difference from what the cell's column and row hold; a count of 0 inside a
// selected block marks the cell as left out of it.
void VornTable::SetCount(int column, int row, int count) {
    const int delta = count - HoldsOf(column, row);
    const bool excluded = count == 0 && InRegion(*i_regions, column, row);
    const t_i_CellData* data = FindData(column, row);
    if ((data ? data->selectDelta : 0) == delta && (data && data->excluded) == excluded) return;
    t_i_CellData* edit = EditData(column, row);
    edit->selectDelta = delta;
    edit->excluded = excluded;
    DropIfDefault(column, row);
}

// Adds a block; stored cells inside it that had been left out of an earlier block count again.
void VornTable::AddRegion(t_i_RegionList& regions, const QRect& rect) {
    regions.Add(rect);
    if (&regions != i_regions.get()) return;
    for (auto it = i_cells.begin(); it != i_cells.end();) {
        if (it->second.excluded && rect.contains(VT_i_KeyColumn(it->first), VT_i_KeyRow(it->first)))
            it->second.excluded = false;
        it = it->second.IsDefault() ? i_cells.erase(it) : std::next(it);
    }
}

// Number of cells a block covers, within each column's length.
std::int64_t VornTable::CellsIn(const QRect& rect) const {
    std::int64_t cells = 0;
    for (int c = std::max(rect.left(), 0); c <= rect.right() && c < i_colCount; ++c)
        cells += std::max(std::min(rect.bottom(), ColLength(c) - 1) - std::max(rect.top(), 0) + 1, 0);
    return cells;
}

// Blocks and the marks of cells left out of them go together.
void VornTable::DropRegions() {
    i_regions->Clear();
    for (auto it = i_cells.begin(); it != i_cells.end();) {
        it->second.excluded = false;
        it = it->second.IsDefault() ? i_cells.erase(it) : std::next(it);
    }
}

void VornTable::SetSelectedCell(int column, int row, bool on, bool byRange) {
    if (!(i_selectionMode & VT_i_Cells) || !ValidCell(column, row)) return;
    const int count = GetSelectedCount(column, row);
    if (on) {
        if (count == 0) {
            SetCount(column, row, 1);
            i_selectionSummary |= VT_i_Cells;
            ResetLooks(column, row);
        } else if (byRange && count < 3) {
            SetCount(column, row, count + 1);
        }
        return;
    }
    if (count == 0) return;
    const int left = (count - 1 < 1 || byRange) ? 0 : count - 1;
    SetCount(column, row, left);
    if (left == 0) ResetLooks(column, row);
    if (!AnySelectedCell()) i_selectionSummary &= ~VT_i_Cells;
}

// Selects or deselects the columns (rows) first..last that are not fixed. Selecting adds one to the count
// of each of their cells (up to 3), deselecting takes one away; cells not stored follow by themselves,
// stored ones are rewritten against the new holds.
void VornTable::ChangeRangeHold(bool isColumn, int first, int last, bool on) {
    t_i_RunList& states = isColumn ? *i_colStates : *i_rowStates;
    const bool cells = i_selectionMode & VT_i_Cells;
    auto changes = [&](int index) {
        const int s = states.Get(index);
        return !(s & VT_RangeFixed) && bool(s & VT_RangeSelected) != on;
    };
    std::vector<std::pair<std::uint64_t, int>> affected;
    for (const auto& [key, data] : i_cells) {
        const int c = VT_i_KeyColumn(key), r = VT_i_KeyRow(key);
        const int index = isColumn ? c : r;
        if (index >= first && index <= last && changes(index))
            affected.emplace_back(key, GetSelectedCount(c, r));
    }
    states.Change(first, last, [on, cells](int s) {
        if ((s & VT_RangeFixed) || bool(s & VT_RangeSelected) == on) return s;
        if (on) return (s & ~VT_RangeNormal) | VT_RangeSelected | (cells ? VT_i_RangeHolds : 0);
        return (s & ~VT_i_RangeHolding) | VT_RangeNormal;
    });
    for (const auto& [key, before] : affected) {
        const int c = VT_i_KeyColumn(key), r = VT_i_KeyRow(key);
        const int after =
            on ? (cells ? (before == 0 ? 1 : std::min(before + 1, 3)) : before) : std::max(before - 1, 0);
        SetCount(c, r, after);
        ResetLooks(c, r);
    }
    const unsigned bit = isColumn ? VT_i_Cols : VT_i_Rows;
    if (on && AnyRange(states, VT_RangeSelected)) {
        i_selectionSummary |= bit;
        if (cells) i_selectionSummary |= VT_i_Cells;
    }
    if (!on && !AnyRange(states, VT_RangeSelected)) i_selectionSummary &= ~bit;
    if (!on && !AnySelectedCell()) i_selectionSummary &= ~VT_i_Cells;
}

bool VornTable::AnyRange(const t_i_RunList& states, int bit) const {
    bool any = false;
    states.ForEachRun(0, states.Count() - 1, [&](int, int, int value) { any = any || (value & bit); });
    return any;
}

// Some cell is selected when a stored cell counts, or a VT_i_RangeHolding column or row has a cell that is
// not stored (such a cell counts its holds).
bool VornTable::AnySelectedCell() const {
    for (const auto& [key, data] : i_cells)
        if (GetSelectedCount(VT_i_KeyColumn(key), VT_i_KeyRow(key)) > 0) return true;
    bool any = false;
    i_colStates->ForEachRun(0, i_colCount - 1, [&](int a, int b, int value) {
        if (any || (value & VT_i_RangeHolding) != VT_i_RangeHolding) return;
        std::int64_t cells = 0;
        for (int c = a; c <= b && cells < INT32_MAX; ++c)
            cells += ColLength(c);
        const auto stored = std::distance(i_cells.lower_bound(VT_i_CellKey(a, 0)),
                                          i_cells.lower_bound(VT_i_CellKey(b + 1, 0)));
        any = cells > stored;
    });
    i_rowStates->ForEachRun(0, i_rowCount - 1, [&](int a, int b, int value) {
        if (any || (value & VT_i_RangeHolding) != VT_i_RangeHolding) return;
        const std::int64_t cells = std::int64_t(b - a + 1) * i_colCount;
        const auto stored = std::count_if(i_cells.begin(), i_cells.end(), [a, b](const auto& cell) {
            return VT_i_KeyRow(cell.first) >= a && VT_i_KeyRow(cell.first) <= b;
        });
        any = cells > stored;
    });
    for (const QRect& rect : i_regions->Rects()) {
        if (any) break;
        const auto excluded = std::count_if(i_cells.begin(), i_cells.end(), [&rect](const auto& cell) {
            return cell.second.excluded && rect.contains(VT_i_KeyColumn(cell.first), VT_i_KeyRow(cell.first));
        });
        any = CellsIn(rect) > excluded;
    }
    return any;
}

void VornTable::SetSelectedCol(int column, bool on) {
    if (!ValidCol(column) || !(i_selectionMode & VT_i_Cols)) return;
    ChangeRangeHold(true, column, column, on);
}

void VornTable::SetSelectedRow(int row, bool on) {
    if (!ValidRow(row) || IsState(OneDimension) || !(i_selectionMode & VT_i_Rows)) return;
    ChangeRangeHold(false, row, row, on);
}

void VornTable::SetSelectedColFromTo(int a, int b, bool on) {
    const auto [low, high] = std::minmax(a, b);
    if (!(i_selectionMode & VT_i_Cols) || high < 0 || low >= i_colCount) return;
    ChangeRangeHold(true, std::max(low, 0), std::min(high, i_colCount - 1), on);
}

void VornTable::SetSelectedRowFromTo(int a, int b, bool on) {
    const auto [low, high] = std::minmax(a, b);
    if (IsState(OneDimension) || !(i_selectionMode & VT_i_Rows) || high < 0 || low >= i_rowCount) return;
    ChangeRangeHold(false, std::max(low, 0), std::min(high, i_rowCount - 1), on);
}

// Selecting a block is one rectangle: its cells that were not selected count 1, the others keep their
// count. Deselecting goes cell by cell.
void VornTable::SetSelectedRegion(int c1, int r1, int c2, int r2, bool on) {
    const auto [cl, ch] = std::minmax(c1, c2);
    const auto [rl, rh] = std::minmax(r1, r2);
    const QRect rect = QRect(QPoint(cl, rl), QPoint(ch, rh)).intersected(QRect(0, 0, i_colCount, i_rowCount));
    if (!(i_selectionMode & VT_i_Cells) || rect.isEmpty()) return;
    if (on) {
        AddRegion(*i_regions, rect);
        if (AnySelectedCell()) i_selectionSummary |= VT_i_Cells;
        return;
    }
    for (int c = std::max(cl, 0); c <= ch && c < i_colCount; ++c) {
        if (i_colStates->Get(c) & VT_RangeFixed) continue;
        for (int r = std::max(rl, 0); r <= rh && r < ColLength(c); ++r)
            if (!(i_rowStates->Get(r) & VT_RangeFixed)) SetSelectedCell(c, r, on, false);
    }
}

// Every column and row in one step each; then the cells outside fixed columns and rows that their
// column and row do not select already (those deselected on their own).
void VornTable::SetSelectedAll(bool on) {
    const bool oneDimension = IsState(OneDimension);
    if (!(i_selectionMode & VT_i_Cols) && (oneDimension || !(i_selectionMode & VT_i_Rows))) return;
    CalcVirtualRowCount();
    if ((i_selectionMode & VT_i_Cols) && i_colCount > 0) ChangeRangeHold(true, 0, i_colCount - 1, on);
    if (!oneDimension && (i_selectionMode & VT_i_Rows) && i_rowCount > 0)
        ChangeRangeHold(false, 0, i_rowCount - 1, on);
    if (!on) DropRegions();
    std::vector<std::pair<int, int>> stored;
    for (const auto& [key, data] : i_cells)
        stored.emplace_back(VT_i_KeyColumn(key), VT_i_KeyRow(key));
    for (const auto& [c, r] : stored)
        if (!IsFixedCell(c, r)) SetSelectedCell(c, r, on, false);
    if (!on && !AnySelectedCell()) i_selectionSummary &= ~VT_i_Cells;
}

void VornTable::ClearSelectedRow() {
    if (i_rowCount > 0) ChangeRangeHold(false, 0, i_rowCount - 1, false);
}

void VornTable::ClearSelectedCol() {
    if (i_colCount > 0) ChangeRangeHold(true, 0, i_colCount - 1, false);
}

// Cells selected on their own or in blocks are deselected; cells held by a selected column or row stay
// selected until that column or row is deselected.
void VornTable::ClearSelectedCell() {
    DropRegions();
    std::vector<std::pair<int, int>> own;
    for (const auto& [key, data] : i_cells)
        if (data.selectDelta > 0) own.emplace_back(VT_i_KeyColumn(key), VT_i_KeyRow(key));
    for (const auto& [c, r] : own) {
        EditData(c, r)->selectDelta = 0;
        ResetLooks(c, r);
        DropIfDefault(c, r);
    }
    if (!AnySelectedCell()) i_selectionSummary &= ~VT_i_Cells;
}
