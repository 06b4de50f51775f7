// Geometry queries, clearing, image strings, outside painters and the layer's meta types.
#include <Ravlin/ravlin_xlib.h>
#include <Ravlin/t_xdrawable.h>
#include <Ravlin/t_xfont.h>
#include <Ravlin/t_xgcontext.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

namespace {

TEST(XlibQueries, GeometryOfPixmapsWindowsAndStrangers) {
    // Width 30, height 20, depth 1; root, border and depth are preset to other values so the call
    // must write them.
    void* pixmap = XCreatePixmap(nullptr, nullptr, 30, 20, 1);
    int x = -1, y = -1;
    unsigned int width = 0, height = 0, border = 9, depth = 0;
    Window root = pixmap;
    XGetGeometry(nullptr, pixmap, &root, &x, &y, &width, &height, &border, &depth);
    EXPECT_EQ(root, nullptr);
    // A pixmap reports origin (0, 0), no border, its own depth and a null root.
    EXPECT_EQ(std::tie(x, y, width, height, border, depth), std::make_tuple(0, 0, 30U, 20U, 0U, 1U));
    XFreePixmap(nullptr, pixmap);

    QWidget parent;
    QWidget child(&parent);
    child.setGeometry(7, 9, 40, 30);
    // Kind 1 wraps the child widget; its geometry relative to the parent is reported, and null
    // out-pointers are skipped.
    void* window = xlib_AllocateGDIObject(1, &child);
    XGetGeometry(nullptr, window, nullptr, &x, &y, &width, &height, nullptr, nullptr);
    EXPECT_EQ(std::tie(x, y, width, height), std::make_tuple(7, 9, 40U, 30U));
    XWindowAttributes attributes;
    // Filling with 0x5A makes any field the call leaves unwritten visible; the call returns 0 yet
    // fills width and zeroes the rest.
    std::memset(&attributes, 0x5A, sizeof(attributes));
    EXPECT_EQ(XGetWindowAttributes(nullptr, window, &attributes), 0);
    EXPECT_EQ(attributes.width, 40);
    EXPECT_EQ(attributes.depth, 0) << "everything else is zeroed";
    xlib_FreeGDIObject(window);

    int stranger[8] = {};
    x = 123;
    // For a foreign drawable x keeps 123.
    XGetGeometry(nullptr, stranger, nullptr, &x, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(x, 123) << "nothing written for a foreign drawable";
}

TEST(XlibQueries, ClearingUsesTheWindowBackground) {
    void* pixmap = XCreatePixmap(nullptr, nullptr, 10, 10, 24);
    // The background is set on a pixmap: XClearWindow paints everything 0x0000FF, then XClearArea
    // paints the 3 by 3 square at (2, 2) 0x00FF00.
    XSetWindowBackground(nullptr, pixmap, 0x0000FF);
    XClearWindow(nullptr, pixmap);
    XSetWindowBackground(nullptr, pixmap, 0x00FF00);
    XClearArea(nullptr, pixmap, 2, 2, 3, 3, False);
    // Width 0 clears nothing, so (6, 6) keeps the first background.
    XClearArea(nullptr, pixmap, 6, 6, 0, 3, False); // empty: nothing
    XImage* image = XGetImage(nullptr, pixmap, 0, 0, 10, 10, AllPlanes, ZPixmap);
    EXPECT_EQ(XGetPixel(image, 0, 0), 0x0000FFU);
    EXPECT_EQ(XGetPixel(image, 3, 3), 0x00FF00U);
    EXPECT_EQ(XGetPixel(image, 6, 6), 0x0000FFU);
    XDestroyImage(image);
    XFreePixmap(nullptr, pixmap);
}

TEST(XlibQueries, ImageStringFillsItsBoxAndIgnoresTheFunction) {
    void* pixmap = XCreatePixmap(nullptr, nullptr, 80, 30, 24);
    GC gc = XCreateGC(nullptr, pixmap, 0, nullptr);
    XSetForeground(nullptr, gc, 0xFFFFFF);
    XFillRectangle(nullptr, pixmap, gc, 0, 0, 80, 30);
    XSetFunction(nullptr, gc, GXxor);
    XSetForeground(nullptr, gc, 0x000000);
    XSetBackground(nullptr, gc, 0xFF0000);
    XFontStruct* font = XLoadQueryFont(nullptr, "fixed");
    XSetFont(nullptr, gc, font->fid);
    // The string's box is filled with the background and its glyphs drawn despite GXxor; the box
    // starts at x 5 and its top is 20 minus the font's ascent.
    XDrawImageString(nullptr, pixmap, gc, 5, 20, "ab", 2);
    XImage* image = XGetImage(nullptr, pixmap, 0, 0, 80, 30, AllPlanes, ZPixmap);
    EXPECT_EQ(XGetPixel(image, 5, 20 - font->ascent), 0xFF0000U) << "box top-left is background";
    EXPECT_EQ(XGetPixel(image, 4, 20), 0xFFFFFFU) << "left of the box is untouched";
    XDestroyImage(image);
    XFreeFont(nullptr, font);
    XFreePixmap(nullptr, pixmap);
}

TEST(XlibQueries, AnOutsidePainterDrawsThroughCompositionModes) {
    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    // Kind 3 wraps an outside QPainter, so drawing goes straight into target.
    void* drawable = xlib_AllocateGDIObject(3, &painter);
    GC gc = XCreateGC(nullptr, drawable, 0, nullptr);
    // Pixel 0x0000FF comes out as red in the QImage, as the first assertion shows.
    XSetForeground(nullptr, gc, 0x0000FF); // red
    XFillRectangle(nullptr, drawable, gc, 0, 0, 10, 10);
    XSetFunction(nullptr, gc, GXxor);
    XSetForeground(nullptr, gc, 0xFFFFFF);
    XFillRectangle(nullptr, drawable, gc, 5, 5, 10, 10);
    // The painter is ended before target is read, so every drawing has reached the image.
    painter.end();
    EXPECT_EQ(target.pixel(2, 2), qRgb(255, 0, 0));
    // Only (7, 7) lies in both squares; (12, 12) lies only in the second, where white xor white
    // gives black.
    EXPECT_EQ(target.pixel(7, 7), qRgb(0, 255, 255)) << "red xor white";
    EXPECT_EQ(target.pixel(12, 12), qRgb(0, 0, 0)) << "white xor white";
    xlib_FreeGDIObject(drawable);
}

// Each ID carries the namespace, while Name is the bare class name.
TEST(XlibQueries, MetaTypesKeepTheirIdentities) {
    struct Case {
        t_SMetaType* type;
        const char* id;
        const char* name;
    } const cases[] = {{WXLib::t_XDrawable::SMetaType_t_XDrawable(), "WXLib::t_XDrawable", "t_XDrawable"},
                       {WXLib::t_XGContext::SMetaType_t_XGContext(), "WXLib::t_XGContext", "t_XGContext"},
                       {WXLib::t_XFont::SMetaType_t_XFont(), "WXLib::t_XFont", "t_XFont"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(c.type, nullptr);
        EXPECT_STREQ(c.type->ID(), c.id);
        EXPECT_STREQ(c.type->Name(), c.name);
    }
}

} // namespace
