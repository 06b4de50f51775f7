#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_regions_p.h"
#include "vorntable_runlist_p.h"

#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int barExtent = 15;
constexpr int defaultColWidth = 100;
constexpr int defaultRowHeight = 50;
constexpr int minimumRangeSize = 10;
} // namespace

VornTable::VornTable(QWidget* parent, const char* name, unsigned flags)
    : QWidget(parent, Qt::WindowFlags(static_cast<int>(flags))),
      i_colWidths(std::make_unique<t_i_RunList>(defaultColWidth)),
      i_rowHeights(std::make_unique<t_i_RunList>(defaultRowHeight)),
      i_colStates(std::make_unique<t_i_RunList>(VT_RangeNormal)),
      i_rowStates(std::make_unique<t_i_RunList>(VT_RangeNormal)), i_regions(std::make_unique<t_i_RegionList>()),
      i_copiedRegions(std::make_unique<t_i_RegionList>()) {
    if (name)
        setObjectName(QString::fromLatin1(name));
    i_viewport = new QWidget(this);
    i_viewport->setMouseTracking(true);
    // Every pixel of the viewport is painted by the table.
    i_viewport->setAttribute(Qt::WA_OpaquePaintEvent);
    i_vbar = new QScrollBar(Qt::Vertical, this);
    i_hbar = new QScrollBar(Qt::Horizontal, this);
    connect(i_hbar, &QScrollBar::valueChanged, this, [this](int x) {
        if (!i_syncingBars)
            SetScrollPosition(x, i_scrollY);
    });
    connect(i_vbar, &QScrollBar::valueChanged, this, [this](int y) {
        if (!i_syncingBars)
            SetScrollPosition(i_scrollX, y);
    });
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    LayOutChildren();
    i_viewport->show();
    i_vbar->show();
    i_hbar->show();
    i_viewport->installEventFilter(this);
}

VornTable::~VornTable() = default;

// The viewport fills the table but for a 15-pixel band on the right and bottom that holds the bars.
void VornTable::LayOutChildren() {
    const int w = std::max(width() - barExtent, 0);
    const int h = std::max(height() - barExtent, 0);
    i_viewport->setGeometry(0, 0, w, h);
    i_vbar->setGeometry(w, 0, barExtent, h);
    i_hbar->setGeometry(0, h, w, barExtent);
}

// Any change of counts or sizes: the visible range is computed afresh at the next look.
void VornTable::ModelChanged() {
    i_firstCol = i_firstRow = i_lastCol = i_lastRow = -1;
    i_contentWidth = CalcVirtualWidth();
    i_contentHeight = CalcVirtualHeight();
    i_hover = {};
    UpdateScrollBars();
    i_viewport->update();
}

void VornTable::ResetModel(int columns, int rows) {
    i_cells.clear();
    i_regions->Clear();
    i_copiedRegions->Clear();
    i_colLengths.clear();
    i_colCount = std::max(columns, 0);
    i_rowCount = std::max(rows, 0);
    i_colWidths->Reset(i_colCount, defaultColWidth);
    i_rowHeights->Reset(i_rowCount, defaultRowHeight);
    i_colStates->Reset(i_colCount, VT_RangeNormal);
    i_rowStates->Reset(i_rowCount, VT_RangeNormal);
    i_selectionSummary = 1;
    i_anchor = i_dragStart = i_hover = {};
    i_scrollX = i_scrollY = 0;
}

void VornTable::CreateTable(int columns, int rows) {
    ResetModel(columns, rows);
    i_state &= ~OneDimension;
    SetDefaultGeometry(-1, -1);
    SetDefaultVisibleGeometry();
    ModelChanged();
}

void VornTable::CreateOneDimentionTable(int columns, const int* counts) {
    if (columns > 0 && !counts)
        return;
    ResetModel(columns, 0);
    i_state |= OneDimension;
    for (int c = 0; c < i_colCount; ++c)
        i_colLengths.push_back(std::max(counts[c], 0));
    CalcVirtualRowCount();
    i_rowHeights->Reset(i_rowCount, defaultRowHeight);
    i_rowStates->Reset(i_rowCount, VT_RangeNormal);
    SetDefaultGeometry(-1, -1);
    SetDefaultVisibleGeometry();
    ModelChanged();
}

void VornTable::SetDefaultGeometry(int width, int height) {
    if (width == -1 || height == -1) {
        width = defaultColWidth;
        height = defaultRowHeight;
    }
    if (width >= minimumRangeSize)
        i_colWidths->Reset(i_colCount, width);
    if (height >= minimumRangeSize)
        i_rowHeights->Reset(i_rowCount, height);
    ModelChanged();
}

void VornTable::SetDefaultVisibleGeometry() {
    i_alwaysOnCols = i_alwaysOnRows = 0;
    i_grid.clear();
    i_visibleRowSlots = 0;
    i_lastFirstCol = i_lastFirstRow = -1;
    i_firstCol = i_firstRow = i_lastCol = i_lastRow = -1;
}

// Moves stored cells: columns from `fromColumn` by `columnStep`, rows from `fromRow` by `rowStep`.
void VornTable::ShiftCells(int fromColumn, int columnStep, int fromRow, int rowStep) {
    std::map<std::uint64_t, t_i_CellData> moved;
    for (auto& [key, data] : i_cells) {
        int c = VT_i_KeyColumn(key), r = VT_i_KeyRow(key);
        if (c >= fromColumn)
            c += columnStep;
        if (r >= fromRow)
            r += rowStep;
        moved.emplace(VT_i_CellKey(c, r), std::move(data));
    }
    i_cells.swap(moved);
    i_regions->Shift(fromColumn, columnStep, fromRow, rowStep);
    i_copiedRegions->Shift(fromColumn, columnStep, fromRow, rowStep);
}

int VornTable::InsertCol(int index, int count) {
    if (index < -1 || index > i_colCount)
        return -1;
    const bool oneDimension = IsState(OneDimension);
    if (!oneDimension && count != -1 && count != i_rowCount)
        return -1;
    if (oneDimension && count < 0)
        return -1;
    if (index == -1)
        index = i_colCount;
    if (oneDimension) {
        i_colLengths.insert(i_colLengths.begin() + index, count);
        if (count > i_rowCount) {
            i_rowHeights->Grow(count - i_rowCount, i_rowHeights->Count() ? i_rowHeights->Get(0) : defaultRowHeight);
            i_rowStates->Grow(count - i_rowCount, VT_RangeNormal);
            i_rowCount = count;
        }
    }
    ShiftCells(index, 1, 0, 0);
    i_colWidths->Insert(index, defaultColWidth);
    i_colStates->Insert(index, VT_RangeNormal);
    ++i_colCount;
    if (i_alwaysOnCols > 0 && index < i_alwaysOnCols)
        ++i_alwaysOnCols;
    SetDefaultGeometry(-1, -1);
    return index;
}

int VornTable::InsertRow(int index) {
    if (IsState(OneDimension) || index < -1 || index > i_rowCount)
        return -1;
    if (index == -1)
        index = i_rowCount;
    ShiftCells(0, 0, index, 1);
    i_rowHeights->Insert(index, defaultRowHeight);
    i_rowStates->Insert(index, VT_RangeNormal);
    ++i_rowCount;
    SetDefaultGeometry(-1, -1);
    return index;
}

bool VornTable::SwapCol(int a, int b) {
    if (!ValidCol(a) || !ValidCol(b) || a == b)
        return false;
    i_colWidths->Swap(a, b);
    i_colStates->Swap(a, b);
    if (!i_colLengths.empty())
        std::swap(i_colLengths[a], i_colLengths[b]);
    // Whole columns move, so that every column keeps exactly the cells its length says it has.
    std::map<std::uint64_t, t_i_CellData> moved;
    for (auto it = i_cells.begin(); it != i_cells.end();) {
        const int c = VT_i_KeyColumn(it->first);
        if (c != a && c != b) {
            ++it;
            continue;
        }
        moved.emplace(VT_i_CellKey(c == a ? b : a, VT_i_KeyRow(it->first)), std::move(it->second));
        it = i_cells.erase(it);
    }
    i_cells.merge(moved);
    ModelChanged();
    return false;
}

bool VornTable::SwapRow(int a, int b) {
    if (!ValidRow(a) || !ValidRow(b) || a == b)
        return false;
    i_rowHeights->Swap(a, b);
    i_rowStates->Swap(a, b);
    ModelChanged();
    return false;
}

bool VornTable::DeleteCol(int) {
    return false;
}
bool VornTable::DeleteRow(int) {
    return false;
}
bool VornTable::MoveCol(int, int) {
    return false;
}
bool VornTable::MoveRow(int, int) {
    return false;
}

bool VornTable::ValidCell(int column, int row) const {
    return ValidCol(column) && row >= 0 && row < ColLength(column);
}

int VornTable::ColLength(int column) const {
    return i_colLengths.empty() ? i_rowCount : i_colLengths[column];
}

const t_i_CellData* VornTable::FindData(int column, int row) const {
    const auto it = i_cells.find(VT_i_CellKey(column, row));
    return it == i_cells.end() ? nullptr : &it->second;
}

t_i_CellData* VornTable::EditData(int column, int row) {
    return &i_cells[VT_i_CellKey(column, row)];
}

void VornTable::DropIfDefault(int column, int row) {
    const auto it = i_cells.find(VT_i_CellKey(column, row));
    if (it != i_cells.end() && it->second.IsDefault())
        i_cells.erase(it);
}

bool VornTable::IsFixedCell(int column, int row) const {
    return (i_colStates->Get(column) & VT_RangeFixed) || (i_rowStates->Get(row) & VT_RangeFixed);
}

// A change of the cell's state recomputes its look, which drops a colour set from outside.
void VornTable::ResetLooks(int column, int row) {
    const auto it = i_cells.find(VT_i_CellKey(column, row));
    if (it == i_cells.end() || !it->second.background)
        return;
    it->second.background.reset();
    DropIfDefault(column, row);
}

// --- Column and row accessors ----------------------------------------------------------------------

int VornTable::GetColCount(int column) const {
    return ValidCol(column) ? ColLength(column) : -1;
}

void VornTable::SetColCount(int column, int count) {
    if (!ValidCol(column) || !IsState(OneDimension) || count < 0 || count == i_colLengths[column])
        return;
    // Cells past the new end go; a longer column reads as default cells.
    const auto from = i_cells.lower_bound(VT_i_CellKey(column, count));
    const auto to = i_cells.lower_bound(VT_i_CellKey(column + 1, 0));
    i_cells.erase(from, to);
    i_colLengths[column] = count;
    if (count > i_rowCount) {
        i_rowHeights->Grow(count - i_rowCount, i_rowHeights->Count() ? i_rowHeights->Get(0) : defaultRowHeight);
        i_rowStates->Grow(count - i_rowCount, VT_RangeNormal);
        i_rowCount = count;
    }
    ModelChanged();
}

int VornTable::GetColWidth(int column) const {
    return ValidCol(column) ? i_colWidths->Get(column) : -1;
}

void VornTable::SetColWidth(int column, int width) {
    if (!ValidCol(column) || width < minimumRangeSize || width == i_colWidths->Get(column))
        return;
    i_colWidths->Set(column, column, width);
    ModelChanged();
}

int VornTable::GetColState(int column) const {
    return ValidCol(column) ? (i_colStates->Get(column) & ~VT_i_RangeHolds) : -1;
}

void VornTable::SetColState(int column, int state) {
    if (!ValidCol(column) || state == GetColState(column))
        return;
    i_colStates->Set(column, column, state & ~VT_i_RangeHolds);
    i_viewport->update();
}

int VornTable::GetRowCount(int row) const {
    if (!ValidRow(row))
        return -1;
    if (i_colLengths.empty())
        return i_colCount;
    return static_cast<int>(std::count_if(i_colLengths.begin(), i_colLengths.end(), [row](int n) { return row < n; }));
}

void VornTable::SetRowCount(int, int) {}

int VornTable::GetRowHeight(int row) const {
    return ValidRow(row) ? i_rowHeights->Get(row) : -1;
}

void VornTable::SetRowHeight(int row, int height) {
    if (!ValidRow(row) || height < minimumRangeSize || height == i_rowHeights->Get(row))
        return;
    i_rowHeights->Set(row, row, height);
    ModelChanged();
}

int VornTable::GetRowState(int row) const {
    return ValidRow(row) ? (i_rowStates->Get(row) & ~VT_i_RangeHolds) : -1;
}

void VornTable::SetRowState(int row, int state) {
    if (!ValidRow(row) || state == GetRowState(row))
        return;
    i_rowStates->Set(row, row, state & ~VT_i_RangeHolds);
    i_viewport->update();
}

void VornTable::SetVirtualRowCount(int) {}
void VornTable::SetVirtualColCount(int) {}

void VornTable::SetGridType(int type) {
    if (type == i_gridType)
        return;
    i_gridType = type;
    i_viewport->update();
}

void VornTable::SetState(unsigned state) {
    if (state == i_state)
        return;
    i_state = state;
    ModelChanged();
}

void VornTable::ChangeState(unsigned bits, bool on) {
    if (on && !(i_state & bits))
        SetState(i_state | bits);
    else if (!on && (i_state & bits))
        SetState(i_state & ~bits);
}

void VornTable::CalcVirtualRowCount() {
    if (i_colLengths.empty())
        return;
    i_rowCount = i_colLengths.empty() ? 0 : *std::max_element(i_colLengths.begin(), i_colLengths.end());
}

// Every row counts the columns; the column count is the largest of them.
void VornTable::CalcVirtualColCount() {}

int VornTable::CalcVirtualWidth() const {
    const std::int64_t sum = IsTransposed() ? i_rowHeights->Sum(0, i_rowCount) : i_colWidths->Sum(0, i_colCount);
    return static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
}

int VornTable::CalcVirtualHeight() const {
    const std::int64_t sum = IsTransposed() ? i_colWidths->Sum(0, i_colCount) : i_rowHeights->Sum(0, i_rowCount);
    return static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
}

int VornTable::CalcWidthCell(int column, int row) const {
    if (!ValidCell(column, row))
        return -1;
    return IsTransposed() ? i_rowHeights->Get(row) : i_colWidths->Get(column);
}

int VornTable::AlwaysOnCellsWidth() const {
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
    if (!ValidCol(column) || bool(i_colStates->Get(column) & VT_RangeAlwaysOn) == on)
        return;
    i_colStates->Change(column, column, [on](int s) { return on ? s | VT_RangeAlwaysOn : s & ~VT_RangeAlwaysOn; });
    i_alwaysOnCols += on ? 1 : -1;
    ModelChanged();
}

void VornTable::SetAlwaysOnRow(int row, bool on) {
    if (!ValidRow(row) || bool(i_rowStates->Get(row) & VT_RangeAlwaysOn) == on)
        return;
    i_rowStates->Change(row, row, [on](int s) { return on ? s | VT_RangeAlwaysOn : s & ~VT_RangeAlwaysOn; });
    i_alwaysOnRows += on ? 1 : -1;
    ModelChanged();
}

// The header look of a cell follows from its column and row, so a corner cell keeps it while either
// of them stays fixed.
void VornTable::SetFixedCol(int column, bool on) {
    if (!ValidCol(column) || bool(i_colStates->Get(column) & VT_RangeFixed) == on)
        return;
    i_colStates->Change(column, column, [on](int s) { return on ? s | VT_RangeFixed : s & ~VT_RangeFixed; });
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
    if (!ValidRow(row) || bool(i_rowStates->Get(row) & VT_RangeFixed) == on)
        return;
    i_rowStates->Change(row, row, [on](int s) { return on ? s | VT_RangeFixed : s & ~VT_RangeFixed; });
    for (int c = 0; c < i_colCount; ++c)
        if (FindData(c, row))
            ResetLooks(c, row);
    i_viewport->update();
}
