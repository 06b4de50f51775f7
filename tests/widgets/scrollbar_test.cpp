// The scroll bar: metrics and hit tests, clamping setters, events once per change, auto-repeat driven
// by its timer, thumb and split-box drags under real mouse input, exact values for huge ranges.
#include "controls_fixture.h"

#include <Ondrel/s_eventlist.h>
#include <VornType/scrollbar.h>
#include <VornType/vorntypes_syscolor.h>

#include <climits>
#include <cstdint>

namespace {

// Opens the metrics to the tests and counts the ticks of every timer.
class ProbeScrollBar : public ScrollBar {
public:
    using ScrollBar::GetScrollMetrics;
    // Counts every DoTimer call, whatever the timer id, so tests can wait for timer ticks that
    // move nothing.
    int ticks = 0;

    // Fills a fresh t_ScrollMetrics through the exposed GetScrollMetrics and returns it by value.
    t_ScrollMetrics Metrics() {
        t_ScrollMetrics m;
        GetScrollMetrics(m);
        return m;
    }

protected:
    // Counts the tick before forwarding, so auto-repeat and page stepping still run through
    // ScrollBar::DoTimer.
    void DoTimer(int id) override {
        ++ticks;
        ScrollBar::DoTimer(id);
    }
};

class ScrollBars : public ControlsTest {
protected:
    // Creates a bar as a child of the fixture's top window and sets its rectangle. The default 100
    // x 16 leaves 68 track pixels between two 16-pixel buttons.
    ProbeScrollBar* MakeBar(const QRect& rect = QRect(10, 10, 100, 16)) {
        auto* const bar = new ProbeScrollBar;
        bar->Create(top.get());
        bar->SetRect(rect);
        return bar;
    }
};

TEST_F(ScrollBars, DefaultsOfANewBar) {
    // Made through the meta type's New with the top window as parent, so the defaults checked are
    // the ones that path gives.
    auto* const bar = static_cast<ScrollBar*>(ScrollBar::SMetaType_ScrollBar()->New(top.get()));
    EXPECT_STREQ(bar->SMetaType()->ID(), "VornTypes::ScrollBar");
    EXPECT_TRUE(bar->Horizontal());
    EXPECT_TRUE(bar->Tracking());
    EXPECT_EQ(bar->MinValue(), 0);
    EXPECT_EQ(bar->MaxValue(), 1024);
    EXPECT_EQ(bar->PageSize(), 256);
    EXPECT_EQ(bar->PageStep(), 256);
    EXPECT_EQ(bar->LineStep(), 8);
    EXPECT_FALSE(bar->EraseBackground());
    EXPECT_EQ(bar->Color(), VornTypes_GetSysColor(0));
    EXPECT_FALSE(bar->ButtonColor().isValid());
}

TEST_F(ScrollBars, ThumbSizeAndPlaceFollowTheRange) {
    struct t_Case {
        const char* name;
        bool horizontal;
        int min, max, page, position;
        int tumbSize, tumbStart;
    };
    // Track 68 pixels, thumb 68 * 256 / 1280 = 13 rounded down, 55 free pixels: the middle gives
    // 16 + 55 * 512 / 1024 = 43 and the end gives 16 + 55 = 71. Huge ranges hit the 5-pixel
    // minimum and leave 63 free: 1.5e9 of 2e9 gives 47, INT_MAX at the far end gives 63, and 0 in
    // the full int range about half of 63, so 31.
    const t_Case cases[] = {
        {"start", true, 0, 1024, 256, 0, 13, 16},
        {"middle", true, 0, 1024, 256, 512, 13, 43},
        {"end", true, 0, 1024, 256, 1024, 13, 71},
        {"vertical middle", false, 0, 1024, 256, 512, 13, 43},
        {"empty range fills the track", true, 5, 5, 256, 5, 68, 16},
        {"huge range keeps 5 pixels", true, 0, 2000000000, 1, 0, 5, 16},
        {"huge range stays exact", true, 0, 2000000000, 1, 1500000000, 5, 16 + 47},
        {"whole int range, far end", true, INT_MIN, INT_MAX, 1, INT_MAX, 5, 16 + 63},
        {"whole int range, middle", true, INT_MIN, INT_MAX, 1, 0, 5, 16 + 31},
    };
    for (const t_Case& c : cases) {
        // Vertical cases swap width and height so the bar's length is still 100.
        ProbeScrollBar* const bar = MakeBar(c.horizontal ? QRect(10, 10, 100, 16) : QRect(10, 10, 16, 100));
        bar->SetHorizontal(c.horizontal);
        bar->Initialize(c.position, c.min, c.max, c.page);
        const ScrollBar::t_ScrollMetrics m = bar->Metrics();
        EXPECT_EQ(m.ButtonSize, 16) << c.name;
        EXPECT_EQ(m.TumbSize, c.tumbSize) << c.name;
        EXPECT_EQ(m.TumbStart, c.tumbStart) << c.name;
        // Freed per case so each case measures a fresh bar.
        bar->Free();
    }
}

TEST_F(ScrollBars, HitTestFindsEveryPart) {
    // Each split box takes 7 pixels, so the first arrow spans 7..22, the track starts at 23 and
    // the thumb at position 512 covers 7 + 43 to 7 + 55.
    ProbeScrollBar* const bar = MakeBar(QRect(10, 10, 114, 16)); // 100 between two split boxes
    bar->SetLTSplit(true);
    bar->SetRBSplit(true);
    bar->SetPosition(512);
    struct t_Case {
        int x, y, part;
    };
    // Up to 32 pixels beyond an edge counts as near (x -32, x 114), and 33 as far (x -33, and y 48
    // below a 16-high bar). 7 + 84 is the second arrow because one arrow and the track together
    // span 84 pixels.
    const t_Case cases[] = {{-33, 5, SBP_Far},       {-32, 5, SBP_Near},         {114, 5, SBP_Near},
                            {5, 48, SBP_Far},        {3, 5, SBP_SplitBefore},    {7, 5, SBP_FirstArrow},
                            {22, 5, SBP_FirstArrow}, {23, 5, SBP_PageBefore},    {7 + 43, 5, SBP_Thumb},
                            {7 + 55, 5, SBP_Thumb},  {7 + 56, 5, SBP_PageAfter}, {7 + 84, 5, SBP_SecondArrow},
                            {107, 5, SBP_SplitAfter}};
    for (const t_Case& c : cases)
        EXPECT_EQ(bar->HitTest(c.x, c.y), c.part) << c.x << "," << c.y;
}

TEST_F(ScrollBars, AShortBarHasTwoButtonsAndNoThumb) {
    ProbeScrollBar* const bar = MakeBar(QRect(10, 10, 31, 16));
    const ScrollBar::t_ScrollMetrics m = bar->Metrics();
    // 31 pixels split into two 15-pixel buttons, leaving one track pixel and no room for a thumb;
    // a press there moves nothing and fires nothing.
    EXPECT_EQ(m.ButtonSize, 15);
    EXPECT_EQ(m.TumbSize, 0);
    EXPECT_EQ(bar->HitTest(15, 8), SBP_Track);
    EventRecorder recorder(bar);
    PressAt(bar, QPoint(15, 8));
    ReleaseAt(bar, QPoint(15, 8));
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_EQ(recorder.Count(SBE_PositionChanged), 0);
}

TEST_F(ScrollBars, SettersClampAndReportEachChangeOnce) {
    ProbeScrollBar* const bar = MakeBar();
    EventRecorder recorder(bar);
    // Clamped to 1024. The repeat and the explicit 1024 leave the value unchanged, so the count
    // stays at one.
    bar->SetPosition(5000);
    EXPECT_EQ(bar->Position(), 1024);
    bar->SetPosition(5000);
    bar->SetPosition(1024);
    EXPECT_EQ(recorder.Count(SBE_PositionChanged), 1);
    // Lowering the maximum below the position pulls the position down and fires.
    bar->SetMaxValue(600);
    EXPECT_EQ(bar->Position(), 600);
    EXPECT_EQ(recorder.Count(SBE_PositionChanged), 2);
    bar->SetMaxValue(900);
    EXPECT_EQ(bar->Position(), 600);
    bar->SetMinValue(2000); // above the maximum: lowered to it
    EXPECT_EQ(bar->MinValue(), 900);
    EXPECT_EQ(bar->Position(), 900);
    bar->SetMaxValue(-5); // below the minimum: raised to it
    EXPECT_EQ(bar->MaxValue(), 900);
    // Still three: raising -5 to 900 leaves the position at 900, so nothing changed.
    EXPECT_EQ(recorder.Count(SBE_PositionChanged), 3);
    // Zero and negative sizes and steps are all stored as 1.
    bar->SetPageSize(0);
    bar->SetPageStep(-3);
    bar->SetLineStep(0);
    EXPECT_EQ(bar->PageSize(), 1);
    EXPECT_EQ(bar->PageStep(), 1);
    EXPECT_EQ(bar->LineStep(), 1);
}

TEST_F(ScrollBars, InitializeSwapsAnInvertedRangeAndFiresNothing) {
    ProbeScrollBar* const bar = MakeBar();
    EventRecorder recorder(bar);
    // The range 100..0 is swapped to 0..100 and page 0 is stored as 1; TumbPosition starts equal
    // to Position.
    bar->Initialize(50, 100, 0, 0);
    EXPECT_EQ(bar->MinValue(), 0);
    EXPECT_EQ(bar->MaxValue(), 100);
    EXPECT_EQ(bar->Position(), 50);
    EXPECT_EQ(bar->TumbPosition(), 50);
    EXPECT_EQ(bar->PageSize(), 1);
    // Position 500 is clamped to the maximum 10, still without any event.
    bar->Initialize(500, -10, 10, 3);
    EXPECT_EQ(bar->Position(), 10);
    EXPECT_EQ(recorder.Count(SBE_PositionChanged), 0);
}

TEST_F(ScrollBars, ScrollCodesMoveAndListenersMayRewriteThem) {
    ProbeScrollBar* const bar = MakeBar();
    // Starts three below INT_MAX, so adding one line step of 8 unclamped would overflow.
    bar->Initialize(INT_MAX - 3, INT_MIN, INT_MAX, 10);
    bar->SetLineStep(8);
    bar->Scroll(SBS_LineForward); // no wrap-around past the end
    EXPECT_EQ(bar->Position(), INT_MAX);
    bar->Scroll(SBS_First);
    EXPECT_EQ(bar->Position(), INT_MIN);
    bar->Scroll(SBS_PageBack);
    EXPECT_EQ(bar->Position(), INT_MIN);
    // Static because the listener must be a captureless lambda to convert to the plain function
    // pointer that AddStaticEvent takes.
    static int rewriteTo = 0;
    // The listener gets a pointer to the scroll code and may overwrite it before the bar acts.
    auto rewrite = [](void*, void*, int, void* param) { *static_cast<int*>(param) = rewriteTo; };
    bar->Events()->AddStaticEvent(nullptr, rewrite, SBE_Scroll);
    // With the code rewritten to 0, the Last request leaves the bar at INT_MIN; rewritten to
    // SBS_Last, a line-forward request jumps to INT_MAX.
    rewriteTo = 0;
    bar->Scroll(SBS_Last);
    EXPECT_EQ(bar->Position(), INT_MIN);
    rewriteTo = SBS_Last;
    bar->Scroll(SBS_LineForward);
    EXPECT_EQ(bar->Position(), INT_MAX);
}

TEST_F(ScrollBars, AHeldArrowRepeatsAndPausesAwayFromIt) {
    ProbeScrollBar* const bar = MakeBar();
    // x 92 lies in the second arrow, 84..99 of the 100-pixel bar. The press itself steps once by
    // the line step 8.
    const QPoint arrow(92, 8);
    PressAt(bar, arrow);
    EXPECT_EQ(bar->Position(), 8);
    // Timer repeats must add at least three more line steps.
    ASSERT_TRUE(WaitFor([&] { return bar->Position() >= 32; }));
    MoveTo(bar, QPoint(50, 8), Qt::LeftButton); // over the track: the stepping pauses
    const int paused = bar->Position();
    const int ticks = bar->ticks;
    // Ticks still arrive while the pointer is off the arrow; three of them without movement show
    // the pause.
    ASSERT_TRUE(WaitFor([&] { return bar->ticks >= ticks + 3; }));
    EXPECT_EQ(bar->Position(), paused);
    MoveTo(bar, arrow, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return bar->Position() > paused; }));
    ReleaseAt(bar, arrow);
    const int released = bar->Position();
    // The release repaints the arrow raised again: its outer top-left pixel is the light 3-D colour.
    ASSERT_TRUE(WaitFor([&] { return bar->Picture().pixelColor(84, 0) == VornTypes_GetSysColor(22); }));
    // The position is unchanged after the repaint, so the repeat stopped with the release.
    EXPECT_EQ(bar->Position(), released);
}

TEST_F(ScrollBars, APagePressStopsWhenTheThumbReachesThePointer) {
    ProbeScrollBar* const bar = MakeBar();
    bar->SetPageStep(100);
    // x 60 is in the track after the thumb (16..28 at position 0). Each tick pages by 100 until
    // the thumb covers the pointer.
    PressAt(bar, QPoint(60, 8));
    ASSERT_TRUE(WaitFor([&] { return bar->HitTest(60, 8) == SBP_Thumb; }));
    const int reached = bar->Position();
    const int ticks = bar->ticks;
    // Two more ticks with no movement show that the stepping stopped instead of overshooting.
    ASSERT_TRUE(WaitFor([&] { return bar->ticks >= ticks + 2; }));
    EXPECT_EQ(bar->Position(), reached);
    ReleaseAt(bar, QPoint(60, 8));
}

TEST_F(ScrollBars, DraggingTheThumbTracksUntilRelease) {
    ProbeScrollBar* const bar = MakeBar();
    EventRecorder recorder(bar);
    // x 20 is on the thumb, so the press starts thumb tracking.
    PressAt(bar, QPoint(20, 8));
    EXPECT_TRUE(bar->TumbTrack());
    // The 10-pixel move maps to 1024 * 10 / 55 = 186.2, truncated to 186, while Position waits for
    // the release.
    MoveTo(bar, QPoint(30, 8), Qt::LeftButton);
    EXPECT_EQ(bar->TumbPosition(), 186); // 10 of 55 free pixels
    EXPECT_EQ(bar->Position(), 0);
    EXPECT_EQ(recorder.Count(SBE_TumbTrack), 1);
    MoveTo(bar, QPoint(30, 60), Qt::LeftButton); // far away: back at Position
    EXPECT_EQ(bar->TumbPosition(), 0);
    MoveTo(bar, QPoint(30, 30), Qt::LeftButton); // near again: tracking resumes
    EXPECT_EQ(bar->TumbPosition(), 186);
    EXPECT_EQ(recorder.Count(SBE_PositionChanged), 0);
    // The release commits the tracked value: one PositionChanged, and three TumbTrack events over
    // the whole drag.
    ReleaseAt(bar, QPoint(30, 30));
    EXPECT_FALSE(bar->TumbTrack());
    EXPECT_EQ(bar->Position(), 186);
    EXPECT_EQ(recorder.Count(SBE_PositionChanged), 1);
    EXPECT_EQ(recorder.Count(SBE_TumbTrack), 3);
}

TEST_F(ScrollBars, DragValuesStayExactForHugeRanges) {
    ProbeScrollBar* const bar = MakeBar();
    // Page 1 gives the 5-pixel minimum thumb at 16..20 and 63 free pixels.
    bar->Initialize(0, 0, 2000000000, 1);
    PressAt(bar, QPoint(18, 8));
    MoveTo(bar, QPoint(28, 8), Qt::LeftButton);
    // The expected value is computed in 64 bits because 2e9 * 10 overflows int.
    EXPECT_EQ(bar->TumbPosition(), int(std::int64_t(2000000000) * 10 / 63));
    // x 100 is past the end of the free pixels, so the thumb clamps at the maximum.
    MoveTo(bar, QPoint(100, 8), Qt::LeftButton);
    EXPECT_EQ(bar->TumbPosition(), 2000000000);
    ReleaseAt(bar, QPoint(100, 8));
    EXPECT_EQ(bar->Position(), 2000000000);
}

TEST_F(ScrollBars, WithoutTrackingTheThumbDoesNotMove) {
    ProbeScrollBar* const bar = MakeBar();
    bar->SetTracking(false);
    // With tracking off, a press on the thumb starts no TumbTrack and the drag never changes
    // Position.
    PressAt(bar, QPoint(20, 8));
    EXPECT_FALSE(bar->TumbTrack());
    MoveTo(bar, QPoint(40, 8), Qt::LeftButton);
    ReleaseAt(bar, QPoint(40, 8));
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(ScrollBars, SplitBoxDragsReportStartMovesAndEnd) {
    ProbeScrollBar* const bar = MakeBar();
    bar->SetLTSplit(true);
    std::vector<std::pair<int, int>> splits; // code, SplitPosition
    // Static for the same reason as the rewrite listener: the lambda must stay captureless to
    // convert to a function pointer.
    static std::vector<std::pair<int, int>>* sink = nullptr;
    sink = &splits;
    // The split code travels in the param pointer's value, not behind it.
    auto record = [](void*, void* sender, int, void* param) {
        sink->emplace_back(int(reinterpret_cast<std::intptr_t>(param)),
                           static_cast<ScrollBar*>(sender)->SplitPosition());
    };
    bar->Events()->AddStaticEvent(nullptr, record, SBE_Split);
    // x 3 is in the 7-pixel split box before the first arrow.
    PressAt(bar, QPoint(3, 8));
    EXPECT_TRUE(bar->SplitDrag());
    MoveTo(bar, QPoint(40, 8), Qt::LeftButton);
    ReleaseAt(bar, QPoint(40, 8));
    EXPECT_FALSE(bar->SplitDrag());
    // Start reports the press point 3, the move reports 40, and End repeats the last position; the
    // scroll position stays 0.
    const std::vector<std::pair<int, int>> expected = {
        {SBSplit_Before | SBSplit_Start, 3}, {SBSplit_Before, 40}, {SBSplit_Before | SBSplit_End, 40}};
    EXPECT_EQ(splits, expected);
    EXPECT_EQ(bar->Position(), 0);
}

TEST_F(ScrollBars, ADisabledBarIgnoresPressesAndShowsNoThumb) {
    ProbeScrollBar* const bar = MakeBar();
    bar->SetEnabled(false);
    EventRecorder recorder(bar);
    PressAt(bar, QPoint(92, 8));
    ReleaseAt(bar, QPoint(92, 8));
    EXPECT_EQ(bar->Position(), 0);
    // Redrawn before Picture() is read. Every fourth pixel across the track must be background
    // colour 0, so no thumb was drawn.
    bar->DrawWindow(false);
    for (int x = 16; x < 84; x += 4)
        EXPECT_EQ(bar->Picture().pixelColor(x, 8), VornTypes_GetSysColor(0)) << x;
}

} // namespace
