// Z-order lists, hit tests and the window under the mouse.
#include "recording_window.h"

#include <gtest/gtest.h>

namespace {

// The fixture puts a visible 200x200 top-level window at global (100,100) with border style 0, and
// gives it two children: a at (0,0)-(100,100), then b at (50,50)-(150,150). Because b is made
// after a, the two overlap on (50,50)-(100,100).
class WindowZOrder : public testing::Test {
protected:
    t_WindowPtr top{RecordingWindow::Make()};
    RecordingWindow* a = nullptr;
    RecordingWindow* b = nullptr;

    void SetUp() override {
        top->SetRect(QRect(100, 100, 200, 200));
        top->SetBorderStyle(0);
        top->SetVisible(true);
        a = RecordingWindow::Make(top.get());
        a->SetRect(QRect(0, 0, 100, 100));
        b = RecordingWindow::Make(top.get());
        b->SetRect(QRect(50, 50, 100, 100));
    }
};

// ZOrder counts from 0 at the top of the parent's list, so b, made last, is 0. WindowsZCompare
// gives 1 when its first window is above the second, -1 when below and 0 for the same window; null
// counts as below any window.
TEST_F(WindowZOrder, ShownChildrenAreListedNewestOnTop) {
    EXPECT_EQ(b->ZOrder(), 0);
    EXPECT_EQ(a->ZOrder(), 1);
    EXPECT_EQ(VornWindow::WindowsZCompare(b, a), 1);
    EXPECT_EQ(VornWindow::WindowsZCompare(a, b), -1);
    EXPECT_EQ(VornWindow::WindowsZCompare(a, a), 0);
    EXPECT_EQ(VornWindow::WindowsZCompare(nullptr, a), -1);
    EXPECT_EQ(VornWindow::WindowsZCompare(a, nullptr), 1);
}

// A hidden window gets ZOrder -1 and compares below a shown one. Shown again, a goes to the top
// (0) rather than back to its old place 1.
TEST_F(WindowZOrder, HiddenWindowsLeaveTheListAndCountAsBelow) {
    a->SetVisible(false);
    EXPECT_EQ(a->ZOrder(), -1);
    EXPECT_EQ(b->ZOrder(), 0);
    EXPECT_EQ(VornWindow::WindowsZCompare(a, b), -1);
    a->SetVisible(true);
    EXPECT_EQ(a->ZOrder(), 0);
}

// Focus raises a to 0 asynchronously, hence WaitFor. Hiding and showing the parent must not put
// the children back in creation order.
TEST_F(WindowZOrder, HidingAndShowingTheParentKeepsTheChildrensOrder) {
    a->SetFocused(true);
    ASSERT_TRUE(WaitFor([&] { return a->ZOrder() == 0; }));
    top->hide();
    top->show();
    EXPECT_EQ(a->ZOrder(), 0);
    EXPECT_EQ(b->ZOrder(), 1);
}

// Points are global and top is at (100,100). So (175,175) is local (75,75), inside both a and b,
// and b wins as the upper one. (120,120) is local (20,20), inside a only. (295,110) is local
// (195,10), inside top only. inner covers global (150,150)-(160,160), so the deepest window wins
// at (155,155).
TEST_F(WindowZOrder, HitTestsFindTheTopmostDeepestWindow) {
    EXPECT_EQ(VornWindow::GetChildByPoint(top.get(), QPoint(175, 175)), b);
    EXPECT_EQ(VornWindow::GetWindowByPoint(QPoint(175, 175)), b);
    EXPECT_EQ(VornWindow::GetWindowByPoint(QPoint(120, 120)), a);
    EXPECT_EQ(VornWindow::GetWindowByPoint(QPoint(295, 110)), top.get());
    EXPECT_EQ(VornWindow::GetWindowByPoint(QPoint(5, 5)), nullptr);
    RecordingWindow* const inner = RecordingWindow::Make(b);
    inner->SetRect(QRect(0, 0, 10, 10));
    EXPECT_EQ(VornWindow::GetWindowByPoint(QPoint(155, 155)), inner);
}

// Windows under different parents compare as their ancestors do under the common parent: b is
// above a, so underB is above underA. A window compares equal to its own parent.
TEST_F(WindowZOrder, WindowsOfDifferentParentsCompareThroughTheirAncestors) {
    RecordingWindow* const underA = RecordingWindow::Make(a);
    RecordingWindow* const underB = RecordingWindow::Make(b);
    EXPECT_EQ(VornWindow::WindowsZCompare(underB, underA), 1);
    EXPECT_EQ(VornWindow::WindowsZCompare(underA, a), 0);
}

// other, made later, lies above top, so top's ZOrder is 1. grand is already first under b and b
// first under top, yet focusing grand must still raise top to 0 and mark each ancestor with
// ChildFocus.
TEST_F(WindowZOrder, FocusRaisesTheWindowWithItsAncestorsEvenWhenAlreadyFirst) {
    t_WindowPtr other(RecordingWindow::Make());
    other->SetVisible(true);
    RecordingWindow* const grand = RecordingWindow::Make(b);
    ASSERT_EQ(grand->ZOrder(), 0);
    ASSERT_EQ(top->ZOrder(), 1);
    grand->SetFocused(true);
    EXPECT_TRUE(WaitFor([&] { return grand->hasFocus(); }));
    EXPECT_EQ(top->ZOrder(), 0);
    EXPECT_EQ(b->ZOrder(), 0);
    EXPECT_TRUE(b->ChildFocus());
    EXPECT_TRUE(top->ChildFocus());
}

} // namespace
