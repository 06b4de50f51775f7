// Shared pieces of the control tests: a shown top-level window to put controls on, real mouse input
// at client points (with the cursor moved there, so that MouseIn follows), and picture files.
#pragma once

#include "recording_window.h"

#include <Ondrel/t_smetatype.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMouseEvent>

#include <gtest/gtest.h>

/// Sends one mouse event of `type` at client point `p`, the cursor moved there first.
inline void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                      QPoint p) {
    QCursor::setPos(w->mapToGlobal(p));
    QMouseEvent event(type, p, w->mapToGlobal(p), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void MoveTo(QWidget* w, QPoint p, Qt::MouseButtons held = Qt::NoButton) {
    SendMouse(w, QEvent::MouseMove, Qt::NoButton, held, p);
}

inline void PressAt(QWidget* w, QPoint p) {
    SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
}

inline void ReleaseAt(QWidget* w, QPoint p) {
    SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
}

/// Moves over `p`, then presses and releases the left button there.
inline void ClickAt(QWidget* w, QPoint p) {
    MoveTo(w, p);
    PressAt(w, p);
    ReleaseAt(w, p);
}

/// Where the tests leave their pictures: the build directory of the test.
inline QString PicturePath(const char* name) {
    return QDir::current().filePath(QString::fromLatin1(name));
}

/// A shown, active top-level window without a frame, the cursor away from it.
class ControlsTest : public testing::Test {
protected:
    t_WindowPtr top{RecordingWindow::Make()};

    void SetUp() override {
        QCursor::setPos(QPoint(700, 560));
        top->SetBorderStyle(0);
        top->SetRect(QRect(40, 40, 320, 200));
        top->SetColor(QColor(255, 255, 255));
        top->SetVisible(true);
        top->activateWindow();
        ASSERT_TRUE(WaitFor([&] { return top->isActiveWindow(); }));
    }

    /// A control made through its meta type `type` on the top window, at `rect`.
    template <class T> T* Make(t_SMetaType* type, const QRect& rect) {
        auto* const control = static_cast<T*>(type->New(top.get()));
        control->SetRect(rect);
        return control;
    }
};
