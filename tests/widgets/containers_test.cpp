// The widget stand-ins that hold other widgets, items or cells.
#include <VornType/sq_button.h>
#include <VornType/sq_buttongroup.h>
#include <VornType/sq_groupbox.h>
#include <VornType/sq_hbox.h>
#include <VornType/sq_listbox.h>
#include <VornType/sq_listview.h>
#include <VornType/sq_multilineedit.h>
#include <VornType/sq_scrollview.h>
#include <VornType/sq_tabdialog.h>
#include <VornType/sq_tableview.h>

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// ---- button groups ----

TEST(ButtonGroup, TakesInChildButtonsInOrder) {
    SQ_ButtonGroup group;
    auto* a = new QPushButton(QStringLiteral("a"), &group);
    // The label is a child, but since it is not a button the group ignores it. The buttons get ids
    // 0 and 1 in creation order.
    new QLabel(&group);
    auto* b = new QCheckBox(&group);
    EXPECT_EQ(group.count(), 2) << "the label is not a button";
    EXPECT_EQ(group.find(0), a);
    EXPECT_EQ(group.find(1), b);
    EXPECT_EQ(group.id(b), 1);
    auto* c = new QPushButton;
    // insert returns the id the button ends up with: 9 the first time, and still 9 when asked for
    // 4, because the button is already in.
    EXPECT_EQ(group.insert(c, 9), 9);
    EXPECT_EQ(group.insert(c, 4), 9) << "a button already in keeps its identifier";
    delete b;
    // Deleting b frees id 1 without renumbering, leaving a and c (count 2), and find(1) then gives
    // null.
    EXPECT_EQ(group.count(), 2);
    EXPECT_EQ(group.find(1), nullptr);
    group.remove(c);
    EXPECT_EQ(group.find(9), nullptr);
    delete c;
    QWidget elsewhere;
    QSignalSpy clicked(&group, &SQ_ButtonGroup::clicked);
    // Reparenting a out of the group makes the group forget it, so its id becomes -1 and its click
    // no longer emits clicked.
    a->setParent(&elsewhere);
    EXPECT_EQ(group.id(a), -1) << "a button that leaves the group is forgotten";
    a->click();
    EXPECT_EQ(clicked.size(), 0);
}

TEST(ButtonGroup, ChildrenAreTakenInWhenTheyArePolished) {
    SQ_ButtonGroup group;
    auto* a = new QPushButton(&group);
    QSignalSpy clicked(&group, &SQ_ButtonGroup::clicked);
    // Delivering only the posted polish request is enough for the group to register a, so the
    // click emits clicked(0) without any earlier call to count or find.
    QCoreApplication::sendPostedEvents(a, QEvent::PolishRequest);
    a->click();
    ASSERT_EQ(clicked.size(), 1) << "taken in before anyone asked the group";
    EXPECT_EQ(clicked[0][0].toInt(), 0);
}

TEST(ButtonGroup, RadioButtonsAreExclusiveUnlessTurnedOff) {
    SQ_ButtonGroup group;
    auto* first = new QRadioButton(&group);
    auto* second = new QRadioButton(&group);
    auto* check = new QCheckBox(&group);
    // Turning off Qt's own auto-exclusivity means any unchecking seen next comes from the group
    // itself.
    first->setAutoExclusive(false);
    second->setAutoExclusive(false);
    EXPECT_EQ(group.count(), 3);
    first->setChecked(true);
    check->setChecked(true);
    second->setChecked(true);
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(check->isChecked()) << "radio-exclusive touches radio buttons only";
    // Checking second unchecks first but leaves the check box alone, and the selected id is 1.
    EXPECT_EQ(group.selectedId(), 1);
    group.setRadioButtonExclusive(false);
    first->setChecked(true);
    EXPECT_TRUE(second->isChecked());
    group.setExclusive(true);
    // Once fully exclusive, setButton(2) checks the check box and unchecks both radio buttons.
    group.setButton(2);
    EXPECT_FALSE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
    EXPECT_TRUE(check->isChecked());
}

// ---- boxes ----

TEST(Boxes, LineUpChildrenAsTheyAreAdded) {
    SQ_HBox row;
    auto* left = new QLabel(QStringLiteral("left"), &row);
    auto* right = new QLabel(QStringLiteral("right"), &row);
    row.resize(200, 40);
    row.show();
    // processEvents lets the layout place the labels after show, before their geometries are
    // compared.
    QCoreApplication::processEvents();
    EXPECT_LT(left->geometry().right(), right->geometry().left());
    SQ_VBox column;
    auto* top = new QLabel(QStringLiteral("top"), &column);
    auto* bottom = new QLabel(QStringLiteral("bottom"), &column);
    column.resize(80, 200);
    column.show();
    QCoreApplication::processEvents();
    EXPECT_LT(top->geometry().bottom(), bottom->geometry().top());
    // The box's own layout carries the sq_internal property set to true.
    EXPECT_TRUE(column.layout()->property("sq_internal").toBool());
}

TEST(Boxes, GroupBoxesAndButtonGroupsOfBothDirections) {
    SQ_VGroupBox box;
    // The vertical group box lays out top to bottom, and a label made as its child goes straight
    // into the layout.
    EXPECT_EQ(static_cast<QBoxLayout*>(box.layout())->direction(), QBoxLayout::TopToBottom);
    new QLabel(&box);
    EXPECT_EQ(box.layout()->count(), 1);
    SQ_HButtonGroup buttons;
    new QPushButton(&buttons);
    new QPushButton(&buttons);
    EXPECT_EQ(static_cast<QBoxLayout*>(buttons.layout())->direction(), QBoxLayout::LeftToRight);
    EXPECT_EQ(buttons.layout()->count(), 2);
    EXPECT_EQ(buttons.count(), 2);
    SQ_ButtonGroup plain;
    // A plain SQ_ButtonGroup is expected to have no layout at all.
    EXPECT_EQ(plain.layout(), nullptr) << "only the H and V forms lay out";
}

// ---- list box ----

class t_CountingListBox : public SQ_ListBox {
public:
    // Records every setSelected call in order as (index, on).
    std::vector<std::pair<int, bool>> calls;
    void setSelected(int index, bool on) override {
        calls.emplace_back(index, on);
        SQ_ListBox::setSelected(index, on);
    }
};

TEST(ListBox, EveryUserSelectionRunsThroughSetSelected) {
    t_CountingListBox list;
    for (const char* text : {"one", "two", "three"})
        list.insertItem(QString::fromLatin1(text));
    list.resize(200, 200);
    list.show();
    const QRect second = list.visualItemRect(list.item(1));
    // The click on row 1's centre must reach setSelected, with (1, true) as the last call.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(list.isSelected(1));
    ASSERT_FALSE(list.calls.empty());
    EXPECT_EQ(list.calls.back(), (std::pair<int, bool>(1, true)));
    const QRect third = list.visualItemRect(list.item(2));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_TRUE(list.isSelected(2));
    EXPECT_FALSE(list.isSelected(1)) << "single selection, through setSelected(1, false)";
    // Under single selection, clicking row 2 must deselect row 1 through setSelected(1, false) as
    // well.
    EXPECT_NE(std::find(list.calls.begin(), list.calls.end(), std::pair<int, bool>(1, false)),
              list.calls.end());
}

TEST(ListBox, ShiftClickSelectsARangeThroughSetSelected) {
    t_CountingListBox list;
    for (const char* text : {"a", "b", "c", "d", "e"})
        list.insertItem(QString::fromLatin1(text));
    // Extended mode lets the shift click select the range 1 to 3 and must call setSelected for the
    // middle row 2.
    list.setSelectionMode(SQ_ListBox::Extended);
    list.resize(200, 200);
    list.show();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      list.visualItemRect(list.item(3)).center());
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(list.isSelected(row), row >= 1 && row <= 3) << "row " << row;
    EXPECT_NE(std::find(list.calls.begin(), list.calls.end(), std::pair<int, bool>(2, true)),
              list.calls.end());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualItemRect(list.item(2)).center());
    // A control click on row 2 deselects only that row; rows 1 and 3 stay selected.
    EXPECT_FALSE(list.isSelected(2)) << "control toggles one row";
    EXPECT_TRUE(list.isSelected(3));
}

TEST(ListBox, ItemsAndModes) {
    SQ_ListBox list;
    list.insertItem(QStringLiteral("b"));
    list.insertItem(QStringLiteral("a"), 0);
    // Inserting at 0 prepends, and inserting at 99, past the end, appends. text(3) is then beyond
    // the three items and gives an empty string.
    list.insertItem(QStringLiteral("z"), 99);
    EXPECT_EQ(list.text(0), QStringLiteral("a"));
    EXPECT_EQ(list.text(2), QStringLiteral("z"));
    EXPECT_EQ(list.text(3), QString());
    list.setSelectionMode(SQ_ListBox::Multi);
    EXPECT_EQ(list.selectionMode(), SQ_ListBox::Multi);
    list.setSelected(0, true);
    list.setSelected(2, true);
    EXPECT_EQ(list.selectedItems().size(), 2);
    list.setSelectionMode(SQ_ListBox::NoSelection);
    // Under NoSelection, setSelected(1, true) must leave row 1 unselected.
    list.setSelected(1, true);
    EXPECT_FALSE(list.isSelected(1));
    list.setVariableHeight(true);
    EXPECT_FALSE(list.uniformItemSizes());
    list.setColumnMode(3);
    // Variable height turns off uniform item sizes, and a column mode of 3 turns on wrapping.
    EXPECT_TRUE(list.isWrapping());
    list.removeItem(0);
    EXPECT_EQ(list.count(), 2);
}

// ---- list view ----

TEST(ListView, ColumnsByLabel) {
    SQ_ListView view;
    EXPECT_EQ(view.columns(), 0);
    // addColumn returns the new column's index. A given width makes the column Manual; without one
    // it is Maximum.
    EXPECT_EQ(view.addColumn(QStringLiteral("Name"), 120), 0);
    EXPECT_EQ(view.addColumn(QStringLiteral("Size")), 1);
    EXPECT_EQ(view.columnText(1), QStringLiteral("Size"));
    EXPECT_EQ(view.columnWidthMode(0), SQ_ListView::Manual);
    EXPECT_EQ(view.columnWidthMode(1), SQ_ListView::Maximum);
    view.setTreeStepSize(11);
    // The tree step size is reported back as the indentation.
    EXPECT_EQ(view.indentation(), 11);
    EXPECT_FALSE(view.isSortingEnabled());
}

// ---- scroll view ----

TEST(ScrollView, ChildrenLiveInContentsCoordinates) {
    SQ_ScrollView view;
    view.resize(100, 100);
    view.resizeContents(500, 400);
    view.show();
    auto* child = new QLabel(QStringLiteral("x"));
    // The child is placed at contents point (200, 150) and becomes a child of the viewport.
    view.addChild(child, 200, 150);
    EXPECT_EQ(child->parentWidget(), view.viewport());
    view.setContentsPos(150, 100);
    EXPECT_EQ(view.contentsX(), 150);
    // After scrolling to (150, 100), the child sits at 200 - 150 = 50 and 150 - 100 = 50 in the
    // viewport, while childX and childY still report contents coordinates.
    EXPECT_EQ(child->pos(), QPoint(50, 50));
    EXPECT_EQ(view.childX(child), 200);
    EXPECT_EQ(view.childY(child), 150);
    view.moveChild(child, 160, 110);
    // Moving to (160, 110) puts it at 160 - 150 = 10 and 110 - 100 = 10.
    EXPECT_EQ(child->pos(), QPoint(10, 10));
    view.setVScrollBarMode(Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(view.vScrollBarMode(), 1);
    QLabel stranger;
    // A widget never added reports 0.
    EXPECT_EQ(view.childX(&stranger), 0);
}

// ---- table view ----

class t_Grid : public SQ_TableView {
public:
    std::vector<std::pair<int, int>> painted;

protected:
    // Records each cell asked to paint instead of drawing it.
    void paintCell(QPainter*, int row, int col) override { painted.emplace_back(row, col); }
};

TEST(TableView, ScrollsByPixelsAndPaintsVisibleCells) {
    t_Grid grid;
    grid.SetNumRows(100);
    grid.SetNumCols(3);
    grid.SetCellHeight(10);
    grid.SetCellWidth(50);
    grid.setFrameStyle(QFrame::NoFrame);
    grid.resize(80, 35);
    grid.show();
    EXPECT_EQ(grid.totalHeight(), 1000);
    grid.SetTopLeftCell(20, 1);
    // 100 rows of 10 give a height of 1000, and a top row of 20 gives a vertical offset of 20 * 10
    // = 200.
    EXPECT_EQ(grid.YOffset(), 200);
    EXPECT_EQ(grid.TopCell(), 20);
    EXPECT_EQ(grid.LeftCell(), 1);
    grid.painted.clear();
    grid.grab();
    ASSERT_FALSE(grid.painted.empty());
    EXPECT_EQ(grid.painted.front(), (std::pair<int, int>(20, 1)));
    // The 35-pixel frameless view shows pixels 200 to 234, so at most rows 20 to 23 can be
    // painted, starting at the top-left cell (20, 1).
    for (const auto& [row, col] : grid.painted) {
        EXPECT_GE(row, 20);
        EXPECT_LE(row, 23);
        EXPECT_GE(col, 1);
    }
    EXPECT_EQ(grid.VerticalScrollBar(), grid.verticalScrollBar());
}

// ---- multi-line edit ----

TEST(MultiLineEdit, LinesAsTableRowsAndLimits) {
    SQ_MultiLineEdit edit;
    edit.setPlainText(QStringLiteral("one\ntwo\nthree"));
    // Each text line counts as one row of a single column, and a line past the end gives an empty
    // string.
    EXPECT_EQ(edit.NumRows(), 3);
    EXPECT_EQ(edit.NumCols(), 1);
    EXPECT_EQ(edit.textLine(1), QStringLiteral("two"));
    EXPECT_EQ(edit.textLine(5), QString());
    edit.insertLine(QStringLiteral("zero"), 0);
    EXPECT_EQ(edit.textLine(0), QStringLiteral("zero"));
    edit.removeLine(3);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("zero\none\ntwo"));
    edit.removeLine(0);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("one\ntwo"));
    edit.setMaxLines(1);
    // Lowering the maximum to 1 also trims text already present, and the append that follows is
    // blocked.
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("one"));
    edit.append(QStringLiteral("more"));
    EXPECT_EQ(edit.numLines(), 1) << "enforced on every edit";
    edit.setMaxLines(0);
    edit.setMaxLineLength(2);
    // A maximum of 0 lifts the line limit, and a line length of 2 cuts one down to on.
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("on"));
    // The cell height is expected to equal the font's line spacing. Table flags are stored and
    // returned as given.
    EXPECT_EQ(edit.CellHeight(), edit.fontMetrics().lineSpacing());
    edit.SetTableFlags(0x40);
    EXPECT_EQ(edit.TableFlags(), 0x40);
}

// ---- tab dialog and button ----

TEST(TabDialog, ButtonsAreDirectChildrenPlacedOnResize) {
    SQ_TabDialog dialog;
    dialog.addTab(new QLabel(QStringLiteral("page")), QStringLiteral("First"));
    EXPECT_TRUE(dialog.hasOkButton());
    EXPECT_FALSE(dialog.hasCancelButton());
    // The dialog starts with an OK button and no Cancel button; setCancelButton adds one.
    dialog.setCancelButton(QStringLiteral("Cancel"));
    EXPECT_TRUE(dialog.hasCancelButton());
    EXPECT_EQ(dialog.layout(), nullptr);
    // The dialog has no layout and five push buttons as direct children; showing it places them by
    // hand.
    EXPECT_EQ(dialog.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(), 5);
    dialog.resize(300, 200);
    dialog.show();
    QCoreApplication::processEvents();
    // After a 300 by 200 resize, the tab widget ends more than 20 pixels above the bottom, leaving
    // room for the buttons.
    EXPECT_LT(dialog.tabWidget()->geometry().bottom(), 200 - 20);
    QSignalSpy cancelled(&dialog, &SQ_TabDialog::cancelButtonPressed);
    for (QPushButton* button : dialog.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (button->text() == QStringLiteral("Cancel")) button->click();
    EXPECT_EQ(cancelled.size(), 1);
    // One click on Cancel emits cancelButtonPressed once and leaves the dialog rejected.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(Button, PaintsItsLabel) {
    SQ_Button button;
    button.setText(QStringLiteral("Press"));
    button.resize(button.sizeHint());
    // The size hint must be wider than the label's text advance.
    EXPECT_GT(button.sizeHint().width(), button.fontMetrics().horizontalAdvance(QStringLiteral("Press")));
    const QImage image = button.grab().toImage();
    bool inked = false;
    for (int x = 0; x < image.width() && !inked; ++x)
        for (int y = 0; y < image.height() && !inked; ++y)
            inked = image.pixelColor(x, y) == button.palette().color(QPalette::ButtonText);
    EXPECT_TRUE(inked);
}

} // namespace
