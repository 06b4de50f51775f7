// Drawing on windows: into a framework window's surface and into the helper surface of a plain widget,
// from inside a paint listener, after the widget is gone, and between windows and pixmaps.
#include <Ravlin/ravlin_xlib.h>
#include "recording_window.h"
#include <Ondrel/s_eventlist.h>
#include "scenes.h"
#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/vornwindow.h>

#include <QDir>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Pixel values in the layer's model, with red in the low byte and blue in the third. The grabs
// below expect 0x0000FF to show as QColor(255, 0, 0). Grey has the same value in all three bytes.
constexpr unsigned long red = 0x0000FF, blue = 0xFF0000, grey = 0x808080;

// A plain widget whose own paint is green: what the layer draws must show over it, the rest not.
class GreenWidget : public QWidget {
protected:
    // Fills the whole widget with a green that none of the drawn colours use, so a grab can tell
    // the widget's own paint from what the layer drew.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 160, 0)); }
};

// Deleter that releases a drawable from xlib_AllocateGDIObject through xlib_FreeGDIObject when its
// unique_ptr leaves scope.
struct t_FreeDrawable {
    void operator()(void* drawable) const { xlib_FreeGDIObject(drawable); }
};
using t_DrawablePtr = std::unique_ptr<void, t_FreeDrawable>;

// Deleter pairing each XGetImage result with XDestroyImage, so PixelOf and PixelsOf release the
// image on every return path.
struct t_FreeImage {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using t_ImagePtr = std::unique_ptr<XImage, t_FreeImage>;

// Builds a borderless, white, visible framework window at the origin, made through the meta type's
// New with no owner. It waits until the surface is no longer stale before handing the window back.
// The caller releases it with Dispose.
VornWindow* NewVornWindow(QSize size) {
    auto* window = static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(nullptr));
    window->SetBorderStyle(0);
    window->SetRect(QRect(QPoint(0, 0), size));
    window->SetColor(QColor(255, 255, 255));
    window->SetVisible(true);
    // Drawing before the first paint is replaced by it, as drawing before the first expose on X.
    EXPECT_TRUE(WaitFor([&] { return !window->Surface().Stale(); }));
    return window;
}

// One window of each sort, with its drawable and its default GC.
struct t_Target {
    const char* name;
    // Builds and shows a widget of the given size. The caller owns it and releases it with
    // Dispose.
    std::function<QWidget*(QSize)> make;
};

// Looped tests run both entries; tests for one kind index the array directly, with 0 for the
// framework window and 1 for the plain widget.
const t_Target targets[] = {
    {"framework window", [](QSize size) -> QWidget* { return NewVornWindow(size); }},
    {"plain widget",
     [](QSize size) -> QWidget* {
         // Created without a parent, so it is a top-level window that Dispose deletes.
         auto* widget = new GreenWidget;
         widget->resize(size);
         widget->show();
         return widget;
     }},
};

// qobject_cast gives null for a plain widget, so only framework windows are released through Free,
// and anything else is deleted directly.
void Dispose(QWidget* widget) {
    if (auto* window = qobject_cast<VornWindow*>(widget))
        return window->Free();
    delete widget;
}

// Members are initialised in declaration order. So the widget exists before xlib_AllocateGDIObject
// wraps it, and the drawable exists before the GC is made on it.
struct t_Window {
    explicit t_Window(const t_Target& target, QSize size = QSize(80, 60))
        : widget(target.make(size)), drawable(xlib_AllocateGDIObject(1, widget)),
          gc(XCreateGC(nullptr, drawable.get(), 0, nullptr)) {}
    // Releases the drawable first, while the widget it was made for still exists, then disposes of
    // the widget.
    ~t_Window() {
        drawable.reset();
        Dispose(widget);
    }
    // Copying is deleted because two copies would release the same drawable and widget twice.
    t_Window(const t_Window&) = delete;
    t_Window& operator=(const t_Window&) = delete;
    // The raw drawable for Xlib calls; ownership stays with this object.
    Drawable Handle() const { return drawable.get(); }

    QWidget* widget;
    t_DrawablePtr drawable;
    GC gc;
};

// Reads a 1x1 area through XGetImage. If no image comes back it returns ~0UL, all bits set, which
// equals none of the colours the tests compare with.
unsigned long PixelOf(Drawable drawable, int x, int y) {
    const t_ImagePtr image(XGetImage(nullptr, drawable, x, y, 1, 1, AllPlanes, ZPixmap));
    return image ? XGetPixel(image.get(), 0, 0) : ~0UL;
}

// Every pixel of the drawable's area as the layer reads it back.
std::vector<unsigned long> PixelsOf(Drawable drawable, int width, int height) {
    const t_ImagePtr image(XGetImage(nullptr, drawable, 0, 0, width, height, AllPlanes, ZPixmap));
    std::vector<unsigned long> pixels;
    // The image check stops the loop at once when XGetImage failed, giving an empty vector that
    // compares unequal to any filled result.
    for (int y = 0; image && y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(XGetPixel(image.get(), x, y));
    return pixels;
}

// For each target, draws a red rectangle and a blue line, then checks them both through the
// layer's read-back and in a grab of the widget.
TEST(XlibWindows, DrawingReachesTheScreen) {
    for (const t_Target& target : targets) {
        SCOPED_TRACE(target.name);
        t_Window window(target);
        XSetForeground(nullptr, window.gc, red);
        // 1 means the fill reached a live drawable; the deleted-widget test expects 0 instead.
        EXPECT_EQ(XFillRectangle(nullptr, window.Handle(), window.gc, 10, 10, 20, 15), 1);
        XSetForeground(nullptr, window.gc, blue);
        // From x 0 to 79 spans the full default width of 80 at y 40.
        XDrawLine(nullptr, window.Handle(), window.gc, 0, 40, 79, 40);
        // The rectangle from (10, 10) of size 20x15 covers x 10..29 and y 10..24, so (15, 15) lies
        // inside it.
        EXPECT_EQ(PixelOf(window.Handle(), 15, 15), red);
        EXPECT_EQ(PixelOf(window.Handle(), 50, 40), blue);
        // Drawn parts only copy to the screen: a full grab of a framework window would render it anew
        // (an expose, which an Xlib program answers by drawing again).
        const QImage drawn = window.widget->grab(QRect(10, 10, 20, 15)).toImage();
        // (5, 5) in the grabbed area is (15, 15) in the widget, inside the red fill.
        EXPECT_EQ(drawn.pixelColor(5, 5), QColor(255, 0, 0));
        const QImage line = window.widget->grab(QRect(0, 40, 80, 1)).toImage();
        // The grab is the single row at y 40, so its pixel (50, 0) is (50, 40) on the blue line.
        EXPECT_EQ(line.pixelColor(50, 0), QColor(0, 0, 255));
    }
}

TEST(XlibWindows, APlainWidgetShowsItsOwnPaintWhereNothingWasDrawn) {
    t_Window window(targets[1], QSize(120, 80));
    XSetForeground(nullptr, window.gc, red);
    // Angles count in 64ths of a degree, so 360 * 64 is a full ellipse. Its box spans x 20..80 and
    // y 10..60 and holds (50, 35).
    XFillArc(nullptr, window.Handle(), window.gc, 20, 10, 60, 50, 0, 360 * 64);
    XSetForeground(nullptr, window.gc, blue);
    // Three-pixel lines make the rectangle's top edge at y 5 cover (25, 5).
    XSetLineAttributes(nullptr, window.gc, 3, LineSolid, CapRound, JoinRound);
    XDrawRectangle(nullptr, window.Handle(), window.gc, 5, 5, 40, 30);
    XDrawString(nullptr, window.Handle(), window.gc, 60, 75, "Xlib", 4);
    // Handles pending events so queued work on the widget is done before the full grab.
    QCoreApplication::processEvents();
    const QImage picture = window.widget->grab().toImage();
    // Keeps the grab in the temp folder for inspection; the expectation only checks that writing
    // it succeeded.
    EXPECT_TRUE(picture.save(QDir::temp().filePath(QStringLiteral("xlib_window_plain.png"))));
    EXPECT_EQ(picture.pixelColor(50, 35), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(25, 5), QColor(0, 0, 255));
    // (110, 10) lies right of the ellipse, which ends at x 80, and of the rectangle, which ends
    // near x 45.
    EXPECT_EQ(picture.pixelColor(110, 10), QColor(0, 160, 0)) << "the widget's own paint stays visible";
    // (8, 60) lies below the rectangle, which ends near y 35, and left of the ellipse.
    EXPECT_EQ(picture.pixelColor(8, 60), QColor(0, 160, 0)) << "also beside the drawing";
    // The helper is internal and lets the mouse through to the widget.
    const auto* helper = window.widget->findChild<QWidget*>();
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->property("sq_internal").toBool());
    EXPECT_TRUE(helper->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The fill at (140, 85) lies outside the old 120x80 area, so it only lands if the surface grew
    // with the widget.
    window.widget->resize(150, 90);
    EXPECT_EQ(helper->size(), QSize(150, 90));
    EXPECT_EQ(XFillRectangle(nullptr, window.Handle(), window.gc, 140, 85, 5, 5), 1);
    // The GC's foreground is still blue from the rectangle drawn above.
    EXPECT_EQ(PixelOf(window.Handle(), 142, 87), blue) << "the surface follows the widget's size";
}

// Holds the drawable and GC the paint listener draws with. OnPaint gets this object back as its
// receiver and fills an 8x8 blue square at (4, 4).
struct t_ListenerDrawing {
    Drawable drawable = nullptr;
    GC gc = nullptr;
    // Matches the static-event callback signature; only the receiver argument is used.
    static void OnPaint(void* receiver, void*, int, void*) {
        auto* self = static_cast<t_ListenerDrawing*>(receiver);
        XSetForeground(nullptr, self->gc, blue);
        XFillRectangle(nullptr, self->drawable, self->gc, 4, 4, 8, 8);
    }
};

TEST(XlibWindows, APaintListenerDrawsIntoTheSurfaceBeingRendered) {
    t_Window window(targets[0]);
    // targets[0] builds a framework window, so this cast is valid.
    auto* vorn = static_cast<VornWindow*>(window.widget);
    t_ListenerDrawing listener{window.Handle(), window.gc};
    // The listener object is the receiver. It is removed again at the end, before the object it
    // points at leaves scope.
    vorn->Events()->AddStaticEvent(&listener, &t_ListenerDrawing::OnPaint, VWE_Paint);
    vorn->SetColor(QColor(200, 200, 0)); // renders: erase, then the listener draws over it
    // (6, 6) lies inside the square drawn from (4, 4) with size 8, so the listener's blue shows
    // over the new colour.
    EXPECT_EQ(vorn->Picture().pixelColor(6, 6), QColor(0, 0, 255));
    // (30, 30) lies outside the square and keeps the erase colour.
    EXPECT_EQ(vorn->Picture().pixelColor(30, 30), QColor(200, 200, 0));
    vorn->Events()->RemoveStaticEvent(&listener, &t_ListenerDrawing::OnPaint);
}

TEST(XlibWindows, ADeletedWidgetIsIgnored) {
    for (const t_Target& target : targets) {
        SCOPED_TRACE(target.name);
        // Held raw rather than in a t_Window, so the widget can be disposed of while its drawable
        // lives on.
        QWidget* widget = target.make(QSize(40, 30));
        t_DrawablePtr drawable(xlib_AllocateGDIObject(1, widget));
        // A first fill makes the layer open the widget's surface, so the test covers a surface
        // that is open when the widget goes away.
        XFillRectangle(nullptr, drawable.get(), nullptr, 0, 0, 5, 5); // opens the surface
        Dispose(widget);
        // Runs any pending deferred deletions now, so the widget is gone whichever way Dispose
        // released it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Pixmap pixmap = XCreatePixmap(nullptr, nullptr, 10, 10, 24);
        // On the orphaned drawable, drawing and copies in either direction return 0, and the
        // read-back below gives no image.
        EXPECT_EQ(XFillRectangle(nullptr, drawable.get(), nullptr, 0, 0, 5, 5), 0);
        EXPECT_EQ(XDrawString(nullptr, drawable.get(), nullptr, 0, 20, "gone", 4), 0);
        EXPECT_EQ(XCopyArea(nullptr, drawable.get(), pixmap, nullptr, 0, 0, 5, 5, 0, 0), 0);
        EXPECT_EQ(XCopyArea(nullptr, pixmap, drawable.get(), nullptr, 0, 0, 5, 5, 0, 0), 0);
        EXPECT_EQ(XGetImage(nullptr, drawable.get(), 0, 0, 5, 5, AllPlanes, ZPixmap), nullptr);
        EXPECT_EQ(XClearWindow(nullptr, drawable.get()), 1) << "a live drawable, with nothing to clear";
        QCoreApplication::processEvents(); // a flush still queued for the widget is dropped with it
        XFreePixmap(nullptr, pixmap);
    }
}

TEST(XlibWindows, XorTwiceRestoresTheWindow) {
    for (const t_Target& target : targets) {
        SCOPED_TRACE(target.name);
        t_Window window(target);
        XSetForeground(nullptr, window.gc, grey);
        // Greys the left half, so the XOR runs over two backgrounds: the window's own content and
        // the grey fill.
        XFillRectangle(nullptr, window.Handle(), window.gc, 0, 0, 40, 60);
        const std::vector<unsigned long> before = PixelsOf(window.Handle(), 80, 60);
        XSetFunction(nullptr, window.gc, GXxor);
        // XOR with all bits of the three colour bytes set inverts every byte, and a second
        // identical XOR restores it.
        XSetForeground(nullptr, window.gc, 0xFFFFFF);
        // After the first pass the picture must differ from the snapshot, and after the second it
        // must equal it again.
        for (int pass = 0; pass < 2; ++pass) {
            XFillRectangle(nullptr, window.Handle(), window.gc, 20, 10, 40, 30);
            // The line and string cross the rectangle, so some pixels flip several times within a
            // pass. Each pass repeats the same operations, so every pixel still flips an even
            // number of times in total.
            XDrawLine(nullptr, window.Handle(), window.gc, 0, 0, 79, 59);
            XDrawString(nullptr, window.Handle(), window.gc, 10, 50, "rubber", 6);
            if (pass == 0) {
                EXPECT_NE(PixelsOf(window.Handle(), 80, 60), before);
            }
        }
        EXPECT_EQ(PixelsOf(window.Handle(), 80, 60), before);
    }
}

TEST(XlibWindows, CopiesBetweenWindowsAndPixmaps) {
    for (const t_Target& target : targets) {
        SCOPED_TRACE(target.name);
        t_Window window(target);
        // Both pixmaps are 30x20 at depth 24, the size of the copied area.
        Pixmap source = XCreatePixmap(nullptr, nullptr, 30, 20, 24);
        Pixmap back = XCreatePixmap(nullptr, nullptr, 30, 20, 24);
        // One GC made on the source pixmap serves both pixmaps.
        GC gc = XCreateGC(nullptr, source, 0, nullptr);
        for (int i = 0; i < 6; ++i) {
            // Six stripes, each 5 wide, fill the 30-pixel width, each stripe a different multiple
            // of 0x203040. Stripe 0 is 0x203040 and stripe 5 is 0xC12180.
            XSetForeground(nullptr, gc, 0x203040UL * static_cast<unsigned long>(i + 1));
            XFillRectangle(nullptr, source, gc, i * 5, 0, 5, 20);
        }
        // Places the stripes at (25, 15), well inside the default 80x60 window.
        EXPECT_EQ(XCopyArea(nullptr, source, window.Handle(), window.gc, 0, 0, 30, 20, 25, 15), 1);
        // Within the window, overlapping: as if through a buffer.
        EXPECT_EQ(XCopyArea(nullptr, window.Handle(), window.Handle(), window.gc, 25, 15, 30, 20, 28, 18), 1);
        // The overlapping copy moved the stripes 3 pixels right and down. Only a copy that acts as
        // if through a buffer leaves them intact at (28, 18), so the read-back must equal the
        // source exactly.
        EXPECT_EQ(XCopyArea(nullptr, window.Handle(), back, gc, 28, 18, 30, 20, 0, 0), 1);
        EXPECT_EQ(PixelsOf(back, 30, 20), PixelsOf(source, 30, 20));
        XFreePixmap(nullptr, source);
        XFreePixmap(nullptr, back);
    }
}

TEST(XlibWindows, ClearingAWindowUsesItsBackground) {
    for (const t_Target& target : targets) {
        SCOPED_TRACE(target.name);
        t_Window window(target);
        XSetWindowBackground(nullptr, window.Handle(), grey);
        // Clears from (50, 40) to the bottom-right corner without exposures; (49, 39) lies just
        // outside that area.
        XClearArea(nullptr, window.Handle(), 50, 40, 30, 20, False);
        EXPECT_EQ(PixelOf(window.Handle(), 79, 59), grey);
        // Neither target starts grey there: the framework window is white and the plain widget
        // green.
        EXPECT_NE(PixelOf(window.Handle(), 49, 39), grey);
        XSetWindowBackground(nullptr, window.Handle(), blue);
        // Clears the whole window with the background that was set just before.
        XClearWindow(nullptr, window.Handle());
        EXPECT_EQ(PixelOf(window.Handle(), 0, 0), blue);
        EXPECT_EQ(PixelOf(window.Handle(), 79, 59), blue);
    }
}

// The conformance scenes drawn into a window give exactly what they give in a pixmap.
TEST(XlibWindows, ScenesDrawTheSameInWindowsAsInPixmaps) {
    const t_SceneEnv env{nullptr, nullptr, nullptr};
    for (const t_Target& target : targets) {
        SCOPED_TRACE(target.name);
        // Gives each drawable a fresh GC, draws the shared background, then the scene, and returns
        // every pixel of the scene area.
        auto draw = [&](const t_Scene& scene, Drawable drawable) {
            GC gc = XCreateGC(nullptr, drawable, 0, nullptr);
            DrawBackground(env, drawable, gc);
            scene.draw(env, drawable, gc);
            return PixelsOf(drawable, sceneWidth, sceneHeight);
        };
        // The scenes list ends with an entry whose name is null.
        for (const t_Scene* scene = scenes; scene->name; ++scene) {
            SCOPED_TRACE(scene->name);
            Pixmap pixmap = XCreatePixmap(nullptr, nullptr, sceneWidth, sceneHeight, 24);
            // A fresh window for each scene, sized to it, so nothing from an earlier scene
            // remains.
            const t_Window window(target, QSize(sceneWidth, sceneHeight));
            // The two draws use separate drawables and GCs, so the unspecified order of argument
            // evaluation does not affect the comparison.
            EXPECT_EQ(draw(*scene, window.Handle()), draw(*scene, pixmap));
            XFreePixmap(nullptr, pixmap);
        }
    }
}

} // namespace
