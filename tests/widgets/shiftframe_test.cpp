// The shift frame: outline geometry by caption position, following the mouse, the callback contract,
// the one-at-a-time rule and the self-deleting non-modal run, all driven by real mouse events.
#include "outline_support.h"
#include "recording_window.h"

#include <VornType/shiftframe.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What the callback saw; `answer` is what it says while the run goes on.
struct t_Log {
    int moves = 0;
    int ends = 0;
    bool answer = false;
    // The frame the callback last saw. It becomes null once that frame is deleted, which the
    // self-deleting tests wait for.
    QPointer<ShiftFrame> frame;
};

// The callback for every run. Calls made while running count as moves and later ones as ends. The
// answer is log->answer, and while it is true the frame stops following the mouse.
bool Record(void* data, ShiftFrame* frame) {
    auto* const log = static_cast<t_Log*>(data);
    log->frame = frame;
    if (frame->Running())
        ++log->moves;
    else
        ++log->ends;
    return log->answer;
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    // Puts the real cursor at the same point as the event, so the cursor position and the event
    // agree.
    QCursor::setPos(global);
    QMouseEvent e(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

class ShiftFrames : public testing::Test {
protected:
    void SetUp() override {
        watched = std::make_unique<QWidget>();
        watched->setGeometry(0, 0, 400, 400);
        watched->setMouseTracking(true); // Qt hands button-less moves only to tracking widgets
        watched->show();
        // Every test starts with the cursor at start, and the expected rectangles are measured
        // from it.
        QCursor::setPos(start);
    }
    // A run left going would carry over into the next test.
    void TearDown() override { EXPECT_FALSE(ShiftFrame::GlobalRunning()); }
    // Moves default to the left button held, because a move without a button ends a run.
    void Move(const QPoint& global, Qt::MouseButtons held = Qt::LeftButton) {
        SendMouse(watched.get(), QEvent::MouseMove, global, Qt::NoButton, held);
    }

    const QPoint start = QPoint(150, 150);
    std::unique_ptr<QWidget> watched;
    t_Log log;
};

TEST_F(ShiftFrames, OutlineAndCaptionByPosition) {
    struct t_Case {
        const char* name;
        int position;
        QRect caption;
    };
    // The rect is 200 x 150 at 100,100. The caption sits 4 pixels inside on each side and is 10
    // thick: right at 300 - 4 - 10 = 286, bottom at 250 - 4 - 10 = 236, whole 192 x 142.
    const t_Case cases[] = {
        {"none", 0, QRect(104, 104, 1, 1)},      {"left", 1, QRect(104, 104, 10, 142)},
        {"right", 2, QRect(286, 104, 10, 142)},  {"top", 3, QRect(104, 104, 192, 10)},
        {"bottom", 4, QRect(104, 236, 192, 10)}, {"whole", 9, QRect(104, 104, 192, 142)},
    };
    ShiftFrame frame;
    frame.SetRect(QRect(100, 100, 200, 150));
    frame.Run(&log, &Record, watched.get(), false);
    ASSERT_TRUE(frame.Running());
    // Each border is 2 pixels thick, and no two pieces overlap: left and right are shortened by 2
    // at opposite ends, and so are top and bottom.
    EXPECT_EQ(OutlineBorder("Left")->geometry(), QRect(100, 102, 2, 148));
    EXPECT_EQ(OutlineBorder("Right")->geometry(), QRect(298, 100, 2, 148));
    EXPECT_EQ(OutlineBorder("Top")->geometry(), QRect(100, 100, 198, 2));
    EXPECT_EQ(OutlineBorder("Bottom")->geometry(), QRect(102, 248, 198, 2));
    for (const t_Case& c : cases) {
        frame.SetCaptionPosition(c.position);
        EXPECT_EQ(frame.geometry(), c.caption) << c.name;
    }
    frame.Stop();
}

TEST_F(ShiftFrames, NegativeSizesAreStoredAsZero) {
    ShiftFrame frame;
    frame.SetFrameWidth(-3);
    frame.SetSpacing(-1);
    frame.SetCaptionSize(-7);
    EXPECT_EQ(frame.FrameWidth(), 0);
    EXPECT_EQ(frame.Spacing(), 0);
    EXPECT_EQ(frame.CaptionSize(), 0);
}

TEST_F(ShiftFrames, FollowsTheMouseUnlessTheCallbackPlacesIt) {
    ShiftFrame frame;
    frame.SetRect(QRect(100, 100, 200, 150));
    frame.Run(&log, &Record, watched.get(), false);
    // The cursor moves by (15, -5) from start and the frame follows by the same offset, while
    // InitRect keeps the rect the run began with.
    Move(start + QPoint(15, -5));
    EXPECT_EQ(frame.Rect(), QRect(115, 95, 200, 150));
    EXPECT_EQ(frame.InitRect(), QRect(100, 100, 200, 150));
    // From here the callback answers true, so the frame stays where it is.
    log.answer = true;
    Move(start + QPoint(40, 40));
    EXPECT_EQ(frame.Rect(), QRect(115, 95, 200, 150));
    EXPECT_EQ(log.moves, 3); // the start position, then two moves
    frame.Stop();
}

TEST_F(ShiftFrames, EveryWayOfEndingCallsBackOnce) {
    struct t_Case {
        const char* name;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
    };
    // Each way out of a run: releasing, pressing another button, double-clicking, or moving with
    // no button held.
    const t_Case cases[] = {
        {"release", QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton},
        {"press", QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton},
        {"double click", QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton},
        {"move without a button", QEvent::MouseMove, Qt::NoButton, Qt::NoButton},
    };
    for (const t_Case& c : cases) {
        t_Log mine;
        ShiftFrame frame;
        frame.Run(&mine, &Record, watched.get(), false);
        SendMouse(watched.get(), c.type, start + QPoint(3, 3), c.button, c.held);
        EXPECT_FALSE(frame.Running()) << c.name;
        EXPECT_EQ(mine.ends, 1) << c.name;
        // The outline windows are gone once the run ends.
        EXPECT_EQ(OutlineBorder("Left"), nullptr) << c.name;
    }
}

TEST_F(ShiftFrames, DestroyedWhileRunningStillReportsTheEnd) {
    {
        // Leaving the scope destroys the frame mid-run, and its end is still reported once.
        ShiftFrame frame;
        frame.Run(&log, &Record, watched.get(), false);
    }
    EXPECT_EQ(log.ends, 1);
}

TEST_F(ShiftFrames, AWatchedWidgetThatDiesEndsTheRunSilently) {
    QRect rect(20, 20, 60, 40);
    ShiftFrame::RunShiftFrame(false, rect, &log, &Record, watched.get());
    ASSERT_TRUE(ShiftFrame::GlobalRunning());
    // Destroying the watched widget ends the run without a callback, and the frame RunShiftFrame
    // made deletes itself later.
    watched.reset();
    EXPECT_FALSE(ShiftFrame::GlobalRunning());
    EXPECT_EQ(OutlineBorder("Top"), nullptr);
    EXPECT_EQ(log.ends, 0); // the caller may have gone with the widget
    EXPECT_TRUE(WaitFor([&] { return !log.frame; }));
    // The next run starts.
    auto other = std::make_unique<QWidget>();
    t_Log next;
    // A new run is accepted afterwards, so the global running state was cleared.
    ShiftFrame::RunShiftFrame(false, rect, &next, &Record, other.get());
    EXPECT_TRUE(ShiftFrame::GlobalRunning());
    other.reset();
}

TEST_F(ShiftFrames, OnlyOneRunsAtATime) {
    ShiftFrame first;
    first.Run(&log, &Record, watched.get(), false);
    t_Log second;
    ShiftFrame other;
    // A second frame cannot start while the first runs, and RunShiftFrame is refused without ever
    // calling back.
    other.Run(&second, &Record, watched.get(), false);
    EXPECT_FALSE(other.Running());
    QRect rect(0, 0, 10, 10);
    ShiftFrame::RunShiftFrame(false, rect, &second, &Record, watched.get());
    EXPECT_EQ(second.moves + second.ends, 0);
    first.Stop();
}

TEST_F(ShiftFrames, NonModalRunDeletesItselfAfterTheEnd) {
    QRect rect(20, 20, 60, 40);
    ShiftFrame::RunShiftFrame(false, rect, &log, &Record, watched.get());
    ASSERT_TRUE(log.frame);
    // The outline follows the (5, 5) move from start, so 20,20 becomes 25,25.
    Move(start + QPoint(5, 5));
    EXPECT_EQ(log.frame->Rect(), QRect(25, 25, 60, 40));
    SendMouse(watched.get(), QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
    // The release ends the run. The frame deletes itself through a deferred delete, which WaitFor
    // sends.
    EXPECT_TRUE(WaitFor([&] { return !log.frame; }));
    EXPECT_EQ(log.ends, 1);
}

TEST_F(ShiftFrames, ModalRunHandsBackTheFinalRect) {
    QRect rect(20, 20, 60, 40);
    // Queued before the run: the modal loop itself delivers them.
    const QPoint to = start + QPoint(30, 10);
    QCursor::setPos(start);
    // The widget sits at the origin, so the local and global points match.
    QCoreApplication::postEvent(watched.get(), new QMouseEvent(QEvent::MouseMove, QPointF(to), QPointF(to),
                                                               Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(watched.get(),
                                new QMouseEvent(QEvent::MouseButtonRelease, QPointF(to), QPointF(to),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // Returns only when the posted release ends the run. rect is updated in place by the (30, 10)
    // move, and the frame is already gone.
    ShiftFrame::RunShiftFrame(true, rect, &log, &Record, watched.get());
    EXPECT_EQ(rect, QRect(50, 30, 60, 40));
    EXPECT_EQ(log.ends, 1);
    EXPECT_FALSE(log.frame);
}

TEST_F(ShiftFrames, CaptionStripShowsItsColour) {
    ShiftFrame frame;
    frame.SetCaptionColor(Qt::red);
    frame.SetFrameColor(Qt::blue);
    frame.SetCaptionPosition(9);
    frame.SetRect(QRect(50, 50, 80, 60));
    // The cursor placed by SetUp is delivered first: a move without a button would end the run.
    QCoreApplication::processEvents();
    frame.Run(&log, &Record, watched.get(), false);
    // The caption widget is grabbed directly, so its middle pixel shows the caption colour.
    const QImage caption = frame.grab().toImage();
    EXPECT_EQ(caption.pixelColor(caption.width() / 2, caption.height() / 2), QColor(Qt::red));
    // What the window system shows of the top border, not what it would paint.
    QWindow* const border = OutlineBorder("Top");
    ASSERT_TRUE(WaitFor([border] { return border->isExposed(); }));
    // Read from the screen, which is why the test first waits until the border window is exposed.
    const QImage top = border->screen()->grabWindow(border->winId()).toImage();
    ASSERT_FALSE(top.isNull());
    EXPECT_EQ(top.pixelColor(top.width() / 2, 0), QColor(Qt::blue));
    frame.Stop();
}

} // namespace
