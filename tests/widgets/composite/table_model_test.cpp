// The table's model: creation, insertion, swaps, sizes, fixed and always-on ranges, and the refusal of
// every index out of range.
#include "table_fixture.h"

#include <QFont>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

// A fresh table has columns 100 wide and rows 50 high, an opaque white background and state 1 per
// column and cell. GetColCount gives a column's cell count (2 rows) and GetRowCount gives a row's
// cell count (3 columns).
TEST(TableModel, CreateTableGivesDefaultSizesAndStates) {
    VornTable table;
    table.CreateTable(3, 2);
    EXPECT_EQ(table.GetVirtualColCount(), 3);
    EXPECT_EQ(table.GetVirtualRowCount(), 2);
    EXPECT_EQ(table.GetColCount(2), 2);
    EXPECT_EQ(table.GetRowCount(1), 3);
    EXPECT_EQ(table.GetColWidth(0), 100);
    EXPECT_EQ(table.GetRowHeight(1), 50);
    EXPECT_EQ(table.GetColState(1), 1);
    EXPECT_EQ(table.GetCellState(2, 1), 1);
    EXPECT_EQ(table.GetBackgroundColor(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(table.CalcVirtualWidth(), 300);
    EXPECT_EQ(table.CalcVirtualHeight(), 100);
    EXPECT_EQ(table.GetGridType(), 6);
    EXPECT_EQ(table.GetSelectionMode(), 14u);
}

// The flags passed to the constructor are kept in the property "sq2_wflags". The meta-object names
// VornTable with QWidget as its direct base.
TEST(TableModel, NameAndFlagsAreKept) {
    VornTable table(nullptr, "grid", 0x800);
    EXPECT_EQ(table.objectName(), QStringLiteral("grid"));
    EXPECT_EQ(table.property("sq2_wflags").toUInt(), 0x800u);
    EXPECT_FALSE(table.isWindow() && table.windowFlags().testFlag(Qt::Tool));
    EXPECT_STREQ(table.metaObject()->className(), "VornTable");
    EXPECT_STREQ(table.metaObject()->superClass()->className(), "QWidget");
}

// Widths and heights under 10 are dropped and 10 is taken. SetDefaultGeometry judges each part
// alone: -1 and 5 are dropped, while 40 is taken and applied to column 0, which was 100.
TEST(TableModel, SizesBelowTenAreIgnored) {
    VornTable table;
    table.CreateTable(2, 2);
    table.SetColWidth(1, 9);
    EXPECT_EQ(table.GetColWidth(1), 100);
    table.SetColWidth(1, 10);
    EXPECT_EQ(table.GetColWidth(1), 10);
    table.SetRowHeight(0, 0);
    EXPECT_EQ(table.GetRowHeight(0), 50);
    table.SetDefaultGeometry(-1, 30);
    EXPECT_EQ(table.GetColWidth(1), 100);
    EXPECT_EQ(table.GetRowHeight(0), 50);
    table.SetDefaultGeometry(40, 5);
    EXPECT_EQ(table.GetColWidth(0), 40);
    EXPECT_EQ(table.GetRowHeight(0), 50);
}

// Column 3 and row 2 are the first indexes past a 3 x 2 table. For any of these cases, setters
// change nothing and getters return "", 0, nullptr, an invalid rect or -1.
TEST(TableModel, OutOfRangeIndexesDoNothingAndReadAsNothing) {
    VornTable table;
    table.CreateTable(3, 2);
    struct t_Case {
        const char* name;
        int column, row;
    } const cases[] = {{"negative column", -1, 0},
                       {"column past the end", 3, 0},
                       {"negative row", 0, -1},
                       {"row past the end", 0, 2},
                       {"far away", 1 << 30, 1 << 30}};
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.SetText(c.column, c.row, "x");
        table.SetBackgroundColor(c.column, c.row, 0xFF00FF00u);
        table.SetCellState(c.column, c.row, 4);
        EXPECT_EQ(table.GetText(c.column, c.row), "");
        EXPECT_EQ(table.GetBackgroundColor(c.column, c.row), 0u);
        EXPECT_EQ(table.GetCellState(c.column, c.row), 0);
        EXPECT_FALSE(table.GetCellRect(c.column, c.row).isValid());
        EXPECT_EQ(table.GetPixmap(c.column, c.row), nullptr);
        EXPECT_EQ(table.CalcWidthCell(c.column, c.row), -1);
        EXPECT_EQ(table.GetSelectedCount(c.column, c.row), 0);
    }
    for (int bad : {-1, 3, 1000}) {
        SCOPED_TRACE(bad);
        table.SetColWidth(bad, 40);
        table.SetFixedCol(bad, true);
        table.SetAlwaysOnCol(bad, true);
        EXPECT_EQ(table.GetColWidth(bad), -1);
        EXPECT_EQ(table.GetColState(bad), -1);
        EXPECT_EQ(table.GetColCount(bad), -1);
        EXPECT_EQ(table.GetRowHeight(bad), -1);
        EXPECT_EQ(table.GetRowCount(bad), -1);
        EXPECT_FALSE(table.SwapCol(bad, 0));
        EXPECT_FALSE(table.SwapRow(0, bad));
    }
    // The always-on count and virtual width are unchanged, so no column-level setter touched a
    // real column.
    EXPECT_EQ(table.GetAlwaysOnColCount(), 0);
    EXPECT_EQ(table.CalcVirtualWidth(), 300);
    // Nothing reached a valid cell either.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(table.GetText(c, r), "");
}

// An index of -1 appends, and a count of -1 takes the current row count of 3. Any other count must
// equal 3, so 2 is refused. Each success returns the index used, which leaves 4 columns. InsertRow
// accepts 0 to 3 here, and afterwards every column holds 4 cells.
TEST(TableModel, InsertColAndRowRefuseBadArguments) {
    VornTable table;
    table.CreateTable(2, 3);
    struct t_Case {
        const char* name;
        int index, count, expected;
    } const cases[] = {{"below -1", -2, 3, -1},
                       {"past the end", 3, 3, -1},
                       {"wrong length", 0, 2, -1},
                       {"append with -1", -1, -1, 2},
                       {"at the front", 0, 3, 0}};
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table.InsertCol(c.index, c.count), c.expected);
    }
    EXPECT_EQ(table.GetVirtualColCount(), 4);
    EXPECT_EQ(table.InsertRow(-2), -1);
    EXPECT_EQ(table.InsertRow(4), -1);
    EXPECT_EQ(table.InsertRow(1), 1);
    EXPECT_EQ(table.GetVirtualRowCount(), 4);
    EXPECT_EQ(table.GetColCount(3), 4);
}

// Inserting column 1 moves the old column 1 to 2 and leaves the new column blank. Inserting row 0
// moves every stored cell one row down.
TEST(TableModel, InsertionMovesStoredCellsAlong) {
    VornTable table;
    table.CreateTable(2, 2);
    table.SetText(0, 0, "a");
    table.SetText(1, 1, "d");
    table.InsertCol(1, -1);
    EXPECT_EQ(table.GetText(0, 0), "a");
    EXPECT_EQ(table.GetText(1, 1), "");
    EXPECT_EQ(table.GetText(2, 1), "d");
    table.InsertRow(0);
    EXPECT_EQ(table.GetText(0, 1), "a");
    EXPECT_EQ(table.GetText(2, 2), "d");
}

// With lengths 3, 1 and 2, the virtual row count is the longest length and only column 0 reaches
// row 2. InsertRow is refused. InsertCol needs an explicit length here, and a length of 5 raises
// the virtual row count to 5. Setting text in column 1's second place is ignored.
TEST(TableModel, OneDimensionTableHasShortColumnsAndNoRowOperations) {
    VornTable table;
    const int counts[] = {3, 1, 2};
    table.CreateOneDimentionTable(3, counts);
    EXPECT_TRUE(table.IsState(VornTable::OneDimension));
    EXPECT_EQ(table.GetVirtualRowCount(), 3);
    EXPECT_EQ(table.GetColCount(1), 1);
    EXPECT_EQ(table.GetRowCount(2), 1);
    EXPECT_EQ(table.InsertRow(0), -1);
    EXPECT_EQ(table.InsertCol(-1, -1), -1);
    EXPECT_EQ(table.InsertCol(-1, 5), 3);
    EXPECT_EQ(table.GetVirtualRowCount(), 5);
    EXPECT_EQ(table.GetColCount(3), 5);
    table.SetText(1, 2, "past the end");
    EXPECT_EQ(table.GetText(1, 2), "");
    EXPECT_EQ(table.GetCellState(1, 2), 0);
}

// Under OneDimension, InsertCol takes a length of 7 that differs from the other columns and raises
// the virtual row count to 7. SetColCount can then shorten a column. Clearing the state with
// SetState(0) gives every column the row count 7 again.
TEST(TableModel, TurningOnShortColumnsGivesEveryColumnTheRowCount) {
    VornTable table;
    table.CreateTable(2, 3);
    table.SetState(VornTable::OneDimension);
    EXPECT_EQ(table.InsertCol(1, 7), 1);
    EXPECT_EQ(table.GetColCount(0), 3);
    EXPECT_EQ(table.GetColCount(1), 7);
    EXPECT_EQ(table.GetVirtualRowCount(), 7);
    table.SetColCount(2, 1);
    EXPECT_EQ(table.GetColCount(2), 1);
    table.SetState(0);
    EXPECT_EQ(table.GetColCount(2), 7);
}

// Whole columns change places, so each column keeps the cells its length says it has.
TEST(TableModel, SwapColMovesWholeColumnsEvenWhenTheirLengthsDiffer) {
    VornTable table;
    const int counts[] = {3, 1};
    table.CreateOneDimentionTable(2, counts);
    table.SetText(0, 2, "long");
    table.SetText(1, 0, "short");
    table.SetColWidth(0, 60);
    // SwapCol returns false here, yet the two columns trade their lengths, their cells and their
    // widths.
    EXPECT_FALSE(table.SwapCol(0, 1));
    EXPECT_EQ(table.GetColCount(0), 1);
    EXPECT_EQ(table.GetColCount(1), 3);
    EXPECT_EQ(table.GetText(0, 0), "short");
    EXPECT_EQ(table.GetText(1, 2), "long");
    EXPECT_EQ(table.GetColWidth(1), 60);
}

// SwapRow moves the height of 20 and the fixed bit 8 from row 0 to row 2. The text stays in cell
// 0,0.
TEST(TableModel, SwapRowExchangesSizesAndStatesButNotCells) {
    VornTable table;
    table.CreateTable(2, 3);
    table.SetText(0, 0, "stays");
    table.SetRowHeight(0, 20);
    table.SetFixedRow(0, true);
    table.SwapRow(0, 2);
    EXPECT_EQ(table.GetRowHeight(2), 20);
    EXPECT_EQ(table.GetRowHeight(0), 50);
    EXPECT_EQ(table.GetRowState(2) & 8, 8);
    EXPECT_EQ(table.GetText(0, 0), "stays");
}

// Fixing a column or row sets bit 16 on its cells and gives them the gray header background.
// Unfixing column 0 clears bit 16 on cell 0,1 and restores white, but cell 0,0 keeps bit 16
// because row 0 is still fixed, as does cell 2,0.
TEST(TableModel, FixingGivesTheHeaderLookAndACornerKeepsItWhileItsRowStaysFixed) {
    VornTable table;
    table.CreateTable(3, 3);
    table.SetFixedCol(0, true);
    table.SetFixedRow(0, true);
    EXPECT_EQ(table.GetCellState(0, 1) & 16, 16);
    EXPECT_EQ(table.GetBackgroundColor(0, 1), 0xFFA0A0A4u); // header normal: gray
    table.SetFixedCol(0, true);                             // already fixed: nothing changes
    table.SetFixedCol(0, false);
    EXPECT_EQ(table.GetCellState(0, 1) & 16, 0);
    EXPECT_EQ(table.GetBackgroundColor(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(table.GetCellState(0, 0) & 16, 16) << "the corner's row is still fixed";
    EXPECT_EQ(table.GetCellState(2, 0) & 16, 16);
}

// Setting column 3 on twice counts it once. AlwaysOnCellsWidth sums the widths of the always-on
// columns, here one column of 100.
TEST(TableModel, AlwaysOnCountChangesOncePerColumn) {
    VornTable table;
    table.CreateTable(6, 2);
    table.SetAlwaysOnCol(3, true);
    table.SetAlwaysOnCol(3, true);
    EXPECT_EQ(table.GetAlwaysOnColCount(), 1);
    EXPECT_EQ(table.AlwaysOnCellsWidth(), 100);
    table.SetAlwaysOnCol(3, false);
    EXPECT_EQ(table.GetAlwaysOnColCount(), 0);
}

// An explicit color holds only until the cell's state changes. Selection then shows blue, and cell
// state 4 shows green.
TEST(TableModel, SetBackgroundColorHoldsUntilTheCellStateChanges) {
    t_TestTable table;
    table.CreateTable(2, 2);
    table.SetBackgroundColor(1, 1, 0xFF123456u);
    EXPECT_EQ(table.GetBackgroundColor(1, 1), 0xFF123456u);
    table.SetSelectedCell(1, 1, true, false);
    EXPECT_EQ(table.GetBackgroundColor(1, 1), 0xFF0000FFu); // selected: blue
    table.SetCellState(1, 1, 4);
    EXPECT_EQ(table.GetBackgroundColor(1, 1), 0xFF00FF00u); // edited wins: green
}

// The getters return the very addresses passed in, and passing nullptr clears the stored font.
TEST(TableModel, CallerObjectsAreStoredNotOwned) {
    VornTable table;
    table.CreateTable(1, 1);
    QFont font;
    QPixmap pixmap(4, 4);
    table.SetTextFont(0, 0, &font);
    table.SetPixmap(0, 0, &pixmap);
    EXPECT_EQ(table.GetTextFont(0, 0), &font);
    EXPECT_EQ(table.GetPixmap(0, 0), &pixmap);
    table.SetTextFont(0, 0, nullptr);
    EXPECT_EQ(table.GetTextFont(0, 0), nullptr);
}

// Starting from 0, the mask 0x104 sets both bits. With 4 already set, setting 0x104 leaves the
// state at 4, while clearing 0x104 removes bit 4 even though 0x100 was never set.
TEST(TableModel, TableStateBitsChangeAsAWhole) {
    VornTable table;
    table.ChangeState(0x100 | 4, true);
    EXPECT_TRUE(table.IsState(0x104));
    table.SetState(4);
    table.ChangeState(0x104, true); // one of them is set already
    EXPECT_EQ(table.GetState(), 4u);
    table.ChangeState(0x104, false);
    EXPECT_EQ(table.GetState(), 0u);
}

} // namespace
