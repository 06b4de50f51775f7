// Legacy-style programs asking the user through notices, answered from timers with real clicks.
#include "menu_support.h"
#include "toolkit_support.h"

#include <Ravlin/xv_typeregistry.h>
#include <Ravlin/xvo_notice.h>
#include <VornType/vornbutton.h>
#include <VornType/vornwindow.h>

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// Records what NoticeNotify was last given. calls adds 1 for each call with a null event and 100
// for each call with an event, so a total of 3 after three prompts shows that three calls came and
// all had a null event.
struct t_Notified {
    void* notice = nullptr;
    int value = -1;
    int calls = 0;
};
// Shared by every test and reset to its defaults in SetUp, so counts never carry over from an
// earlier test.
t_Notified notified;

void NoticeNotify(void* notice, int value, inputevent* event) {
    notified.notice = notice;
    notified.value = value;
    notified.calls += event == nullptr ? 1 : 100;
}

// xv_get returns a pointer-sized value; casting it to an integer lets numeric attributes be
// compared with plain numbers.
std::intptr_t Get(void* object, unsigned int attribute) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute));
}

// Returns the captions of the notice window's children in child order, or an empty vector when the
// notice has no window.
std::vector<std::string> Captions(xvo_Notice* notice) {
    std::vector<std::string> captions;
    VornWindow* window = notice->Window();
    for (int index = 0; window && index < window->ChildCount(); ++index)
        captions.push_back(window->Child(index)->Caption());
    return captions;
}

// owner is created as a member initialiser before SetUp runs and is destroyed in TearDown; every
// notice in these tests is created with owner as its parent.
class Notices : public testing::Test {
protected:
    void* owner = xv_create(nullptr, TEST_COUNTED, 0);
    void SetUp() override { notified = t_Notified{}; }
    void TearDown() override { xv_destroy(owner); }
    // Gives a notice with a Yes button and a No button; the attribute list ends with 0.
    xvo_Notice* Make() {
        return static_cast<xvo_Notice*>(xv_create(owner, NOTICE, NOTICE_BUTTON_YES, "Yes", NOTICE_BUTTON_NO, "No", 0));
    }
};

// Each row arms a click on one caption and then prompts. Yes and No take their values from
// NOTICE_BUTTON_YES and NOTICE_BUTTON_NO, and "Later" takes the 7 that follows it in the
// NOTICE_BUTTON pair.
TEST_F(Notices, PromptReturnsTheValueOfTheButtonClicked) {
    const struct {
        const char* click;
        int expected;
    } cases[] = {{"Yes", 1}, {"No", 0}, {"Later", 7}};
    for (const auto& row : cases) {
        // Armed before notice_prompt, because the prompt only returns once a button has been
        // clicked and the timer's click is what answers it.
        AnswerNotice(row.click);
        const int result =
            notice_prompt(owner, nullptr, NOTICE_MESSAGE, "Save changes?", NOTICE_BUTTON_YES, "Yes", NOTICE_BUTTON_NO,
                          "No", NOTICE_BUTTON, "Later", 7, NOTICE_EVENT_PROC, &NoticeNotify, 0);
        EXPECT_EQ(result, row.expected) << row.click;
        EXPECT_EQ(notified.value, row.expected);
    }
    // 3 rather than 300 or more: each of the three prompts notified once, and each time with a
    // null event.
    EXPECT_EQ(notified.calls, 3);
    // Each notice stays with its owner, hidden, and no longer points at the caller's result.
    auto* notice = static_cast<xvo_Notice*>(static_cast<RavlinObject*>(owner)->FirstChild());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notified.notice, static_cast<RavlinObject*>(owner)->LastChild());
    EXPECT_FALSE(notice->Window()->isVisible());
    // Once the prompt returns, the notice's status pointer is cleared and no longer refers to the
    // caller's result variable.
    EXPECT_EQ(xv_get(notice, NOTICE_STATUS), nullptr);
}

// Yes already holds value 1, so "Sure" with value 1 is not added, while "Maybe" with the new value
// 2 becomes the third button.
TEST_F(Notices, ASecondButtonWithTheSameValueIsNotAdded) {
    xvo_Notice* notice = Make();
    xv_set(notice, NOTICE_BUTTON, "Sure", 1, NOTICE_BUTTON, "Maybe", 2, 0);
    EXPECT_EQ(Captions(notice), (std::vector<std::string>{"Yes", "No", "Maybe"}));
    // The value 2 given with "Maybe" must reach that button as its tag.
    EXPECT_EQ(notice->Button(2)->Tag(), 2);
}

// Each string in the list is preceded by a newline, so "A" and "B" give "\nA\nB". Setting a null
// message then reads back as an empty string rather than as null.
TEST_F(Notices, MessagesFromStringListsStartEachLineWithANewline) {
    xvo_Notice* notice = Make();
    xv_set(notice, NOTICE_MESSAGE_STRINGS, "A", "B", nullptr, 0);
    EXPECT_STREQ(static_cast<const char*>(xv_get(notice, NOTICE_MESSAGE)), "\nA\nB");
    const char* lines[] = {"One", "Two", nullptr};
    xv_set(notice, NOTICE_MESSAGE_STRINGS_ARRAY_PTR, lines, 0);
    EXPECT_EQ(notice->Message(), "\nOne\nTwo");
    xv_set(notice, NOTICE_MESSAGE, nullptr, 0);
    EXPECT_STREQ(static_cast<const char*>(xv_get(notice, NOTICE_MESSAGE)), "");
}

// A long message makes the notice wider than its buttons. The buttons then share one row with a
// 5-pixel gap between them, the row starts further in than the 5-pixel margin, and the client area
// ends 5 pixels below the buttons.
TEST_F(Notices, LayoutPutsTheButtonsInOneRowUnderTheMessage) {
    xvo_Notice* notice = Make();
    xv_set(notice, NOTICE_MESSAGE, "A rather long question for two buttons?", 0);
    VornButton* yes = notice->Button(1);
    VornButton* no = notice->Button(0);
    ASSERT_TRUE(yes && no);
    EXPECT_EQ(yes->y(), no->y());
    // Yes (value 1) sits to the left of No (value 0), so the buttons are laid out in the order
    // they were added, not sorted by value.
    EXPECT_EQ(no->x(), yes->x() + yes->width() + 5);
    EXPECT_GT(yes->x(), 5);
    VornWindow* window = notice->Window();
    EXPECT_EQ(window->ClientHeight(), yes->y() + yes->height() + 5);
    // Centred on the screen without a position.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // With no position given, x is half of the space left over: for a 1920-pixel-wide screen and a
    // 300-pixel-wide notice, x is (1920 - 300) / 2 = 810.
    EXPECT_EQ(Get(notice, XV_X), (screen.width() - Get(notice, XV_WIDTH)) / 2);
    // An explicit focus point replaces the centred position and is used as the notice's x and y as
    // given.
    xv_set(notice, NOTICE_FOCUS_XY, 10, 20, 0);
    EXPECT_EQ(Get(notice, XV_X), 10);
    EXPECT_EQ(Get(notice, XV_Y), 20);
    window->show();
    // The grabbed picture is written to the working directory so the layout can be inspected by
    // eye.
    window->grab().save(QStringLiteral("notice_layout.png"));
    window->hide();
}

// Without a screen lock the notice is shown and the call returns at once. The answer arrives later
// through the NOTICE_STATUS pointer, so the test waits for the window to hide before it reads
// result.
TEST_F(Notices, AModelessNoticeHidesWhenAButtonIsClicked) {
    int result = -1;
    xvo_Notice* notice = Make();
    // The lock and the status pointer come before XV_SHOW in the same list, so both are in place
    // when the notice appears.
    xv_set(notice, NOTICE_LOCK_SCREEN, 0, NOTICE_STATUS, &result, XV_SHOW, 1, 0);
    ASSERT_TRUE(notice->Window()->isVisible());
    AnswerNotice("No");
    EXPECT_TRUE(WaitUntil([&] { return !notice->Window()->isVisible(); }));
    EXPECT_EQ(result, 0);
}

// An unknown attribute is logged with its number and skipped. NOTICE_NO_BEEPING is not logged: it
// is stored and can be read back.
TEST_F(Notices, IgnoredPropertiesSayInfo) {
    t_DebugCapture debug;
    xvo_Notice* notice = Make();
    xv_set(notice, NOTICE_ATTR_830A0002, 1, NOTICE_NO_BEEPING, 1, 0);
    // A count of exactly 1 shows the message is written once per ignored attribute.
    EXPECT_EQ(debug.Count("Info: Notice property: " + std::to_string(int(NOTICE_ATTR_830A0002)) + " ignored.\n"), 1);
    EXPECT_EQ(Get(notice, NOTICE_NO_BEEPING), 1);
}

// With the notice type unregistered, notice_prompt cannot build a notice and returns 0. The type
// is registered again at the end so that later tests can still create notices.
TEST_F(Notices, PromptWithoutANoticeClassReturnsZero) {
    t_DebugCapture debug;
    UnRegisterXvType(xvo_Notice::SMetaType_xvo_Notice());
    EXPECT_EQ(notice_prompt(owner, nullptr, NOTICE_BUTTON_YES, "Yes", 0), 0);
    RegisterXvType(NOTICE, xvo_Notice::SMetaType_xvo_Notice());
}

} // namespace
