// The visible-cell grid of VornTable: which columns and rows are in view for a scroll position, and
// where each visible cell sits on the viewport. Every step is a search in the run lists, so it costs the
// same at a million rows as at a thousand.
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_runlist_p.h"

#include <QScrollBar>

#include <algorithm>

// First scrolled and last visible index of one axis. The always-on leading indexes stay in view; the
// rest of the viewport shows the indexes from a start proportional to the scroll position, moved back
// when the view would end short of the viewport's far edge.
void VornTable::ComputeRange(const t_i_RunList& sizes, int alwaysOn, int scroll, int viewport, int& first,
                             int& last) const {
    const int count = sizes.Count();
    alwaysOn = std::clamp(alwaysOn, 0, count);
    const std::int64_t available = viewport - sizes.Offset(alwaysOn);
    const std::int64_t total = sizes.Offset(count);
    first = alwaysOn;
    last = count - 1;
    // The first index whose far edge passes the viewport: none when everything fits.
    const int passing = std::max(sizes.IndexAt(viewport), alwaysOn);
    if (passing >= count) return;
    // The scroll bars reach no further than an int: so does the scroll range.
    const std::int64_t span = std::min<std::int64_t>(total, INT32_MAX) - viewport;
    int start = alwaysOn;
    if (span > 0 && scroll > 0)
        start = static_cast<int>(double(scroll) * (count - alwaysOn) / double(span)) + alwaysOn;
    start = std::min(start, count - 1);
    int end = sizes.IndexAt(sizes.Offset(start) + available);
    if (end >= count) {
        // Scrolled to the end: the view is filled from the far edge back, starting with the earliest
        // index from which everything to the end still fits, so the last index shows whole.
        const std::int64_t from = total - available;
        int back = sizes.IndexAt(from);
        if (sizes.Offset(back) < from) ++back;
        start = std::clamp(back, alwaysOn, start);
        end = count - 1;
    }
    first = start;
    last = std::max(end, start);
}

bool VornTable::SetVisibleCell(int scrollX, int scrollY, int viewportWidth, int viewportHeight) {
    CalcVirtualRowCount();
    i_contentWidth = CalcVirtualWidth();
    i_contentHeight = CalcVirtualHeight();
    const bool transposed = IsTransposed();
    int firstCol = -1, lastCol = -1, firstRow = -1, lastRow = -1;
    ComputeRange(*i_colWidths, i_alwaysOnCols, transposed ? scrollY : scrollX,
                 transposed ? viewportHeight : viewportWidth, firstCol, lastCol);
    ComputeRange(*i_rowHeights, i_alwaysOnRows, transposed ? scrollX : scrollY,
                 transposed ? viewportWidth : viewportHeight, firstRow, lastRow);
    if (firstCol == i_firstCol && firstRow == i_firstRow && lastCol == i_lastCol && lastRow == i_lastRow)
        return false;
    i_firstCol = firstCol;
    i_firstRow = firstRow;
    i_lastCol = lastCol;
    i_lastRow = lastRow;
    BuildGrid();
    const bool moved = firstCol != i_lastFirstCol || firstRow != i_lastFirstRow;
    i_lastFirstCol = firstCol;
    i_lastFirstRow = firstRow;
    return moved;
}

// One slot per visible column, one entry per visible row; an entry below the end of a short column
// shows (column, -1) and remembers the row it stands for.
void VornTable::BuildGrid() {
    const int alwaysOnCols = std::min(i_alwaysOnCols, i_colCount);
    const int alwaysOnRows = std::min(i_alwaysOnRows, i_rowCount);
    const int colSlots = alwaysOnCols + std::max(i_lastCol - i_firstCol + 1, 0);
    i_visibleRowSlots = alwaysOnRows + std::max(i_lastRow - i_firstRow + 1, 0);
    i_grid.resize(colSlots);
    for (int i = 0; i < colSlots; ++i) {
        const int column = i < alwaysOnCols ? i : i_firstCol + (i - alwaysOnCols);
        const int length = ValidCol(column) ? ColLength(column) : 0;
        t_i_Slot& slot = i_grid[i];
        slot.entries.assign(i_visibleRowSlots, t_i_Entry{});
        slot.laid = 0;
        for (int j = 0; j < i_visibleRowSlots; ++j) {
            const int row = j < alwaysOnRows ? j : i_firstRow + (j - alwaysOnRows);
            t_i_Entry& entry = slot.entries[j];
            if (!ValidCol(column)) continue;
            entry.column = column;
            entry.row = row < length ? row : -1;
            entry.shortRow = row < length ? -1 : row;
        }
    }
}

void VornTable::CalcGeometryCells() {
    const bool transposed = IsTransposed();
    const int alwaysOnRows = std::min(i_alwaysOnRows, i_rowCount);
    int slotPos = 0;
    for (t_i_Slot& slot : i_grid) {
        const int column = slot.entries.empty() ? -1 : slot.entries.front().column;
        const int colSize = ValidCol(column) ? i_colWidths->Get(column) : 0;
        int entryPos = 0;
        slot.laid = 0;
        for (std::size_t j = 0; j < slot.entries.size(); ++j) {
            t_i_Entry& entry = slot.entries[j];
            const int row = int(j) < alwaysOnRows ? int(j) : i_firstRow + (int(j) - alwaysOnRows);
            const int rowSize = ValidRow(row) ? i_rowHeights->Get(row) : 0;
            entry.x = transposed ? entryPos : slotPos;
            entry.y = transposed ? slotPos : entryPos;
            entry.width = transposed ? rowSize : colSize;
            entry.height = transposed ? colSize : rowSize;
            entryPos += rowSize;
            slot.laid = int(j) + 1;
            // The place under a short column is laid out once, so a point there finds the column.
            if (entry.row < 0) break;
        }
        for (std::size_t j = slot.laid; j < slot.entries.size(); ++j)
            slot.entries[j].x = slot.entries[j].y = slot.entries[j].width = slot.entries[j].height = 0;
        slotPos += colSize;
    }
}

const VornTable::t_i_Entry* VornTable::Entry(int slot, int entry) const {
    if (slot < 0 || slot >= int(i_grid.size()) || entry < 0 || entry >= int(i_grid[slot].entries.size()))
        return nullptr;
    return &i_grid[slot].entries[entry];
}

VornTable::t_i_Entry* VornTable::Entry(int slot, int entry) {
    return const_cast<t_i_Entry*>(std::as_const(*this).Entry(slot, entry));
}

QRect VornTable::GetVisibleRect(int slot, int entry) const {
    const t_i_Entry* e = Entry(slot, entry);
    return e ? QRect(e->x, e->y, e->width, e->height) : QRect();
}

int VornTable::VisibleCellsWidth() const {
    int sum = 0;
    for (const t_i_Slot& slot : i_grid) {
        if (slot.entries.empty()) return -1;
        sum += slot.entries.front().width;
    }
    return sum;
}

int VornTable::VisibleCellsHeight() const {
    if (i_grid.empty()) return 0;
    int sum = 0;
    for (int j = 0; j < i_grid.front().laid; ++j)
        sum += i_grid.front().entries[j].height;
    return sum;
}

int VornTable::VisibleCellsWidthWithoutOne() const {
    if (i_grid.size() < 2) return 0;
    const int all = VisibleCellsWidth();
    return all < 0 ? all : all - i_grid.back().entries.front().width;
}

int VornTable::VisibleCellsHeightWithoutOne() const {
    if (i_grid.empty() || i_grid.front().laid < 2) return 0;
    return VisibleCellsHeight() - i_grid.front().entries[i_grid.front().laid - 1].height;
}

// The laid-out entry of a slot that holds the point along the slot's direction, -1 for none. The entries
// follow each other in order, so a binary search finds it.
int VornTable::EntryAt(const t_i_Slot& slot, const QPoint& point) const {
    const bool transposed = IsTransposed();
    const auto begin = slot.entries.begin();
    const auto end = begin + slot.laid;
    const int along = transposed ? point.x() : point.y();
    const auto after = std::upper_bound(
        begin, end, along, [transposed](int p, const t_i_Entry& e) { return p < (transposed ? e.x : e.y); });
    if (after == begin) return -1;
    const t_i_Entry& e = *(after - 1);
    const bool inside =
        point.x() >= e.x && point.x() < e.x + e.width && point.y() >= e.y && point.y() < e.y + e.height;
    return inside ? int(after - 1 - begin) : -1;
}

void VornTable::FindEntry(const QPoint& point, int& slot, int& entry) const {
    slot = entry = -1;
    for (int s = 0; s < int(i_grid.size()); ++s) {
        const int j = EntryAt(i_grid[s], point);
        if (j < 0) continue;
        const t_i_Entry& e = i_grid[s].entries[j];
        if (e.column == -1 && e.row == -1) continue;
        slot = s;
        entry = j;
        return;
    }
}

void VornTable::FindCell(const QPoint& point, int& column, int& row) const {
    int slot = -1, entry = -1;
    FindEntry(point, slot, entry);
    const t_i_Entry* e = Entry(slot, entry);
    column = e ? e->column : -1;
    row = e ? e->row : -1;
}

void VornTable::GetVisibleCoords(int column, int row, int& slot, int& entry) const {
    slot = entry = -1;
    if (!ValidCell(column, row) || i_grid.empty()) return;
    const int alwaysOnCols = std::min(i_alwaysOnCols, i_colCount);
    const int alwaysOnRows = std::min(i_alwaysOnRows, i_rowCount);
    const int s = column < alwaysOnCols ? column : alwaysOnCols + (column - i_firstCol);
    const int e = row < alwaysOnRows ? row : alwaysOnRows + (row - i_firstRow);
    if (column >= alwaysOnCols && (column < i_firstCol || column > i_lastCol)) return;
    if (row >= alwaysOnRows && (row < i_firstRow || row > i_lastRow)) return;
    const t_i_Entry* found = Entry(s, e);
    if (!found || found->column != column || found->row != row) return;
    slot = s;
    entry = e;
}

// Grid and geometry for the current scroll position and viewport size.
void VornTable::Refresh() {
    SetVisibleCell(i_scrollX, i_scrollY, i_viewport->width(), i_viewport->height());
    CalcGeometryCells();
}

// The furthest scroll position: content less viewport (the content is clamped to an int).
QPoint VornTable::MaxScroll() const {
    return QPoint(static_cast<int>(std::max<std::int64_t>(i_contentWidth - i_viewport->width(), 0)),
                  static_cast<int>(std::max<std::int64_t>(i_contentHeight - i_viewport->height(), 0)));
}

void VornTable::UpdateScrollBars() {
    i_syncingBars = true;
    const int maxX = MaxScroll().x();
    const int maxY = MaxScroll().y();
    // Content that shrank takes the scroll position back with it.
    i_scrollX = std::min(i_scrollX, maxX);
    i_scrollY = std::min(i_scrollY, maxY);
    i_hbar->setRange(0, maxX);
    i_hbar->setPageStep(std::max(i_viewport->width(), 1));
    i_hbar->setValue(i_scrollX);
    i_vbar->setRange(0, maxY);
    i_vbar->setPageStep(std::max(i_viewport->height(), 1));
    i_vbar->setValue(i_scrollY);
    i_syncingBars = false;
}

void VornTable::SetScrollPosition(int x, int y) {
    x = std::clamp(x, 0, MaxScroll().x());
    y = std::clamp(y, 0, MaxScroll().y());
    if (x == i_scrollX && y == i_scrollY) return;
    i_scrollX = x;
    i_scrollY = y;
    UpdateScrollBars();
    Refresh();
    i_viewport->update();
}
