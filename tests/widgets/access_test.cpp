/*
 * Checks the SQ_Access helpers that read state out of Qt widgets. Each helper answers 0, an empty
 * rectangle or null when given a null argument, and otherwise reads from the widget: window state
 * bits, a child's geometry, a combo box's editor and list view, a tab count, the two ends of a
 * line edit's selection, the nth button of a group and the table interface of an edit.
 */
#include "qtclasses_all.h"
#include <VornType/sq_buttongroup.h>
#include <VornType/sq_multilineedit.h>
#include <VornType/sq_tableaccess.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPushButton>
#include <QTabBar>

namespace {

TEST(Access, NullArgumentsGiveNothing) {
    EXPECT_EQ(SQ_Access::WidgetState(nullptr), 0);
    EXPECT_EQ(SQ_Access::NormalGeometry(nullptr), QRect());
    EXPECT_EQ(SQ_Access::TabCount(nullptr), 0);
    EXPECT_FALSE(SQ_Access::ComboEditable(nullptr));
    EXPECT_EQ(SQ_Access::ComboLineEdit(nullptr), nullptr);
    EXPECT_EQ(SQ_Access::ComboListBox(nullptr), nullptr);
    EXPECT_EQ(SQ_Access::GroupButton(nullptr, 0), nullptr);
    SQ_Access::SetListBoxText(nullptr, QStringLiteral("x"));
    EXPECT_EQ(SQ_Access::LineEditMinMark(nullptr), 0);
    EXPECT_EQ(SQ_Access::LineEditMaxMark(nullptr), 0);
    EXPECT_EQ(SQ_Access::Table(nullptr), nullptr);
}

TEST(Access, WindowStateAndNormalGeometry) {
    QWidget window;
    window.setGeometry(10, 20, 200, 100);
    window.setWindowState(Qt::WindowMinimized);
    // Minimized reads as 0x200 and maximized as 0x400.
    EXPECT_EQ(SQ_Access::WidgetState(&window), 0x200);
    window.setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(SQ_Access::WidgetState(&window), 0x400);
    QWidget child(&window);
    child.setGeometry(1, 2, 3, 4);
    // For a child widget the normal geometry is its plain geometry.
    EXPECT_EQ(SQ_Access::NormalGeometry(&child), QRect(1, 2, 3, 4)) << "a child's geometry";
}

TEST(Access, ComboTabsAndLists) {
    QComboBox combo;
    EXPECT_FALSE(SQ_Access::ComboEditable(&combo));
    // A combo box that isn't editable has no line edit to hand out.
    EXPECT_EQ(SQ_Access::ComboLineEdit(&combo), nullptr);
    combo.setEditable(true);
    EXPECT_TRUE(SQ_Access::ComboEditable(&combo));
    EXPECT_EQ(SQ_Access::ComboLineEdit(&combo), combo.lineEdit());
    EXPECT_EQ(SQ_Access::ComboListBox(&combo), combo.view());
    QTabBar bar;
    bar.addTab(QStringLiteral("a"));
    bar.addTab(QStringLiteral("b"));
    EXPECT_EQ(SQ_Access::TabCount(&bar), 2);
    QListWidgetItem item;
    SQ_Access::SetListBoxText(&item, QStringLiteral("set"));
    EXPECT_EQ(item.text(), QStringLiteral("set"));
}

TEST(Access, LineEditMarksFallBackToTheCursor) {
    QLineEdit edit(QStringLiteral("abcdef"));
    edit.setCursorPosition(4);
    EXPECT_EQ(SQ_Access::LineEditMinMark(&edit), 4);
    EXPECT_EQ(SQ_Access::LineEditMaxMark(&edit), 4);
    // setSelection(5, -3) selects backwards from 5 to 2; the min and max marks give the low and
    // high ends whatever the direction, and with no selection both equal the cursor position.
    edit.setSelection(5, -3);
    EXPECT_EQ(SQ_Access::LineEditMinMark(&edit), 2);
    EXPECT_EQ(SQ_Access::LineEditMaxMark(&edit), 5);
}

TEST(Access, GroupButtonsAndTables) {
    SQ_ButtonGroup group;
    auto* first = new QPushButton(&group);
    auto* second = new QPushButton(&group);
    // Buttons are answered in creation order, and an index past the last one gives null.
    EXPECT_EQ(SQ_Access::GroupButton(&group, 0), first);
    EXPECT_EQ(SQ_Access::GroupButton(&group, 1), second);
    EXPECT_EQ(SQ_Access::GroupButton(&group, 2), nullptr);
    SQ_MultiLineEdit edit;
    // SQ_MultiLineEdit is an SQ_TableAccess, so Table returns that base pointer; a button group
    // has none and gives null.
    EXPECT_EQ(SQ_Access::Table(&edit), static_cast<SQ_TableAccess*>(&edit));
    EXPECT_EQ(SQ_Access::Table(&group), nullptr);
}

} // namespace
