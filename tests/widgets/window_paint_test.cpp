// Painting straight from Qt's paint events, and into the retained surface from setters, messages
// and other drawing outside them.
#include "recording_window.h"

#include <Ondrel/s_eventlist.h>
#include <VornType/s_winmessage.h>

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Draws a frame and a diagonal in its text colour over the background.
class PictureWindow : public RecordingWindow {
protected:
    void DoPaint(QPainter* painter) override {
        painter->setPen(TextColor());
        painter->drawRect(0, 0, ClientWidth() - 1, ClientHeight() - 1);
        painter->drawLine(0, 0, ClientWidth() - 1, ClientHeight() - 1);
        RecordingWindow::DoPaint(painter);
    }
};

class WindowPaint : public testing::Test {
protected:
    t_WindowPtr top{RecordingWindow::Make()};
    PictureWindow* child = nullptr;

    void SetUp() override {
        top->SetBorderStyle(0);
        top->SetRect(QRect(0, 0, 120, 80));
        top->SetColor(QColor(255, 255, 255));
        top->SetVisible(true);
        child = new PictureWindow;
        child->Create(top.get());
        child->SetRect(QRect(20, 10, 60, 40));
        child->paintColor = QColor(0, 0, 255);
    }
};

TEST_F(WindowPaint, ASetterPaintsIntoTheSurfaceAtOnce) {
    child->SetColor(QColor(200, 0, 0));
    const QImage& picture = child->Picture();
    ASSERT_EQ(picture.size(), QSize(60, 40));
    EXPECT_EQ(picture.pixelColor(30, 5), QColor(200, 0, 0));
    EXPECT_EQ(picture.pixelColor(8, 8), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(0, 20), QColor(0, 0, 0));
}

TEST_F(WindowPaint, EraseBackgroundOffKeepsTheOldPixels) {
    child->SetColor(QColor(200, 0, 0));
    child->SetEraseBackground(false);
    child->paintColor = QColor(0, 200, 0);
    s_WinMessage::Send(child, WM_PAINT, 0, 0);
    EXPECT_EQ(child->Picture().pixelColor(8, 8), QColor(0, 200, 0));
    s_WinMessage::Send(child, WM_ERASEBKGND, 0, 0);
    EXPECT_EQ(child->Picture().pixelColor(8, 8), QColor(0, 200, 0));
    child->SetEraseBackground(true);
    s_WinMessage::Send(child, WM_ERASEBKGND, 0, 0);
    EXPECT_EQ(child->Picture().pixelColor(8, 8), QColor(200, 0, 0));
}

TEST_F(WindowPaint, AHiddenWindowDrawsNothingUntilShown) {
    child->SetVisible(false);
    const int paints = child->paints;
    child->SetColor(QColor(1, 1, 1));
    EXPECT_EQ(child->paints, paints);
}

TEST_F(WindowPaint, QtGrabShowsTheWholeWindowWithItsChildren) {
    child->SetColor(QColor(200, 0, 0));
    const QImage picture = top->grab().toImage();
    ASSERT_EQ(picture.size(), QSize(120, 80));
    EXPECT_EQ(picture.pixelColor(5, 5), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(50, 15), QColor(200, 0, 0));
    EXPECT_EQ(picture.pixelColor(30, 20), QColor(0, 0, 255));
    const QString path = QDir::temp().filePath(QStringLiteral("vornwindow_picture.png"));
    EXPECT_TRUE(picture.save(path));
}

TEST_F(WindowPaint, AResizeKeepsTheOldPixelsAndRendersTheNewSize) {
    child->SetColor(QColor(200, 0, 0));
    child->SetSize(80, 50);
    ASSERT_TRUE(WaitFor([&] { return child->Picture().size() == QSize(80, 50); }));
    const QImage picture = child->grab().toImage();
    EXPECT_EQ(picture.pixelColor(70, 45), QColor(200, 0, 0));
    EXPECT_EQ(picture.pixelColor(79, 49), QColor(0, 0, 0)); // the frame moved to the new corner
}

// A listener that draws the window again from inside its own paint: ignored, no endless recursion.
TEST_F(WindowPaint, DrawingTheWindowFromItsOwnPaintListenerDoesNotRecurse) {
    struct t_Again {
        static void OnPaint(void*, void* sender, int, void*) {
            static_cast<VornWindow*>(sender)->DrawWindow(true);
        }
    };
    child->Events()->AddStaticEvent(child, &t_Again::OnPaint, VWE_Paint);
    const int paints = child->paints;
    child->DrawWindow(true);
    EXPECT_EQ(child->paints, paints + 1);
}

TEST_F(WindowPaint, DrawingIntoTheSurfaceFromOutsideIsShownAsDrawn) {
    child->SetColor(QColor(200, 0, 0));
    vplat::t_Surface& surface = child->Surface();
    surface.Fit(child);
    {
        QPainter painter(&surface.Image());
        painter.fillRect(40, 20, 6, 6, QColor(0, 150, 0));
    }
    surface.Flush(child, QRect(40, 20, 6, 6));
    // The paint event that follows only copies: what was drawn stays, nothing is painted over it.
    const int paints = child->paints;
    const QImage shown = child->grab(QRect(40, 20, 6, 6)).toImage();
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(0, 150, 0));
    EXPECT_EQ(child->paints, paints);
}

// A window that only paints in its paint event paints straight onto the screen and holds no
// surface, like a plain widget; what Qt shows is the same picture.
TEST_F(WindowPaint, AWindowPaintedOnlyByQtHoldsNoSurfaceAndShowsItsPicture) {
    ASSERT_TRUE(WaitFor([&] { return child->paints > 0; }));
    const QImage picture = top->grab().toImage();
    EXPECT_FALSE(child->HoldsSurface());
    EXPECT_EQ(child->Picture().pixelColor(8, 8), QColor(0, 0, 255)) << "a picture is rendered on demand";
    EXPECT_FALSE(child->HoldsSurface()) << "taking a picture keeps no surface";
    EXPECT_EQ(picture.pixelColor(50, 15), child->Color());
    EXPECT_EQ(picture.pixelColor(30, 20), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(20, 10), child->TextColor()); // the frame's corner
    const QString path = QDir::temp().filePath(QStringLiteral("vornwindow_direct.png"));
    EXPECT_TRUE(picture.save(path));
}

// Every way of drawing outside the paint event makes the window keep its picture from then on.
TEST_F(WindowPaint, DrawingOutsideThePaintEventRetainsTheSurface) {
    struct Case {
        const char* name;
        void (*draw)(PictureWindow*);
    };
    const Case cases[] = {
        {"DrawWindow", [](PictureWindow* w) { w->DrawWindow(false); }},
        {"a colour setter", [](PictureWindow* w) { w->SetTextColor(QColor(0, 0, 1)); }},
        {"a sent paint message", [](PictureWindow* w) { s_WinMessage::Send(w, WM_PAINT, 0, 0); }},
        {"a sent erase message", [](PictureWindow* w) { s_WinMessage::Send(w, WM_ERASEBKGND, 0, 0); }},
        {"a caller of Surface", [](PictureWindow* w) { w->Surface(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t_WindowPtr window(new PictureWindow);
        window->Create(top.get());
        window->SetRect(QRect(0, 0, 30, 20));
        ASSERT_TRUE(WaitFor([&] { return window->paints > 0; }));
        ASSERT_FALSE(window->HoldsSurface());
        c.draw(static_cast<PictureWindow*>(window.get()));
        EXPECT_TRUE(window->HoldsSurface());
        EXPECT_EQ(window->Picture().size(), QSize(30, 20));
    }
}

// The first surface of a shown window starts from the window's picture, so that drawing from
// outside lands on what was shown, not on a blank image.
TEST_F(WindowPaint, TheFirstSurfaceHoldsWhatTheWindowShows) {
    ASSERT_TRUE(WaitFor([&] { return child->paints > 0; }));
    const QImage picture = child->Surface().Image();
    EXPECT_FALSE(child->Surface().Stale());
    EXPECT_EQ(picture.pixelColor(30, 5), child->Color());
    EXPECT_EQ(picture.pixelColor(8, 8), QColor(0, 0, 255));
    EXPECT_EQ(picture.pixelColor(0, 20), child->TextColor());
}

TEST_F(WindowPaint, DrawWindowToPaintsOntoTheCallersPainter) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    child->SetVisible(false);
    child->DrawWindowTo(&painter, true);
    painter.end();
    EXPECT_EQ(image.pixelColor(8, 8), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(30, 5), child->Color());
}

} // namespace
