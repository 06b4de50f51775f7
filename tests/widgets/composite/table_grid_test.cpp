// The visible-cell grid: which cells are in view after scrolling and resizing, where they sit, and what a
// point hits.
#include "table_fixture.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

TEST(TableGrid, ASmallTableShowsEveryCellFromTheOrigin) {
    auto table = ShownTable(3, 2);
    EXPECT_EQ(table->GetVisibleColSlots(), 3);
    EXPECT_EQ(table->GetVisibleRowSlots(), 2);
    const int xs[] = {0, 100, 200}, ys[] = {0, 50};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(table->GetCellRect(c, r), QRect(xs[c], ys[r], 100, 50)) << c << "," << r;
    EXPECT_EQ(table->VisibleCellsWidth(), 300);
    EXPECT_EQ(table->VisibleCellsHeight(), 100);
    EXPECT_EQ(table->VisibleCellsWidthWithoutOne(), 200);
    EXPECT_EQ(table->VisibleCellsHeightWithoutOne(), 50);
}

// CreateTable(10, 100) gives 100 rows of 50, a virtual height of 5000 and a scroll range of 5000 -
// 300 = 4700. Scrolled to 1000, the first row is 1000 * 100 / 4700 = 21. SetVisibleCell returns
// true only when that first column or row differs from the one before.
TEST(TableGrid, SetVisibleCellReportsOnlyAMovedStart) {
    VornTable table;
    table.CreateTable(10, 100);
    EXPECT_TRUE(table.SetVisibleCell(0, 1000, 400, 300));
    EXPECT_EQ(table.FirstScrolledRow(), int(1000.0 * 100 / (5000 - 300)));
    EXPECT_FALSE(table.SetVisibleCell(0, 1000, 400, 300));
    EXPECT_FALSE(table.SetVisibleCell(0, 1000, 450, 300)) << "a wider view that ends in the same column";
    EXPECT_TRUE(table.SetVisibleCell(0, 0, 400, 300));
    EXPECT_EQ(table.FirstScrolledRow(), 0);
}

// The start is proportional to the scroll position; a view scrolled to the end is filled from the far
// edge back, so the last column and row show whole.
TEST(TableGrid, ScrolledToTheEndTheLastCellsFillTheView) {
    VornTable table;
    table.CreateTable(10, 100);
    table.SetRowHeight(95, 80);
    // Row 95 at 80 makes the virtual height 99 * 50 + 80 = 5030, and each offset here is that
    // axis's size minus the view, the largest scroll there is.
    table.SetVisibleCell(1000 - 400, 5030 - 300, 400, 300);
    EXPECT_EQ(table.LastVisibleCol(), 9);
    EXPECT_EQ(table.LastVisibleRow(), 99);
    EXPECT_EQ(table.FirstScrolledCol(), 6);  // 6..9 is exactly 400 pixels
    EXPECT_EQ(table.FirstScrolledRow(), 95); // 95..99 is 280 pixels; from 94 it would be 330
    // CalcGeometryCells lays the cells out without a paint event. Cell 9 follows columns 6 to 8,
    // so x = 300, and row 99 follows row 95 (80) and rows 96 to 98 (150), so y = 230.
    table.CalcGeometryCells();
    EXPECT_EQ(table.GetCellRect(9, 99), QRect(300, 230, 100, 50));
}

// Row 50 at y 0 with rows of 50 in a view of 320 gives 6.4 rows, so rows 50 to 56 are in view. The
// start is 2350 * 100 / (5000 - 320) = 50.
TEST(TableGrid, AlmostAtTheEndTheStartFollowsTheScrollPosition) {
    VornTable table;
    table.CreateTable(1, 100);
    table.SetVisibleCell(0, 2350, 100, 320);
    EXPECT_EQ(table.FirstScrolledRow(), int(2350.0 * 100 / 4680));
    EXPECT_EQ(table.LastVisibleRow(), 56) << "the partly visible row at the view's edge";
}

// After scrolling, cell 0,0 still sits at the origin and the first scrolled cell starts one cell
// width and one cell height further on. Column 1 and row 1 were scrolled past, so they have no
// rectangle.
TEST(TableGrid, AlwaysOnColumnsAndRowsStayInView) {
    auto table = ShownTable(20, 200);
    table->SetAlwaysOnCol(3, true);
    table->SetAlwaysOnRow(7, true);
    table->SetScrollPosition(1000, 5000);
    table->grab();
    EXPECT_EQ(table->GetCellRect(0, 0), QRect(0, 0, 100, 50));
    const int firstCol = table->FirstScrolledCol(), firstRow = table->FirstScrolledRow();
    EXPECT_GT(firstCol, 1);
    EXPECT_GT(firstRow, 1);
    EXPECT_EQ(table->GetCellRect(firstCol, firstRow), QRect(100, 50, 100, 50));
    EXPECT_FALSE(table->GetCellRect(1, 1).isValid());
}

// Columns 0 to 2 span x 0 to 299 and rows 0 to 1 span y 0 to 99. So 99 and 49 are still in the
// first cell, and x 300 or y 100 hits nothing, which gives -1 for both.
TEST(TableGrid, FindCellHitsTheCellUnderThePoint) {
    auto table = ShownTable(3, 2);
    struct t_Case {
        const char* name;
        QPoint point;
        int column, row;
    } const cases[] = {{"origin", {0, 0}, 0, 0},
                       {"last pixel of a cell", {99, 49}, 0, 0},
                       {"next cell", {100, 50}, 1, 1},
                       {"far corner", {299, 99}, 2, 1},
                       {"right of the table", {300, 10}, -1, -1},
                       {"below the table", {10, 100}, -1, -1}};
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        int column = 0, row = 0;
        table->FindCell(c.point, column, row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
    }
}

// Column 1 holds a single cell. A point in its second place (y 50 to 99) reports column 1 with row
// -1, and the third place reports column -1. Column 0 keeps its third cell at y 100.
TEST(TableGrid, AShortColumnShowsItsEmptyPartAsColumnWithoutRow) {
    VornTable table;
    table.resize(415, 315);
    const int counts[] = {3, 1};
    table.CreateOneDimentionTable(2, counts);
    table.grab();
    int column = 0, row = 0;
    table.FindCell(QPoint(150, 60), column, row);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, -1);
    table.FindCell(QPoint(150, 120), column, row);
    EXPECT_EQ(column, -1) << "only the first place under a short column is laid out";
    EXPECT_FALSE(table.GetCellRect(1, 1).isValid());
    EXPECT_EQ(table.GetCellRect(0, 2), QRect(0, 100, 100, 50));
}

// Transposed, a model column's width of 100 becomes a height and a row's height of 50 becomes a
// width. The virtual width is 2 rows * 50 = 100, the virtual height is 3 columns * 100 = 300, and
// CalcWidthCell gives the on-screen width of 50.
TEST(TableGrid, TransposedLayoutRunsModelColumnsDownTheScreen) {
    VornTable table;
    table.resize(415, 315);
    table.CreateTable(3, 2);
    table.SetState(VornTable::Transposed);
    table.grab();
    EXPECT_EQ(table.GetCellRect(0, 0), QRect(0, 0, 50, 100));
    EXPECT_EQ(table.GetCellRect(1, 0), QRect(0, 100, 50, 100));
    EXPECT_EQ(table.GetCellRect(0, 1), QRect(50, 0, 50, 100));
    EXPECT_EQ(table.CalcVirtualWidth(), 100);
    EXPECT_EQ(table.CalcVirtualHeight(), 300);
    EXPECT_EQ(table.CalcWidthCell(0, 1), 50);
}

// At 815 wide, the vertical bar takes the right 15 pixels, which leaves an 800-pixel viewport. The
// horizontal range is then 20 columns * 100 minus that view.
TEST(TableGrid, ResizingTheTableShowsMoreCellsAndMovesTheBars) {
    auto table = ShownTable(20, 200);
    const int slotCount = table->GetVisibleColSlots();
    table->resize(815, 315);
    table->grab();
    EXPECT_GT(table->GetVisibleColSlots(), slotCount);
    EXPECT_EQ(table->Viewport()->geometry(), QRect(0, 0, 800, 300));
    EXPECT_EQ(table->VerticalScrollBar()->geometry(), QRect(800, 0, 15, 300));
    EXPECT_EQ(table->HorizontalScrollBar()->maximum(), 2000 - 800);
}

// 1000 rows of 50 give 50000. The bar's maximum is the virtual height minus the 300-pixel view,
// and negative scroll positions are held at 0.
TEST(TableGrid, TheScrollBarsScrollTheTable) {
    auto table = ShownTable(5, 1000);
    table->VerticalScrollBar()->setValue(table->VerticalScrollBar()->maximum());
    EXPECT_EQ(table->GetScrollY(), 50000 - 300);
    table->grab();
    EXPECT_EQ(table->LastVisibleRow(), 999);
    EXPECT_TRUE(table->GetCellRect(0, 999).isValid());
    table->SetScrollPosition(-5, -5);
    EXPECT_EQ(table->VerticalScrollBar()->value(), 0);
}

// An angle delta of -120 on y is one wheel step toward the user. It moves only the vertical
// scroll.
TEST(TableGrid, TheWheelScrollsDown) {
    auto table = ShownTable(5, 1000);
    QWheelEvent wheel(QPointF(50, 50), table->Viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(table->Viewport(), &wheel);
    EXPECT_GT(table->GetScrollY(), 0);
    EXPECT_EQ(table->GetScrollX(), 0);
}

// Row 500000 at 200 adds 150 to 1000000 * 50, and the scroll maximum is that total minus the view
// of 300. The first visible row is placed at y 0, so the row after it starts at that row's height.
TEST(TableGrid, AMillionRowsScrollAnywhere) {
    auto table = ShownTable(50, 1000000);
    table->SetRowHeight(500000, 200);
    const int maxY = table->VerticalScrollBar()->maximum();
    EXPECT_EQ(maxY, 1000000 * 50 + 150 - 300);
    table->SetScrollPosition(0, maxY / 2);
    table->grab();
    const int first = table->FirstScrolledRow();
    EXPECT_NEAR(first, 500000, 2);
    EXPECT_EQ(table->GetCellRect(0, first).topLeft(), QPoint(0, 0));
    int column = 0, row = 0;
    table->FindCell(table->GetCellRect(1, first + 1).center(), column, row);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, first + 1);
    EXPECT_EQ(table->GetCellRect(1, first + 1).top(), table->GetRowHeight(first));
}

// Five billion pixels of rows: the scroll bar's int range still reaches the last row.
TEST(TableGrid, ContentPastTheIntRangeScrollsToItsEnd) {
    // At 5000 pixels a row, 1000000 rows would need 5 000 000 000 pixels, so CalcVirtualHeight
    // stops at INT32_MAX. At that scroll the last row is laid out alone at the origin with its
    // full 5000 height. A height of 1 << 30 is cut to 16777215.
    auto table = ShownTable(2, 1000000);
    table->SetDefaultGeometry(100, 5000);
    EXPECT_EQ(table->CalcVirtualHeight(), INT32_MAX);
    table->SetScrollPosition(0, INT32_MAX);
    table->grab();
    EXPECT_EQ(table->LastVisibleRow(), 999999);
    EXPECT_EQ(table->GetCellRect(0, 999999), QRect(0, 0, 100, 5000));
    table->SetRowHeight(3, 1 << 30);
    EXPECT_EQ(table->GetRowHeight(3), (1 << 24) - 1) << "sizes are clamped";
}

} // namespace
