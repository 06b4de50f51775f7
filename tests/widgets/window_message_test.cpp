// The process-wide message queue: priorities, replacement, delivery through event 999, timers.
#include "recording_window.h"

#include <Ondrel/s_eventlist.h>
#include <VornType/s_winmessage.h>
#include <VornType/vplat_clock.h>

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Records every message its WndProc sees, then lets the base handle it.
class MessageWindow : public RecordingWindow {
public:
    struct t_Seen {
        int code;
        int wParam;
    };
    std::vector<t_Seen> seen;

    // Each call is recorded before it is handled, so codes the base rejects still show up in seen.
    // Code 0x400 is answered here with result 77 and counts as handled, which the Send test relies
    // on. Every other code goes to VornWindow::WndProc, whose return decides whether the message
    // was handled.
    bool WndProc(s_VWMessage* message) override {
        auto* const win = dynamic_cast<s_WinMessage*>(message);
        seen.push_back({message->Code(), win ? win->WParam() : -1});
        if (message->Code() == 0x400) message->SetResult(77);
        return message->Code() == 0x400 || VornWindow::WndProc(message);
    }
};

// The caller owns the window and frees it through t_FreeWindow or Free().
MessageWindow* MakeMessageWindow(VornWindow* parent = nullptr) {
    auto* const window = new MessageWindow;
    window->Create(parent);
    return window;
}

// Gives the codes in the order WndProc received them, so tests can compare delivery order against
// the queue order.
std::vector<int> Codes(const MessageWindow& window) {
    std::vector<int> codes;
    for (const MessageWindow::t_Seen& s : window.seen)
        codes.push_back(s.code);
    return codes;
}

// Walks the process-wide queue from First through Next. The result is the order in which the
// queued messages will be delivered.
std::vector<int> QueuedCodes() {
    std::vector<int> codes;
    for (s_VWMessage* m = s_VWMessage::First(); m; m = m->Next())
        codes.push_back(m->Code());
    return codes;
}

class WindowMessages : public testing::Test {
protected:
    // Created before SetUp runs; t_FreeWindow frees it after each test, and any of its messages
    // still queued go with it.
    std::unique_ptr<MessageWindow, t_FreeWindow> window{MakeMessageWindow()};

    // Waits until whatever creating and showing the window queued has been delivered, then forgets
    // it. Each test therefore starts from an empty queue and an empty record.
    void SetUp() override {
        window->SetVisible(true);
        WaitFor([] { return s_VWMessage::First() == nullptr; });
        window->seen.clear();
    }
};

// The s_WinMessage meta type's parent must be the very same object as the s_VWMessage meta type,
// not just one with the same ID.
TEST(WindowMessageTypes, IdentitiesAndParents) {
    t_SMetaType* const message = s_VWMessage::SMetaType_s_VWMessage();
    t_SMetaType* const win = s_WinMessage::SMetaType_s_WinMessage();
    EXPECT_STREQ(message->ID(), "VornWindow::s_VWMessage");
    EXPECT_STREQ(message->Parent()->ID(), "SQTypes::s_Qt");
    EXPECT_STREQ(win->ID(), "VornWindow::s_WinMessage");
    EXPECT_EQ(win->Parent(), message);
}

// The clock is stamped at Post time, between the two readings taken around it. The final wait lets
// the message be delivered while the window still exists.
TEST_F(WindowMessages, AQueuedMessageKnowsItsWindowAndClockUntilDelivered) {
    const long before = vplat::Clock();
    s_WinMessage::Post(window.get(), 0x400, 0, 0);
    const long after = vplat::Clock();
    s_VWMessage* const queued = s_VWMessage::First();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->Window(), window.get());
    EXPECT_EQ(queued->Code(), 0x400);
    EXPECT_EQ(queued->Priority(), 0x8000);
    EXPECT_EQ(s_VWMessage::Last(), queued);
    EXPECT_GT(queued->Clock(), 0);
    EXPECT_GE(queued->Clock(), before);
    EXPECT_LE(queued->Clock(), after);
    ASSERT_TRUE(WaitFor([&] { return s_VWMessage::First() == nullptr; }));
}

// With nothing delivered yet, WM_QUIT heads the queue at priority 0xA000. Then come 0x400 and
// 0x401 in posting order, then the paint, then the timer. Result stays -1 until the message is
// handled. Delivery follows exactly the queue order.
TEST_F(WindowMessages, PriorityOrderWithPostingOrderAmongEquals) {
    s_WinMessage::Post(window.get(), WM_TIMER, 1, 0);
    s_WinMessage::Post(window.get(), WM_PAINT, 0, 0);
    s_WinMessage::Post(window.get(), 0x400, 0, 0);
    s_WinMessage::Post(window.get(), 0x401, 0, 0);
    s_WinMessage::Post(window.get(), WM_QUIT, 0, 0);
    EXPECT_EQ(QueuedCodes(), (std::vector<int>{WM_QUIT, 0x400, 0x401, WM_PAINT, WM_TIMER}));
    EXPECT_EQ(s_VWMessage::First()->Priority(), 0xA000);
    EXPECT_EQ(s_VWMessage::First()->Result(), -1);
    EXPECT_NE(s_VWMessage::First()->Window(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return window->seen.size() == 5; }));
    EXPECT_EQ(Codes(*window), (std::vector<int>{WM_QUIT, 0x400, 0x401, WM_PAINT, WM_TIMER}));
    EXPECT_EQ(s_VWMessage::Count(), 0);
}

// The second UpdateWindow replaces the pending pair instead of adding to it. The final
// processEvents shows that no extra delivery is still on its way.
TEST_F(WindowMessages, TwoUpdatesLeaveOneEraseAndOnePaintInThatOrder) {
    window->UpdateWindow();
    window->UpdateWindow();
    EXPECT_EQ(QueuedCodes(), (std::vector<int>{WM_ERASEBKGND, WM_PAINT}));
    ASSERT_TRUE(WaitFor([&] { return window->seen.size() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->seen.size(), 2u);
}

// Both closes stay queued. The later timer with wParam 1 replaces the first one but is delivered
// after timer 2, so the replacement takes the later place in the queue.
TEST_F(WindowMessages, CloseIsNotReplaceableAndTimerTicksOnlyReplaceTheSameTimer) {
    s_WinMessage::Post(window.get(), WM_CLOSE, 0, 0);
    s_WinMessage::Post(window.get(), WM_CLOSE, 0, 0);
    s_WinMessage::Post(window.get(), WM_TIMER, 1, 0);
    s_WinMessage::Post(window.get(), WM_TIMER, 2, 0);
    s_WinMessage::Post(window.get(), WM_TIMER, 1, 5);
    EXPECT_EQ(QueuedCodes(), (std::vector<int>{WM_CLOSE, WM_CLOSE, WM_TIMER, WM_TIMER}));
    ASSERT_TRUE(WaitFor([&] { return window->seen.size() == 4; }));
    EXPECT_EQ(window->seen[2].wParam, 2);
    EXPECT_EQ(window->seen[3].wParam, 1);
    EXPECT_EQ(window->Count("Close"), 2);
    EXPECT_EQ(window->Count("Timer"), 2);
}

// The same code posted to two different windows gives two queued messages, one delivered to each
// window.
TEST_F(WindowMessages, ReplacementOnlyAmongMessagesOfTheSameWindow) {
    std::unique_ptr<MessageWindow, t_FreeWindow> other(MakeMessageWindow());
    s_WinMessage::Post(window.get(), WM_PAINT, 0, 0);
    s_WinMessage::Post(other.get(), WM_PAINT, 0, 0);
    EXPECT_EQ(s_VWMessage::Count(), 2);
    ASSERT_TRUE(WaitFor([&] { return window->seen.size() == 1 && other->seen.size() == 1; }));
}

// Send returns synchronously: 77 from the 0x400 branch, 0 for a timer the base handles, and -1
// both for an unhandled code and for a null window. Post to null returns false and queues nothing.
TEST_F(WindowMessages, SendAnswersTheResultOrMinusOne) {
    EXPECT_EQ(s_WinMessage::Send(window.get(), 0x400, 0, 0), 77);
    EXPECT_EQ(s_WinMessage::Send(window.get(), WM_TIMER, 9, 0), 0);
    EXPECT_EQ(window->Last("Timer")->a, 9);
    EXPECT_EQ(s_WinMessage::Send(window.get(), 0x999, 0, 0), -1);
    EXPECT_EQ(s_WinMessage::Send(nullptr, WM_PAINT, 0, 0), -1);
    EXPECT_FALSE(s_WinMessage::Post(nullptr, WM_PAINT, 0, 0));
    EXPECT_EQ(s_VWMessage::Count(), 0);
}

// Freeing doomed removes all three of its messages, even those behind the other window's. The two
// timers differ in wParam, so both stay and both are still delivered.
TEST_F(WindowMessages, FreeingAWindowDropsItsMessagesAndOthersAreStillDelivered) {
    MessageWindow* const doomed = MakeMessageWindow();
    std::unique_ptr<MessageWindow, t_FreeWindow> other(MakeMessageWindow());
    // The doomed window's Qt events are what would deliver the other window's messages.
    s_WinMessage::Post(doomed, 0x400, 0, 0);
    s_WinMessage::Post(doomed, 0x401, 0, 0);
    s_WinMessage::Post(other.get(), WM_TIMER, 3, 0);
    s_WinMessage::Post(other.get(), WM_TIMER, 4, 0);
    s_WinMessage::Post(doomed, 0x402, 0, 0);
    doomed->Free();
    EXPECT_EQ(QueuedCodes(), (std::vector<int>{WM_TIMER, WM_TIMER}));
    EXPECT_TRUE(WaitFor([&] { return other->seen.size() == 2; }));
    EXPECT_EQ(s_VWMessage::Count(), 0);
}

// OnDestroy runs during Free with the dying window as sender and stores Post's answer in the bool.
// Because posted starts true, a false proves Post refused.
TEST_F(WindowMessages, PostingToADestroyingWindowFails) {
    struct t_Probe {
        static void OnDestroy(void* receiver, void* sender, int, void*) {
            *static_cast<bool*>(receiver) =
                s_WinMessage::Post(static_cast<VornWindow*>(sender), WM_PAINT, 0, 0);
        }
    };
    bool posted = true;
    MessageWindow* const doomed = MakeMessageWindow();
    doomed->Events()->AddStaticEvent(&posted, &t_Probe::OnDestroy, VWE_Destroy);
    doomed->Free();
    EXPECT_FALSE(posted);
    EXPECT_EQ(s_VWMessage::Count(), 0);
}

// Freeing the head message unlinks it. Last()->Prev() being null shows the remaining message's
// links were repaired.
TEST_F(WindowMessages, AMessageFreedWhileQueuedLeavesTheQueueConsistent) {
    s_WinMessage::Post(window.get(), 0x400, 0, 0);
    s_WinMessage::Post(window.get(), 0x401, 0, 0);
    s_VWMessage::First()->Free();
    EXPECT_EQ(QueuedCodes(), std::vector<int>{0x401});
    EXPECT_EQ(s_VWMessage::Last()->Prev(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return window->seen.size() == 1; }));
}

// SetTimer(0) returns 0 instead of a timer id. Each tick must reach both DoTimer (seen through
// Last("Timer")) and the VWE_Timer listeners. After KillTimer, processing events adds no more
// ticks.
TEST_F(WindowMessages, QtTimersReachDoTimerAndTheEventList) {
    EventRecorder recorder(window.get());
    const int id = window->SetTimer(5);
    ASSERT_GT(id, 0);
    EXPECT_EQ(window->SetTimer(0), 0);
    ASSERT_TRUE(WaitFor([&] { return recorder.Count(VWE_Timer) >= 2; }));
    EXPECT_EQ(window->Last("Timer")->a, id);
    window->KillTimer(id);
    const int ticks = window->Count("Timer");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Count("Timer"), ticks);
}

// Two Begin calls need two End calls. Until the count returns to zero, drawing paints nothing and
// UpdateWindow queues nothing. The last End queues the erase and paint pair, which gives exactly
// one paint.
TEST_F(WindowMessages, UpdateLockHoldsDrawingUntilTheLastEnd) {
    const int paints = window->paints;
    window->BeginUpdateWindow();
    window->BeginUpdateWindow();
    window->DrawWindow(true);
    window->UpdateWindow();
    EXPECT_EQ(window->paints, paints);
    EXPECT_EQ(s_VWMessage::Count(), 0);
    window->EndUpdateWindow();
    EXPECT_EQ(s_VWMessage::Count(), 0);
    window->EndUpdateWindow();
    EXPECT_EQ(QueuedCodes(), (std::vector<int>{WM_ERASEBKGND, WM_PAINT}));
    window->EndUpdateWindow(); // unbalanced: ignored
    ASSERT_TRUE(WaitFor([&] { return window->seen.size() == 2; }));
    EXPECT_EQ(window->paints, paints + 1);
}

// A bare event of type 999 with nothing queued must do nothing. Resetting window afterwards drops
// its 0x400 message, but other's message is still delivered.
TEST_F(WindowMessages, AStrayDeliveryEventOnAnEmptyQueueDoesNothingAndBreaksNothing) {
    QCoreApplication::postEvent(window.get(), new QEvent(QEvent::Type(999)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->seen.empty());
    std::unique_ptr<MessageWindow, t_FreeWindow> other(MakeMessageWindow());
    s_WinMessage::Post(window.get(), 0x400, 0, 0);
    s_WinMessage::Post(other.get(), 0x400, 0, 0);
    window.reset();
    EXPECT_TRUE(WaitFor([&] { return other->seen.size() == 1; }));
}

TEST_F(WindowMessages, APostedCloseHidesTheWindow) {
    s_WinMessage::Post(window.get(), WM_CLOSE, 0, 0);
    // Waits until the window is no longer Visible.
    EXPECT_TRUE(WaitFor([&] { return !window->Visible(); }));
}

} // namespace
