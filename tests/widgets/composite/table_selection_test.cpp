// Selection counts of cells, columns and rows, and the copy marks.
#include "table_fixture.h"

#include <gtest/gtest.h>

namespace {

class TableSelection : public testing::Test {
protected:
    t_TestTable table;
    // Four columns by five rows, with no fixed ranges unless a test sets them.
    void SetUp() override { table.CreateTable(4, 5); }
};

TEST_F(TableSelection, ACellCountsUpToThreeOnlyByRange) {
    // With the last argument false, a second select leaves the count at 1. With it true, each call
    // adds one, capped at 3 after four calls.
    table.SetSelectedCell(1, 1, true, false);
    EXPECT_EQ(table.GetSelectedCount(1, 1), 1);
    EXPECT_EQ(table.GetCellState(1, 1) & 3, 2);
    EXPECT_EQ(table.GetSelectionSummary() & 2, 2u);
    table.SetSelectedCell(1, 1, true, false);
    EXPECT_EQ(table.GetSelectedCount(1, 1), 1);
    for (int i = 0; i < 4; ++i)
        table.SetSelectedCell(1, 1, true, true);
    EXPECT_EQ(table.GetSelectedCount(1, 1), 3);
    // A deselect with false removes one (3 to 2). With true it drops the count to 0, and the low
    // state bits read 1 instead of 2.
    table.SetSelectedCell(1, 1, false, false);
    EXPECT_EQ(table.GetSelectedCount(1, 1), 2);
    table.SetSelectedCell(1, 1, false, true);
    EXPECT_EQ(table.GetSelectedCount(1, 1), 0);
    EXPECT_EQ(table.GetCellState(1, 1) & 3, 1);
    EXPECT_EQ(table.GetSelectionSummary() & 2, 0u);
}

TEST_F(TableSelection, ACrossingOfRowAndColumnCountsTwice) {
    table.SetSelectedRow(2, true);
    table.SetSelectedCol(1, true);
    // (1,2) is held by row 2 and column 1 at once, so it counts 2. Once the row goes it counts 1
    // and summary bit 8 clears.
    EXPECT_EQ(table.GetSelectedCount(1, 2), 2);
    EXPECT_EQ(table.GetSelectionSummary() & 14, 14u);
    table.SetSelectedRow(2, false);
    EXPECT_EQ(table.GetSelectedCount(1, 2), 1);
    EXPECT_EQ(table.GetSelectedCount(0, 2), 0);
    EXPECT_EQ(table.GetSelectionSummary() & 8, 0u);
}

TEST_F(TableSelection, StoredCellsFollowTheirColumnsHolds) {
    table.SetSelectedCell(1, 3, true, false);
    // A stored selection and its column each add one. The stored cell counts 2, other cells of
    // column 1 count 1, and clearing the column leaves the stored one.
    table.SetSelectedCol(1, true);
    EXPECT_EQ(table.GetSelectedCount(1, 3), 2);
    EXPECT_EQ(table.GetSelectedCount(1, 0), 1);
    table.SetSelectedCol(1, false);
    EXPECT_EQ(table.GetSelectedCount(1, 3), 1);
    EXPECT_EQ(table.GetSelectedCount(1, 0), 0);
}

TEST_F(TableSelection, FixedRangesAreNotSelected) {
    table.SetFixedCol(0, true);
    table.SetFixedRow(0, true);
    // Fixed column 0 and row 0 refuse whole-range selection. The region 0,0–2,2 skips their cells
    // and selects only the free ones.
    table.SetSelectedCol(0, true);
    table.SetSelectedRow(0, true);
    EXPECT_EQ(table.GetColState(0) & 2, 0);
    EXPECT_EQ(table.GetRowState(0) & 2, 0);
    table.SetSelectedRegion(0, 0, 2, 2, true);
    EXPECT_EQ(table.GetSelectedCount(0, 1), 0);
    EXPECT_EQ(table.GetSelectedCount(1, 0), 0);
    EXPECT_EQ(table.GetSelectedCount(2, 2), 1);
}

TEST_F(TableSelection, SelectionModeLimitsWhatMaySelected) {
    // Under mode 4, cell and row selections are ignored while the column selection sticks, and the
    // column's cells still count 0.
    table.SetSelectionMode(4);
    table.SetSelectedCell(1, 1, true, false);
    table.SetSelectedRow(1, true);
    table.SetSelectedCol(2, true);
    EXPECT_EQ(table.GetSelectedCount(1, 1), 0);
    EXPECT_EQ(table.GetRowState(1) & 2, 0);
    EXPECT_EQ(table.GetColState(2) & 2, 2);
    EXPECT_EQ(table.GetSelectedCount(2, 1), 0) << "cells could not be selected when the column was";
}

TEST_F(TableSelection, ClearSelectedRowDeselectsEveryListedRow) {
    // Rows 1 to 4 are selected as a range. Clearing them leaves no row flag and no cell count.
    table.SetSelectedRowFromTo(1, 4, true);
    table.ClearSelectedRow();
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(table.GetRowState(r) & 2, 0);
    EXPECT_EQ(table.GetSelectedCount(2, 3), 0);
}

TEST_F(TableSelection, SelectAllAndClearAll) {
    table.SetFixedCol(0, true);
    // Select all marks rows and columns, so an ordinary cell counts 2, while a fixed-column cell
    // is held only by its row.
    table.SetSelectedAll(true);
    EXPECT_EQ(table.GetSelectedCount(1, 1), 2);
    EXPECT_EQ(table.GetSelectedCount(0, 1), 1) << "held by its row";
    table.ClearSelectedAll();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 5; ++r)
            ASSERT_EQ(table.GetSelectedCount(c, r), 0) << c << "," << r;
    EXPECT_EQ(table.GetSelectionSummary() & 14, 0u);
}

TEST_F(TableSelection, ClearSelectedCellKeepsCellsHeldByTheirColumn) {
    table.SetSelectedCell(3, 3, true, false);
    table.SetSelectedCol(1, true);
    // Only stored cell selections go; cells held by a selected column keep their count.
    table.ClearSelectedCell();
    EXPECT_EQ(table.GetSelectedCount(3, 3), 0);
    EXPECT_EQ(table.GetSelectedCount(1, 3), 1);
}

TEST_F(TableSelection, RowsOfAOneDimensionTableAreNeverSelected) {
    t_TestTable ragged;
    const int counts[] = {2, 3};
    // Column 0 has two rows and column 1 has three. Rows cannot be selected here, and selecting
    // column 0 holds only its existing cells.
    ragged.CreateOneDimentionTable(2, counts);
    ragged.SetSelectedRow(0, true);
    EXPECT_EQ(ragged.GetRowState(0) & 2, 0);
    ragged.SetSelectedCol(0, true);
    EXPECT_EQ(ragged.GetSelectedCount(0, 1), 1);
    EXPECT_EQ(ragged.GetSelectedCount(0, 2), 0) << "no such cell";
}

TEST_F(TableSelection, CopyMarksDoNotChangeTheLook) {
    // Copy marks are bit 32 on a cell and bit 64 on a column, and a column mark also shows on its
    // cells. The background stays 0xFFFFFFFF.
    table.SetCopedCell(2, 2, true);
    EXPECT_EQ(table.GetCellState(2, 2) & 32, 32);
    EXPECT_EQ(table.GetBackgroundColor(2, 2), 0xFFFFFFFFu);
    table.SetCopedCol(1, true);
    EXPECT_EQ(table.GetCellState(1, 4) & 32, 32);
    EXPECT_EQ(table.GetColState(1) & 64, 64);
    table.SetCopedCell(2, 2, false);
    EXPECT_EQ(table.GetCellState(2, 2) & 32, 0);
}

TEST_F(TableSelection, SelectedTextIsTheSelectionsRectangleAsTabbedLines) {
    table.SetText(1, 1, "a");
    table.SetText(2, 1, "b");
    table.SetText(2, 2, "c");
    table.SetText(1, 2, "not selected");
    // The text spans the bounding rect of columns 1–2 and rows 1–2. The unselected (1,2) gives an
    // empty field, so the second line starts with a tab.
    table.SetSelectedRegion(1, 1, 2, 1, true);
    table.SetSelectedCell(2, 2, true, false);
    EXPECT_EQ(table.SelectedText(), "a\tb\n\tc\n");
    table.ClearSelectedAll();
    EXPECT_EQ(table.SelectedText(), "");
}

// A column of a million rows is held by the column alone: nothing is stored per row.
TEST(TableSelectionLarge, SelectingAMillionRowColumnStaysCheap) {
    t_TestTable table;
    table.CreateTable(50, 1000000);
    // Column 7 plus rows 10–999990 are selected. Row 999999 is outside the row range, so
    // (7,999999) counts 1, (7,500000) counts 2 and (8,500000) counts 1.
    table.SetSelectedCol(7, true);
    table.SetSelectedRowFromTo(10, 999990, true);
    EXPECT_EQ(table.GetSelectedCount(7, 999999), 1);
    EXPECT_EQ(table.GetSelectedCount(7, 500000), 2);
    EXPECT_EQ(table.GetSelectedCount(8, 500000), 1);
    // Selecting and then clearing everything must leave no count and no summary bit.
    table.SetSelectedAll(true);
    table.ClearSelectedAll();
    EXPECT_EQ(table.GetSelectedCount(7, 500000), 0);
    EXPECT_EQ(table.GetSelectionSummary() & 14, 0u);
}

TEST_F(TableSelection, ABlockCountsOnceAndItsCellsLeaveItOneByOne) {
    table.SetSelectedCol(1, true);
    // The block counts 1 on its cells even in selected column 1, so (1,2) stays at 1 rather than
    // 2. Column 3 is outside the block.
    table.SetSelectedRegion(0, 0, 2, 3, true);
    EXPECT_EQ(table.GetSelectedCount(0, 0), 1);
    EXPECT_EQ(table.GetSelectedCount(1, 2), 1) << "a selected cell keeps its count";
    EXPECT_EQ(table.GetSelectedCount(3, 0), 0);
    // Deselecting one cell of the block takes it out, and a new one-cell region brings it back.
    table.SetSelectedCell(2, 2, false, false);
    EXPECT_EQ(table.GetSelectedCount(2, 2), 0);
    table.SetSelectedRegion(2, 2, 2, 2, true);
    EXPECT_EQ(table.GetSelectedCount(2, 2), 1) << "a new block takes it in again";
    // Removing rows 0–1 of column 0 leaves row 2 selected. ClearSelectedCell then drops every
    // block selection but not column 1's hold.
    table.SetSelectedRegion(0, 0, 0, 1, false);
    EXPECT_EQ(table.GetSelectedCount(0, 1), 0);
    EXPECT_EQ(table.GetSelectedCount(0, 2), 1);
    table.ClearSelectedCell();
    EXPECT_EQ(table.GetSelectedCount(0, 2), 0);
    EXPECT_EQ(table.GetSelectedCount(1, 4), 1) << "held by its column";
}

// A block from the first to the last row of a million-row table is one rectangle; a Ctrl-click inside a
// selected column of it re-selects the rest of the column as two blocks.
TEST(TableSelectionLarge, AMillionRowBlockIsOneRecord) {
    t_TestTable table;
    table.CreateTable(50, 1000000);
    table.SetFixedRow(0, true);
    // The region starts at header row 0, which is fixed, so (20,0) stays out while rows 1–999999
    // of columns 1–40 count 1.
    table.SetSelectedRegion(1, 0, 40, 999999, true);
    EXPECT_EQ(table.GetSelectedCount(20, 500000), 1);
    EXPECT_EQ(table.GetSelectedCount(20, 0), 0) << "a header cell";
    EXPECT_EQ(table.GetSelectedCount(45, 500000), 0);
    table.SetSelectedCol(45, true);
    // Deselecting one cell of selected column 45 leaves the rest of the column selected as cells,
    // so summary bit 2 stays set.
    table.SetSelectedCell(45, 700000, false, false);
    EXPECT_EQ(table.GetSelectedCount(45, 700000), 0);
    EXPECT_EQ(table.GetSelectionSummary() & 2, 2u);
    table.ClearSelectedAll();
    EXPECT_EQ(table.GetSelectedCount(20, 500000), 0);
    EXPECT_EQ(table.GetSelectionSummary() & 14, 0u);
}

} // namespace
