// Legacy-style programs with the views of a canvas: each view shows the paint area through its own
// paint window and scroll bars; dragging a scroll bar's split box splits a view in two, and the
// program's repaint procedure draws every view. Checked through xv_get and the grabbed canvas's pixels.
#include "controls_fixture.h"
#include "toolkit_support.h"

#include <Ravlin/ravlin_xlib.h>
#include <Ravlin/ravlincanvas.h>
#include <Ravlin/xcanvasview.h>
#include <Ravlin/xvo_canvasview.h>
#include <VornType/scrollbar.h>
#include <VornType/vorntypes_syscolor.h>

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::intptr_t Get(void* object, unsigned int attribute, int argument = 0) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute, argument));
}

Rect RectOf(void* object) {
    return *static_cast<const Rect*>(xv_get(object, XV_RECT));
}

std::vector<void*> painted; // the paint windows the repaint procedure was called for

// A red band across the paint area at y 30 to 33: where it shows tells each view's scroll position.
void BandRepaint(void*, void* paintWindow, void* display, void* drawable, void*) {
    painted.push_back(paintWindow);
    auto* dpy = static_cast<Display*>(display);
    GC gc = XCreateGC(dpy, drawable, 0, nullptr);
    XSetForeground(dpy, gc, 0x0000FF);
    XFillRectangle(dpy, drawable, gc, 0, 30, 400, 4);
    XFreeGC(dpy, gc);
}

bool Red(const QImage& picture, int x, int y) {
    return picture.pixelColor(x, y) == QColor(255, 0, 0);
}

ScrollBar* BarOf(void* scrollbar) {
    return static_cast<ScrollBar*>(static_cast<RavlinObject*>(scrollbar)->QtWidget());
}

// Presses the split box at one end of a vertical bar, drags it to `to` and lets go.
void DragSplitBox(ScrollBar* bar, bool before, int to) {
    const QPoint box(bar->width() / 2, before ? 3 : bar->height() - 4);
    MoveTo(bar, box);
    PressAt(bar, box);
    MoveTo(bar, QPoint(box.x(), (box.y() + to) / 2), Qt::LeftButton);
    MoveTo(bar, QPoint(box.x(), to), Qt::LeftButton);
    ReleaseAt(bar, QPoint(box.x(), to));
}

class CanvasViews : public testing::Test {
protected:
    void* frame = xv_create(nullptr, FRAME, XV_LABEL, "Views", XV_WIDTH, 200, XV_HEIGHT, 160, 0);
    void* canvas = xv_create(frame, CANVAS, XV_X, 0, XV_Y, 0, XV_WIDTH, 200, XV_HEIGHT, 160, CANVAS_AUTO_SHRINK, 0,
                             CANVAS_WIDTH, 400, CANVAS_HEIGHT, 400, CANVAS_X_PAINT_WINDOW, 1, CANVAS_REPAINT_PROC,
                             &BandRepaint, 0);
    void* vertical = xv_create(canvas, SCROLLBAR, SCROLLBAR_SPLITTABLE, 1, 0);
    void SetUp() override {
        painted.clear();
        xv_set(frame, XV_SHOW, 1, 0);
    }
    void TearDown() override {
        xv_destroy(frame);
        WaitUntil([] { return false; }, 30);
    }
    QImage Grab(const char* name) {
        const QImage picture = static_cast<RavlinObject*>(canvas)->QtWidget()->grab().toImage();
        picture.save(PicturePath(name));
        return picture;
    }
};

TEST_F(CanvasViews, ACanvasStartsWithOneViewHoldingItsPaintWindowAndScrollBars) {
    void* view = xv_get(canvas, OPENWIN_FIRST_VIEW);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(static_cast<RavlinObject*>(view)->XvType(), CANVAS_VIEW);
    EXPECT_EQ(Get(canvas, OPENWIN_NVIEWS), 1);
    EXPECT_EQ(xv_get(canvas, OPENWIN_NTH_VIEW, 0), view);
    EXPECT_EQ(xv_get(canvas, OPENWIN_NTH_VIEW, 1), nullptr);
    void* paint = canvas_paint_window(canvas);
    EXPECT_EQ(xv_get(paint, CANVAS_PAINT_VIEW), view);
    EXPECT_EQ(xv_get(paint, CANVAS_VIEW_CANVAS), canvas);
    EXPECT_EQ(xv_get(view, CANVAS_VIEW_CANVAS), canvas);
    EXPECT_EQ(xv_get(paint, CANVAS_NEXT_PAINT_WINDOW), nullptr);
    EXPECT_EQ(xv_get(paint, WIN_VERTICAL_SCROLLBAR), vertical) << "asked through the view of the canvas";
    EXPECT_EQ(xv_get(canvas, CANVAS_NTH_PAINT_WINDOW, 1), nullptr);

    // The bar shows in the view along its right edge; the paint window shows only beside it.
    auto* window = static_cast<xvo_CanvasView*>(view)->ViewWindow();
    ScrollBar* bar = BarOf(vertical);
    EXPECT_EQ(bar->parentWidget(), window);
    EXPECT_EQ(bar->geometry(), QRect(184, 0, 16, 160));
    EXPECT_EQ(window->ClipWindow()->geometry(), QRect(0, 0, 184, 160));
    EXPECT_EQ(Get(vertical, SCROLLBAR_PAGE_LENGTH), 160);
    EXPECT_EQ(Get(vertical, SCROLLBAR_OBJECT_LENGTH), 240);
    const Rect visible = *static_cast<const Rect*>(xv_get(canvas, CANVAS_VIEWABLE_RECT, paint));
    EXPECT_EQ(visible.r_width, 184) << "the part beside the bar";
    const QImage picture = Grab("canvas_one_view.png");
    EXPECT_TRUE(Red(picture, 10, 31));
    EXPECT_FALSE(Red(picture, 190, 31)) << "the drawing never covers the bar";
}

TEST_F(CanvasViews, DraggingTheSplitBoxSplitsTheViewAndEachViewScrollsOnItsOwn) {
    void* first = xv_get(canvas, OPENWIN_FIRST_VIEW);
    DragSplitBox(BarOf(vertical), true, 60);
    ASSERT_EQ(Get(canvas, OPENWIN_NVIEWS), 2);
    void* added = xv_get(canvas, OPENWIN_NTH_VIEW, 1);
    EXPECT_EQ(xv_get(canvas, OPENWIN_FIRST_VIEW), first);
    // The new view takes the part the box was dragged across; a split line of two pixels follows.
    const Rect top = RectOf(added);
    const Rect bottom = RectOf(first);
    EXPECT_EQ(std::vector<int>({top.r_top, top.r_height, bottom.r_top, bottom.r_height}),
              std::vector<int>({0, 60, 62, 98}));
    void* addedPaint = xv_get(canvas, CANVAS_NTH_PAINT_WINDOW, 1);
    ASSERT_NE(addedPaint, nullptr);
    EXPECT_EQ(xv_get(canvas_paint_window(canvas), CANVAS_NEXT_PAINT_WINDOW), addedPaint);
    EXPECT_EQ(Get(addedPaint, XV_WIDTH), 400) << "the same paint size";
    EXPECT_EQ(Get(vertical, SCROLLBAR_PAGE_LENGTH), 98);

    QImage picture = Grab("canvas_split.png");
    EXPECT_TRUE(std::count(painted.begin(), painted.end(), addedPaint) >= 1);
    EXPECT_TRUE(Red(picture, 10, 31)) << "the upper view";
    EXPECT_TRUE(Red(picture, 10, 62 + 31)) << "the lower view";
    EXPECT_EQ(picture.pixelColor(50, 60), VornTypes_GetSysColor(20));
    EXPECT_EQ(picture.pixelColor(50, 61), VornTypes_GetSysColor(16));

    // The lower view's bar scrolls the lower view only; the upper view has a bar of its own.
    xv_set(vertical, SCROLLBAR_VIEW_START, 20, 0);
    EXPECT_EQ(Get(canvas_paint_window(canvas), XV_Y), -20);
    EXPECT_EQ(Get(addedPaint, XV_Y), 0);
    ScrollBar* upperBar = static_cast<xvo_CanvasView*>(added)->ViewWindow()->Bar(false);
    ASSERT_NE(upperBar, nullptr);
    EXPECT_NE(upperBar, BarOf(vertical));
    upperBar->SetPosition(25);
    EXPECT_EQ(Get(addedPaint, XV_Y), -25);
    picture = Grab("canvas_split_scrolled.png");
    EXPECT_TRUE(Red(picture, 10, 62 + 11));
    EXPECT_FALSE(Red(picture, 10, 62 + 31));
    EXPECT_TRUE(Red(picture, 10, 6));
}

TEST_F(CanvasViews, AShortDragOrOneToTheFarEndSplitsNothing) {
    DragSplitBox(BarOf(vertical), true, 15);
    EXPECT_EQ(Get(canvas, OPENWIN_NVIEWS), 1);
    DragSplitBox(BarOf(vertical), true, 150);
    EXPECT_EQ(Get(canvas, OPENWIN_NVIEWS), 1);
    // From the lower box: the new view is the lower part.
    DragSplitBox(BarOf(vertical), false, 100);
    ASSERT_EQ(Get(canvas, OPENWIN_NVIEWS), 2);
    EXPECT_EQ(RectOf(xv_get(canvas, OPENWIN_NTH_VIEW, 1)).r_top, 102);
    EXPECT_EQ(RectOf(xv_get(canvas, OPENWIN_FIRST_VIEW)).r_height, 100);
}

TEST_F(CanvasViews, AHorizontalBarSplitsTheViewSideBySide) {
    void* horizontal = xv_create(canvas, SCROLLBAR, SCROLLBAR_DIRECTION, 1, SCROLLBAR_SPLITTABLE, 1, 0);
    ScrollBar* bar = BarOf(horizontal);
    ASSERT_EQ(bar->width(), 184) << "beside the vertical bar";
    const QPoint box(3, bar->height() / 2);
    MoveTo(bar, box);
    PressAt(bar, box);
    MoveTo(bar, QPoint(70, box.y()), Qt::LeftButton);
    ReleaseAt(bar, QPoint(70, box.y()));
    ASSERT_EQ(Get(canvas, OPENWIN_NVIEWS), 2);
    const Rect left = RectOf(xv_get(canvas, OPENWIN_NTH_VIEW, 1));
    const Rect right = RectOf(xv_get(canvas, OPENWIN_FIRST_VIEW));
    EXPECT_EQ(std::vector<int>({left.r_left, left.r_width, right.r_left, right.r_width}),
              std::vector<int>({0, 70, 72, 128}));
    EXPECT_EQ(left.r_height, 160);
    // The new view has both bars of its own.
    auto* window = static_cast<xvo_CanvasView*>(xv_get(canvas, OPENWIN_NTH_VIEW, 1))->ViewWindow();
    ASSERT_NE(window->Bar(true), nullptr);
    ASSERT_NE(window->Bar(false), nullptr);
    EXPECT_EQ(window->Bar(true)->geometry(), QRect(0, 144, 54, 16));
    const QImage picture = Grab("canvas_side_by_side.png");
    EXPECT_EQ(picture.pixelColor(70, 20), VornTypes_GetSysColor(20));
    EXPECT_EQ(picture.pixelColor(71, 20), VornTypes_GetSysColor(16));
}

TEST_F(CanvasViews, ADestroyedViewLeavesItsPartToTheOtherAndResizingReLaysTheViews) {
    void* first = xv_get(canvas, OPENWIN_FIRST_VIEW);
    DragSplitBox(BarOf(vertical), true, 79);
    void* added = xv_get(canvas, OPENWIN_NTH_VIEW, 1);
    ASSERT_NE(added, nullptr);
    xv_set(canvas, XV_HEIGHT, 322, 0);
    EXPECT_EQ(RectOf(added).r_height, 160) << "the parts keep their shares";
    EXPECT_EQ(RectOf(first).r_top, 162);
    xv_destroy(added);
    EXPECT_EQ(Get(canvas, OPENWIN_NVIEWS), 1);
    const Rect whole = RectOf(first);
    EXPECT_EQ(std::vector<int>({whole.r_top, whole.r_height}), std::vector<int>({0, 322}));
    auto* window = static_cast<RavlinCanvas*>(static_cast<RavlinObject*>(canvas)->QtWidget());
    EXPECT_TRUE(window->SplitLines().empty());
    xv_destroy(vertical);
    EXPECT_EQ(static_cast<xvo_CanvasView*>(first)->ViewWindow()->Bar(false), nullptr);
}

} // namespace
