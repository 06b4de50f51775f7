// Legacy-style programs placing, labelling, colouring and sizing visible objects.
#include "recording_window.h"
#include "toolkit_support.h"

#include <Ondrel/s_eventlist.h>
#include <Ravlin/xlib_draw.h>
#include <Ravlin/xlib_gc.h>
#include <Ravlin/xlib_window.h>
#include <Ravlin/xvo_colormap.h>
#include <Ravlin/xvo_font.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Turns xv_get's pointer-sized answer into an integer so that numeric attributes compare directly
// with ints.
std::intptr_t Get(void* object, unsigned int attribute) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute));
}

// Creates a TEST_VISUAL child with no attributes, so its placement and size are left to the
// toolkit.
t_VisualWindow* Make(void* owner) {
    return static_cast<t_VisualWindow*>(xv_create(owner, TEST_VISUAL, 0));
}

// Each test gets a top-level visual at (30, 40) sized 300 x 200, and TearDown destroys it after
// the test.
class Visual : public testing::Test {
protected:
    t_VisualWindow* frame = nullptr;
    void SetUp() override {
        frame = static_cast<t_VisualWindow*>(xv_create(nullptr, TEST_VISUAL, XV_X, 30, XV_Y, 40, XV_WIDTH, 300,
                                                       XV_HEIGHT, 200, 0));
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override { xv_destroy(frame); }
    // TEST_VISUAL objects keep their window as a RecordingWindow, so the cast gives access to the
    // rectangles, caption, colours and picture recorded on it.
    RecordingWindow* WindowOf(void* object) {
        return static_cast<RecordingWindow*>(static_cast<RavlinObject*>(object)->Window());
    }
};

TEST_F(Visual, NewObjectsPlaceThemselvesAndFitTheirContent) {
    t_VisualWindow* item = Make(frame);
    // A new item has flags 0x113. Setting XV_X clears only bit 0x1, leaving 0x112, and the window
    // moves to x 12 at once.
    EXPECT_EQ(item->GeometryFlags(), 0x113u);
    xv_set(item, XV_X, 12, 0);
    EXPECT_EQ(item->GeometryFlags(), 0x112u);
    EXPECT_EQ(Get(item, XV_X), 12);
    EXPECT_EQ(WindowOf(item)->Rect().x(), 12);
    // Adding a child leaves the frame's size alone: its width stays 300 both as an attribute and
    // as the window's client rectangle.
    EXPECT_EQ(Get(frame, XV_WIDTH), 300);
    EXPECT_EQ(WindowOf(frame)->ClientRect().width(), 300);
}

TEST_F(Visual, NegativeWidthFollowsTheOwnersInnerEdgeUntilFixedAgain) {
    t_VisualWindow* item = Make(frame);
    // Width -1 follows the owner's inner edge: frame width 300 minus x 20 gives 280, and after the
    // frame is widened to 400 it gives 380.
    xv_set(item, XV_X, 20, XV_Y, 10, XV_HEIGHT, 25, XV_WIDTH, -1, 0);
    EXPECT_EQ(Get(item, XV_WIDTH), 280);
    xv_set(frame, XV_WIDTH, 400, 0);
    EXPECT_EQ(Get(item, XV_WIDTH), 380);
    // A user resize of the owner's window is read back and followed as well.
    WindowOf(frame)->SetClientRect(QRect(30, 40, 250, 200));
    // The client rectangle set to width 250 gives 250 - 20 = 230.
    EXPECT_EQ(Get(item, XV_WIDTH), 230);
    // An explicit width stops the following: the width stays 100 after the frame grows to 500, and
    // WidthMode drops to 0.
    xv_set(item, XV_WIDTH, 100, 0);
    xv_set(frame, XV_WIDTH, 500, 0);
    EXPECT_EQ(Get(item, XV_WIDTH), 100);
    EXPECT_EQ(item->WidthMode(), 0);
}

TEST_F(Visual, ShowingReportsOnlyRealChanges) {
    frame->changes.clear();
    xv_set(frame, XV_SHOW, 1, 0);
    xv_set(frame, XV_SHOW, 1, 0);
    xv_set(frame, XV_SHOW, 256, 0); // the low byte is 0: false
    // Of the three sets, only the first (shows) and the third (hides) report XVC_Visibility; the
    // repeated 1 reports nothing.
    EXPECT_EQ(std::count(frame->changes.begin(), frame->changes.end(), int(XVC_Visibility)), 2);
    EXPECT_EQ(Get(frame, XV_SHOW), 0);
    // XV_INACTIVE 1 is expected to disable the window.
    xv_set(frame, XV_INACTIVE, 1, 0);
    EXPECT_EQ(Get(frame, XV_INACTIVE), 1);
    EXPECT_FALSE(WindowOf(frame)->Enabled());
}

TEST_F(Visual, LabelsBecomeCaptions) {
    xv_set(frame, XV_LABEL, "Hello", 0);
    EXPECT_EQ(WindowOf(frame)->Caption(), "Hello");
    EXPECT_STREQ(reinterpret_cast<const char*>(Get(frame, XV_LABEL)), "Hello");
    // Setting the same label again must report no change code.
    frame->changes.clear();
    xv_set(frame, XV_LABEL, "Hello", 0);
    EXPECT_TRUE(frame->changes.empty());
}

// A font set on the frame reaches the grandchild item through the panel, with no XV_FONT set on
// the panel or the item.
TEST_F(Visual, FontsAreInheritedDownTheTree) {
    t_VisualWindow* panel = Make(frame);
    t_VisualWindow* item = Make(panel);
    void* font = xv_create(nullptr, FONT, FONT_SIZE, 31, 0);
    xv_set(frame, XV_FONT, font, 0);
    EXPECT_EQ(xv_get(item, XV_FONT), font);
    EXPECT_EQ(xv_find(item, FONT, 0), font); // the font in effect for the owner; nothing is made
    // Inheritance adds no references: the font set only on the frame has a reference count of 1.
    EXPECT_EQ(Get(font, XV_REF_COUNT), 1);
    EXPECT_EQ(WindowOf(item)->font().pixelSize(), 31);
    // Destroying the font gives the items their parent's font back.
    xv_destroy(font);
    // Destroying the font clears XV_FONT on its users; the frame falls back to the application
    // font and the item shares the frame's font.
    EXPECT_EQ(xv_get(item, XV_FONT), nullptr);
    EXPECT_EQ(WindowOf(frame)->font().pixelSize(), QApplication::font().pixelSize());
    EXPECT_EQ(WindowOf(item)->font(), WindowOf(frame)->font());
}

// A font with no owner stays alive while any visual holds it and is destroyed when the last holder
// sets XV_FONT to null; FromHandle answers null once the handle is gone.
TEST_F(Visual, UnownedFontGoesWithItsLastUser) {
    void* font = xv_create(nullptr, FONT, 0);
    t_VisualWindow* a = Make(frame);
    t_VisualWindow* b = Make(frame);
    xv_set(a, XV_FONT, font, 0);
    xv_set(b, XV_FONT, font, 0);
    xv_set(a, XV_FONT, nullptr, 0);
    EXPECT_NE(RavlinObject::FromHandle(font), nullptr);
    xv_set(b, XV_FONT, nullptr, 0);
    EXPECT_EQ(RavlinObject::FromHandle(font), nullptr);
}

// Four object-valued attributes each hold a new object. Foreign memory, a freed handle and objects
// of the wrong type are then offered, and every slot must keep what it held.
TEST_F(Visual, ObjectValuedAttributesIgnoreForeignFreedAndWrongHandles) {
    void* font = xv_create(nullptr, FONT, FONT_SIZE, 17, 0);
    void* cms = xv_create(nullptr, CMS, CMS_SIZE, 1, CMS_NAMED_COLORS, "red", nullptr, 0);
    void* image = xv_create(nullptr, SERVER_IMAGE, XV_WIDTH, 4, XV_HEIGHT, 4, 0);
    void* extra = xv_create(nullptr, FONT, 0);
    const struct {
        unsigned int attribute;
        void* held;
    } references[] = {{XV_FONT, font}, {WIN_CMS, cms}, {XV_VIMAGE, image}, {XV_EXTRA_OBJECT, extra}};
    for (const auto& slot : references)
        xv_set(frame, slot.attribute, slot.held, 0);
    void* freed = xv_create(nullptr, FONT, 0);
    xv_destroy(freed);
    // A zeroed block used as a handle that no object owns; the memcmp below checks that offering
    // it wrote nothing into it.
    long long foreign[16] = {};
    const long long before[16] = {};
    // A colour map where a font belongs, and a font where a colour map belongs, are refused too.
    for (void* handle : {static_cast<void*>(foreign), freed, cms, font}) {
        // For the font handle, XV_FONT is offered the colour map and WIN_CMS the font; for the cms
        // handle it is the other way round. The foreign and freed handles go to both attributes
        // unchanged.
        xv_set(frame, XV_FONT, handle == font ? cms : handle, WIN_CMS, handle == cms ? font : handle, 0);
        // The image and extra-object slots are tried only with the foreign and freed handles.
        if (handle != cms && handle != font)
            xv_set(frame, XV_VIMAGE, handle, XV_EXTRA_OBJECT, handle, 0);
        for (const auto& slot : references)
            EXPECT_EQ(xv_get(frame, slot.attribute), slot.held) << std::hex << slot.attribute;
    }
    EXPECT_EQ(std::memcmp(foreign, before, sizeof before), 0);
    EXPECT_EQ(WindowOf(frame)->font().pixelSize(), 17);
    // Each held object's count of 1 comes from the frame alone, so clearing the slot drops the
    // last reference and the object is destroyed.
    for (const auto& slot : references) {
        EXPECT_EQ(Get(slot.held, XV_REF_COUNT), 1);
        xv_set(frame, slot.attribute, nullptr, 0); // an unowned object goes with its last user
        EXPECT_EQ(RavlinObject::FromHandle(slot.held), nullptr);
    }
}

// With CMS_START_AT_ZERO and four named colours, a new item takes index 0 (white) as background
// and blue, the last entry, as text colour.
TEST_F(Visual, ColourMapsColourTheirObjects) {
    void* cms = xv_create(nullptr, CMS, CMS_SIZE, 4, CMS_START_AT_ZERO, 1, CMS_NAMED_COLORS, "white", "red",
                          "green", "blue", nullptr, 0);
    xv_set(frame, WIN_CMS, cms, 0);
    t_VisualWindow* item = Make(frame); // takes its colours from the frame's map when it is made
    EXPECT_EQ(WindowOf(item)->Color(), QColor(Qt::white));
    EXPECT_EQ(WindowOf(item)->TextColor(), QColor(Qt::blue));
    // Background index 7 lies past the four entries yet still gives white, while foreground index
    // 1 gives red.
    xv_set(item, WIN_BACKGROUND_COLOR, 7, WIN_FOREGROUND_COLOR, 1, 0);
    EXPECT_EQ(WindowOf(item)->Color(), QColor(Qt::white));
    EXPECT_EQ(WindowOf(item)->TextColor(), QColor(Qt::red));
    // The pixel value is read with blue in the high byte, so 0x00FFFF is full red and green; index
    // 0 changes, and the frame's background follows it.
    xv_set(cms, CMS_PIXEL, 0, 0x00FFFF, 0); // yellow: the frame hears of the change and recolours
    EXPECT_EQ(WindowOf(frame)->Color(), QColor(Qt::yellow));
    // Clearing the frame's map drops its last reference, and the unowned map is destroyed.
    xv_set(frame, WIN_CMS, nullptr, 0);
    EXPECT_EQ(RavlinObject::FromHandle(cms), nullptr);
}

// The listener records the size asked for in each VWE_GetOptimalSize message. With the height
// fixed at 30 and the width still fitted, the request is (0, 30); the window's answer 77 becomes
// the width and its 99 is ignored.
TEST_F(Visual, FitToContentAsksOnlyForTheFittedSide) {
    struct t_Asked {
        static void Receive(void* receiver, void*, int, void* param) {
            auto* msg = static_cast<t_GetOptimalSizeMsg*>(param);
            static_cast<std::vector<QSize>*>(receiver)->push_back(QSize(msg->Width, msg->Height));
        }
    };
    std::vector<QSize> asked;
    t_VisualWindow* item = Make(frame);
    RecordingWindow* window = WindowOf(item);
    window->optimalWidth = 77;
    window->optimalHeight = 99;
    // The receiver pointer is the vector's address; the listener is removed at the end, before
    // asked leaves scope, since the window lives on until TearDown.
    window->Events()->AddStaticEvent(&asked, &t_Asked::Receive, VWE_GetOptimalSize);
    xv_set(item, XV_HEIGHT, 30, 0);
    // Setting only the height leaves WidthMode at 1, so the width is still fitted to content.
    EXPECT_EQ(item->WidthMode(), 1);
    xv_set(item, XV_LABEL, "longer", 0); // a new label refits the content

    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), QSize(0, 30));
    EXPECT_EQ(Get(item, XV_WIDTH), 77);
    EXPECT_EQ(Get(item, XV_HEIGHT), 30);
    window->Events()->RemoveStaticEvent(&asked, &t_Asked::Receive);
}

// window_fit wraps the farthest child edges plus the margins: right 40 + 100 + 5 = 145, bottom 70
// + 30 + 7 = 107. window_fit_height then changes only the height, back to 107, and keeps width
// 300.
TEST_F(Visual, WindowFitWrapsTheChildrenAndMargins) {
    t_VisualWindow* a = Make(frame);
    t_VisualWindow* b = Make(frame);
    xv_set(a, XV_X, 10, XV_Y, 10, XV_WIDTH, 50, XV_HEIGHT, 20, 0);
    xv_set(b, XV_X, 40, XV_Y, 70, XV_WIDTH, 100, XV_HEIGHT, 30, 0);
    xv_set(frame, XV_RIGHT_MARGIN, 5, XV_BOTTOM_MARGIN, 7, 0);
    window_fit(frame);
    EXPECT_EQ(Get(frame, XV_WIDTH), 145);
    EXPECT_EQ(Get(frame, XV_HEIGHT), 107);
    xv_set(frame, XV_WIDTH, 300, XV_HEIGHT, 200, 0);
    window_fit_height(frame);
    EXPECT_EQ(Get(frame, XV_WIDTH), 300);
    EXPECT_EQ(Get(frame, XV_HEIGHT), 107);
}

TEST_F(Visual, RectAttributesFixEverything) {
    t_VisualWindow* item = Make(frame);
    // Fields in the order left 5, top 6, width 70, height 80; setting them together fixes every
    // side, so no GeometryFlags bit is left.
    const Rect rect = {5, 6, 70, 80};
    xv_set(item, XV_RECT, &rect, 0);
    EXPECT_EQ(item->GeometryFlags(), 0u);
    const Rect* stored = reinterpret_cast<const Rect*>(Get(item, XV_RECT));
    EXPECT_EQ(stored->r_width, 70);
    EXPECT_EQ(stored->r_top, 6);
    // The inner rectangle has the same width but starts at left 0, relative to the window itself
    // rather than to its owner.
    const Rect* inner = reinterpret_cast<const Rect*>(Get(item, WIN_INNER_RECT));
    EXPECT_EQ(inner->r_width, 70);
    EXPECT_EQ(inner->r_left, 0);
}

// PANEL_NEXT_ROW 8 sets newRow to 1 and PANEL_NEXT_COL -1 sets newColumn to 1, while the getters
// return the values as given. newColumn stays -1 until it is set. Only the two panel settings
// without effect write an Info line.
TEST_F(Visual, PlacementHintsAndIgnoredPanelSettings) {
    t_DebugCapture debug;
    t_VisualWindow* item = Make(frame);
    xv_set(item, PANEL_LABEL_BOLD, 1, PANEL_NEXT_ROW, 8, PANEL_PAINT, 0, 0);
    EXPECT_EQ(item->Layout().newRow, 1);
    EXPECT_EQ(item->Layout().newColumn, -1);
    EXPECT_EQ(Get(item, PANEL_NEXT_ROW), 8);
    xv_set(item, PANEL_NEXT_COL, -1, 0);
    EXPECT_EQ(item->Layout().newColumn, 1);
    EXPECT_EQ(Get(item, PANEL_NEXT_COL), -1);
    // On the frame, PANEL_FIRST_ITEM answers its first child.
    EXPECT_EQ(xv_get(frame, PANEL_FIRST_ITEM), item);
    EXPECT_EQ(debug.Lines(), (std::vector<std::string>{"Info: Visual property : 'PANEL_LABEL_BOLD' ignored.\n",
                                                        "Info: Visual property : 'PANEL_PAINT' ignored.\n"}));
}

// A geometry set on the plain widget by the user is read back by XV_X and XV_WIDTH, and a label
// becomes the window title.
TEST_F(Visual, PlainWidgetsFollowUserGeometry) {
    void* plain = xv_create(nullptr, TEST_VISUAL_PLAIN, XV_X, 10, XV_Y, 20, XV_WIDTH, 90, XV_HEIGHT, 40, 0);
    QWidget* widget = static_cast<RavlinObject*>(plain)->QtWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(10, 20, 90, 40));
    widget->setGeometry(15, 25, 60, 30);
    EXPECT_EQ(Get(plain, XV_X), 15);
    EXPECT_EQ(Get(plain, XV_WIDTH), 60);
    xv_set(plain, XV_LABEL, "Plain", 0);
    EXPECT_EQ(widget->windowTitle(), QStringLiteral("Plain"));
    xv_set(plain, XV_LABEL, "Gr\xc3\xbc\xc3\x9f" "e", 0); // UTF-8, as the locale encodes it
    EXPECT_EQ(widget->windowTitle(), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e"));
    // The label reads back as the same UTF-8 bytes it was set with.
    EXPECT_STREQ(static_cast<const char*>(xv_get(plain, XV_LABEL)), "Gr\xc3\xbc\xc3\x9f" "e");
    xv_destroy(plain);
}

// Three creation lists must give the same geometry: sides in scattered order, one XV_RECT, and a
// list where XV_X appears twice, with the later 10 winning, mixed with other attributes.
TEST_F(Visual, PlainWidgetsTakeTheCreationRectangleWholeInAnyOrder) {
    static const Rect wanted = {10, 20, 90, 40};
    void* owner = frame;
    const std::function<void*()> lists[] = {
        [owner] { return xv_create(owner, TEST_VISUAL_PLAIN, XV_WIDTH, 90, XV_X, 10, XV_HEIGHT, 40, XV_Y, 20, 0); },
        [owner] { return xv_create(owner, TEST_VISUAL_PLAIN, XV_RECT, &wanted, 0); },
        [owner] {
            return xv_create(owner, TEST_VISUAL_PLAIN, XV_X, 3, XV_Y, 20, XV_SHOW, 1, XV_WIDTH, 90, XV_LABEL,
                             "moved", XV_HEIGHT, 40, XV_X, 10, 0);
        },
    };
    for (const auto& create : lists) {
        void* plain = create();
        QWidget* widget = static_cast<RavlinObject*>(plain)->QtWidget();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), QRect(10, 20, 90, 40));
        EXPECT_EQ(Get(plain, XV_X), 10);
        EXPECT_EQ(Get(plain, XV_HEIGHT), 40);
        // Once created, every setting reaches the widget at once.
        xv_set(plain, XV_Y, 7, 0);
        EXPECT_EQ(widget->y(), 7);
        xv_destroy(plain);
    }
    // Without a rectangle in the list the widget keeps its own, and that is what is reported.
    void* plain = xv_create(owner, TEST_VISUAL_PLAIN, XV_LABEL, "own", 0);
    QWidget* widget = static_cast<RavlinObject*>(plain)->QtWidget();
    ASSERT_NE(widget, nullptr);
    // Without a rectangle in the list, the reported size is whatever size the widget chose.
    EXPECT_EQ(Get(plain, XV_WIDTH), widget->width());
    EXPECT_EQ(Get(plain, XV_HEIGHT), widget->height());
    xv_destroy(plain);
}

// XV_XID hands out one drawable per object, the same on each call. The Xlib-named calls draw on
// it, and the result lands in the window's retained picture.
TEST_F(Visual, DrawablesAreMadeOnceAndDrawOnTheWidget) {
    void* cms = xv_create(nullptr, CMS, CMS_SIZE, 2, CMS_START_AT_ZERO, 1, CMS_NAMED_COLORS, "navy", "yellow",
                          nullptr, 0);
    t_VisualWindow* canvas = Make(frame);
    xv_set(canvas, WIN_CMS, cms, XV_X, 20, XV_Y, 20, XV_WIDTH, 160, XV_HEIGHT, 100, 0);
    xv_set(frame, XV_SHOW, 1, 0);
    // The first paints of the new window render its background; draw once they are done.
    ASSERT_TRUE(WaitUntil([&] { return WindowOf(canvas)->isVisible(); }));
    // The condition is never true, so this simply runs the event loop for 100 ms and lets the
    // first paints finish before drawing.
    WaitUntil([] { return false; }, 100);
    void* drawable = xv_get(canvas, XV_XID);
    ASSERT_NE(drawable, nullptr);
    EXPECT_EQ(xv_get(canvas, XV_XID), drawable);
    // Clearing fills the drawable with the map's index 0, navy, which is why (120, 80), outside
    // the filled rectangle, is expected to be navy.
    XClearWindow(nullptr, drawable);
    GC gc = XCreateGC(nullptr, drawable, 0, nullptr);
    // 0x00FFFF is yellow in the same blue-green-red order; the rectangle from (10, 10) sized 60 x
    // 40 covers the checked pixel (30, 30).
    XSetForeground(nullptr, gc, 0x00FFFF);
    XFillRectangle(nullptr, drawable, gc, 10, 10, 60, 40);
    XFreeGC(nullptr, gc);
    // The drawing lands on the canvas window's retained picture, over the colour map's background.
    const QImage picture = WindowOf(canvas)->Picture();
    // The picture is written to the working directory for inspection, and the save itself must
    // succeed.
    EXPECT_TRUE(picture.save(QStringLiteral("toolkit_visual_drawable.png")));
    EXPECT_EQ(picture.pixelColor(30, 30), QColor(Qt::yellow));
    EXPECT_EQ(picture.pixelColor(120, 80), QColor(0, 0, 128)); // navy
}

} // namespace
