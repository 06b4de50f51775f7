// Legacy-style programs building menus, showing them with menu_show and choosing with real Qt input.
#include "menu_support.h"
#include "toolkit_support.h"

#include <Ravlin/xlib_colorname.h>
#include <Ravlin/xvo_menu.h>
#include <Ravlin/xvo_menuitem.h>
#include <VornType/vornwindow.h>

#include <QAction>
#include <QImage>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Every callback appends one record, so the tests can check both which callbacks ran and in what
// order.
struct t_Call {
    std::string what;
    void* object;
    // For Generate this holds the code, and for the other callbacks the item pointer, which is
    // null when nothing was chosen.
    std::intptr_t value; // the item, or the generate code
};
std::vector<t_Call> calls;

void* Notify(void* menu, void* item) {
    calls.push_back({"notify", menu, reinterpret_cast<std::intptr_t>(item)});
    return nullptr;
}
void* Action(void* menu, void* item) {
    calls.push_back({"action", menu, reinterpret_cast<std::intptr_t>(item)});
    return nullptr;
}
void* Done(void* menu, void* item) {
    calls.push_back({"done", menu, reinterpret_cast<std::intptr_t>(item)});
    return nullptr;
}
void* Generate(void* object, int code) {
    calls.push_back({"generate", object, code});
    return nullptr;
}

std::intptr_t Get(void* object, unsigned int attribute, int argument = 0) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute, argument));
}

// Positions are one-based, as the loops below from 1 to MENU_NITEMS show.
void* Nth(void* menu, int position) {
    return xv_get(menu, MENU_NTH_ITEM, position);
}

std::vector<std::string> Labels(void* menu) {
    std::vector<std::string> labels;
    for (int position = 1; position <= Get(menu, MENU_NITEMS); ++position)
        labels.emplace_back(static_cast<const char*>(xv_get(Nth(menu, position), MENU_STRING)));
    return labels;
}

class Menus : public testing::Test {
protected:
    inputevent event{};
    // The menu is built in the member initializer, with the three items "Open", "Save" and "Quit",
    // a notify procedure and a done procedure.
    void* menu = xv_create(nullptr, MENU, MENU_STRINGS, "Open", "Save", "Quit", nullptr, MENU_NOTIFY_PROC, &Notify,
                           MENU_DONE_PROC, &Done, 0);
    void SetUp() override {
        calls.clear();
        ASSERT_NE(menu, nullptr);
        // With no window given, the pop-up is expected at exactly these coordinates.
        event.x = 30;
        event.y = 40;
    }
    void TearDown() override { xv_destroy(menu); }
    // menu_show returns only after the choice has been handled, so the click is scheduled on a
    // timer before it is called.
    void Choose(const char* label) {
        AnswerPopups({ClickEntry(QString::fromUtf8(label))});
        menu_show(menu, nullptr, &event);
    }
    std::vector<bool> Checks() {
        std::vector<bool> checks;
        for (int position = 1; position <= Get(menu, MENU_NITEMS); ++position)
            checks.push_back(static_cast<xvo_MenuItem*>(Nth(menu, position))->Selected());
        return checks;
    }
};

TEST_F(Menus, ChoosingAnItemCallsNotifyThenDoneAndMakesItCurrent) {
    QPoint shownAt;
    AnswerPopups({Look([&](QMenu* popup) { shownAt = popup->pos(); }), ClickEntry("Save")});
    menu_show(menu, nullptr, &event);
    void* save = Nth(menu, 2);
    EXPECT_EQ(shownAt, QPoint(30, 40));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "notify");
    EXPECT_EQ(calls[0].object, menu);
    EXPECT_EQ(calls[0].value, reinterpret_cast<std::intptr_t>(save));
    EXPECT_EQ(calls[1].what, "done");
    EXPECT_EQ(calls[1].value, reinterpret_cast<std::intptr_t>(save));
    // The menu reports its chosen item by one-based position, here 2. The item itself reports 1
    // for MENU_SELECTED_ITEM.
    EXPECT_EQ(Get(menu, MENU_SELECTED_ITEM), 2);
    EXPECT_EQ(xv_get(menu, MENU_LAST_EVENT_ITEM), save);
    EXPECT_EQ(Get(save, MENU_SELECTED_ITEM), 1);
    // A command menu checks nothing.
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false}));
}

TEST_F(Menus, DismissingCallsOnlyDoneWithoutItem) {
    AnswerPopups({PressKey(Qt::Key_Escape)});
    menu_show(menu, nullptr, &event);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "done");
    // A dismissal passes a null item, and the selected position falls back to 0.
    EXPECT_EQ(calls[0].value, 0);
    EXPECT_EQ(Get(menu, MENU_SELECTED_ITEM), 0);
}

TEST_F(Menus, AnItemsActionTakesThePlaceOfTheMenusNotify) {
    // The item's own procedure runs instead of the menu's notify procedure, yet it still receives
    // the menu as its first argument.
    xv_set(Nth(menu, 3), MENU_NOTIFY_PROC, &Action, 0);
    Choose("Quit");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "action");
    EXPECT_EQ(calls[0].object, menu);
    EXPECT_EQ(calls[1].what, "done");
}

TEST_F(Menus, ToggleMenusFlipAndExclusiveMenusKeepOneCheck) {
    xv_set(menu, MENU_CLASS, MenuToggle, 0);
    Choose("Open");
    Choose("Quit");
    // A toggle menu flips each chosen item: Open and then Quit leave both checked. The pop-up
    // shows Quit checked, and choosing Open again clears it.
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, true}));
    bool shownChecked = false;
    AnswerPopups({Look([&](QMenu* popup) { shownChecked = popup->actions()[2]->isChecked(); }), ClickEntry("Open")});
    menu_show(menu, nullptr, &event);
    EXPECT_TRUE(shownChecked);
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, true}));
    xv_set(menu, MENU_CLASS, MenuExclusive, 0);
    // An exclusive menu moves its single check to the chosen item, and switching back to a command
    // menu clears every check.
    Choose("Open");
    EXPECT_EQ(Checks(), (std::vector<bool>{true, false, false}));
    Choose("Save");
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));
    xv_set(menu, MENU_CLASS, MenuCommand, 0);
    EXPECT_EQ(Checks(), (std::vector<bool>{false, false, false}));
}

TEST_F(Menus, SettingTheClassKeepsTheFirstCheckForAnExclusiveMenu) {
    xv_set(menu, MENU_CLASS, MenuToggle, 0);
    Choose("Save");
    Choose("Quit");
    xv_set(menu, MENU_CLASS, MenuExclusive, 0);
    // With Save and Quit both checked, switching to exclusive keeps only the first, which is Save.
    EXPECT_EQ(Checks(), (std::vector<bool>{false, true, false}));
}

TEST_F(Menus, DefaultItemIsOneBasedAndShownBold) {
    // Position 5 is past the three items, so it is rejected and the default reads 0; position 2 is
    // kept.
    xv_set(menu, MENU_DEFAULT, 5, 0);
    EXPECT_EQ(Get(menu, MENU_DEFAULT), 0);
    xv_set(menu, MENU_DEFAULT, 2, 0);
    EXPECT_EQ(Get(menu, MENU_DEFAULT), 2);
    std::vector<bool> bold;
    AnswerPopups({Look([&](QMenu* popup) {
                      for (QAction* action : popup->actions())
                          bold.push_back(action->font().bold());
                      // The grab is written as a picture file into the working directory.
                      popup->grab().save(QStringLiteral("menu_default.png"));
                  }),
                  PressKey(Qt::Key_Escape)});
    menu_show(menu, nullptr, &event);
    EXPECT_EQ(bold, (std::vector<bool>{false, true, false}));
}

TEST_F(Menus, InsertPlacesAtThePositionAndRemoveDetachesOrFrees) {
    void* x = menu_create_item(MENU_STRING, "X", MENU_RELEASE, 0);
    // Insertion is at a one-based position, so "X" lands second. MENU_RELEASE marks it to be freed
    // when it is removed.
    xv_set(menu, MENU_INSERT, 2, x, 0);
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"Open", "X", "Save", "Quit"}));
    EXPECT_EQ(xv_get(x, MENU_PARENT), menu);
    void* save = Nth(menu, 3);
    xv_set(menu, MENU_REMOVE, 3, 0);
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"Open", "X", "Quit"}));
    // Without the release mark the item lives on, outside the menu.
    ASSERT_NE(RavlinObject::FromHandle(save), nullptr);
    EXPECT_EQ(xv_get(save, MENU_PARENT), nullptr);
    xv_set(menu, MENU_REMOVE, 2, 0);
    EXPECT_EQ(RavlinObject::FromHandle(x), nullptr);
    // Appending puts Save last. Removing position 9, which is past the end, leaves the list
    // unchanged.
    xv_set(menu, MENU_APPEND_ITEM, save, MENU_REMOVE, 9, 0);
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"Open", "Quit", "Save"}));
}

TEST_F(Menus, ItemsMadeFromValuesAndAttributeLists) {
    // MENU_VALUE adds item 4 with value 42, read back here through WIN_EVENT_PROC. MENU_ITEM takes
    // an attribute list closed by its own 0 before the outer list's 0.
    xv_set(menu, MENU_VALUE, "Valued", 42, MENU_ITEM, MENU_STRING, "Listed", MENU_CLIENT_DATA, 7, 0, 0);
    EXPECT_EQ(Get(menu, MENU_NITEMS), 5);
    EXPECT_EQ(Get(Nth(menu, 4), WIN_EVENT_PROC), 42);
    EXPECT_STREQ(static_cast<const char*>(xv_get(Nth(menu, 5), MENU_STRING)), "Listed");
    EXPECT_EQ(Get(Nth(menu, 5), MENU_CLIENT_DATA), 7);
    EXPECT_EQ(Get(Nth(menu, 5), XV_TYPE), static_cast<std::intptr_t>(MENU));
    // An item owns only items.
    void* stranger = xv_create(nullptr, TEST_COUNTED, 0);
    xv_set(stranger, XV_OWNER, Nth(menu, 1), 0);
    EXPECT_EQ(xv_get(stranger, XV_OWNER), nullptr);
    xv_destroy(stranger);
}

TEST_F(Menus, IgnoredPropertiesSayInfo) {
    t_DebugCapture debug;
    // MENU_GEN_PIN_WINDOW consumes two values (nullptr and "x"), and the MENU_STRINGS after it is
    // still read, which gives 4 items. Each ignored attribute logs one Info line. MENU_NCOLS still
    // reads 1.
    xv_set(menu, MENU_NCOLS, 3, MENU_COL_MAJOR, 1, MENU_GEN_PIN_WINDOW, nullptr, "x", MENU_STRINGS, "Last", nullptr, 0);
    EXPECT_EQ(debug.Count("Info: Menu property: 'MENU_NCOLS' ignored.\n"), 1);
    EXPECT_EQ(debug.Count("Info: Menu property: 'MENU_COL_MAJOR' ignored.\n"), 1);
    EXPECT_EQ(debug.Count("Info: Menu property: 'MENU_GEN_PIN_WINDOW' ignored.\n"), 1);
    EXPECT_EQ(Get(menu, MENU_NITEMS), 4);
    EXPECT_EQ(Get(menu, MENU_NCOLS), 1);
}

TEST_F(Menus, PullRightChoiceFinishesTheTopMenuAndRunsGenerateProcedures) {
    void* deeper = xv_create(nullptr, MENU, MENU_STRINGS, "Deep", "Deeper", nullptr, MENU_GEN_PULLRIGHT, &Generate,
                             MENU_NOTIFY_PROC, &Notify, 0);
    xv_set(menu, MENU_PULLRIGHT_ITEM, "More", deeper, MENU_GEN_PULLRIGHT, &Generate, 0);
    AnswerPopups({OpenSubMenu("More"), ClickEntry("Deeper")});
    menu_show(menu, nullptr, &event);
    void* chosen = Nth(deeper, 2);
    std::vector<std::string> order;
    for (const t_Call& call : calls)
        order.push_back(call.what + (call.object == menu ? " top " : " deeper ") +
                        std::to_string(call.what == "generate" ? call.value : 0));
    // The top menu's generate procedure runs with codes 0 and 1. The deeper one runs with 2 before
    // its notify and 3 after. Then done runs on the top menu, and both menus record the deep item
    // as their last event item.
    EXPECT_EQ(order, (std::vector<std::string>{"generate top 0", "generate top 1", "generate deeper 2",
                                               "notify deeper 0", "generate deeper 3", "done top 0"}));
    EXPECT_EQ(xv_get(menu, MENU_LAST_EVENT_ITEM), chosen);
    EXPECT_EQ(xv_get(deeper, MENU_LAST_EVENT_ITEM), chosen);
    xv_destroy(deeper);
    // The pull-right is gone: showing the top menu again must not reach it.
    Choose("Open");
    EXPECT_EQ(calls.back().what, "done");
}

TEST_F(Menus, ShowingOverAWindowMapsTheEventToTheScreen) {
    void* window = xv_create(nullptr, TEST_WINDOW, 0);
    auto* widget = static_cast<RavlinObject*>(window)->Window();
    ASSERT_NE(widget, nullptr);
    // The window is shown so that mapToGlobal gives the on-screen position the event is mapped
    // through.
    widget->show();
    QPoint shownAt;
    AnswerPopups({Look([&](QMenu* popup) { shownAt = popup->pos(); }), PressKey(Qt::Key_Escape)});
    menu_show(menu, window, &event);
    EXPECT_EQ(shownAt, widget->mapToGlobal(QPoint(30, 40)));
    xv_destroy(window);
}

TEST_F(Menus, ColourIndexWithoutColourMapUsesTheBuilderNames) {
    auto* item = static_cast<xvo_MenuItem*>(Nth(menu, 1));
    // Without a colour map, index 19 is expected to resolve through the builder names to the pixel
    // of "Red" once Prepare runs.
    xv_set(item, MENU_COLOR, 19, 0);
    static_cast<xvo_Menu*>(menu)->Prepare();
    EXPECT_EQ(item->Pixel(), xlib_GetColorByName("Red"));
    // The entry is drawn in that colour.
    bool drawnRed = false;
    AnswerPopups({Look([&](QMenu* popup) {
                      const QImage picture = popup->grab().toImage();
                      const QRect entry = popup->actionGeometry(popup->actions()[0]);
                      for (int y = entry.top(); y <= entry.bottom(); ++y)
                          for (int x = entry.left(); x <= entry.right(); ++x) {
                              const QColor pixel = picture.pixelColor(x, y);
                              // An entry counts as drawn red if any pixel inside it has strong red
                              // with little green and blue.
                              drawnRed = drawnRed || (pixel.red() > 150 && pixel.green() < 80 && pixel.blue() < 80);
                          }
                  }),
                  PressKey(Qt::Key_Escape)});
    menu_show(menu, nullptr, &event);
    EXPECT_TRUE(drawnRed);
    static_cast<xvo_Menu*>(menu)->Prepare();
    // Beyond the table the colour stays as it was.
    xv_set(item, MENU_COLOR, 500, 0);
    EXPECT_EQ(item->Pixel(), xlib_GetColorByName("Red"));
    EXPECT_EQ(Get(item, MENU_COLOR), 500);
    // Finish with a null item closes the Prepare calls above without reporting any choice.
    static_cast<xvo_Menu*>(menu)->Finish(nullptr);
}

TEST_F(Menus, InactiveItemsCannotBeChosen) {
    xv_set(Nth(menu, 2), XV_INACTIVE, 1, 0);
    EXPECT_EQ(Get(Nth(menu, 2), XV_INACTIVE), 1);
    bool enabled = true;
    // The click on the inactive entry leaves the pop-up open, so it is made inside a look.
    AnswerPopups({Look([&](QMenu* popup) {
                      // The entry is checked and clicked while the pop-up is open, and the pop-up
                      // then closes only through Escape.
                      enabled = popup->actions()[1]->isEnabled();
                      ClickEntry("Save")(popup);
                  }),
                  PressKey(Qt::Key_Escape)});
    menu_show(menu, nullptr, &event);
    EXPECT_FALSE(enabled);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].what, "done");
}

} // namespace
