// A dock site and floating shuttle windows, and real mouse input that also moves the cursor, since the
// docking code asks the cursor where the user is.
#pragma once

#include "recording_window.h"

#include <Ondrel/s_object.h>
#include <VornType/s_qtshuttleframe.h>
#include <VornType/s_qtshuttletitle.h>
#include <VornType/s_shuttlerect.h>
#include <VornType/shiftframe.h>
#include <VornType/shuttlewnd.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using t_ShuttlePtr = std::unique_ptr<ShuttleWnd, t_FreeWindow>;

/// Mouse input through the window system, as a user gives it: Qt routes it (to the pressed widget while
/// a button is held) and keeps the global button state that its own synthesized moves carry. The cursor
/// moves along, because the docking code asks the cursor where the user is.
inline void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* const top = target->window();
    QWindow* const handle = top->windowHandle();
    const QPoint local = top->mapFromGlobal(global);
    QCursor::setPos(global);
    switch (type) {
    case QEvent::MouseButtonPress:
        QTest::mousePress(handle, button, modifiers, local);
        break;
    case QEvent::MouseButtonRelease:
        QTest::mouseRelease(handle, button, modifiers, local);
        break;
    default:
        QTest::mouseMove(handle, local);
        break;
    }
}

class DockingTest : public testing::Test {
protected:
    void SetUp() override {
        QCursor::setPos(QPoint(790, 590));
        site.reset(MakeShuttle(QRect(0, 0, 600, 400)));
        site->SetDocksite(true);
    }
    void TearDown() override {
        EXPECT_FALSE(ShiftFrame::GlobalRunning());
        site.reset();
    }

    /// A shown floating shuttle; freed with its dock site when docked.
    ShuttleWnd* MakeShuttle(const QRect& rect) {
        auto* const w = static_cast<ShuttleWnd*>(ShuttleWnd::SMetaType_ShuttleWnd()->New(nullptr));
        w->SetRect(rect);
        w->SetVisible(true);
        return w;
    }

    /// The centre of the title, in global coordinates.
    static QPoint TitlePoint(ShuttleWnd* w) { return w->mapToGlobal(w->Title()->Rect().center()); }

    /// Presses on the title, moves in steps to `target` and releases there, as a user drags; false when
    /// the drag did not start or did not end.
    bool Drag(ShuttleWnd* w, const QPoint& target) {
        const QPoint start = TitlePoint(w);
        SendMouse(w, QEvent::MouseButtonPress, start, Qt::LeftButton);
        SendMouse(w, QEvent::MouseMove, start + QPoint(3, 3), Qt::NoButton);
        if (!WaitFor([] { return ShiftFrame::GlobalRunning(); })) return false;
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = start + (target - start) * step / 4;
            SendMouse(w, QEvent::MouseMove, at, Qt::NoButton);
        }
        SendMouse(w, QEvent::MouseButtonRelease, target, Qt::LeftButton);
        return !ShiftFrame::GlobalRunning();
    }

    /// The client point of the site as a global point.
    QPoint At(int x, int y) const { return site->mapToGlobal(QPoint(x, y)); }

    t_ShuttlePtr site;
};
