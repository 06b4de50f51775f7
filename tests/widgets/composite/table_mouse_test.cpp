// Real mouse and key input on the table's viewport: hover, resizing by borders, click and drag selection,
// the context menu; and a picture of a table with header ranges and a selection.
#include "table_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class TableMouse : public testing::Test {
protected:
    // Six columns by ten rows. The pixel numbers below rest on the widths of 100 and heights of 50
    // that the tests read back, so column c starts at x = 100c and row r starts at y = 50r until
    // something is resized.
    std::unique_ptr<t_TestTable> table = ShownTable(6, 10);
    // Press and release where a cell's centre is.
    void ClickCell(int column, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Click(*table, CentreOf(*table, column, row), modifiers);
    }
    // This checks the count rather than a flag, because a cell held by both its row and its column
    // counts 2.
    bool Selected(int column, int row) const { return table->GetSelectedCount(column, row) > 0; }
};

TEST_F(TableMouse, AClickSelectsOneCellCtrlAddsShiftSpans) {
    ClickCell(1, 1);
    ClickCell(2, 2);
    EXPECT_FALSE(Selected(1, 1));
    EXPECT_TRUE(Selected(2, 2));
    ClickCell(3, 1, Qt::ControlModifier);
    EXPECT_TRUE(Selected(2, 2));
    EXPECT_TRUE(Selected(3, 1));
    // Shift spans from the last clicked cell (3,1) to (1,3), giving columns 1–3 by rows 1–3. (2,2)
    // was already inside that block and (0,0) stays out.
    ClickCell(1, 3, Qt::ShiftModifier);
    EXPECT_FALSE(Selected(0, 0));
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r)
            EXPECT_TRUE(Selected(c, r)) << c << "," << r;
    // (3,2) lies in the block, so this plain click clears the whole selection instead of picking
    // the cell.
    ClickCell(3, 2);
    EXPECT_EQ(table->GetSelectionSummary() & 14, 0u) << "a plain click on a selected cell clears";
    // The anchor is still (3,2) even though its click selected nothing. The span is therefore row
    // 2 from column 1 to 3, and row 3 is dropped.
    ClickCell(1, 2, Qt::ShiftModifier);
    EXPECT_FALSE(Selected(1, 3));
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(Selected(c, 2)) << "from the last click's cell, " << c;
}

TEST_F(TableMouse, HeaderClicksSelectRowsAndColumns) {
    // With column 0 and row 0 fixed, clicks there act on whole rows or columns. Bit 2 of a row or
    // column state marks it selected.
    table->SetFixedCol(0, true);
    table->SetFixedRow(0, true);
    ClickCell(0, 3); // row header
    EXPECT_EQ(table->GetRowState(3) & 2, 2);
    ClickCell(0, 5, Qt::ShiftModifier);
    for (int r = 3; r <= 5; ++r)
        EXPECT_EQ(table->GetRowState(r) & 2, 2) << r;
    ClickCell(2, 0, Qt::ShiftModifier); // a column header with an anchor in a fixed column
    EXPECT_EQ(table->GetRowState(3) & 2, 0) << "the previous selection is cleared first";
    EXPECT_EQ(table->GetColState(2) & 2, 2);
    ClickCell(0, 0); // the corner selects everything but the header cells
    EXPECT_TRUE(Selected(3, 5));
    EXPECT_FALSE(Selected(0, 0));
    ClickCell(2, 2);
    EXPECT_FALSE(Selected(3, 5)) << "a click on a selected cell clears";
}

TEST_F(TableMouse, CtrlClickInASelectedColumnLeavesItsOtherCellsSelected) {
    table->SetFixedRow(0, true);
    ClickCell(2, 0);
    ASSERT_EQ(table->GetColState(2) & 2, 2);
    // Ctrl on a cell of the selected column clears the column's own flag and deselects only that
    // cell; the other cells of the column stay selected one by one.
    ClickCell(2, 4, Qt::ControlModifier);
    EXPECT_EQ(table->GetColState(2) & 2, 0);
    EXPECT_FALSE(Selected(2, 4));
    EXPECT_FALSE(Selected(2, 0)) << "header cells are not selected again";
    for (int r : {1, 2, 3, 5, 9})
        EXPECT_TRUE(Selected(2, r)) << r;
}

TEST_F(TableMouse, APlainDragSelectsFromTheDragStartCell) {
    const QPoint start = CentreOf(*table, 1, 1);
    // The press is at the centre of (1,1), then a move of 3 pixels right. A squared distance of 9
    // starts the drag there, so the block runs from (1,1) to the release cell (3,2).
    SendMouse(*table, QEvent::MouseButtonPress, start);
    SendMouse(*table, QEvent::MouseMove, start + QPoint(3, 0));
    SendMouse(*table, QEvent::MouseMove, CentreOf(*table, 3, 2));
    SendMouse(*table, QEvent::MouseButtonRelease, CentreOf(*table, 3, 2));
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r)
            EXPECT_TRUE(Selected(c, r)) << c << "," << r;
}

// A squared distance of 8 does not start a drag: the drag starts only at the far cell, so the cells
// between are not selected.
TEST_F(TableMouse, AMoveOfLessThanThreePixelsIsNoDrag) {
    const QPoint start = CentreOf(*table, 1, 1);
    SendMouse(*table, QEvent::MouseButtonPress, start);
    SendMouse(*table, QEvent::MouseMove, start + QPoint(2, 2));
    SendMouse(*table, QEvent::MouseMove, CentreOf(*table, 3, 2));
    SendMouse(*table, QEvent::MouseButtonRelease, CentreOf(*table, 3, 2));
    // (2,2) lies in the rectangle from (1,1) to (3,2), so its absence shows the span did not begin
    // at the press cell.
    EXPECT_FALSE(Selected(2, 2));
    EXPECT_TRUE(Selected(3, 2));
}

TEST_F(TableMouse, DraggingABorderResizesTheColumnOnItsLeft) {
    // A press just right of a border resizes the column to its left. Releasing 30 pixels further
    // makes column 0 100 + 30 = 130 wide.
    const QPoint press(100 + 2, 30); // 2 pixels into the second column
    SendMouse(*table, QEvent::MouseButtonPress, press);
    SendMouse(*table, QEvent::MouseButtonRelease, press + QPoint(30, 0));
    EXPECT_EQ(table->GetColWidth(0), 130);
    // The content is now 5 × 100 + 130 = 630 wide against a 400-pixel viewport, so the scroll
    // range grows to 230.
    EXPECT_EQ(table->HorizontalScrollBar()->maximum(), 630 - 400);
    // The border now sits at 130. Dragging 125 pixels left would leave 5, so the width stays 130.
    const QPoint again(130 + 2, 30);
    SendMouse(*table, QEvent::MouseButtonPress, again);
    SendMouse(*table, QEvent::MouseButtonRelease, again - QPoint(125, 0));
    EXPECT_EQ(table->GetColWidth(0), 130) << "5 pixels would be below the smallest size";
    // Row 1 spans y 50 to 100, so y 98 is 2 pixels above its bottom border. Moving 20 pixels down
    // makes the row 70 high.
    SendMouse(*table, QEvent::MouseButtonPress, QPoint(150, 50 + 48)); // bottom border of row 1
    SendMouse(*table, QEvent::MouseButtonRelease, QPoint(150, 50 + 48 + 20));
    EXPECT_EQ(table->GetRowHeight(1), 70);
    EXPECT_EQ(table->GetSelectionSummary() & 14, 0u) << "a resize selects nothing";
}

TEST_F(TableMouse, AReleaseOutsideTheViewportStillEndsTheResize) {
    // Pressing 1 pixel past x 300 grabs column 2's right border. The release at x 450 lies beyond
    // the 400-pixel viewport, yet it still sets the width to 100 + 149 = 249.
    SendMouse(*table, QEvent::MouseButtonPress, QPoint(300 + 1, 30));
    SendMouse(*table, QEvent::MouseButtonRelease, QPoint(450, 30));
    EXPECT_EQ(table->GetColWidth(2), 249);
    ClickCell(1, 1);
    EXPECT_TRUE(Selected(1, 1)) << "the next press selects again";
}

// Transposed, model columns run down the screen: the border below a screen row resizes a model column.
TEST_F(TableMouse, TransposedBordersResizeColumnsDownwards) {
    // grab() paints the table, so the transposed layout is in place before the press.
    table->SetState(VornTable::Transposed);
    table->grab();
    // Screen row 0 is model column 0, which is 100 high, and y 98 is just above its lower border.
    // Moving 20 pixels down makes the column 120 wide, while row 0 keeps its height of 50.
    SendMouse(*table, QEvent::MouseButtonPress, QPoint(25, 100 - 2));
    SendMouse(*table, QEvent::MouseButtonRelease, QPoint(25, 100 - 2 + 20));
    EXPECT_EQ(table->GetColWidth(0), 120);
    EXPECT_EQ(table->GetRowHeight(0), 50);
    table->grab();
    // Model column 1 now starts 120 pixels down. Its rect is row 0's height (50) wide and its own
    // width (100) high.
    EXPECT_EQ(table->GetCellRect(1, 0), QRect(0, 120, 50, 100));
}

TEST_F(TableMouse, GridTypeChoosesTheLines) {
    // The cases show that type bit 2 draws vertical lines and bit 4 draws horizontal ones, with 6
    // drawing both.
    struct t_Case {
        const char* name;
        int type;
        bool vertical, horizontal;
    } const cases[] = {{"both", 6, true, true},
                       {"horizontal only", 4, false, true},
                       {"vertical only", 2, true, false},
                       {"none", 0, false, false}};
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        table->SetGridType(c.type);
        const QImage picture = table->grab().toImage();
        // (100, 25) lies on the border between columns 0 and 1 inside row 0. (50, 50) lies on the
        // border between rows 0 and 1 inside column 0.
        EXPECT_EQ(picture.pixelColor(100, 25) == QColor(Qt::black), c.vertical);
        EXPECT_EQ(picture.pixelColor(50, 50) == QColor(Qt::black), c.horizontal);
    }
}

TEST_F(TableMouse, AHoveredCellShowsItsWholeText) {
    // Sixty characters do not fit in 100 pixels, so hovering has to widen the cell.
    table->SetText(1, 1, std::string(60, 'W'));
    SendMouse(*table, QEvent::MouseMove, CentreOf(*table, 1, 1), Qt::NoButton);
    table->grab();
    // Bit 8 of the cell state marks the hovered cell. While it is set, the rect is wider than the
    // 100-pixel column and the background reads 0xFFFF0000.
    EXPECT_EQ(table->GetCellState(1, 1) & 8, 8);
    EXPECT_GT(table->GetCellRect(1, 1).width(), 100);
    EXPECT_EQ(table->GetBackgroundColor(1, 1), 0xFFFF0000u);
    // Moving to another cell clears the mark and returns the rect to the column width.
    SendMouse(*table, QEvent::MouseMove, CentreOf(*table, 3, 4), Qt::NoButton);
    table->grab();
    EXPECT_EQ(table->GetCellState(1, 1) & 8, 0);
    EXPECT_EQ(table->GetCellRect(1, 1).width(), 100);
}

TEST_F(TableMouse, ResizeCursorShowsOnHeaderBorders) {
    table->SetFixedRow(0, true);
    // x 198 is 2 pixels left of the border at 200 between columns 1 and 2. At y 25 it is in the
    // fixed header row; at y 75 it is in row 1.
    SendMouse(*table, QEvent::MouseMove, QPoint(198, 25), Qt::NoButton);
    EXPECT_EQ(table->Viewport()->cursor().shape(), Qt::SizeHorCursor);
    SendMouse(*table, QEvent::MouseMove, QPoint(198, 75), Qt::NoButton);
    EXPECT_EQ(table->Viewport()->cursor().shape(), Qt::ArrowCursor) << "not a header cell";
}

TEST_F(TableMouse, ADoubleClickLetsEditedCellsReachTheirHook) {
    // State 4 is set on cell (2,2). The fixture's editedPaints counter stays 0 through a paint
    // until that cell is double-clicked.
    table->SetCellState(2, 2, 4);
    table->grab();
    EXPECT_EQ(table->editedPaints, 0);
    SendMouse(*table, QEvent::MouseButtonDblClick, CentreOf(*table, 2, 2));
    table->grab();
    EXPECT_GT(table->editedPaints, 0);
}

TEST_F(TableMouse, KeysSelectAllClearAndCopy) {
    table->SetText(0, 0, "first");
    // Ctrl+A selects every cell up to (5,9) and Escape clears them. Ctrl+C after clicking (0,0)
    // copies its text as one line ending in a newline and sets copy mark bit 32 on the cell.
    QTest::keyClick(table.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(Selected(5, 9));
    QTest::keyClick(table.get(), Qt::Key_Escape);
    EXPECT_FALSE(Selected(5, 9));
    ClickCell(0, 0);
    QTest::keyClick(table.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("first\n"));
    EXPECT_EQ(table->GetCellState(0, 0) & 32, 32);
}

// Shift-click from the top to the bottom of a million rows selects the block at once; a Ctrl-click in a
// selected column of it leaves the others.
TEST(TableMouseLarge, ShiftClickAcrossAMillionRows) {
    // Fifty columns and a million rows. The anchor click at (1,1) is made while the top is
    // visible.
    auto table = ShownTable(50, 1000000);
    Click(*table, CentreOf(*table, 1, 1));
    // Scrolling to the end and grabbing lays out the last rows, so CentreOf can find row 999999 on
    // screen.
    table->SetScrollPosition(0, table->VerticalScrollBar()->maximum());
    table->grab();
    // The span runs over columns 1–2 from row 1 to 999999; column 3 stays out.
    Click(*table, CentreOf(*table, 2, 999999), Qt::ShiftModifier);
    EXPECT_GT(table->GetSelectedCount(2, 999999), 0);
    EXPECT_GT(table->GetSelectedCount(1, 999999), 0);
    EXPECT_GT(table->GetSelectedCount(2, 500000), 0);
    EXPECT_GT(table->GetSelectedCount(1, 1), 0);
    EXPECT_EQ(table->GetSelectedCount(3, 500000), 0);
    // Ctrl on (1,999998) deselects only that cell, while its neighbour above stays selected.
    Click(*table, CentreOf(*table, 1, 999998), Qt::ControlModifier);
    EXPECT_EQ(table->GetSelectedCount(1, 999998), 0);
    EXPECT_GT(table->GetSelectedCount(1, 999997), 0);
}

// Runs the context menu at a cell and picks one of its items once it is open.
void PickFromContextMenu(VornTable& table, QPoint at, const QString& item) {
    bool picked = false;
    // The zero-delay timer runs at the next pass of the event loop. The check after the press
    // relies on that pass coming while the menu is open.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // ASSERT inside the lambda returns only from the lambda, so a missing menu also leaves
        // picked false.
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == item) {
                // Every action with matching text is triggered. The menu is then closed so the
                // press that opened it can finish.
                action->trigger();
                picked = true;
            }
        menu->close();
    });
    SendMouse(table, QEvent::MouseButtonPress, at, Qt::RightButton);
    EXPECT_TRUE(picked);
}

TEST_F(TableMouse, SetGeometryCellsGivesSelectedColumnsTheClickedColumnsWidth) {
    // Column 0 is made 40 wide, cells in columns 1 and 3 are selected, and the menu is opened over
    // column 0.
    table->SetColWidth(0, 40);
    table->grab();
    ClickCell(1, 1);
    ClickCell(3, 2, Qt::ControlModifier);
    PickFromContextMenu(*table, CentreOf(*table, 0, 4), QStringLiteral("Set Geometry Cells"));
    // Only the selected columns take the clicked column's 40 pixels. Column 2 keeps its 100 and
    // the row heights keep their 50.
    EXPECT_EQ(table->GetColWidth(1), 40);
    EXPECT_EQ(table->GetColWidth(3), 40);
    EXPECT_EQ(table->GetColWidth(2), 100);
    EXPECT_EQ(table->GetRowHeight(1), 50);
}

TEST_F(TableMouse, SetGeometryCellsWithNothingSelectedChangesNothing) {
    table->SetColWidth(0, 40);
    table->grab();
    // With no selection, the picked item leaves every column at 100.
    PickFromContextMenu(*table, CentreOf(*table, 0, 4), QStringLiteral("Set Geometry Cells"));
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(table->GetColWidth(c), 100);
}

TEST_F(TableMouse, CopyFromTheMenuPutsTheSelectedTextsOnTheClipboard) {
    table->SetText(1, 1, "one");
    table->SetText(2, 1, "two");
    ClickCell(1, 1);
    // Shift from (1,1) to (2,1) selects both cells of row 1. Their texts are joined with a tab and
    // end with a newline.
    ClickCell(2, 1, Qt::ShiftModifier);
    PickFromContextMenu(*table, CentreOf(*table, 2, 1), QStringLiteral("Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("one\ttwo\n"));
}

// A table with a fixed row and column, a selected block, a selected column and a hovered cell (widened
// to show its whole text), rendered to a picture in the build folder.
TEST_F(TableMouse, PictureOfHeadersAndASelection) {
    table->SetFixedCol(0, true);
    table->SetFixedRow(0, true);
    for (int c = 1; c < 6; ++c)
        table->SetText(c, 0, "Col " + std::to_string(c));
    for (int r = 1; r < 10; ++r)
        table->SetText(0, r, "Row " + std::to_string(r));
    table->SetText(1, 1, "a long text in one cell");
    // Shift-click makes the block (2,2)–(3,4). Ctrl on the column 1 header then adds that column
    // without dropping the block.
    ClickCell(2, 2);
    ClickCell(3, 4, Qt::ShiftModifier);
    ClickCell(1, 0, Qt::ControlModifier);
    SendMouse(*table, QEvent::MouseMove, CentreOf(*table, 1, 1), Qt::NoButton);
    const QImage picture = table->grab().toImage();
    EXPECT_TRUE(picture.save(QStringLiteral(TABLE_PICTURE_DIR "/table_selection.png")));
    // The sample points are cell centres at x 50 + 100c, y 25 + 50r. (205, 60) is in column 2, row
    // 1, which the widened hovered cell (1,1) covers.
    EXPECT_EQ(picture.pixelColor(50, 25), QColor(Qt::gray)) << "corner";
    EXPECT_EQ(picture.pixelColor(250, 125), QColor(Qt::blue)) << "selected block";
    EXPECT_EQ(picture.pixelColor(350, 225), QColor(Qt::blue)) << "selected block's last row";
    EXPECT_EQ(picture.pixelColor(150, 175), QColor(Qt::blue)) << "selected column";
    EXPECT_EQ(picture.pixelColor(350, 275), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(150, 25), QColor(Qt::darkGray)) << "selected header of the column";
    EXPECT_EQ(picture.pixelColor(205, 60), QColor(Qt::red)) << "the hovered cell, widened over its neighbour";
}

} // namespace
