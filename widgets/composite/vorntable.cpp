/*
 * Builds the table's children and holds its model: the cell map, the run lists of sizes and
 * states, and the calls that create, insert and swap columns and rows. The viewport and both
 * scroll bars are children laid out by LayOutChildren; a bar's move reaches SetScrollPosition
 * through its valueChanged connection. Calls that change the model clear or rebuild the stored
 * data first and end in SetDefaultGeometry or ModelChanged, which recomputes the content size,
 * updates the bars, calls Refresh and repaints the viewport. Cells are keyed by column and row, so
 * inserting or swapping columns or rows rebuilds their keys.
 */
#include <VornType/vorntable.h>

#include "vorntable_cell_p.h"
#include "vorntable_regions_p.h"
#include "vorntable_runlist_p.h"

#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int barExtent = 15;
} // namespace

VornTable::VornTable(QWidget* parent, const char* name, unsigned flags)
    : QWidget(parent), i_colWidths(std::make_unique<t_i_RunList>(VT_i_DefaultColWidth)),
      i_rowHeights(std::make_unique<t_i_RunList>(VT_i_DefaultRowHeight)),
      i_colStates(std::make_unique<t_i_RunList>(VT_RangeNormal)),
      i_rowStates(std::make_unique<t_i_RunList>(VT_RangeNormal)),
      i_regions(std::make_unique<t_i_RegionList>()), i_copiedRegions(std::make_unique<t_i_RegionList>()) {
    if (name) setObjectName(QString::fromLatin1(name));
    // The flags are in the older numbering, which Qt's window flags do not share; a table is a child
    // widget, so they are kept for the record only.
    if (flags) setProperty("sq2_wflags", flags);
    i_viewport = new QWidget(this);
    i_viewport->setMouseTracking(true);
    // Every pixel of the viewport is painted by the table.
    i_viewport->setAttribute(Qt::WA_OpaquePaintEvent);
    i_vbar = new QScrollBar(Qt::Vertical, this);
    i_hbar = new QScrollBar(Qt::Horizontal, this);
    // While i_syncingBars is set, a bar's change is not passed back to SetScrollPosition; the
    // other coordinate keeps the current scroll position.
    connect(i_hbar, &QScrollBar::valueChanged, this, [this](int x) {
        if (!i_syncingBars) SetScrollPosition(x, i_scrollY);
    });
    connect(i_vbar, &QScrollBar::valueChanged, this, [this](int y) {
        if (!i_syncingBars) SetScrollPosition(i_scrollX, y);
    });
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    LayOutChildren();
    i_viewport->show();
    i_vbar->show();
    i_hbar->show();
    // The viewport's events also reach the table's eventFilter.
    i_viewport->installEventFilter(this);
}

VornTable::~VornTable() = default;

// The viewport fills the table but for a 15-pixel band on the right and bottom that holds the bars.
void VornTable::LayOutChildren() {
    // A table narrower than the band, say 10 pixels, gives 10 - 15 = -5, clamped to 0: the
    // viewport gets no width and the vertical bar sits at x 0.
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
    // The hovered cell may no longer exist after the change.
    i_hover = {};
    UpdateScrollBars();
    Refresh();
    i_viewport->update();
}

// Does not call ModelChanged; the callers do once the model is complete. ResetModel(-3, 5) gives 0
// columns and 5 rows, and a summary of 1 has none of the selection bits 2, 4 or 8.
void VornTable::ResetModel(int columns, int rows) {
    i_cells.clear();
    i_regions->Clear();
    i_copiedRegions->Clear();
    i_colLengths.clear();
    i_colCount = std::max(columns, 0);
    i_rowCount = std::max(rows, 0);
    i_colWidths->Reset(i_colCount, VT_i_DefaultColWidth);
    i_rowHeights->Reset(i_rowCount, VT_i_DefaultRowHeight);
    i_colStates->Reset(i_colCount, VT_RangeNormal);
    i_rowStates->Reset(i_rowCount, VT_RangeNormal);
    i_selectionSummary = 1;
    i_anchor = i_dragStart = i_hover = {};
    i_scrollX = i_scrollY = 0;
}

void VornTable::CreateTable(int columns, int rows) {
    ResetModel(columns, rows);
    // i_colLengths was emptied by ResetModel, so ColLength now reads i_rowCount for every column.
    i_state &= ~OneDimension;
    SetDefaultGeometry(-1, -1);
    SetDefaultVisibleGeometry();
    ModelChanged();
}

void VornTable::CreateOneDimentionTable(int columns, const int* counts) {
    // Returns before anything is reset, so the existing table stays; with columns <= 0, counts is
    // never read.
    if (columns > 0 && !counts) return;
    ResetModel(columns, 0);
    i_state |= OneDimension;
    for (int c = 0; c < i_colCount; ++c)
        i_colLengths.push_back(std::max(counts[c], 0));
    // The row run lists are sized again after CalcVirtualRowCount has set i_rowCount from the
    // lengths.
    CalcVirtualRowCount();
    i_rowHeights->Reset(i_rowCount, VT_i_DefaultRowHeight);
    i_rowStates->Reset(i_rowCount, VT_RangeNormal);
    SetDefaultGeometry(-1, -1);
    SetDefaultVisibleGeometry();
    ModelChanged();
}

void VornTable::SetDefaultGeometry(int width, int height) {
    // Either value at -1 resets both: SetDefaultGeometry(-1, 30) gives the defaults for width and
    // height.
    if (width == -1 || height == -1) {
        width = VT_i_DefaultColWidth;
        height = VT_i_DefaultRowHeight;
    }
    width = std::min<int>(width, VT_i_MaximumRangeSize);
    height = std::min<int>(height, VT_i_MaximumRangeSize);
    // Reset replaces every width, so sizes set per column are lost; a width of 5 leaves all widths
    // as they were.
    if (width >= VT_i_MinimumRangeSize) i_colWidths->Reset(i_colCount, width);
    if (height >= VT_i_MinimumRangeSize) i_rowHeights->Reset(i_rowCount, height);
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
    // Writing shifted keys into a new map keeps a moved cell from being visited again in the same
    // pass. With columnStep 1 from column 2, cell (2, 5) becomes (3, 5) and (1, 5) stays.
    std::map<std::uint64_t, t_i_CellData> moved;
    for (auto& [key, data] : i_cells) {
        int c = VT_i_KeyColumn(key), r = VT_i_KeyRow(key);
        if (c >= fromColumn) c += columnStep;
        if (r >= fromRow) r += rowStep;
        moved.emplace(VT_i_CellKey(c, r), std::move(data));
    }
    i_cells.swap(moved);
    i_regions->Shift(fromColumn, columnStep, fromRow, rowStep);
    i_copiedRegions->Shift(fromColumn, columnStep, fromRow, rowStep);
}

// A one-dimension table whose longest column grew: new rows at the end, with the default height.
void VornTable::GrowRows(int rows) {
    // Called only with rows above i_rowCount, so the difference is positive.
    i_rowHeights->Grow(rows - i_rowCount, VT_i_DefaultRowHeight);
    i_rowStates->Grow(rows - i_rowCount, VT_RangeNormal);
    i_rowCount = rows;
}

int VornTable::InsertCol(int index, int count) {
    // In a rectangular table the count must be -1 or the row count: a 3-row table refuses
    // InsertCol(0, 4). In a one-dimension table InsertCol(0, 8) with 5 rows adds 3 rows.
    if (index < -1 || index > i_colCount) return -1;
    const bool oneDimension = IsState(OneDimension);
    if (!oneDimension && count != -1 && count != i_rowCount) return -1;
    if (oneDimension && count < 0) return -1;
    if (index == -1) index = i_colCount;
    if (oneDimension) {
        i_colLengths.insert(i_colLengths.begin() + index, count);
        if (count > i_rowCount) GrowRows(count);
    }
    // With fromRow 0 and rowStep 0 only columns move.
    ShiftCells(index, 1, 0, 0);
    i_colWidths->Insert(index, VT_i_DefaultColWidth);
    i_colStates->Insert(index, VT_RangeNormal);
    ++i_colCount;
    // Resets every column width and row height to the defaults and calls ModelChanged.
    SetDefaultGeometry(-1, -1);
    return index;
}

int VornTable::InsertRow(int index) {
    if (IsState(OneDimension) || index < -1 || index > i_rowCount) return -1;
    if (index == -1) index = i_rowCount;
    ShiftCells(0, 0, index, 1);
    i_rowHeights->Insert(index, VT_i_DefaultRowHeight);
    i_rowStates->Insert(index, VT_RangeNormal);
    ++i_rowCount;
    SetDefaultGeometry(-1, -1);
    return index;
}

bool VornTable::SwapCol(int a, int b) {
    if (!ValidCol(a) || !ValidCol(b) || a == b) return false;
    i_colWidths->Swap(a, b);
    i_colStates->Swap(a, b);
    // Only one-dimension tables have lengths.
    if (!i_colLengths.empty()) std::swap(i_colLengths[a], i_colLengths[b]);
    // Whole columns move, so that every column keeps exactly the cells its length says it has.
    std::map<std::uint64_t, t_i_CellData> moved;
    // Both columns leave i_cells before any moved cell goes back, so a renamed key cannot
    // overwrite a cell of the other column still waiting; merge then inserts them all. With a 1
    // and b 2, cell (1, 4) becomes (2, 4).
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
    if (!ValidRow(a) || !ValidRow(b) || a == b) return false;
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
    // The column must be valid; ValidCell checks it first.
    return i_colLengths.empty() ? i_rowCount : i_colLengths[column];
}

const t_i_CellData* VornTable::FindData(int column, int row) const {
    const auto it = i_cells.find(VT_i_CellKey(column, row));
    return it == i_cells.end() ? nullptr : &it->second;
}

t_i_CellData* VornTable::EditData(int column, int row) {
    // operator[] creates a default entry when there is none; DropIfDefault removes it again so the
    // map keeps only cells that differ from the defaults.
    return &i_cells[VT_i_CellKey(column, row)];
}

void VornTable::DropIfDefault(int column, int row) {
    const auto it = i_cells.find(VT_i_CellKey(column, row));
    if (it != i_cells.end() && it->second.IsDefault()) i_cells.erase(it);
}

bool VornTable::IsFixedCell(int column, int row) const {
    // A cell is a header cell when either its column or its row is fixed.
    return (i_colStates->Get(column) & VT_RangeFixed) || (i_rowStates->Get(row) & VT_RangeFixed);
}

// A change of the cell's state recomputes its look, which drops a colour set from outside.
void VornTable::ResetLooks(int column, int row) {
    const auto it = i_cells.find(VT_i_CellKey(column, row));
    // Without the colour there is nothing to drop; once it is gone the entry may hold only
    // defaults and is erased.
    if (it == i_cells.end() || !it->second.background) return;
    it->second.background.reset();
    DropIfDefault(column, row);
}
