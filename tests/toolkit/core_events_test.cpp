// Legacy-style programs receiving user input: event procedures, consumed ids, interposed functions,
// the interval timer and the event accessors, driven by real Qt input on the offscreen platform.
#include "toolkit_support.h"

#include <VornType/vornwindow.h>

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::vector<inputevent> received;
std::vector<std::string> order;

// Event procedure that keeps a copy of each event, so tests can read ids, flags and positions
// after it returns, and checks that the event names the window it was delivered for.
void RecordEvent(void* window, inputevent* event) {
    received.push_back(*event);
    EXPECT_EQ(event->window, window);
    order.push_back("proc");
}

// Logs the event type and whether the event's id is nonzero, giving for example "interposed 1 1",
// then answers NOTIFY_IGNORED so that delivery goes on past it.
Notify_value Interposed(void*, void* first, void*, Notify_event_type type) {
    order.push_back("interposed " + std::to_string(type) + " " +
                    std::to_string(static_cast<inputevent*>(first)->id == 0 ? 0 : 1));
    return NOTIFY_IGNORED;
}

// Answers NOTIFY_DONE; the interposer test shows that older interposers are then not called for
// that event.
Notify_value Stopper(void*, void*, void*, Notify_event_type) {
    order.push_back("stopper");
    return NOTIFY_DONE;
}

// Destroys its own object from inside delivery, so the test can check that nothing touches the
// object afterwards.
void DestroyingProc(void* window, inputevent*) {
    order.push_back("destroy");
    xv_destroy(window);
}

// Each test runs once for each widget kind given as the parameter, TEST_WINDOW or TEST_PLAIN.
class CoreEvents : public testing::TestWithParam<unsigned int> {
protected:
    void* object = nullptr;
    QWidget* widget = nullptr;

    void SetUp() override {
        received.clear();
        order.clear();
        // Puts the pointer at the same fixed position before every test, whichever test ran
        // before.
        QCursor::setPos(QPoint(1000, 1000));
        object = xv_create(nullptr, GetParam(), 0);
        ASSERT_NE(object, nullptr);
        widget = static_cast<RavlinObject*>(object)->QtWidget();
        ASSERT_NE(widget, nullptr);
        widget->show();
        widget->activateWindow();
        // Activation arrives asynchronously, so the fixture polls until the widget reports itself
        // active before any input is sent.
        ASSERT_TRUE(WaitUntil([&] { return widget->isActiveWindow(); }));
        // Showing and activating may already have produced records, so the recordings are cleared
        // again and every test starts empty.
        received.clear();
        order.clear();
    }
    // ProcedureMayDestroyItsOwnObject destroys the object itself and then sets it to nullptr, so
    // this call gets null rather than a freed handle.
    void TearDown() override { xv_destroy(object); }

    // Adds the bool comparison, 0 or 1, for each received record.
    int Count(unsigned int id) const {
        int count = 0;
        for (const inputevent& event : received)
            count += event.id == id;
        return count;
    }
    // Scans from the back, so it returns the most recent record with the id, or nullptr when none
    // arrived.
    const inputevent* Last(unsigned int id) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (it->id == id) return &*it;
        return nullptr;
    }
};

TEST_P(CoreEvents, ConsumedButtonReachesTheEventProcedure) {
    // The inner 0 ends the list of consumed ids and the outer 0 ends the attribute list; only
    // MS_LEFT is consumed.
    xv_set(object, WIN_EVENT_PROC, &RecordEvent, WIN_CONSUME_EVENTS, MS_LEFT, 0, 0);
    EXPECT_EQ(xv_get(object, WIN_EVENT_PROC), reinterpret_cast<void*>(&RecordEvent));
    // Shift is held on the press only, so only the down record should report it.
    QTest::mousePress(widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 34));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(12, 34));
    // A press and a release give one MS_LEFT record each, so exactly two are expected.
    ASSERT_EQ(Count(MS_LEFT), 2);
    const inputevent& down = received[0];
    EXPECT_TRUE(event_is_down(&down));
    EXPECT_FALSE(event_is_up(&down));
    EXPECT_TRUE(event_shift_is_down(&down));
    EXPECT_FALSE(event_left_is_down(&down)); // the state before the press
    EXPECT_EQ(event_action(&down), ACTION_SELECT);
    EXPECT_EQ(event_window(&down), object);
    EXPECT_EQ(event_x(&down), 12);
    EXPECT_EQ(event_y(&down), 34);
    EXPECT_TRUE(event_is_button(&down));
    const inputevent& up = received[1];
    EXPECT_TRUE(event_is_up(&up));
    // Like the press, the release carries the state from before it, when the left button was still
    // held.
    EXPECT_TRUE(event_left_is_down(&up));
    EXPECT_TRUE(event_button_is_down(&up));
}

TEST_P(CoreEvents, IdsThatAreNotConsumedNeverReachTheProcedure) {
    xv_set(object, WIN_EVENT_PROC, &RecordEvent, 0);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::keyClick(widget, Qt::Key_A);
    // Neither the click nor the key is consumed, so the procedure hears nothing although it is
    // set.
    EXPECT_TRUE(received.empty());
}

TEST_P(CoreEvents, RightAndMiddleButtonsCarryTheirActions) {
    // The single WIN_MOUSE_BUTTONS entry consumes all three button ids.
    xv_set(object, WIN_EVENT_PROC, &RecordEvent, WIN_CONSUME_EVENTS, WIN_MOUSE_BUTTONS, 0, 0);
    QTest::mouseClick(widget, Qt::RightButton, Qt::ControlModifier, QPoint(3, 4));
    QTest::mouseClick(widget, Qt::MiddleButton, Qt::AltModifier, QPoint(3, 4));
    ASSERT_NE(Last(MS_RIGHT), nullptr);
    EXPECT_EQ(Last(MS_RIGHT)->action, ACTION_MENU);
    EXPECT_TRUE(event_ctrl_is_down(Last(MS_RIGHT)));
    ASSERT_NE(Last(MS_MIDDLE), nullptr);
    EXPECT_EQ(Last(MS_MIDDLE)->action, ACTION_ADJUST);
    // Alt held on the middle click is reported through the meta accessor.
    EXPECT_TRUE(event_meta_is_down(Last(MS_MIDDLE)));
    // Only the right and middle buttons were clicked, so no MS_LEFT record may appear although
    // every button is consumed.
    EXPECT_EQ(Count(MS_LEFT), 0);
}

TEST_P(CoreEvents, KeysCarryTheirCodes) {
    xv_set(object, WIN_EVENT_PROC, &RecordEvent, WIN_CONSUME_EVENTS, KBD_KEY, 0, 0);
    QTest::keyClick(widget, 'A', Qt::ShiftModifier);
    QTest::keyClick(widget, Qt::Key_F2);
    QTest::keyClick(widget, Qt::Key_Left);
    std::vector<inputevent> keys; // the Shift key itself comes as a press and a release first
    for (const inputevent& event : received)
        if ((event.flags & 0xFF) != 16) keys.push_back(event);
    // Three clicks, each down then up, give six records: 0 and 1 for A, 2 and 3 for F2, 4 and 5
    // for the left arrow.
    ASSERT_EQ(keys.size(), 6u);
    EXPECT_TRUE(event_is_down(&keys[0]));
    // The record for A carries the character code of 'A' in the low byte of flags.
    EXPECT_EQ(keys[0].flags & 0xFF, unsigned('A'));
    EXPECT_TRUE(event_is_ascii(&keys[0]));
    EXPECT_TRUE(event_shift_is_down(&keys[0]));
    EXPECT_TRUE(event_is_up(&keys[1]));
    EXPECT_EQ(keys[2].flags & 0xFF, 113u); // F2
    EXPECT_EQ(keys[4].flags & 0xFF, 37u);  // left arrow
    EXPECT_FALSE(event_is_ascii(&keys[4]));
    // Every key record carries the one id KBD_KEY, down to the last release; the key itself is in
    // flags.
    EXPECT_EQ(event_id(&keys[5]), KBD_KEY);
}

TEST_P(CoreEvents, DraggingAndMovingAreTold) {
    xv_set(object, WIN_EVENT_PROC, &RecordEvent, WIN_CONSUME_EVENTS, LOC_MOVE, LOC_DRAG, 0, 0);
    QTest::mouseMove(widget, QPoint(20, 20));
    // Move records can arrive later, so the test waits for a LOC_MOVE before it presses.
    ASSERT_TRUE(WaitUntil([&] { return Count(LOC_MOVE) > 0; }));
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // QTest::mouseMove takes no button state, so the drag move is built by hand with LeftButton
    // held and is sent directly.
    QMouseEvent drag(QEvent::MouseMove, QPointF(30, 25), widget->mapToGlobal(QPointF(30, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drag);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(30, 25));
    // The hand-made move must arrive as LOC_DRAG at x 30, with the left button reported as held.
    ASSERT_NE(Last(LOC_DRAG), nullptr);
    EXPECT_EQ(Last(LOC_DRAG)->x, 30);
    EXPECT_TRUE(event_left_is_down(Last(LOC_DRAG)));
}

TEST_P(CoreEvents, InterposersSeeEveryEventNewestFirstUntilOneStops) {
    // No consumed id: the procedure stays silent, the interposers still hear the events.
    xv_set(object, WIN_EVENT_PROC, &RecordEvent, 0);
    EXPECT_EQ(notify_interpose_event_func(object, &Interposed, NOTIFY_IMMEDIATE), NOTIFY_OK);
    EXPECT_EQ(notify_interpose_event_func(object, &Interposed, NOTIFY_SAFE), NOTIFY_OK); // kept once
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_FALSE(order.empty());
    // The interposer logged type 1 and a nonzero id first; received stays empty because nothing is
    // consumed, even though the interposer passed the event on.
    EXPECT_EQ(order[0], "interposed 1 1");
    EXPECT_TRUE(received.empty());
    order.clear();
    // Stopper is added after Interposed, so it is the newest one.
    notify_interpose_event_func(object, &Stopper, NOTIFY_SAFE);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order[0], "stopper"); // newest first, and it ends the chain
    // Because Stopper answers NOTIFY_DONE, Interposed hears neither the press nor the release.
    EXPECT_EQ(std::count(order.begin(), order.end(), "interposed 1 1"), 0);
}

TEST_P(CoreEvents, ProcedureMayDestroyItsOwnObject) {
    xv_set(object, WIN_EVENT_PROC, &DestroyingProc, WIN_CONSUME_EVENTS, MS_LEFT, 0, 0);
    // An interposer is added too, so the test can check that none runs after the procedure has
    // destroyed the object.
    notify_interpose_event_func(object, &Interposed, NOTIFY_SAFE);
    // QPointer turns null once the widget is deleted, so the test sees it go without touching a
    // freed pointer.
    QPointer<QWidget> guard = widget;
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // The interposers may have heard earlier events; nothing runs after the object is gone.
    ASSERT_FALSE(order.empty());
    // "destroy" is both the last entry and the only one of its kind: nothing ran after xv_destroy.
    EXPECT_EQ(order.back(), "destroy");
    EXPECT_EQ(std::count(order.begin(), order.end(), "destroy"), 1);
    // The handle stops resolving right away, but the widget may be deleted later, hence the wait.
    EXPECT_EQ(RavlinObject::FromHandle(object), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return guard.isNull(); }));
    // The object is already gone, so TearDown must not destroy it a second time.
    object = nullptr;
}

TEST_P(CoreEvents, CallsBeforeTheLoopRunsAreNotedWithWholeAddresses) {
    t_DebugCapture debug;
    xv_set(object, WIN_EVENT_PROC, &RecordEvent, WIN_CONSUME_EVENTS, MS_LEFT, 0, 0);
    notify_interpose_event_func(object, &Interposed, NOTIFY_SAFE);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    char procLine[128];
    char notifyLine[128];
    const char* className = static_cast<RavlinObject*>(object)->ClassName();
    // The expected lines carry the real function addresses as whole hexadecimal numbers, so a
    // shortened address would not match.
    std::snprintf(procLine, sizeof procLine, "Info: '%s' call 0x%lx event proc before application run\n", className,
                  static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&RecordEvent)));
    std::snprintf(notifyLine, sizeof notifyLine, "Info: '%s' call 0x%lx notify before application run\n", className,
                  static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&Interposed)));
    // The procedure is noted exactly once for the press; the interposer can be called for more
    // than one event, hence at least one.
    EXPECT_EQ(debug.Count(procLine), 1);
    EXPECT_GE(debug.Count(notifyLine), 1);
    // Releases the button so that it is not left held.
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

TEST_P(CoreEvents, WidgetDeathLeavesTheObjectWithoutWidget) {
    auto* raw = static_cast<RavlinObject*>(object);
    // A VornWindow is ended through Free and any other widget is deleted directly; both ways must
    // clear the object's widget state.
    if (GetParam() == TEST_WINDOW)
        static_cast<VornWindow*>(widget)->Free();
    else
        delete widget;
    EXPECT_EQ(raw->QtWidget(), nullptr);
    EXPECT_EQ(raw->Widget(), nullptr);
    // After the widget is lost, the type and the widget flag bits read zero.
    EXPECT_EQ(raw->XvType(), 0u);
    EXPECT_EQ(raw->Flags() & RVF_WidgetBits, 0u);
}

// Instantiates every CoreEvents test once for each widget kind and names each instance after the
// kind.
INSTANTIATE_TEST_SUITE_P(Widgets, CoreEvents, testing::Values(TEST_WINDOW, TEST_PLAIN),
                         [](const testing::TestParamInfo<unsigned int>& info) {
                             return info.param == TEST_WINDOW ? "VornWindow" : "PlainWidget";
                         });

// A child widget nobody listens to is not watched; it is once its object takes events, whichever way.
struct ListenCase {
    const char* name;
    // Makes the given object take events in one of two ways: an event procedure with a consumed
    // id, or an interposer.
    void (*listen)(void* object);
};

const ListenCase listenCases[] = {
    {"EventProcedure",
     [](void* object) { xv_set(object, WIN_EVENT_PROC, &RecordEvent, WIN_CONSUME_EVENTS, MS_LEFT, 0, 0); }},
    {"Interposer", [](void* object) { notify_interpose_event_func(object, &Interposed, NOTIFY_SAFE); }},
};

class CoreChildEvents : public testing::TestWithParam<ListenCase> {};

TEST_P(CoreChildEvents, ChildWidgetsAreWatchedOnceTheirObjectListens) {
    received.clear();
    order.clear();
    // The host is a 200 by 150 top-level window; the child sits inside it at 10,10 and is 60 by
    // 40.
    void* host = xv_create(nullptr, TEST_VISUAL_PLAIN, XV_WIDTH, 200, XV_HEIGHT, 150, 0);
    auto* child = static_cast<RavlinObject*>(
        xv_create(host, TEST_VISUAL_PLAIN, XV_X, 10, XV_Y, 10, XV_WIDTH, 60, XV_HEIGHT, 40, 0));
    ASSERT_NE(child, nullptr);
    QWidget* window = static_cast<RavlinObject*>(host)->QtWidget();
    window->show();
    // Visibility arrives asynchronously, so the test waits for both widgets.
    ASSERT_TRUE(WaitUntil([&] { return window->isVisible() && child->QtWidget()->isVisible(); }));
    EXPECT_NE(static_cast<RavlinObject*>(host)->Flags() & RVF_WidgetWatched, 0u); // a window always is
    // Before anything listens, the child is not watched, unlike its window.
    EXPECT_EQ(child->Flags() & RVF_WidgetWatched, 0u);
    GetParam().listen(child);
    EXPECT_NE(child->Flags() & RVF_WidgetWatched, 0u);
    // RecordEvent and Interposed both append to order, so a non-empty order shows that the click
    // reached the child in either case.
    QTest::mouseClick(child->QtWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(order.empty());
    // Geometry set through the toolkit is still read back from the widget, watched or not.
    xv_set(child, XV_X, 30, 0);
    EXPECT_EQ(child->QtWidget()->x(), 30);
    // xv_get packs the value in a pointer, so 30 is compared as a pointer value.
    EXPECT_EQ(xv_get(child, XV_X), reinterpret_cast<void*>(30));
    // Destroying the host frees the child too, because the host owns it.
    xv_destroy(host);
}

INSTANTIATE_TEST_SUITE_P(Widgets, CoreChildEvents, testing::ValuesIn(listenCases),
                         [](const testing::TestParamInfo<ListenCase>& info) { return info.param.name; });

// Each case feeds raw consume and ignore lists, each ending in 0, straight into SetAttr, then asks
// Consumes about ids.
TEST(CoreConsume, ConsumeAndIgnoreLists) {
    struct t_Case {
        const char* name;
        std::vector<std::intptr_t> consume;
        std::vector<std::intptr_t> ignore;
        std::vector<unsigned int> consumed;
        std::vector<unsigned int> notConsumed;
    };
    // WIN_MOUSE_BUTTONS adds all three buttons and ignoring MS_MIDDLE takes one away;
    // WIN_NO_EVENTS forgets the ids before it but not WIN_RESIZE after it; ignoring WIN_NO_EVENTS
    // changes nothing; ids out of range are skipped without ending the list, so KBD_DONE after
    // them still counts.
    const t_Case cases[] = {
        {"buttons minus middle", {WIN_MOUSE_BUTTONS, 0}, {MS_MIDDLE, 0}, {MS_LEFT, MS_RIGHT}, {MS_MIDDLE}},
        {"no events forgets all", {KBD_KEY, WIN_REPAINT, WIN_NO_EVENTS, WIN_RESIZE, 0}, {0}, {WIN_RESIZE},
         {KBD_KEY, WIN_REPAINT}},
        {"ignoring no events does nothing", {KBD_USE, 0}, {WIN_NO_EVENTS, 0}, {KBD_USE}, {}},
        {"out of range skipped", {0x830D001D, 0x830D0032, KBD_DONE, 0}, {0}, {KBD_DONE}, {0x830D001D, 0x830D0032}},
        {"ignoring buttons", {WIN_MOUSE_BUTTONS, LOC_DRAG, 0}, {WIN_MOUSE_BUTTONS, 0}, {LOC_DRAG},
         {MS_LEFT, MS_MIDDLE, MS_RIGHT}},
    };
    for (const t_Case& c : cases) {
        auto* object = static_cast<RavlinObject*>(xv_create(nullptr, TEST_COUNTED, 0));
        std::vector<std::intptr_t> consume = c.consume;
        std::vector<std::intptr_t> ignore = c.ignore;
        // The cursors walk local copies of the lists, and their length counts the closing 0.
        t_AttrCursor consumeCursor(consume.data(), consume.size());
        t_AttrCursor ignoreCursor(ignore.data(), ignore.size());
        // Consume is applied before ignore, so ignore entries remove ids that consume added.
        object->SetAttr(WIN_CONSUME_EVENTS, consumeCursor);
        object->SetAttr(WIN_IGNORE_EVENTS, ignoreCursor);
        for (unsigned int id : c.consumed)
            EXPECT_TRUE(object->Consumes(id)) << c.name << " " << std::hex << id;
        for (unsigned int id : c.notConsumed)
            EXPECT_FALSE(object->Consumes(id)) << c.name << " " << std::hex << id;
        xv_destroy(object);
    }
}

// Null records give 0, nullptr or false.
TEST(CoreAccessors, NullRecordsAndFixedAnswers) {
    EXPECT_EQ(event_id(nullptr), 0u);
    EXPECT_EQ(event_window(nullptr), nullptr);
    EXPECT_FALSE(event_is_button(nullptr));
    EXPECT_FALSE(event_shift_is_down(nullptr));
    inputevent key{};
    key.id = KBD_KEY;
    key.flags = 'a';
    // 'a' is rejected while 'A' and '7' pass, so event_is_ascii does not accept every printable
    // character.
    EXPECT_FALSE(event_is_ascii(&key));
    key.flags = 'A';
    EXPECT_TRUE(event_is_ascii(&key));
    key.flags = '7';
    EXPECT_TRUE(event_is_ascii(&key));
    // event_is_iso and event_is_string both answer false for this key.
    EXPECT_FALSE(event_is_iso(&key));
    EXPECT_FALSE(event_is_string(&key));
    // Button events are exactly the three button ids; other ids never are.
    for (unsigned int id : {MS_LEFT, MS_MIDDLE, MS_RIGHT}) {
        inputevent button{};
        button.id = id;
        EXPECT_TRUE(event_is_button(&button));
    }
    for (unsigned int id : {0u, 513u, LOC_DRAG, KBD_KEY}) {
        inputevent other{};
        other.id = id;
        EXPECT_FALSE(event_is_button(&other));
    }
    inputevent arrow{};
    arrow.id = 37;
    EXPECT_TRUE(event_is_key_left(&arrow));
    EXPECT_FALSE(event_is_key_top(&arrow));
    // Called with null for everything, notify_next_event_func answers NOTIFY_IGNORED.
    EXPECT_EQ(notify_next_event_func(nullptr, nullptr, nullptr, 0), NOTIFY_IGNORED);
}

// Written by Tick and read by the timer test.
int ticks = 0;
void* tickClient = nullptr;
itimerval* tickValue = nullptr;

// Counts its calls, keeps the client and value it was given, and checks that the timer kind is 0.
Notify_value Tick(void* client, int which, itimerval* value, void*) {
    ++ticks;
    tickClient = client;
    tickValue = value;
    EXPECT_EQ(which, 0);
    return NOTIFY_DONE;
}

TEST(CoreTimer, IntervalTimerTicksUntilAZeroInterval) {
    ticks = 0;
    itimerval value{};
    // Only the repeat interval is set, 20000 microseconds or 20 ms; the initial value stays zero.
    value.it_interval.tv_usec = 20000;
    int client = 0;
    EXPECT_EQ(notify_set_itimer_func(&client, &Tick, 0, &value, nullptr), nullptr);
    // Three ticks of 20 ms each should arrive well within the 2000 limit.
    ASSERT_TRUE(WaitUntil([] { return ticks >= 3; }, 2000));
    EXPECT_EQ(tickClient, &client);
    // The test expects Tick to receive the very itimerval address that was passed in.
    EXPECT_EQ(tickValue, &value);
    // Setting the interval to 0 and calling again must stop the ticks.
    value.it_interval.tv_usec = 0;
    notify_set_itimer_func(&client, &Tick, 0, &value, nullptr);
    const int stopped = ticks;
    // The condition never holds, so this just runs the event loop for 100 ms; no tick may arrive
    // meanwhile.
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(ticks, stopped);
    // A null value changes nothing.
    EXPECT_EQ(notify_set_itimer_func(&client, &Tick, 0, nullptr, nullptr), nullptr);
    WaitUntil([] { return false; }, 60);
    EXPECT_EQ(ticks, stopped);
}

} // namespace
