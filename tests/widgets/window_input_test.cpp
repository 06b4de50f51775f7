// Real Qt input events reach the window's handlers and event list with the library's encodings.
#include "recording_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Each test gets a visible, borderless 300x200 top window at (50,50) holding a 100x80 child at
// (10,10), both recording their handler calls.
class WindowInput : public testing::Test {
protected:
    // Owned by the fixture; the child belongs to top through the window tree and goes with it.
    t_WindowPtr top{RecordingWindow::Make()};
    RecordingWindow* child = nullptr;

    void SetUp() override {
        // Nothing of ours is under the cursor until a test puts it there.
        QCursor::setPos(QPoint(1000, 1000));
        top->SetBorderStyle(0);
        top->SetRect(QRect(50, 50, 300, 200));
        top->SetVisible(true);
        child = RecordingWindow::Make(top.get());
        child->SetRect(QRect(10, 10, 100, 80));
        // Key and focus events only arrive while the top window is active, so SetUp waits for
        // activation before any test runs.
        top->activateWindow();
        ASSERT_TRUE(WaitFor([&] { return top->isActiveWindow(); }));
        // Buttons another test left down would show in the state of every event.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QGuiApplication::mouseButtons() & button) QTest::mouseRelease(top.get(), button);
        // Without this check a button left held would appear in every State below.
        ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        // Drops the calls recorded while SetUp built and placed the child.
        child->Clear();
    }
};

// The press state holds Shift only, while the release state holds the still-pressed left button
// plus Control. After the release MouseDownPoint is back to (-1,-1), and the press gives the child
// focus.
TEST_F(WindowInput, PressMoveReleaseCarryButtonsStateAndPositions) {
    EventRecorder recorder(child);
    QTest::mousePress(child, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    QTest::mouseRelease(child, Qt::LeftButton, Qt::ControlModifier, QPoint(7, 8));
    const RecordingWindow::t_Call* down = child->Last("MouseButtonDown");
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->a, VW_LeftButton);
    EXPECT_EQ(down->b, VW_Shift); // the state before the press: no button yet
    EXPECT_EQ(QPoint(down->x, down->y), QPoint(5, 6));
    const RecordingWindow::t_Call* up = child->Last("MouseButtonUp");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->b, VW_LeftButton | VW_Control);
    EXPECT_EQ(recorder.Count(VWE_MouseButtonDown), 1);
    EXPECT_EQ(recorder.Count(VWE_MouseButtonUp), 1);
    EXPECT_EQ(child->MouseDownPoint(), QPoint(-1, -1));
    EXPECT_TRUE(child->Focused());
}

// Left maps to 1, right to 2, middle to 16 and an unmapped button to 0; Alt alone becomes VW_Alt
// in every case.
TEST_F(WindowInput, ButtonsTranslateToTheirCodes) {
    struct t_Case {
        Qt::MouseButton qt;
        int code;
    };
    const t_Case cases[] = {
        {Qt::LeftButton, 1}, {Qt::RightButton, 2}, {Qt::MiddleButton, 16}, {Qt::BackButton, 0}};
    for (const t_Case& c : cases) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), c.qt, c.qt,
                          Qt::AltModifier);
        t_MouseMsg msg;
        VornWindow::TranslateQtMouseEvent(&event, msg);
        EXPECT_EQ(msg.Button, c.code);
        EXPECT_EQ(msg.State, VW_Alt);
    }
}

// The move is waited for; the double click is counted once, and a move with no button held gives a
// 0 in its first value.
TEST_F(WindowInput, DoubleClickAndMoveReachTheirHandlers) {
    EventRecorder recorder(child);
    QTest::mouseDClick(child, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseMove(child, QPoint(20, 30));
    EXPECT_TRUE(WaitFor([&] { return recorder.Count(VWE_MouseMove) > 0; }));
    EXPECT_EQ(recorder.Count(VWE_MouseDblClick), 1);
    const RecordingWindow::t_Call* move = child->Last("MouseMove");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->a, 0);
    EXPECT_EQ(QPoint(move->x, move->y), QPoint(20, 30));
}

// Sends the event straight to the widget, so the held buttons are exactly as given and the handler
// has run by the time the call returns.
void Press(QWidget* w, Qt::MouseButton button, Qt::MouseButtons held, const QPoint& p) {
    QMouseEvent event(QEvent::MouseButtonPress, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Release(QWidget* w, Qt::MouseButton button, Qt::MouseButtons held, const QPoint& p) {
    QMouseEvent event(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Move(QWidget* w, Qt::MouseButtons held, const QPoint& p) {
    QMouseEvent event(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// From (10,10) a move to (12,12) is 2 on each axis and starts nothing; (13,10) is 3 along x and
// starts the drag with the press position and button. Later moves do not start it again, and the
// final release leaves no button down.
TEST_F(WindowInput, DragStartsAtThreePixelsOnceWithThePressPosition) {
    child->SetCanDrag(true);
    Press(child, Qt::LeftButton, Qt::LeftButton, QPoint(10, 10));
    Move(child, Qt::LeftButton, QPoint(12, 12));
    EXPECT_EQ(child->Count("StartDrag"), 0);
    Move(child, Qt::LeftButton, QPoint(13, 10));
    ASSERT_EQ(child->Count("StartDrag"), 1);
    const RecordingWindow::t_Call* drag = child->Last("StartDrag");
    EXPECT_EQ(QPoint(drag->x, drag->y), QPoint(10, 10));
    EXPECT_EQ(drag->a, VW_LeftButton);
    Move(child, Qt::LeftButton, QPoint(30, 30));
    EXPECT_EQ(child->Count("StartDrag"), 1);
    Release(child, Qt::LeftButton, Qt::NoButton, QPoint(30, 30));
}

// A second button pressed before the drag starts cancels it, so even a 20-pixel move starts
// nothing; both releases leave the buttons clear for the next test.
TEST_F(WindowInput, ASecondButtonCancelsThePendingDrag) {
    child->SetCanDrag(true);
    Press(child, Qt::LeftButton, Qt::LeftButton, QPoint(10, 10));
    Press(child, Qt::RightButton, Qt::LeftButton | Qt::RightButton, QPoint(10, 10));
    Move(child, Qt::LeftButton | Qt::RightButton, QPoint(30, 30));
    EXPECT_EQ(child->Count("StartDrag"), 0);
    Release(child, Qt::RightButton, Qt::LeftButton, QPoint(30, 30));
    Release(child, Qt::LeftButton, Qt::NoButton, QPoint(30, 30));
}

// Keys with no mapping in the table expect virtual key 0. A press carries its repeat count 3 in
// the low bits and the character from bit 16 up; the release carries count 1 and also sets the two
// top bits.
TEST_F(WindowInput, KeysTranslateToVirtualKeysAndKeyData) {
    struct t_Case {
        Qt::Key key;
        QString text;
        int virtualKey;
    };
    const t_Case cases[] = {
        {Qt::Key_Escape, QString(), 0x1B},   {Qt::Key_Return, QString(), 0x0D},
        {Qt::Key_Enter, QString(), 0x0D},    {Qt::Key_Left, QString(), 0x25},
        {Qt::Key_PageDown, QString(), 0x22}, {Qt::Key_F1, QString(), 0x70},
        {Qt::Key_F24, QString(), 0x87},      {Qt::Key_F25, QString(), 0},
        {Qt::Key_Backtab, QString(), 0},     {Qt::Key_CapsLock, QString(), 0},
        {Qt::Key_NumLock, QString(), 0x90},  {Qt::Key_A, QStringLiteral("a"), 'a'},
    };
    for (const t_Case& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::ShiftModifier, c.text, false, 3);
        t_KeyMsg msg;
        VornWindow::TranslateQtKeyEvent(&press, msg);
        EXPECT_EQ(msg.Key, c.virtualKey) << c.key;
        EXPECT_EQ(msg.State, VW_Shift);
        // The first UTF-16 unit of the text, or 0 for keys that send no text.
        const int character = c.text.isEmpty() ? 0 : c.text[0].unicode();
        EXPECT_EQ(msg.KeyData, 3 | character << 16) << c.key;
        QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier, c.text);
        VornWindow::TranslateQtKeyEvent(&release, msg);
        EXPECT_EQ(unsigned(msg.KeyData), 1u | unsigned(character) << 16 | 0xC0000000u) << c.key;
    }
}

// Focus is asked for and waited on before typing. While the child takes a key, top hears nothing;
// with ignoreKeys set the child declines the press and it goes on to top's KeyDown.
TEST_F(WindowInput, KeyEventsReachHandlersAndAnIgnoredKeyGoesToTheParent) {
    child->SetFocused(true);
    ASSERT_TRUE(WaitFor([&] { return child->hasFocus(); }));
    EventRecorder childEvents(child);
    EventRecorder topEvents(top.get());
    QTest::keyClick(child, Qt::Key_B);
    EXPECT_EQ(childEvents.Count(VWE_KeyDown), 1);
    EXPECT_EQ(childEvents.Count(VWE_KeyUp), 1);
    EXPECT_EQ(child->Last("KeyDown")->a, 'b');
    EXPECT_EQ(topEvents.Count(VWE_KeyDown), 0);
    child->ignoreKeys = true;
    QTest::keyPress(child, Qt::Key_C);
    EXPECT_EQ(topEvents.Count(VWE_KeyDown), 1);
}

// The window declines wheel events, so Qt may pass them on, and no handler is called for them.
TEST_F(WindowInput, WheelEventsAreNotConsumed) {
    QWheelEvent wheel(QPointF(5, 5), child->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(child, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_TRUE(child->calls.empty());
}

// The cursor sits at (70,70), inside both windows, so the enter makes the child the mouse window
// with one VWS_MouseIn change. On leave the cursor is at (250,200): outside the child (60..160,
// 60..140) but inside top (50..350, 50..250), so top becomes the mouse window; at (0,0) it is
// outside both and the mouse window is cleared.
TEST_F(WindowInput, EnterAndLeaveTrackTheWindowUnderTheMouse) {
    child->SetRect(QRect(10, 10, 100, 80));
    QCursor::setPos(QPoint(50 + 20, 50 + 20));
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(70, 70));
    QApplication::sendEvent(child, &enter);
    EXPECT_EQ(VornWindow::MouseWindow(), child);
    EXPECT_TRUE(child->MouseIn());
    EXPECT_EQ(child->stateBits, std::vector<int>{VWS_MouseIn});

    QCursor::setPos(QPoint(50 + 200, 50 + 150));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(child, &leave);
    EXPECT_FALSE(child->MouseIn());
    EXPECT_EQ(VornWindow::MouseWindow(), top.get());
    EXPECT_TRUE(top->MouseIn());
    QCursor::setPos(QPoint(0, 0));
    QApplication::sendEvent(top.get(), &leave);
    EXPECT_EQ(VornWindow::MouseWindow(), nullptr);
}

// Moving the child under another top-level window clears its MouseIn and gives the mouse window
// back to top, which still lies under the cursor; freeing top then clears it entirely.
TEST_F(WindowInput, TheMouseWindowIsForgottenWhenItIsFreedOrMovedAway) {
    QCursor::setPos(QPoint(50 + 20, 50 + 20));
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(70, 70));
    QApplication::sendEvent(child, &enter);
    ASSERT_EQ(VornWindow::MouseWindow(), child);
    // Moved under another top-level window elsewhere: the window under the cursor is the old parent.
    t_WindowPtr elsewhere(RecordingWindow::Make());
    child->SetParent(elsewhere.get());
    EXPECT_FALSE(child->MouseIn());
    EXPECT_EQ(VornWindow::MouseWindow(), top.get());
    EXPECT_TRUE(top->MouseIn());
    top.reset();
    EXPECT_EQ(VornWindow::MouseWindow(), nullptr);
}

// Focus on the child sets top's ChildFocus, and moving focus to a sibling keeps it set while
// clearing the child's Focused.
TEST_F(WindowInput, FocusMovesUpdateFocusedAndChildFocus) {
    RecordingWindow* const other = RecordingWindow::Make(top.get());
    other->SetRect(QRect(150, 10, 50, 50));
    child->SetFocused(true);
    ASSERT_TRUE(WaitFor([&] { return child->hasFocus(); }));
    EXPECT_TRUE(top->ChildFocus());
    other->setFocus();
    ASSERT_TRUE(WaitFor([&] { return other->Focused(); }));
    EXPECT_FALSE(child->Focused());
    EXPECT_TRUE(top->ChildFocus());
    // A hosted plain widget's focus counts for the window's ChildFocus too.
    QWidget* const hosted = new QWidget(child);
    hosted->setFocusPolicy(Qt::StrongFocus);
    hosted->show();
    hosted->setFocus();
    EXPECT_TRUE(WaitFor([&] { return child->ChildFocus(); }));
    other->setFocus();
    EXPECT_TRUE(WaitFor([&] { return !child->ChildFocus(); }));
}

// The same text payload is used by every drag event in a test and lives as long as the fixture.
class Drops : public WindowInput {
protected:
    QMimeData data;

    void SetUp() override {
        WindowInput::SetUp();
        data.setText(QStringLiteral("payload"));
    }
};

// The recorded kinds are 0 for enter, 1 for move, 3 for drop and 2 for leave; the second value is
// the action, 2 for move and 1 for link, and a leave carries no position, so it reports (0,0).
TEST_F(Drops, ADropSiteSeesEnterMoveLeaveAndDropWithTheirKinds) {
    child->SetDropSite(true);
    child->acceptDrags = true;
    QDragEnterEvent enter(QPoint(4, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(QPoint(6, 7), Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child, &move);
    QDropEvent drop(QPointF(8, 9), Qt::LinkAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child, &drop);
    QDragEnterEvent again(QPoint(4, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child, &again);
    QDragLeaveEvent leave;
    QApplication::sendEvent(child, &leave);
    std::vector<int> kinds;
    for (const RecordingWindow::t_Call& call : child->calls)
        kinds.push_back(call.a);
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 3, 0, 2}));
    EXPECT_EQ(QPoint(child->calls[1].x, child->calls[1].y), QPoint(6, 7));
    EXPECT_EQ(child->calls[1].b, 2); // move
    EXPECT_EQ(child->calls[2].b, 1); // link
    EXPECT_EQ(QPoint(child->calls[4].x, child->calls[4].y), QPoint(0, 0));
}

// Without SetDropSite the enter is declined and no DragOver handler runs.
TEST_F(Drops, AWindowThatIsNoDropSiteIgnoresEveryDrag) {
    QDragEnterEvent enter(QPoint(4, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(child->Count("DragOver"), 0);
}

} // namespace
