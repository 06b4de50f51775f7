// VornTable: a grid of text cells with resizable, fixed (header) and always-on columns and rows, a
// visible-cell grid that maps the scroll position to the cells on screen, mouse selection and a copy menu.
//
// Tables of a million rows are ordinary: sizes and states of columns and rows are kept as runs of equal
// values, and only cells that differ from the defaults (a text, a colour, a selection of their own) are
// stored. Every index is checked: an index out of range changes nothing and reads as -1, 0, an empty text
// or an invalid rectangle.
#pragma once

#include <VornType/vorntype_export.h>

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QPixmap;
class QScrollBar;
class QValidator;
class t_i_RegionList;
class t_i_RunList;
struct t_i_CellData;

class VORNTYPE_EXPORT VornTable : public QWidget {
    Q_OBJECT
public:
    /// Table state bits.
    enum : unsigned { OneDimension = 4, Transposed = 0x100 };

    VornTable(QWidget* parent = nullptr, const char* name = nullptr, unsigned flags = 0);
    ~VornTable() override;
    VornTable(const VornTable&) = delete;
    VornTable& operator=(const VornTable&) = delete;

    // --- Model -------------------------------------------------------------------------------------
    /// A table of columns x rows default cells; negative sizes make an empty table.
    void CreateTable(int columns, int rows);
    /// Columns of different lengths: column i gets counts[i] cells (a negative count gives none); no row
    /// operations. Null counts with columns > 0 make nothing.
    void CreateOneDimentionTable(int columns, const int* counts);
    /// Every column width and row height; -1 for either gives 100 and 50. Values below 10 are ignored.
    void SetDefaultGeometry(int width, int height);
    /// No always-on columns or rows, no visible-cell grid.
    void SetDefaultVisibleGeometry();
    /// Inserts a column before `index` (-1 appends); returns its index or -1 when refused.
    int InsertCol(int index, int count);
    /// Inserts a row before `index` (-1 appends); returns its index or -1 when refused (always in a
    /// one-dimension table).
    int InsertRow(int index);
    /// Exchanges two columns with their cells, sizes and states; false (also when refused).
    bool SwapCol(int a, int b);
    /// Exchanges the sizes and states of two rows; the cells stay where they are. False.
    bool SwapRow(int a, int b);
    bool DeleteCol(int column);
    bool DeleteRow(int row);
    bool MoveCol(int from, int to);
    bool MoveRow(int from, int to);

    // --- Accessors (an index out of range does nothing and reads -1 or 0) -----------------------------
    /// Number of cells of a column; -1 for no such column.
    int GetColCount(int column) const;
    /// Changes a column's length in a one-dimension table; does nothing in a rectangular one.
    void SetColCount(int column, int count);
    int GetColWidth(int column) const;
    void SetColWidth(int column, int width);
    int GetColState(int column) const;
    void SetColState(int column, int state);
    /// Number of columns that have this row; -1 for no such row.
    int GetRowCount(int row) const;
    /// A row's count follows the columns; does nothing.
    void SetRowCount(int row, int count);
    int GetRowHeight(int row) const;
    void SetRowHeight(int row, int height);
    int GetRowState(int row) const;
    void SetRowState(int row, int state);
    int GetVirtualRowCount() const { return i_rowCount; }
    /// The counts follow the model (CreateTable, InsertRow, InsertCol); does nothing.
    void SetVirtualRowCount(int count);
    int GetVirtualColCount() const { return i_colCount; }
    /// The counts follow the model; does nothing.
    void SetVirtualColCount(int count);
    int GetGridType() const { return i_gridType; }
    void SetGridType(int type);
    /// The cell's rectangle on the viewport (inclusive corners); invalid when it is not in view.
    QRect GetCellRect(int column, int row) const;
    /// Moves a visible cell's place on the viewport until the geometry is next computed.
    void SetCellRect(int column, int row, const QRect& rect);
    std::string GetText(int column, int row) const;
    void SetText(int column, int row, const std::string& text);
    /// The colour the cell is filled with; 0 for no such cell.
    unsigned GetBackgroundColor(int column, int row) const;
    /// Fills the cell with `color` until its look is next recomputed (a change of its state).
    void SetBackgroundColor(int column, int row, unsigned color);
    QPixmap* GetPixmap(int column, int row) const;
    /// Stores the caller's pixmap (not painted, never deleted).
    void SetPixmap(int column, int row, QPixmap* pixmap);
    QFont* GetTextFont(int column, int row) const;
    /// The caller's font for the cell's text (never deleted); null returns to the table's font.
    void SetTextFont(int column, int row, QFont* font);
    QValidator* GetTextValid(int column, int row) const;
    void SetTextValid(int column, int row, QValidator* validator);
    /// The cell's state bits (normal or selected, edited, hover, header, copy-marked); 0 for no such cell.
    int GetCellState(int column, int row) const;
    /// Sets or clears the edited bit (4) of the cell; the other bits follow the table.
    void SetCellState(int column, int row, int state);
    /// How many holds keep the cell selected (its own, its column's, its row's): 0 to 3.
    int GetSelectedCount(int column, int row) const;

    unsigned GetState() const { return i_state; }
    void SetState(unsigned state);
    /// With `on`, sets the bits unless one of them is set already; without, clears them when one is set.
    void ChangeState(unsigned bits, bool on);
    bool IsState(unsigned bits) const { return (i_state & bits) == bits; }
    unsigned GetSelectionMode() const { return i_selectionMode; }
    /// Bit 2 cells, 4 columns, 8 rows may be selected.
    void SetSelectionMode(unsigned mode) { i_selectionMode = mode; }
    /// Bit 2 some cells, 4 some columns, 8 some rows are selected (or copy-marked).
    unsigned GetSelectionSummary() const { return i_selectionSummary; }

    void CalcVirtualRowCount();
    void CalcVirtualColCount();
    int CalcVirtualWidth() const;
    int CalcVirtualHeight() const;
    /// The nominal width of the cell's screen column; -1 for no such cell.
    int CalcWidthCell(int column, int row) const;
    int AlwaysOnCellsWidth() const;
    int AlwaysOnCellsHeight() const;
    int GetAlwaysOnColCount() const { return i_alwaysOnCols; }
    int GetAlwaysOnRowCount() const { return i_alwaysOnRows; }
    /// Marks a column always-on; the count of marked columns keeps that many leading columns in view.
    void SetAlwaysOnCol(int column, bool on);
    void SetAlwaysOnRow(int row, bool on);
    /// Makes a column a header column (its cells get the header look); fixed columns are not selected.
    void SetFixedCol(int column, bool on);
    void SetFixedRow(int row, bool on);

    // --- Visible-cell grid ---------------------------------------------------------------------------
    /// Recomputes which cells are in view for a scroll position and viewport size; true when the first
    /// scrolled column or row differs from the one last reported.
    bool SetVisibleCell(int scrollX, int scrollY, int viewportWidth, int viewportHeight);
    /// Places every visible entry on the viewport.
    void CalcGeometryCells();
    int VisibleCellsWidth() const;
    int VisibleCellsHeight() const;
    int VisibleCellsWidthWithoutOne() const;
    int VisibleCellsHeightWithoutOne() const;
    int GetVisibleColSlots() const { return static_cast<int>(i_grid.size()); }
    int GetVisibleRowSlots() const { return i_visibleRowSlots; }
    /// The cell under a viewport point: (column, -1) over the empty part of a short column, (-1, -1) when
    /// none.
    void FindCell(const QPoint& point, int& column, int& row) const;
    /// The visible slot and entry showing the cell, or (-1, -1).
    void GetVisibleCoords(int column, int row, int& slot, int& entry) const;
    /// The entry's place on the viewport (x, y, width, height); invalid for no such entry.
    QRect GetVisibleRect(int slot, int entry) const;
    /// First scrolled column and row, last visible column and row; -1 before the grid is computed.
    int FirstScrolledCol() const { return i_firstCol; }
    int FirstScrolledRow() const { return i_firstRow; }
    int LastVisibleCol() const { return i_lastCol; }
    int LastVisibleRow() const { return i_lastRow; }

    // --- Scrolling -----------------------------------------------------------------------------------
    int GetScrollX() const { return i_scrollX; }
    int GetScrollY() const { return i_scrollY; }
    /// Scrolls to a pixel position (clamped to the content) and repaints; the scroll bars follow.
    void SetScrollPosition(int x, int y);
    QWidget* Viewport() const { return i_viewport; }
    QScrollBar* HorizontalScrollBar() const { return i_hbar; }
    QScrollBar* VerticalScrollBar() const { return i_vbar; }

    /// The texts of the selected cells, tab between columns and a line end after each row of the
    /// rectangle that holds the selection; unselected cells inside it give empty fields.
    std::string SelectedText() const;
    /// Puts SelectedText() on the clipboard and copy-marks the selection in place of the previous marks.
    void CopySelection();

    virtual void viewportPaintEvent(QPaintEvent* event);
    /// Hook for an edited cell once the table has been double-clicked; does nothing here.
    virtual void DrawEditedCell(QPainter* painter, int x, int y, int w, int h);
    /// Hook for editors; does nothing here.
    virtual void SetValue(std::string* value, int column, int row);
    /// Hook for editors; null here.
    virtual std::string* GetValue(int column, int row);

public slots:
    /// Gives the columns and rows of the selected cells the size of the cell under the context menu.
    void SetGeometryCells();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// The wheel scrolls as the vertical bar does (the horizontal one with a sideways wheel).
    void wheelEvent(QWheelEvent* event) override;

    // --- Painting (inside the viewport's paint event) -----------------------------------------------
    /// False when the entry shows no valid cell.
    bool DrawVisibleCell(QPainter* painter, int slot, int entry);
    /// False when the cell is not visible.
    bool DrawCell(QPainter* painter, int column, int row);
    void DrawCol(QPainter* painter, int column);
    void DrawRow(QPainter* painter, int row);
    void DrawColFromTo(QPainter* painter, int a, int b);
    void DrawRowFromTo(QPainter* painter, int a, int b);
    void DrawRegionCell(QPainter* painter, int c1, int r1, int c2, int r2);
    void DrawVisibleRegionCell(QPainter* painter, int s1, int e1, int s2, int e2);
    void DrawVisibleAll(QPainter* painter);

    // --- Selection -------------------------------------------------------------------------------------
    void SetSelectedCell(int column, int row, bool on, bool byRange);
    void SetSelectedCol(int column, bool on);
    void SetSelectedRow(int row, bool on);
    void SetSelectedColFromTo(int a, int b, bool on);
    void SetSelectedRowFromTo(int a, int b, bool on);
    void SetSelectedRegion(int c1, int r1, int c2, int r2, bool on);
    void SetSelectedAll(bool on);
    void ClearSelectedAll() { SetSelectedAll(false); }
    void ClearSelectedRow();
    void ClearSelectedCol();
    void ClearSelectedCell();

    void SetCopedCell(int column, int row, bool on);
    void SetCopedCol(int column, bool on);
    void SetCopedRow(int row, bool on);
    void SetCopedColFromTo(int a, int b, bool on);
    void SetCopedRowFromTo(int a, int b, bool on);
    void SetCopedRegion(int c1, int r1, int c2, int r2, bool on);
    void SetCopedAll(bool on);
    void ClearCopedAll() { SetCopedAll(false); }
    void ClearCopedCell();
    void ClearCopedCol();
    void ClearCopedRow();

    /// The click and drag selection rules for the cell under the pointer.
    void DrawSelectedCells(QPainter* painter, QMouseEvent* event, int column, int row);

private:
    struct t_i_Entry {
        int column = -1, row = -1, x = 0, y = 0, width = 0, height = 0, spare = 0, shortRow = -1;
    };
    struct t_i_Slot {
        std::vector<t_i_Entry> entries;
        int laid = 0; // entries placed on the viewport; those after them show no cell
    };
    struct t_i_Cell {
        int column = -1, row = -1;
        bool Valid() const { return column >= 0 && row >= 0; }
        bool operator==(const t_i_Cell&) const = default;
    };

    // Model (vorntable.cpp)
    void LayOutChildren();
    void ModelChanged();
    void ResetModel(int columns, int rows);
    bool ValidCol(int column) const { return column >= 0 && column < i_colCount; }
    bool ValidRow(int row) const { return row >= 0 && row < i_rowCount; }
    bool ValidCell(int column, int row) const;
    int ColLength(int column) const;
    const t_i_CellData* FindData(int column, int row) const;
    t_i_CellData* EditData(int column, int row);
    void DropIfDefault(int column, int row);
    void GrowRows(int rows);
    void ShiftCells(int fromColumn, int columnStep, int fromRow, int rowStep);
    bool IsFixedCell(int column, int row) const;
    void ResetLooks(int column, int row);
    bool IsTransposed() const { return (i_state & Transposed) != 0; }

    // Grid (vorntable_grid.cpp)
    void ComputeRange(const t_i_RunList& sizes, int alwaysOn, int scroll, int viewport, int& first,
                      int& last) const;
    void BuildGrid();
    const t_i_Entry* Entry(int slot, int entry) const;
    t_i_Entry* Entry(int slot, int entry);
    int EntryAt(const t_i_Slot& slot, const QPoint& point) const;
    void FindEntry(const QPoint& point, int& slot, int& entry) const;
    void Refresh();
    QPoint MaxScroll() const;
    void UpdateScrollBars();

    // Painting (vorntable_paint.cpp)
    int CellStateNow(int column, int row) const;
    void PaintGridLines(QPainter* painter, const t_i_Entry& entry) const;
    const QFont& PaletteFont(int line) const;
    void RepaintVisible();

    // Selection (vorntable_selection.cpp)
    int HoldsOf(int column, int row) const;
    bool InRegion(const t_i_RegionList& regions, int column, int row) const;
    void AddRegion(t_i_RegionList& regions, const QRect& rect);
    std::int64_t CellsIn(const QRect& rect) const;
    void DropRegions();
    void SetCount(int column, int row, int count);
    void Renormalize(int column, int row, int oldCount, int newCount);
    void ChangeRangeHold(bool isColumn, int first, int last, bool on);
    bool AnySelectedCell() const;
    bool AnyRange(const t_i_RunList& states, int bit) const;
    bool AnyCopiedCell() const;
    void ClearCopedRanges(t_i_RunList& states, unsigned summaryBit);
    void SelectedSpans(bool columns, std::vector<std::pair<int, int>>& spans) const;

    // Mouse (vorntable_mouse.cpp)
    QPoint ToViewport(const QPoint& tablePoint) const;
    bool InViewport(const QPoint& tablePoint) const;
    void Unhover();
    void Hover(int slot, int entry);
    void UpdateCursor(const t_i_Entry& entry, const QPoint& point);
    void StartResize(QMouseEvent* event, int slot, int entry, const QPoint& point);
    void FinishResize(const QPoint& point);
    void ClearAndRepaint();
    void SelectAllAndRepaint();
    void SelectByAnchor(const t_i_Cell& anchor, int column, int row);
    void ClickUnselected(QMouseEvent* event, int column, int row);
    void ClickSelected(QMouseEvent* event, int column, int row);
    void ClickHeaderUnselected(QMouseEvent* event, bool isRowHeader, int column, int row);
    void ClickHeaderSelected(QMouseEvent* event, bool isRowHeader, int column, int row);
    void CtrlDeselectCell(int column, int row);

    // Menu (vorntable_menu.cpp)
    void RunContextMenu(const QPoint& tablePoint, const QPoint& globalPoint);

    int i_rowCount = 0;
    int i_colCount = 0;
    unsigned i_state = 0;
    std::vector<t_i_Slot> i_grid;
    std::map<std::uint64_t, t_i_CellData> i_cells; // only cells that differ from the defaults
    std::vector<int> i_colLengths;                 // one-dimension tables only
    std::unique_ptr<t_i_RunList> i_colWidths, i_rowHeights, i_colStates, i_rowStates;
    // Blocks of cells selected (copy-marked) by a region: each of their cells that is not in a fixed
    // column or row counts at least 1 (is marked) unless it was deselected on its own since.
    std::unique_ptr<t_i_RegionList> i_regions, i_copiedRegions;
    int i_firstCol = -1, i_firstRow = -1, i_lastCol = -1, i_lastRow = -1;
    int i_scrollX = 0, i_scrollY = 0;
    std::int64_t i_contentWidth = 0, i_contentHeight = 0;
    QWidget* i_viewport = nullptr; // child, owned through Qt's parent
    QScrollBar* i_vbar = nullptr;  // child
    QScrollBar* i_hbar = nullptr;  // child
    QPointer<QMenu> i_popup;       // only while the context menu is open
    t_i_Cell i_hover, i_anchor, i_dragStart;
    int i_resizeCol = -1, i_resizeRow = -1, i_resizeOrigin = -1;
    int i_gridType = 6;
    unsigned i_selectionMode = 14;
    unsigned i_selectionSummary = 1;
    bool i_pressed = false, i_edit = false, i_dragging = false, i_resizing = false;
    int i_dragDistance = -1;
    QPoint i_pressPoint{-1, -1};
    int i_visibleRowSlots = 0;
    int i_alwaysOnCols = 0, i_alwaysOnRows = 0;
    int i_lastFirstCol = -1, i_lastFirstRow = -1;
    QPoint i_popupPoint;
    mutable std::vector<QFont> i_paletteFonts; // the eight palette fonts on the viewport's font
    bool i_syncingBars = false;
};
