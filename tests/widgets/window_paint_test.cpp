// Painting into the retained surface from setters, messages and Qt's paint events.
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
