// The button bar: fixed, optimal and stretching items laid out by real rectangles on every resize and
// item change, batched updates, coalesced realign messages and the bar's own optimal size.
#include "controls_fixture.h"

#include <Ondrel/s_eventlist.h>
#include <VornType/s_vbrealignmessage.h>
#include <VornType/vornbar.h>

#include <algorithm>
#include <functional>

namespace {

// An item whose optimal size is whatever `answer` says; by default it gives no answer.
class ItemWindow : public VornWindow {
public:
    // Left empty, DoGetOptimalSize skips it and only the base handler fills the message; when set
    // it runs first and the base handler is still called after it.
    std::function<void(t_GetOptimalSizeMsg&)> answer;

protected:
    // Lets a test script the answer per item, which is how the bar's layout sees fixed and
    // stretching items.
    void DoGetOptimalSize(t_GetOptimalSizeMsg& msg) override {
        if (answer) answer(msg);
        VornWindow::DoGetOptimalSize(msg);
    }
};

// Takes the width offered, but at least `least` and at most `most` (no limit for -1); `height` across.
std::function<void(t_GetOptimalSizeMsg&)> Stretching(int least, int most, int height) {
    // Captures by value, so the function stays valid after Stretching returns. Example: least 10,
    // most 20, offered Width 50 gives max(50,10)=50, then min(50,20)=20; with most -1 the offered
    // 70 stays 70.
    return [=](t_GetOptimalSizeMsg& msg) {
        msg.OptimalWidth = std::max(msg.Width, least);
        if (most >= 0) msg.OptimalWidth = std::min(msg.OptimalWidth, most);
        msg.OptimalHeight = height;
    };
}

// Walks the whole process message queue from First through Next; each match adds the bool as 0 or
// 1, so the result counts only realign messages aimed at this bar.
int QueuedRealigns(VornWindow* bar) {
    int count = 0;
    for (s_VWMessage* m = s_VWMessage::First(); m; m = m->Next())
        count += m->Window() == bar && m->Code() == VBM_Realign;
    return count;
}

// Each test gets a fresh 100x25 bar at (10,10) under the fixture's top window, so all layout
// numbers below are measured inside 100 along and 25 across.
class Bars : public ControlsTest {
protected:
    VornBar* bar = nullptr;

    void SetUp() override {
        ControlsTest::SetUp();
        // The meta type's New builds the bar under the given parent and hands back a base pointer,
        // hence the cast.
        bar = static_cast<VornBar*>(VornBar::SMetaType_VornBar()->New(top.get()));
        bar->SetRect(QRect(10, 10, 100, 25));
    }

    // By default the item is created under the bar, which enrols it as an item; passing a parent
    // builds it outside so AddItem or InsertItem can be tested.
    ItemWindow* MakeItem(const QRect& rect, VornWindow* parent = nullptr) {
        auto* const item = new ItemWindow;
        item->Create(parent ? parent : bar);
        item->SetRect(rect);
        return item;
    }
};

// A bar made without SetRect shows the defaults: 100x25, horizontal, ItemAlign 1, erasing its
// background and holding no items.
TEST_F(Bars, DefaultsOfANewBar) {
    auto* const fresh = static_cast<VornBar*>(VornBar::SMetaType_VornBar()->New(top.get()));
    EXPECT_EQ(fresh->Rect().size(), QSize(100, 25));
    EXPECT_TRUE(fresh->Horizontal());
    EXPECT_EQ(fresh->ItemAlign(), 1);
    EXPECT_TRUE(fresh->EraseBackground());
    EXPECT_EQ(fresh->ItemCount(), 0);
    EXPECT_STREQ(fresh->SMetaType()->ID(), "VornTypes::VornBar");
    EXPECT_STREQ(s_VBRealignMessage::SMetaType_s_VBRealignMessage()->ID(), "VornTypes::s_VBRealignMessage");
}

// The fixed item keeps its 30 pixels, leaving 100-30=70; the stretching item is offered 70,
// answers max(70,10)=70 and is placed at x 30. Kind 1 marks the fixed item and 3 the stretching
// one.
TEST_F(Bars, AStretchingItemTakesTheRoomTheFixedOneLeaves) {
    ItemWindow* const fixed = MakeItem(QRect(0, 0, 30, 25));
    ItemWindow* const stretch = MakeItem(QRect(0, 0, 5, 25));
    stretch->answer = Stretching(10, -1, 25);
    bar->SetJustify(1, VBJ_AutoAlong);
    EXPECT_EQ(fixed->Rect(), QRect(0, 0, 30, 25));
    EXPECT_EQ(stretch->Rect(), QRect(30, 0, 70, 25));
    EXPECT_EQ(bar->Items()[0].Kind, 1);
    EXPECT_EQ(bar->Items()[1].Kind, 3);
}

// With 61 pixels and two unlimited items each gets 61/2=30, so b ends at 60 and the odd pixel
// stays empty. The batch keeps the two SetJustify calls to one layout.
TEST_F(Bars, FreePixelsAreSharedEquallyAndTheRestStaysEmpty) {
    bar->SetWidth(61);
    ItemWindow* const a = MakeItem(QRect(0, 0, 5, 25));
    ItemWindow* const b = MakeItem(QRect(0, 0, 5, 25));
    a->answer = b->answer = Stretching(0, -1, 25);
    bar->BeginItemsUpdate();
    bar->SetJustify(0, VBJ_AutoAlong);
    bar->SetJustify(1, VBJ_AutoAlong);
    bar->EndItemsUpdate();
    EXPECT_EQ(a->Rect(), QRect(0, 0, 30, 25));
    EXPECT_EQ(b->Rect(), QRect(30, 0, 30, 25));
}

// The limited item is capped at 20 although half the room would be 50; the other takes the
// remaining 100-20=80 and starts at x 20.
TEST_F(Bars, AnItemAtItsLimitLeavesTheRestToTheOthers) {
    ItemWindow* const limited = MakeItem(QRect(0, 0, 5, 25));
    ItemWindow* const open = MakeItem(QRect(0, 0, 5, 25));
    limited->answer = Stretching(10, 20, 25);
    open->answer = Stretching(0, -1, 25);
    bar->BeginItemsUpdate();
    bar->SetJustify(0, VBJ_AutoAlong);
    bar->SetJustify(1, VBJ_AutoAlong);
    bar->EndItemsUpdate();
    EXPECT_EQ(limited->Rect(), QRect(0, 0, 20, 25));
    EXPECT_EQ(open->Rect(), QRect(20, 0, 80, 25));
}

// The bar is 25 high and the item 10: start gives 0, centre (25-10)/2=7 with integer division, end
// 25-10=15.
TEST_F(Bars, ItemsAreAlignedAcrossTheBar) {
    struct t_Case {
        const char* name;
        int justify;
        int top;
    };
    const t_Case cases[] = {
        {"start", VBJ_AlignStart, 0}, {"centred", VBJ_AlignCenter, 7}, {"end", VBJ_AlignEnd, 15}};
    ItemWindow* const item = MakeItem(QRect(0, 0, 20, 10));
    for (const t_Case& c : cases) {
        bar->SetJustify(0, c.justify);
        EXPECT_EQ(item->Rect(), QRect(0, c.top, 20, 10)) << c.name;
    }
}

// Along a vertical bar the items stack down: b starts at y 15 under a. Only b's justify is
// centred, so across the 30-pixel width it sits at (30-10)/2=10 while a stays at 0.
TEST_F(Bars, AVerticalBarStacksItsItems) {
    bar->SetRect(QRect(10, 10, 30, 100));
    ItemWindow* const a = MakeItem(QRect(0, 0, 20, 15));
    ItemWindow* const b = MakeItem(QRect(0, 0, 10, 25));
    bar->BeginItemsUpdate();
    bar->SetHorizontal(false);
    bar->SetJustify(1, VBJ_AlignCenter);
    bar->EndItemsUpdate();
    EXPECT_EQ(a->Rect(), QRect(0, 0, 20, 15));
    EXPECT_EQ(b->Rect(), QRect(10, 15, 10, 25));
}

// UpdateItems first lays out the existing item so the recorder only sees the layout caused by
// AddItem. The added window leaves top, becomes the bar's child at index 1 and is placed after the
// 30-pixel item at once, with one VBarE_UpdateItems; null and the bar itself are refused with -1.
TEST_F(Bars, AddItemLaysOutAVisibleWindowAtOnce) {
    MakeItem(QRect(0, 0, 30, 25));
    bar->UpdateItems();
    ItemWindow* const elsewhere = MakeItem(QRect(200, 100, 25, 20), top.get());
    EventRecorder recorder(bar);
    EXPECT_EQ(bar->AddItem(elsewhere, 0), 1);
    EXPECT_EQ(elsewhere->Parent(), bar);
    EXPECT_EQ(elsewhere->Rect(), QRect(30, 0, 25, 20));
    EXPECT_EQ(recorder.Count(VBarE_UpdateItems), 1);
    EXPECT_EQ(bar->AddItem(nullptr, 0), -1);
    EXPECT_EQ(bar->AddItem(bar, 0), -1);
}

// Between BeginItemsUpdate and EndItemsUpdate no realign is queued and no update event fires; the
// end gives one layout placing the third 20-pixel item at 20*2=40, and still queues nothing.
TEST_F(Bars, ABatchOfAdditionsGivesOneLayoutAndNoMessage) {
    EventRecorder recorder(bar);
    bar->BeginItemsUpdate();
    for (int i = 0; i < 3; ++i)
        MakeItem(QRect(0, 0, 20, 25));
    EXPECT_EQ(QueuedRealigns(bar), 0);
    EXPECT_EQ(recorder.Count(VBarE_UpdateItems), 0);
    bar->EndItemsUpdate();
    EXPECT_EQ(recorder.Count(VBarE_UpdateItems), 1);
    EXPECT_EQ(bar->Item(2)->Rect(), QRect(40, 0, 20, 25));
    EXPECT_EQ(QueuedRealigns(bar), 0);
}

// Without a batch each change queues a realign, but three additions leave only one in the queue;
// WaitFor runs the queue until it is gone.
TEST_F(Bars, ItemChangesPostOneRealignMessage) {
    ItemWindow* const a = MakeItem(QRect(0, 0, 20, 25));
    ItemWindow* const b = MakeItem(QRect(0, 0, 20, 25));
    ItemWindow* const c = MakeItem(QRect(0, 0, 20, 25));
    EXPECT_EQ(QueuedRealigns(bar), 1); // three additions, one message
    ASSERT_TRUE(WaitFor([&] { return QueuedRealigns(bar) == 0; }));
    EXPECT_EQ(c->Rect(), QRect(40, 0, 20, 25));

    // Hiding a is an item change: one realign is queued, a's Kind becomes 0, and b and c shift
    // left by a's 20 pixels.
    a->SetVisible(false);
    EXPECT_EQ(QueuedRealigns(bar), 1);
    ASSERT_TRUE(WaitFor([&] { return b->Rect().left() == 0; }));
    EXPECT_EQ(bar->Items()[0].Kind, 0);
    EXPECT_EQ(c->Rect(), QRect(20, 0, 20, 25));

    // A width change of b re-lays the later items, so c moves to x 35.
    b->SetWidth(35);
    ASSERT_TRUE(WaitFor([&] { return c->Rect().left() == 35; }));
    c->SetRect(QRect(50, 3, 20, 25)); // a move alone changes nothing
    EXPECT_EQ(QueuedRealigns(bar), 0);
}

// A resize of the bar itself is laid out synchronously: the stretching item has 150 right after
// SetWidth without waiting for the queue.
TEST_F(Bars, ResizingTheBarLaysOutAtOnce) {
    ItemWindow* const stretch = MakeItem(QRect(0, 0, 5, 25));
    stretch->answer = Stretching(0, -1, 25);
    bar->SetJustify(0, VBJ_AutoAlong);
    bar->SetWidth(150);
    EXPECT_EQ(stretch->Rect(), QRect(0, 0, 150, 25));
}

// Indexes outside 0..ItemCount-1 give null. A valid index detaches the window, so its parent
// becomes null and the test must Free it.
TEST_F(Bars, DeleteItemHandsTheWindowBack) {
    ItemWindow* const a = MakeItem(QRect(0, 0, 20, 25));
    EXPECT_EQ(bar->DeleteItem(1), nullptr);
    EXPECT_EQ(bar->DeleteItem(-1), nullptr);
    VornWindow* const back = bar->DeleteItem(0);
    EXPECT_EQ(back, a);
    EXPECT_EQ(back->Parent(), nullptr);
    EXPECT_EQ(bar->ItemCount(), 0);
    back->Free();
}

// MoveItem takes the item out at the first index and puts it back at the second. Trace: [a,b,c]
// move 0 to 2 gives [b,c,a] with a laid out at 10+10=20; move 2 to 0 gives [a,b,c] and again
// [c,a,b]; exchanging 0 and 2 gives [b,a,c].
TEST_F(Bars, MovingAndExchangingItems) {
    VornWindow* const a = MakeItem(QRect(0, 0, 10, 25));
    VornWindow* const b = MakeItem(QRect(0, 0, 10, 25));
    VornWindow* const c = MakeItem(QRect(0, 0, 10, 25));
    auto order = [&] { return std::vector<VornWindow*>{bar->Item(0), bar->Item(1), bar->Item(2)}; };
    bar->MoveItem(0, 2);
    EXPECT_EQ(order(), (std::vector<VornWindow*>{b, c, a}));
    EXPECT_EQ(a->Rect().left(), 20);
    bar->MoveItem(2, 0);
    EXPECT_EQ(order(), (std::vector<VornWindow*>{a, b, c}));
    bar->MoveItem(2, 0);
    EXPECT_EQ(order(), (std::vector<VornWindow*>{c, a, b}));
    bar->ExchangeItem(0, 2);
    EXPECT_EQ(order(), (std::vector<VornWindow*>{b, a, c}));
    // Index 3 or -1 is out of range, so these calls leave the order unchanged.
    bar->MoveItem(0, 3);
    bar->ExchangeItem(-1, 0);
    EXPECT_EQ(order(), (std::vector<VornWindow*>{b, a, c}));
    ItemWindow* const d = MakeItem(QRect(0, 0, 10, 25), top.get());
    // InsertItem returns the index it used, and d from another parent lands at that position.
    EXPECT_EQ(bar->InsertItem(d, 0, 1), 1);
    EXPECT_EQ(bar->Item(1), d);
    // An index past the end and a window that is no item both read as justify 0.
    EXPECT_EQ(bar->Justify(7), 0);
    EXPECT_EQ(bar->GetJustifyByItem(top.get()), 0);
}

// An empty bar answers -1 for both sizes. The hidden item is left out; horizontally the visible
// sizes add up along and the largest is taken across, and SetHorizontal(false) swaps the two sums.
TEST_F(Bars, OptimalSizeCountsVisibleItems) {
    int w = 0, h = 0;
    bar->GetOptimalSize(w, h);
    EXPECT_EQ(QSize(w, h), QSize(-1, -1));
    MakeItem(QRect(0, 0, 10, 10));
    MakeItem(QRect(0, 0, 10, 10));
    ItemWindow* const answering = MakeItem(QRect(0, 0, 10, 10));
    answering->answer = [](t_GetOptimalSizeMsg& msg) {
        msg.OptimalWidth = 33;
        msg.OptimalHeight = 18;
    };
    ItemWindow* const hidden = MakeItem(QRect(0, 0, 10, 10));
    hidden->answer = answering->answer;
    hidden->SetVisible(false);
    bar->GetOptimalSize(w, h);
    EXPECT_EQ(QSize(w, h), QSize(20 + 20 + 33, 18));
    bar->SetHorizontal(false);
    bar->GetOptimalSize(w, h);
    EXPECT_EQ(QSize(w, h), QSize(33, 20 + 20 + 18));
}

// UpdateWindow queues a paint first; the two realign posts for the same bar replace each other, so
// the queue grows by one and the paint stays. A null bar fails for both Post and Send.
TEST_F(Bars, RealignMessagesReplaceEachOtherButNotPaints) {
    bar->UpdateWindow();
    const int before = s_VWMessage::Count();
    EXPECT_TRUE(s_VBRealignMessage::Post(bar));
    EXPECT_TRUE(s_VBRealignMessage::Post(bar));
    EXPECT_EQ(QueuedRealigns(bar), 1);
    EXPECT_EQ(s_VWMessage::Count(), before + 1);
    EXPECT_FALSE(s_VBRealignMessage::Post(nullptr));
    EXPECT_EQ(s_VBRealignMessage::Send(nullptr), -1);
    EXPECT_EQ(s_VBRealignMessage::Send(bar), 0);
}

// The bar's Destroy listener moves the item to top while the bar is being freed, so the item
// outlives it; the item's own listener count then drops by one, showing the bar's subscription on
// it was removed.
TEST_F(Bars, AnItemTakenAwayWhileTheBarEndsNoLongerCallsIt) {
    ItemWindow* const item = MakeItem(QRect(0, 0, 20, 25));
    // Static because a lambda with no captures is needed to convert to the plain function pointer
    // AddStaticEvent takes.
    static ItemWindow* rescued = nullptr;
    static VornWindow* newParent = nullptr;
    rescued = item;
    newParent = top.get();
    auto rescue = [](void*, void*, int, void*) { rescued->SetParent(newParent); };
    bar->Events()->AddStaticEvent(nullptr, rescue, VWE_Destroy);
    const int listenersBefore = item->Events()->Count();
    bar->Free();
    ASSERT_EQ(item->Parent(), top.get());
    EXPECT_EQ(item->Events()->Count(), listenersBefore - 1);
    item->SetVisible(false); // would reach the freed bar through a forgotten subscription
    item->SetWidth(40);
}

} // namespace
