// Legacy-style programs with frames, panels, panel items and canvases: they build their screens through
// xv_create, drive them with real mouse and key input, and check what they see through xv_get, their
// notify and repaint procedures and the pixels of the grabbed canvas.
#include "controls_fixture.h"
#include "toolkit_support.h"

#include <Ravlin/ravlin_xlib.h>
#include <Ravlin/ravlinframe.h>
#include <Ravlin/xvo_choice.h>
#include <Ravlin/xvo_frame.h>
#include <Ravlin/xvo_text.h>
#include <VornType/vornbutton.h>

#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Casts the pointer-sized result of xv_get to an integer for numeric attributes.
std::intptr_t Get(void* object, unsigned int attribute) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute));
}

Rect RectOf(void* object) {
    return *static_cast<const Rect*>(xv_get(object, XV_RECT));
}

QWidget* WidgetOf(void* object) {
    return static_cast<RavlinObject*>(object)->QtWidget();
}

// What the program's procedures saw.
struct t_Seen {
    std::vector<void*> items;
    std::vector<int> values;
    std::vector<int> xs;
    std::vector<std::string> texts;
    int repaintCount = 0;
    int rectangleCount = -1;
    Rect area = {-1, -1, -1, -1};
    void* paintWindow = nullptr;
};
t_Seen seen;

// Logs the item and the event's x, or -1 when the event is null.
void ButtonNotify(void* item, void* event) {
    seen.items.push_back(item);
    seen.xs.push_back(event ? static_cast<inputevent*>(event)->x : -1);
}

// Logs 0 for a null event and 1 otherwise, together with the field's text as it reads at the
// moment of the call.
void TextNotify(void* item, void* event) {
    seen.items.push_back(item);
    seen.values.push_back(event == nullptr ? 0 : 1);
    seen.texts.emplace_back(static_cast<const char*>(xv_get(item, PANEL_VALUE)));
}

void ChoiceNotify(void* item, int value, void*) {
    seen.items.push_back(item);
    seen.values.push_back(value);
}

void* frameToDestroy = nullptr;
// Destroys the frame set by the test from inside its own button's notify procedure.
void DestroyingNotify(void*, void*) {
    xv_destroy(frameToDestroy);
}

// An X-style repaint procedure: a red diagonal through the drawable of the paint window.
void XRepaint(void*, void* paintWindow, void* display, void* drawable, void* rectangles) {
    ++seen.repaintCount;
    seen.paintWindow = paintWindow;
    const auto* list = static_cast<const XRectangle*>(rectangles);
    seen.rectangleCount = *reinterpret_cast<const int*>(list + 32);
    seen.area = Rect{list[0].x, list[0].y, list[0].width, list[0].height};
    GC gc = XCreateGC(static_cast<Display*>(display), drawable, 0, nullptr);
    XSetForeground(static_cast<Display*>(display), gc, 0x0000FF);
    XDrawLine(static_cast<Display*>(display), drawable, gc, 0, 0, 99, 99);
    XFreeGC(static_cast<Display*>(display), gc);
}

// The count is 1 only when the list has a single node that is both head and tail and has no next
// node; otherwise it is 0. A null list leaves the area at -1.
void PlainRepaint(void*, void* paintWindow, Rectlist* area) {
    ++seen.repaintCount;
    seen.paintWindow = paintWindow;
    seen.area = area ? area->rl_bound : Rect{-1, -1, -1, -1};
    const auto* node = area ? static_cast<const Rectnode*>(area->rl_head) : nullptr;
    seen.rectangleCount = node && node == area->rl_tail && !node->rn_next ? 1 : 0;
}

// The panel covers the top 150 pixels of the 300-pixel-high frame, which leaves room for a canvas
// below it. The ASSERT stops the test if the panel could not be created.
class Panels : public testing::Test {
protected:
    void* frame = nullptr;
    void* panel = nullptr;
    void SetUp() override {
        seen = t_Seen{};
        frame = xv_create(nullptr, FRAME, XV_LABEL, "Panels", XV_WIDTH, 400, XV_HEIGHT, 300, 0);
        panel = xv_create(frame, PANEL, XV_X, 0, XV_Y, 0, XV_WIDTH, 400, XV_HEIGHT, 150, 0);
        ASSERT_NE(panel, nullptr);
        xv_set(frame, XV_SHOW, 1, 0);
    }
    void TearDown() override {
        xv_destroy(frame);
        WaitUntil([] { return false; }, 30);
    }
};

// The panel takes the frame's font. Hiding the label empties the window caption, but XV_LABEL
// still returns the stored text.
TEST_F(Panels, AFrameHasItsOwnFontTitleAndFooters) {
    EXPECT_NE(Get(frame, XV_FONT), 0);
    EXPECT_EQ(Get(panel, XV_FONT), Get(frame, XV_FONT));
    EXPECT_EQ(static_cast<RavlinObject*>(frame)->Window()->Caption(), "Panels");
    xv_set(frame, FRAME_SHOW_LABEL, 0, 0);
    EXPECT_EQ(static_cast<RavlinObject*>(frame)->Window()->Caption(), "");
    EXPECT_STREQ(static_cast<const char*>(xv_get(frame, XV_LABEL)), "Panels");
    xv_set(frame, FRAME_LEFT_FOOTER, "left", FRAME_RIGHT_FOOTER, "right", FRAME_SHOW_FOOTER, 1, 0);
    EXPECT_STREQ(static_cast<const char*>(xv_get(frame, FRAME_RIGHT_FOOTER)), "right");
    const Rect inner = *static_cast<const Rect*>(xv_get(frame, WIN_INNER_RECT));
    EXPECT_LT(inner.r_height, 300) << "the footer strip is not part of the children's area";
    // An empty string is kept as its own entry. Index 3 is past the 3 strings and gives null.
    const char* strings[] = {"a", "", "c"};
    xv_set(frame, FRAME_STRING_ARRAY, 3, strings, 0);
    EXPECT_EQ(Get(frame, FRAME_STRING_COUNT), 3);
    EXPECT_STREQ(static_cast<const char*>(xv_get(frame, FRAME_STRING, 1)), "");
    EXPECT_EQ(xv_get(frame, FRAME_STRING, 3), nullptr);
    t_DebugCapture debug;
    xv_set(frame, FRAME_ICON, 0, 0);
    EXPECT_EQ(debug.Count("Info: Frame property : 'FRAME_ICON' ignored.\n"), 1);
}

TEST_F(Panels, ClosingAFrameThatIsNotTheMainOneHidesIt) {
    QWidget* window = WidgetOf(frame);
    ASSERT_TRUE(window->isVisible());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(RavlinObject::FromHandle(frame), frame);
    // Closing hides the window but keeps the object; CloseDecision reports 1 for this frame.
    EXPECT_EQ(static_cast<xvo_Frame*>(frame)->CloseDecision(), 1);
}

// A 10-pixel left margin and gap and a 13-pixel top margin and row gap. For example, Alpha 50 wide
// puts Beta at x 70. PANEL_NEXT_ROW -1 starts Gamma on a new row 13 pixels below the taller of the
// two.
TEST_F(Panels, AHorizontalPanelPlacesItemsInRowsAndWraps) {
    void* a = xv_create(panel, PANEL_BUTTON, XV_LABEL, "Alpha", 0);
    void* b = xv_create(panel, PANEL_BUTTON, XV_LABEL, "Beta", 0);
    void* c = xv_create(panel, PANEL_BUTTON, XV_LABEL, "Gamma", PANEL_NEXT_ROW, -1, 0);
    const Rect ra = RectOf(a), rb = RectOf(b), rc = RectOf(c);
    EXPECT_EQ(ra.r_left, 10);
    EXPECT_EQ(ra.r_top, 13);
    EXPECT_EQ(rb.r_left, 10 + ra.r_width + 10);
    EXPECT_EQ(rb.r_top, 13);
    EXPECT_EQ(rc.r_left, 10);
    EXPECT_EQ(rc.r_top, 13 + std::max(ra.r_height, rb.r_height) + 13);
    // Narrower than its first two items: the second wraps onto a line of its own.
    xv_set(panel, XV_WIDTH, ra.r_width + rb.r_width / 2 + 20, 0);
    EXPECT_EQ(RectOf(b).r_left, 10);
    EXPECT_GT(RectOf(b).r_top, 13);
}

// A size given at creation is kept; without one the button is sized to fit its label.
TEST_F(Panels, AnItemKeepsTheSizeGivenWhenItWasCreated) {
    void* sized = xv_create(panel, PANEL_BUTTON, XV_LABEL, "Sized", XV_WIDTH, 97, XV_HEIGHT, 33, 0);
    void* fitted = xv_create(panel, PANEL_BUTTON, XV_LABEL, "Sized", 0);
    EXPECT_EQ(RectOf(sized).r_width, 97);
    EXPECT_EQ(RectOf(sized).r_height, 33);
    EXPECT_NE(RectOf(fitted).r_width, 97);
    EXPECT_GT(RectOf(fitted).r_width, 21);
}

TEST_F(Panels, ClickingAButtonCallsItsNotifyProcedureWithThePosition) {
    void* button = xv_create(panel, PANEL_BUTTON, XV_LABEL, "Press", PANEL_NOTIFY_PROC, &ButtonNotify, 0);
    // The point is relative to the button, and the event hands x back unchanged: 7.
    ClickAt(WidgetOf(button), QPoint(7, 5));
    ASSERT_EQ(seen.items.size(), 1u);
    EXPECT_EQ(seen.items[0], button);
    EXPECT_EQ(seen.xs[0], 7);
    EXPECT_EQ(Get(button, PANEL_NOTIFY_PROC), reinterpret_cast<std::intptr_t>(&ButtonNotify));
}

TEST_F(Panels, ANotifyProcedureMayDestroyTheWholeFrame) {
    frameToDestroy = xv_create(nullptr, FRAME, XV_WIDTH, 200, XV_HEIGHT, 100, 0);
    void* own = xv_create(frameToDestroy, PANEL, 0);
    void* button = xv_create(own, PANEL_BUTTON, XV_LABEL, "Close", PANEL_NOTIFY_PROC, &DestroyingNotify, 0);
    xv_set(frameToDestroy, XV_SHOW, 1, 0);
    // QPointer becomes null once the widget is really deleted, which happens later through the
    // event loop, not inside xv_destroy.
    QPointer<QWidget> window = WidgetOf(button);
    ClickAt(window, QPoint(4, 4));
    EXPECT_EQ(RavlinObject::FromHandle(frameToDestroy), nullptr);
    EXPECT_EQ(RavlinObject::FromHandle(button), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return window.isNull(); }));
}

TEST_F(Panels, ATextFieldStoresEveryChangeAndReportsIt) {
    void* text = xv_create(panel, PANEL_TEXT, XV_LABEL, "Name:", PANEL_NOTIFY_PROC, &TextNotify, 0);
    void* half = xv_create(panel, PANEL_TEXT, XV_LABEL, "Name:", PANEL_VALUE_DISPLAY_LENGTH, 40, 0);
    // 80 is the default display length; a length of 40 gives about half the width, within one
    // pixel.
    EXPECT_EQ(Get(text, PANEL_VALUE_DISPLAY_LENGTH), 80);
    EXPECT_NEAR(double(Get(half, PANEL_VALUE_DISPLAY_WIDTH)), Get(text, PANEL_VALUE_DISPLAY_WIDTH) / 2.0, 1.0);

    // A value set by the program is also reported, with a null event.
    xv_set(text, PANEL_VALUE, "abc", 0); // from the program: reported through the field's change
    ASSERT_EQ(seen.texts.size(), 1u);
    EXPECT_EQ(seen.texts[0], "abc");
    EXPECT_EQ(seen.values[0], 0) << "called with a null event";

    QLineEdit* edit = static_cast<xvo_Text*>(text)->Edit();
    edit->setFocus();
    QTest::keyClicks(edit, "de");
    // Typing adds to the end of the existing text, and each key press is stored and reported.
    EXPECT_STREQ(static_cast<const char*>(xv_get(text, PANEL_VALUE)), "abcde");
    EXPECT_EQ(seen.texts.back(), "abcde");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_STREQ(static_cast<const char*>(xv_get(text, PANEL_VALUE)), "");
    t_DebugCapture debug;
    xv_set(text, PANEL_VALUE_UNDERLINED, 1, 0);
    EXPECT_EQ(debug.Count("Info: Text property : 'PANEL_VALUE_UNDERLINED' ignored.\n"), 1);
}

TEST_F(Panels, ChoicesShowTheirValueAndReportClicks) {
    // Non-exclusive with value 5: bits 0 and 2 are set, so buttons 0 and 2 start down.
    void* checks = xv_create(panel, PANEL_CHOICE, PANEL_CHOOSE_ONE, 0, PANEL_CHOICE_STRINGS, "a", "b", "c", 0,
                             PANEL_VALUE, 5, PANEL_NOTIFY_PROC, &ChoiceNotify, 0);
    auto* choice = static_cast<xvo_Choice*>(checks);
    ASSERT_EQ(choice->Count(), 3);
    EXPECT_TRUE(choice->Button(0)->Down());
    EXPECT_FALSE(choice->Button(1)->Down());
    EXPECT_TRUE(choice->Button(2)->Down());
    // Clicking button 1 sets bit 1: 5 | 2 = 7.
    ClickAt(choice->Button(1), QPoint(3, 3));
    ASSERT_EQ(seen.values.size(), 1u);
    EXPECT_EQ(seen.values[0], 7);
    EXPECT_EQ(Get(checks, PANEL_VALUE), 7);

    // With no PANEL_CHOOSE_ONE the choice is exclusive and starts on entry 0.
    void* radio = xv_create(panel, PANEL_CHOICE, PANEL_CHOICE_STRINGS, "x", "y", "z", 0, PANEL_NOTIFY_PROC,
                            &ChoiceNotify, 0);
    auto* exclusive = static_cast<xvo_Choice*>(radio);
    EXPECT_TRUE(exclusive->Button(0)->Down());
    seen = t_Seen{};
    ClickAt(exclusive->Button(2), QPoint(3, 3));
    ASSERT_EQ(seen.values.size(), 1u) << "the release of the old choice is part of the press";
    EXPECT_EQ(seen.values[0], 2);
    EXPECT_FALSE(exclusive->Button(0)->Down());
    EXPECT_STREQ(static_cast<const char*>(xv_get(radio, PANEL_CHOICE_STRING, 1)), "y");
}

TEST_F(Panels, ACanvasRepaintsThroughXlibIntoItsPaintWindow) {
    // The canvas has an X paint window and XRepaint as its repaint procedure.
    void* canvas = xv_create(frame, CANVAS, XV_X, 0, XV_Y, 150, XV_WIDTH, 200, XV_HEIGHT, 120,
                             CANVAS_X_PAINT_WINDOW, 1, CANVAS_REPAINT_PROC, &XRepaint, 0);
    void* paint = canvas_paint_window(canvas);
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(xv_get(canvas, CANVAS_NTH_PAINT_WINDOW, 0), paint);
    EXPECT_EQ(xv_get(paint, CANVAS_VIEW_CANVAS), canvas);
    // With auto-expand the paint width grows to the 200-pixel canvas width.
    EXPECT_EQ(Get(canvas, CANVAS_WIDTH), 200) << "auto-expand grows the paint size to the canvas";
    // Grabbing the widget makes it paint, which calls XRepaint with one 200 by 120 rectangle.
    const QImage picture = WidgetOf(canvas)->grab().toImage();
    picture.save(QStringLiteral("panels_canvas.png"));
    EXPECT_GE(seen.repaintCount, 1);
    EXPECT_EQ(seen.paintWindow, paint);
    EXPECT_EQ(seen.rectangleCount, 1);
    EXPECT_EQ(seen.area.r_width, 200);
    EXPECT_EQ(seen.area.r_height, 120);
    // (50,50) lies on the diagonal and must be red; (50,60) lies off it.
    EXPECT_EQ(picture.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_NE(picture.pixelColor(50, 60), QColor(255, 0, 0));

    // Auto-expand is switched off so that the paint width of 150 stays below the 200-pixel window.
    xv_set(canvas, CANVAS_X_PAINT_WINDOW, 0, CANVAS_REPAINT_PROC, &PlainRepaint, CANVAS_AUTO_EXPAND, 0,
           CANVAS_WIDTH, 150, 0);
    seen = t_Seen{};
    // Forces a repaint through the plain procedure, whose area is capped at the paint width.
    static_cast<RavlinObject*>(paint)->Window()->DrawWindow(true);
    EXPECT_EQ(seen.rectangleCount, 1);
    EXPECT_EQ(seen.area.r_width, 150) << "the smaller of the window and the paint width";
}

} // namespace

namespace {

TEST_F(Panels, AScrollBarMovesTheVisiblePartOfThePaintArea) {
    // Auto-shrink is off, so the paint area stays 500 by 400 inside the 200 by 120 canvas.
    void* canvas = xv_create(frame, CANVAS, XV_X, 0, XV_Y, 150, XV_WIDTH, 200, XV_HEIGHT, 120, CANVAS_AUTO_SHRINK, 0,
                             CANVAS_WIDTH, 500, CANVAS_HEIGHT, 400, CANVAS_REPAINT_PROC, &PlainRepaint, 0);
    // A scrollbar made with no direction becomes the canvas's vertical one; direction 1 makes the
    // horizontal one.
    void* vertical = xv_create(canvas, SCROLLBAR, 0);
    void* horizontal = xv_create(canvas, SCROLLBAR, SCROLLBAR_DIRECTION, 1, 0);
    EXPECT_EQ(xv_get(canvas, WIN_VERTICAL_SCROLLBAR), vertical);
    EXPECT_EQ(xv_get(canvas, WIN_HORIZONTAL_SCROLLBAR), horizontal);
    EXPECT_EQ(Get(horizontal, SCROLLBAR_DIRECTION), 1);
    void* paint = canvas_paint_window(canvas);
    // Scrolling moves the paint window by the negative of each start: x -25 and y -60.
    xv_set(vertical, SCROLLBAR_VIEW_START, 60, 0);
    xv_set(horizontal, SCROLLBAR_VIEW_START, 25, 0);
    EXPECT_EQ(Get(paint, XV_X), -25);
    EXPECT_EQ(Get(paint, XV_Y), -60);
    EXPECT_EQ(Get(paint, XV_WIDTH), 500) << "scrolling keeps the paint size";
    const Rect visible = *static_cast<const Rect*>(xv_get(canvas, CANVAS_VIEWABLE_RECT, paint));
    EXPECT_EQ(visible.r_left, 25);
    EXPECT_EQ(visible.r_top, 60);
    t_DebugCapture debug;
    xv_set(vertical, XV_SHOW, 0, 0);
    EXPECT_EQ(debug.Count("Info: Scrollbar property: 'XV_SHOW' ignored.\n"), 1);
    // Removing the vertical scrollbar unlinks it from the canvas and puts the paint window back at
    // y 0.
    xv_destroy(vertical);
    EXPECT_EQ(xv_get(canvas, WIN_VERTICAL_SCROLLBAR), nullptr);
    EXPECT_EQ(Get(paint, XV_Y), 0);
}

TEST_F(Panels, TabMovesTheKeyboardFocusFromFieldToField) {
    void* first = xv_create(panel, PANEL_TEXT, XV_LABEL, "First", 0);
    void* second = xv_create(panel, PANEL_TEXT, XV_LABEL, "Second", 0);
    QWidget* window = WidgetOf(frame);
    // Keyboard focus is only given inside the active window, and it arrives through events, hence
    // the waits.
    window->activateWindow();
    QLineEdit* a = static_cast<xvo_Text*>(first)->Edit();
    QLineEdit* b = static_cast<xvo_Text*>(second)->Edit();
    a->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return a->hasFocus(); }));
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_TRUE(WaitUntil([&] { return b->hasFocus(); }));
}

} // namespace

namespace {

TEST_F(Panels, AnIconKeepsTheRectanglesItIsGiven) {
    Rect iconRect = {1, 2, 64, 64};
    Rect labelRect = {1, 66, 64, 12};
    void* icon = xv_create(frame, ICON, XV_LABEL, "doc", ICON_RECT, &iconRect, ICON_LABEL_RECT, &labelRect, 0);
    ASSERT_NE(icon, nullptr);
    // Changing the caller's Rect afterwards does not change the icon's copy, which still reads 64.
    iconRect.r_width = 0; // the icon keeps its own copy
    EXPECT_EQ(static_cast<const Rect*>(xv_get(icon, ICON_RECT))->r_width, 64);
    EXPECT_EQ(static_cast<const Rect*>(xv_get(icon, ICON_LABEL_RECT))->r_top, 66);
    t_DebugCapture debug;
    xv_set(icon, ICON_MASK_IMAGE, 0, 0);
    EXPECT_EQ(debug.Count("Info: Icon property : 'ICON_MASK_IMAGE' ignored.\n"), 1);
}

} // namespace

namespace {

// Used with EXPECT_PRED5 so that a failure prints the Rect and all four expected numbers.
bool SameRect(const Rect& r, int x, int y, int width, int height) {
    return r.r_left == x && r.r_top == y && r.r_width == width && r.r_height == height;
}

// A frame of its own: the fixture's panel has a position, these subwindows have none.
class FramePlacement : public testing::Test {
protected:
    // Created as a member initialiser and only shown inside the test, after its subwindows are
    // placed.
    void* frame = xv_create(nullptr, FRAME, XV_LABEL, "Placement", XV_WIDTH, 300, XV_HEIGHT, 250, 0);
    void TearDown() override {
        xv_destroy(frame);
        WaitUntil([] { return false; }, 30);
    }
};

TEST_F(FramePlacement, SubwindowsWithoutPositionStackBelowTheOneBefore) {
    // Width -1 fills the frame's width of 300; window_fit_height then sizes the panel to its
    // button.
    void* panel = xv_create(frame, PANEL, XV_WIDTH, -1, 0);
    xv_create(panel, PANEL_BUTTON, XV_LABEL, "Draw", 0);
    window_fit_height(panel);
    const int panelHeight = RectOf(panel).r_height;
    ASSERT_GT(panelHeight, 0);
    // No y is given, so the canvas goes directly below the panel at y = panelHeight.
    void* canvas = xv_create(frame, CANVAS, XV_WIDTH, -1, XV_HEIGHT, 100, 0);
    // Only y is given, so this canvas sits to the right of the previous subwindow, at x 300.
    void* beside = xv_create(frame, CANVAS, XV_Y, 0, XV_WIDTH, 40, XV_HEIGHT, 30, 0);
    xv_set(frame, XV_SHOW, 1, 0);
    EXPECT_PRED5(SameRect, RectOf(panel), 0, 0, 300, panelHeight);
    EXPECT_PRED5(SameRect, RectOf(canvas), 0, panelHeight, 300, 100) << "a canvas goes below the panel";
    EXPECT_PRED5(SameRect, RectOf(beside), 300, 0, 40, 30) << "only y given: right of the one before";

    // The subwindows after one that changes size follow it.
    xv_set(panel, XV_HEIGHT, 70, 0);
    EXPECT_EQ(RectOf(canvas).r_top, 70);
    EXPECT_EQ(WidgetOf(canvas)->geometry().top(), 70);
    // A subwindow with a position stays where it was put.
    xv_set(canvas, XV_X, 5, XV_Y, 200, 0);
    xv_set(panel, XV_HEIGHT, 50, 0);
    EXPECT_EQ(RectOf(canvas).r_left, 5);
    EXPECT_EQ(RectOf(canvas).r_top, 200);
}

TEST_F(FramePlacement, FittingAFrameMakesRoomForItsFooter) {
    // Fitting gives the widest child (220) and the two heights stacked: 60 + 90 plus the footer.
    void* panel = xv_create(frame, PANEL, XV_WIDTH, 220, XV_HEIGHT, 60, 0);
    void* canvas = xv_create(frame, CANVAS, XV_WIDTH, 180, XV_HEIGHT, 90, 0);
    xv_set(frame, FRAME_LEFT_FOOTER, "Ready", FRAME_RIGHT_FOOTER, "3 curves", FRAME_SHOW_FOOTER, 1, 0);
    const int footer = static_cast<RavlinFrame*>(static_cast<RavlinObject*>(frame)->Window())->FooterHeight();
    ASSERT_GT(footer, 0);
    window_fit(frame);
    EXPECT_EQ(Get(frame, XV_WIDTH), 220);
    EXPECT_EQ(Get(frame, XV_HEIGHT), 60 + 90 + footer);
    const Rect inner = *static_cast<const Rect*>(xv_get(frame, WIN_INNER_RECT));
    EXPECT_EQ(inner.r_height, 150) << "the children's area ends where the footer starts";
    EXPECT_EQ(RectOf(canvas).r_top + RectOf(canvas).r_height, inner.r_height);
    EXPECT_EQ(RectOf(panel).r_top, 0);

    // Without footer the frame fits its children exactly; a menu owned by the frame is no subwindow.
    xv_create(frame, MENU, MENU_STRINGS, "Open", nullptr, 0);
    xv_set(frame, FRAME_SHOW_FOOTER, 0, 0);
    window_fit_height(frame);
    EXPECT_EQ(Get(frame, XV_HEIGHT), 150);
}

} // namespace
