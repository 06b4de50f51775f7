// Drop-down buttons: arrow metrics and parts, the menu opened by real presses and keys, its placement.
#include "controls_fixture.h"

#include <Ondrel/s_eventlist.h>
#include <VornType/dropbutton.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/vornbutton.h>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace {

// Opens the protected geometry to the tests.
class ProbeDropButton : public DropButton {
public:
    using DropButton::CalcArrowByClient;
    using DropButton::GetArrowMetric;
    using DropButton::GetButtonRects;
    using DropButton::TestPoint;
};

// Each test gets one two-item menu that every button from MakeDrop drops down. The tests then read
// openedAt for where the menu was shown and chosenId for which item was picked.
class DropButtons : public ControlsTest {
protected:
    SQ_PopupMenu menu;
    // Cleared only by the placement test, which runs several opens in one test; elsewhere its size
    // counts how many times the menu opened.
    std::vector<QPoint> openedAt; // where the menu was shown, once per run
    // Holds the ID insertItem gave "First"; the arrow-strip test expects this ID back after Down
    // and Return.
    int chosenId = 0;

    void SetUp() override {
        // The base set-up runs first so that top exists before MakeDrop parents a button to it.
        ControlsTest::SetUp();
        chosenId = menu.insertItem(QStringLiteral("First"));
        menu.insertItem(QStringLiteral("Second"));
    }

    // The default 50 x 25 rect is the geometry behind the part, rect and point numbers in
    // PartsOfASplitButton.
    ProbeDropButton* MakeDrop(const QRect& rect = QRect(10, 10, 50, 25)) {
        auto* const b = new ProbeDropButton;
        b->Create(top.get());
        b->SetRect(rect);
        b->SetDropMenu(&menu);
        return b;
    }

    /// Once the menu is shown, notes where and then answers with `keys` (Escape by default).
    void AnswerMenuWith(std::function<void()> keys = nullptr) {
        // Queued before the press or call that opens the menu, so it runs from the event loop
        // while the menu is up. The tests check openedAt as soon as that press or call returns.
        QTimer::singleShot(0, &menu, [this, keys] {
            // If the menu never becomes visible within WaitFor's limit, nothing is recorded, and
            // the caller's size assertion reports it.
            if (!WaitFor([&] { return menu.isVisible(); })) return;
            openedAt.push_back(menu.pos());
            if (keys)
                keys();
            else
                menu.hide();
        });
    }
};

// The table pairs sit on the steps of the lookup. 8 gives 3 and 9 gives 4 by size, while 39 gives
// 7 and 40 gives 8 by full size. Huge sizes stop at 14 either way.
TEST(DropButtonMetrics, TablesAreSearchedBySizeAndByFullSize) {
    struct t_Case {
        int size;
        bool corner;
        bool full;
        int metric;
    };
    const t_Case cases[] = {
        {1, false, false, 3}, {8, false, false, 3}, {9, false, false, 4},    {1000, false, false, 14},
        {16, true, false, 4}, {17, true, false, 4}, {11, false, true, 3},    {12, false, true, 4},
        {39, false, true, 7}, {40, false, true, 8}, {5000, false, true, 14}, {10, true, true, 2},
        {11, true, true, 3},
    };
    for (const t_Case& c : cases) {
        // c.full picks which of the two lookups is checked against the same expected metric.
        const int metric = c.full ? DropButton::GetArrowMetricByFullSize(c.size, c.corner)
                                  : DropButton::GetArrowMetricBySize(c.size, c.corner);
        EXPECT_EQ(metric, c.metric) << c.size << (c.corner ? " corner" : " straight")
                                    << (c.full ? " full" : "");
    }
}

// The arrow is drawn with metric 4 into a 10 x 6 white image, and the box around every black pixel
// is measured.
TEST(DropButtonMetrics, ArrowIsADownwardTriangleCentred) {
    QImage image(10, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    DropButton::DrawArrow(&p, 0, 0, 10, 6, 4);
    p.end();
    QRect box;
    // A null QRect united with one-pixel rects grows into the bounding box of the drawn pixels.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            if (image.pixelColor(x, y) == QColor(Qt::black)) box |= QRect(x, y, 1, 1);
    EXPECT_EQ(box, QRect(2, 1, 5, 3));
    // Row 3 is the lowest row of the box. Only column 4 is black there, and column 3 beside it is
    // white, so the shape narrows to a single tip at the bottom.
    EXPECT_EQ(image.pixelColor(4, 3), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white));
}

TEST_F(DropButtons, PartsOfASplitButton) {
    ProbeDropButton* const b = MakeDrop();
    // 50 x 25 with the arrow strip on the right: metric 6, the strip starts 11 pixels from the end.
    EXPECT_EQ(b->CalcArrowByClient(50, 25, 2), 6);
    QRect main, arrow;
    // The main part covers columns 1 to 37 and the arrow strip columns 40 to 48, leaving columns
    // 38 and 39 between them.
    b->GetButtonRects(main, arrow);
    EXPECT_EQ(main, QRect(1, 1, 37, 23));
    EXPECT_EQ(arrow, QRect(40, 1, 9, 23));
    struct t_Case {
        QPoint p;
        int part;
    };
    // Hit testing splits at column 39, and the outer frame pixel (0, 0) still counts as the main
    // part. Points left of 0 or at 50 and beyond return 0.
    const t_Case cases[] = {{{38, 10}, 1}, {{39, 10}, 2}, {{49, 24}, 2},
                            {{0, 0}, 1},   {{-1, 0}, 0},  {{50, 0}, 0}};
    for (const t_Case& c : cases)
        EXPECT_EQ(b->TestPoint(c.p.x(), c.p.y()), c.part) << c.p.x() << "," << c.p.y();
    // In single mode the button is one part, so a point in the former arrow strip reports part 1.
    b->SetSingle(true);
    EXPECT_EQ(b->TestPoint(45, 10), 1);
}

TEST_F(DropButtons, OptimalSizeMakesRoomForTheArrow) {
    ProbeDropButton* const b = MakeDrop();
    b->SetCaption("Go");
    const QSize t =
        QFontMetrics(b->Font()).size(Qt::TextSingleLine | Qt::TextShowMnemonic, QStringLiteral("Go"));
    // The extra width e is the arrow metric, taken from the smaller text dimension plus one, with
    // 5 added. The optimal size is the text plus 8 each way, and e wider.
    const int e = DropButton::GetArrowMetricBySize(std::min(t.width() + 1, t.height() + 1), false) + 2 + 3;
    int w = 0, h = 0;
    b->GetOptimalSize(w, h);
    EXPECT_EQ(QSize(w, h), QSize(t.width() + 1 + 7 + e, t.height() + 1 + 7));
}

TEST_F(DropButtons, TheArrowStripOpensTheMenuAndTheMainPartClicks) {
    ProbeDropButton* const b = MakeDrop();
    EventRecorder recorder(b);
    MoveTo(b, QPoint(45, 10));
    AnswerMenuWith([this] {
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    // The menu opens on this press and has already closed when PressAt returns.
    PressAt(b, QPoint(45, 10));
    ASSERT_EQ(openedAt.size(), 1u);
    EXPECT_FALSE(b->MenuRunning());
    ASSERT_EQ(recorder.Count(DBE_EndMenuExec), 1);
    EXPECT_EQ(recorder.Count(DBE_StartMenuExec), 1);
    for (const auto& e : recorder.events) {
        if (e.id == DBE_EndMenuExec) {
            EXPECT_EQ(int(reinterpret_cast<std::intptr_t>(e.param)), chosenId);
        }
    }
    ReleaseAt(b, QPoint(45, 10));
    // The release after the menu closed does not count as a click, because the press opened the
    // menu.
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 0);

    // A click on the main part at x 10 is reported as a click and does not open the menu again.
    ClickAt(b, QPoint(10, 10));
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 1);
    EXPECT_EQ(openedAt.size(), 1u);
}

TEST_F(DropButtons, InSingleModeAnyPressOpensTheMenu) {
    ProbeDropButton* const b = MakeDrop();
    b->SetSingle(true);
    EventRecorder recorder(b);
    AnswerMenuWith();
    // In single mode even a point in the main part opens the menu, and no click is reported.
    MoveTo(b, QPoint(5, 5));
    PressAt(b, QPoint(5, 5));
    ReleaseAt(b, QPoint(5, 5));
    EXPECT_EQ(openedAt.size(), 1u);
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 0);
    EXPECT_EQ(recorder.Count(DBE_EndMenuExec), 1);
}

TEST_F(DropButtons, KeysOpenTheMenuOrClick) {
    ProbeDropButton* const b = MakeDrop();
    b->SetFocused(true);
    // Keys are sent only once focus has actually reached the button.
    ASSERT_TRUE(WaitFor([&] { return b->hasFocus(); }));
    EventRecorder recorder(b);
    AnswerMenuWith();
    // F4 opens the menu, while Space clicks as if pressed.
    QTest::keyClick(b, Qt::Key_F4);
    EXPECT_EQ(openedAt.size(), 1u);
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 1);
}

TEST_F(DropButtons, WithoutAMenuOrWhenDisabledNothingOpens) {
    ProbeDropButton* const b = MakeDrop();
    EventRecorder recorder(b);
    b->SetDropMenu(nullptr);
    // With no menu, StartDropDown returns -1, yet the start event is still raised once.
    EXPECT_EQ(b->StartDropDown(), -1);
    EXPECT_EQ(recorder.Count(DBE_StartMenuExec), 1);
    b->SetDropMenu(&menu);
    b->SetEnabled(false);
    EXPECT_EQ(b->StartDropDown(), -1);
    {
        SQ_PopupMenu gone;
        // The menu is destroyed when this block ends while the button still points at it.
        b->SetDropMenu(&gone);
    }
    EXPECT_EQ(b->DropMenu(), nullptr); // a deleted menu is forgotten
    EXPECT_EQ(recorder.Count(DBE_EndMenuExec), 0);
}

TEST_F(DropButtons, TheMenuOpensWhereTheScreenHasRoom) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize m = menu.sizeHint();
    struct t_Case {
        const char* name;
        QPoint buttonAt; // on the screen
        int direct;
        QPoint expected; // relative to the button's top-left corner; 'w' and 'h' the button size
    };
    const int bw = 50, bh = 25;
    // Each case asks for a side. When the screen lacks room there, the menu opens on the opposite
    // side, offset by the menu's size or the button's. Direction 0 places it at the button's
    // top-left corner.
    const t_Case cases[] = {
        {"below as asked", QPoint(100, 100), VBA_Bottom, QPoint(0, bh)},
        {"above without room below", QPoint(100, screen.height() - bh - 5), VBA_Bottom,
         QPoint(0, -m.height())},
        {"right as asked", QPoint(100, 100), VBA_Right, QPoint(bw, 0)},
        {"left as asked", QPoint(300, 100), VBA_Left, QPoint(-m.width(), 0)},
        {"right without room on the left", QPoint(5, 100), VBA_Left, QPoint(bw, 0)},
        {"left without room on the right", QPoint(screen.width() - bw - 5, 100), VBA_Right,
         QPoint(-m.width(), 0)},
        {"corner without a side", QPoint(100, 100), 0, QPoint(0, 0)},
    };
    ProbeDropButton* const b = MakeDrop();
    // The top window spans the screen, so the button can be placed near any screen edge.
    top->SetRect(QRect(0, 0, screen.width(), screen.height()));
    for (const t_Case& c : cases) {
        b->SetRect(QRect(c.buttonAt, QSize(bw, bh)));
        b->SetDropDirect(c.direct);
        openedAt.clear();
        AnswerMenuWith();
        b->StartDropDown();
        ASSERT_EQ(openedAt.size(), 1u) << c.name;
        EXPECT_EQ(openedAt[0], b->mapToGlobal(QPoint(0, 0)) + c.expected) << c.name;
    }
}

} // namespace
