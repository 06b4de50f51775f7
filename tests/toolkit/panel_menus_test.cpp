// Legacy-style programs with menus on panel items: a button that drops a menu down and a choice shown
// as a menu. The menus are answered from timers with real clicks on their entries.
#include "controls_fixture.h"
#include "menu_support.h"
#include "toolkit_support.h"

#include <Ravlin/xvo_choice.h>
#include <Ravlin/xvo_menu.h>
#include <VornType/dropbutton.h>
#include <VornType/vornbutton.h>

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Log of notify calls in the order they happened, cleared in SetUp so each test sees only its own
// calls.
std::vector<std::string> calls;

// Logs "menu " followed by the chosen entry's MENU_STRING, for example "menu Save".
void* MenuNotify(void*, void* item) {
    calls.push_back("menu " + std::string(static_cast<const char*>(xv_get(item, MENU_STRING))));
    return nullptr;
}

void ButtonNotify(void*, void*) {
    calls.emplace_back("button");
}

void ChoiceNotify(void*, int value, void*) {
    calls.push_back("choice " + std::to_string(value));
}

// Copies the item's XV_RECT, so the value stays the same even if the item changes size or moves
// afterwards.
Rect RectOf(void* object) {
    return *static_cast<const Rect*>(xv_get(object, XV_RECT));
}

// The Qt widget that currently stands for the object. Adding or removing a menu swaps it for a
// widget of another class, so the tests fetch it again after each change.
QWidget* WidgetOf(void* object) {
    return static_cast<RavlinObject*>(object)->QtWidget();
}

// Clicks the middle of the widget, which for a drop button is enough to open its menu.
void Click(QWidget* widget) {
    ClickAt(widget, widget->rect().center());
}

// frame, panel and menu are created as member initialisers before SetUp runs. The menu has no
// parent, so it is destroyed on its own in TearDown.
class PanelMenus : public testing::Test {
protected:
    void* frame = xv_create(nullptr, FRAME, XV_LABEL, "Menus", XV_WIDTH, 360, XV_HEIGHT, 200, 0);
    void* panel = xv_create(frame, PANEL, XV_X, 0, XV_Y, 0, XV_WIDTH, 360, XV_HEIGHT, 200, 0);
    void* menu = xv_create(nullptr, MENU, MENU_STRINGS, "Open", "Save", nullptr, MENU_NOTIFY_PROC, &MenuNotify, 0);
    void SetUp() override {
        calls.clear();
        xv_set(frame, XV_SHOW, 1, 0);
    }
    void TearDown() override {
        xv_destroy(frame);
        // Some tests destroy the menu themselves; FromHandle gives null for a handle that is gone,
        // so the menu is only destroyed once.
        if (RavlinObject::FromHandle(menu))
            xv_destroy(menu);
        // A predicate that never becomes true simply keeps the event loop running for the given
        // time, so deferred deletions finish before the next test starts.
        WaitUntil([] { return false; }, 30);
    }
};

// A button created with PANEL_ITEM_MENU becomes a DropButton showing the label as its caption.
TEST_F(PanelMenus, AButtonWithAMenuDropsItDownAndChoosesFromIt) {
    void* button = xv_create(panel, PANEL_BUTTON, XV_LABEL, "File", PANEL_NOTIFY_PROC, &ButtonNotify,
                             PANEL_ITEM_MENU, menu, 0);
    EXPECT_EQ(xv_get(button, PANEL_ITEM_MENU), menu);
    auto* drop = qobject_cast<DropButton*>(WidgetOf(button));
    ASSERT_NE(drop, nullptr);
    EXPECT_TRUE(drop->isVisible());
    EXPECT_EQ(drop->Caption(), "File");
    std::vector<QString> entries;
    // Look reads the entries of the popup and ClickEntry then picks "Save". Both are armed before
    // the click, because clicking the button is what opens the menu.
    AnswerPopups({Look([&](QMenu* popup) {
                      for (QAction* entry : popup->actions())
                          entries.push_back(entry->text());
                  }),
                  ClickEntry("Save")});
    Click(drop);
    EXPECT_EQ(entries, (std::vector<QString>{"Open", "Save"}));
    // Only the menu procedure runs; the button's own notify procedure is never called.
    EXPECT_EQ(calls, (std::vector<std::string>{"menu Save"})) << "the menu replaces the click";
    EXPECT_EQ(drop->DropMenu(), nullptr) << "the button holds the menu only while it is down";
}

// Adding a menu swaps the widget for a DropButton; clearing it with 0 swaps it back to a
// VornButton.
TEST_F(PanelMenus, RemovingTheMenuLeavesAPlainButtonWithTheSameCaptionAndGeometry) {
    void* button = xv_create(panel, PANEL_BUTTON, XV_LABEL, "File", PANEL_NOTIFY_PROC, &ButtonNotify, 0);
    const Rect plain = RectOf(button);
    xv_set(button, PANEL_ITEM_MENU, menu, 0);
    ASSERT_NE(qobject_cast<DropButton*>(WidgetOf(button)), nullptr);
    xv_set(button, PANEL_ITEM_MENU, 0, 0);
    auto* again = qobject_cast<VornButton*>(WidgetOf(button));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Caption(), "File");
    EXPECT_TRUE(again->isVisible());
    const Rect now = RectOf(button);
    // Comparing the fields as vectors makes a failure print all four numbers together.
    EXPECT_EQ(std::vector<int>({now.r_left, now.r_top, now.r_width, now.r_height}),
              std::vector<int>({plain.r_left, plain.r_top, plain.r_width, plain.r_height}));
    // The Qt widget's geometry matches the stored Rect as well, not just the value xv_get returns.
    EXPECT_EQ(again->geometry(), QRect(plain.r_left, plain.r_top, plain.r_width, plain.r_height));
    Click(again);
    EXPECT_EQ(calls, (std::vector<std::string>{"button"}));
}

// Destroying the menu also clears the button's link to it and gives the button a plain widget
// again.
TEST_F(PanelMenus, DestroyingTheMenuTurnsTheButtonBackIntoAPlainOne) {
    void* button = xv_create(panel, PANEL_BUTTON, XV_LABEL, "File", PANEL_NOTIFY_PROC, &ButtonNotify,
                             PANEL_ITEM_MENU, menu, 0);
    xv_destroy(menu);
    EXPECT_EQ(xv_get(button, PANEL_ITEM_MENU), nullptr);
    QWidget* widget = WidgetOf(button);
    ASSERT_NE(qobject_cast<VornButton*>(widget), nullptr);
    Click(widget);
    EXPECT_EQ(calls, (std::vector<std::string>{"button"}));
    // Not a menu: refused, the button stays plain.
    xv_set(button, PANEL_ITEM_MENU, panel, 0);
    EXPECT_EQ(xv_get(button, PANEL_ITEM_MENU), nullptr);
    EXPECT_NE(qobject_cast<VornButton*>(WidgetOf(button)), nullptr);
}

// Set by the test before the menu opens, so the menu procedure knows which frame to destroy.
void* frameToDestroy = nullptr;
void* DestroyingNotify(void*, void*) {
    xv_destroy(frameToDestroy);
    calls.emplace_back("destroyed");
    return nullptr;
}

// The frame is destroyed from inside the menu procedure while its button's menu is still being
// handled. After that the button's handle must be gone, and no call may be made through it.
TEST_F(PanelMenus, AMenuProcedureMayDestroyTheFrameOfTheButton) {
    frameToDestroy = xv_create(nullptr, FRAME, XV_WIDTH, 200, XV_HEIGHT, 100, 0);
    void* other = xv_create(frameToDestroy, PANEL, XV_WIDTH, 200, XV_HEIGHT, 100, 0);
    void* closing = xv_create(nullptr, MENU, MENU_STRINGS, "Close", nullptr, MENU_NOTIFY_PROC, &DestroyingNotify, 0);
    void* button = xv_create(other, PANEL_BUTTON, XV_LABEL, "Window", PANEL_ITEM_MENU, closing, 0);
    xv_set(frameToDestroy, XV_SHOW, 1, 0);
    AnswerPopups({ClickEntry("Close")});
    Click(WidgetOf(button));
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyed"}));
    EXPECT_EQ(RavlinObject::FromHandle(button), nullptr);
    WaitUntil([] { return false; }, 50); // the windows freed later go without touching the item
    // The closing menu has no parent, so it is not destroyed with the frame and must be destroyed
    // here.
    xv_destroy(closing);
}

// value is the starting PANEL_VALUE: an index when exclusive, a bit mask when not (5 sets bits 0
// and 2, that is Red and Blue). chosen is the value expected after the click, and caption and
// captionAfter are the button's text before and after it.
struct t_ChoiceCase {
    const char* name;
    int exclusive;
    int value;
    std::vector<bool> checked; // the menu's check marks when it drops down
    const char* caption;
    const char* entry;
    int chosen;
    const char* captionAfter;
};

// Lets gtest print a case by its name in failure messages.
void PrintTo(const t_ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

// Uses the PanelMenus fixture, so each case gets the same frame, panel and cleared call log.
class ChoiceMenus : public PanelMenus, public testing::WithParamInterface<t_ChoiceCase> {};

// With this display level the choice shows a single drop-down button instead of a row of buttons.
TEST_P(ChoiceMenus, AChoiceShownAsAMenuChoosesFromItsDropDown) {
    const t_ChoiceCase& c = GetParam();
    void* choice = xv_create(panel, PANEL_CHOICE, XV_LABEL, "Colour:", PANEL_DISPLAY_LEVEL, 6, PANEL_CHOOSE_ONE,
                             c.exclusive, PANEL_CHOICE_STRINGS, "Red", "Green", "Blue", nullptr, PANEL_VALUE,
                             c.value, PANEL_NOTIFY_PROC, &ChoiceNotify, 0);
    auto* item = static_cast<xvo_Choice*>(choice);
    DropButton* button = item->MenuButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(item->Button(0), nullptr) << "no row of buttons";
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->Caption(), c.caption);
    // Maps the button's rectangle from its parent's coordinates into the choice widget's
    // coordinates, so it can be checked against the choice's own bounds.
    const QRect inside = button->geometry().translated(button->parentWidget()->mapTo(WidgetOf(choice), QPoint()));
    EXPECT_TRUE(QRect(QPoint(), WidgetOf(choice)->size()).contains(inside)) << "the item holds its button";

    std::vector<bool> checked;
    AnswerPopups({Look([&](QMenu* popup) {
                      for (QAction* entry : popup->actions())
                          checked.push_back(entry->isChecked());
                  }),
                  ClickEntry(c.entry)});
    Click(button);
    // The check marks must match the starting value when the menu opens, before any entry is
    // chosen.
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(calls, (std::vector<std::string>{"choice " + std::to_string(c.chosen)}));
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(xv_get(choice, PANEL_VALUE)), c.chosen);
    EXPECT_EQ(button->Caption(), c.captionAfter);
    WidgetOf(panel)->grab().save(PicturePath("panel_choice_menu.png"));
}

// NonExclusiveAdds: Green sets bit 1, so 5 | 2 = 7 and the caption lists all three in entry order.
// NonExclusiveRemoves: Red clears bit 0, so 5 & ~1 = 4, which leaves "Blue". ExclusiveSameAgain:
// choosing the current entry still notifies, with 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChoiceMenus,
    testing::Values(t_ChoiceCase{"Exclusive", 1, 0, {true, false, false}, "Red", "Blue", 2, "Blue"},
                    t_ChoiceCase{"ExclusiveSameAgain", 1, 1, {false, true, false}, "Green", "Green", 1, "Green"},
                    t_ChoiceCase{"NonExclusiveAdds", 0, 5, {true, false, true}, "Red, Blue", "Green", 7,
                                 "Red, Green, Blue"},
                    t_ChoiceCase{"NonExclusiveRemoves", 0, 5, {true, false, true}, "Red, Blue", "Red", 4, "Blue"}),
    [](const testing::TestParamInfo<t_ChoiceCase>& info) { return std::string(info.param.name); });

} // namespace
