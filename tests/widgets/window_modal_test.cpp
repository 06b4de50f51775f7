// The modal loop and closing.
#include "recording_window.h"

#include <VornType/vplat_loop.h>

#include <QCloseEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Inside the loop the window is modal and shown, and a nested ShowModal on the same window returns
// -1 at once. SetModalResult(7) ends the loop. The first state report carries the modal and both
// visibility bits together; the last one reports the modal bit again, on leaving the loop.
TEST(WindowModal, ShowModalReturnsTheModalResultAndReportsTheModalState) {
    t_WindowPtr window(RecordingWindow::Make());
    window->Clear();
    QTimer::singleShot(0, window.get(), [&] {
        EXPECT_TRUE(window->Modal());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->ShowModal(), -1);
        window->SetModalResult(7);
    });
    EXPECT_EQ(window->ShowModal(), 7);
    EXPECT_FALSE(window->Modal());
    EXPECT_FALSE(window->Visible());
    ASSERT_GE(window->stateBits.size(), 2u);
    EXPECT_EQ(window->stateBits.front(), VWS_Modal | VWS_Visible | VWS_ActualVisible);
    EXPECT_EQ(window->stateBits.back() & VWS_Modal, VWS_Modal);
}

// Hiding the window without setting a modal result makes ShowModal return 0.
TEST(WindowModal, HidingByOtherMeansEndsTheLoopWithZero) {
    t_WindowPtr window(RecordingWindow::Make());
    QTimer::singleShot(0, window.get(), [&] { window->hide(); });
    EXPECT_EQ(window->ShowModal(), 0);
    EXPECT_FALSE(window->Visible());
}

// The inner timer is scheduled from inside the outer loop, so the inner ShowModal runs nested
// within the outer one. The order vector and a loop level of 0 afterwards show both loops unwound,
// inner first.
TEST(WindowModal, NestedLoopsEndInnermostFirst) {
    t_WindowPtr outer(RecordingWindow::Make());
    t_WindowPtr inner(RecordingWindow::Make());
    std::vector<std::string> order;
    QTimer::singleShot(0, outer.get(), [&] {
        QTimer::singleShot(0, inner.get(), [&] {
            // Ending the outer loop first: it may return only after the inner one.
            outer->SetModalResult(1);
            inner->SetModalResult(2);
        });
        EXPECT_EQ(inner->ShowModal(), 2);
        order.push_back("inner");
    });
    EXPECT_EQ(outer->ShowModal(), 1);
    order.push_back("outer");
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(vplat::LoopLevel(), 0);
}

// alive becomes null only once the widget is deleted. It shows the window really was freed while
// ShowModal still returned the result set before the free.
TEST(WindowModal, AWindowFreedInsideItsLoopEndsItSafely) {
    RecordingWindow* const window = RecordingWindow::Make();
    QPointer<QWidget> alive(window);
    QTimer::singleShot(0, [&] {
        window->SetModalResult(5);
        window->Free();
    });
    // Here setting the result ends the loop before the free; the result survives either way.
    EXPECT_EQ(window->ShowModal(), 5);
    EXPECT_TRUE(alive.isNull());

    // A window freed with no modal result set ends its loop with 0.
    RecordingWindow* const second = RecordingWindow::Make();
    QTimer::singleShot(0, [&] { second->Free(); });
    EXPECT_EQ(second->ShowModal(), 0);
}

// closeAction 0 leaves the window shown and -1 hides it. The Close record's first value is 1 for
// this Close(false) call.
TEST(WindowClose, ActionsHideFreeLaterOrDoNothing) {
    t_WindowPtr window(RecordingWindow::Make());
    window->SetVisible(true);
    window->closeAction = 0;
    window->Close(false);
    EXPECT_TRUE(window->Visible());
    window->closeAction = -1;
    window->Close(false);
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(window->Last("Close")->a, 1);

    RecordingWindow* const freed = RecordingWindow::Make();
    QPointer<QWidget> alive(freed);
    freed->Close(true);
    // Not during the caller's own handling: the free waits for the event loop.
    EXPECT_FALSE(alive.isNull());
    EXPECT_TRUE(WaitFor([&] { return alive.isNull(); }));
}

// Qt's close request is not accepted. Instead it runs the library's Close path once, which hides
// the window.
TEST(WindowClose, AQtCloseRequestIsRefusedAndBecomesCloseFalse) {
    t_WindowPtr window(RecordingWindow::Make());
    window->SetVisible(true);
    QCloseEvent event;
    QCoreApplication::sendEvent(window.get(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(window->Count("Close"), 1);
}

// Frees itself from its own mouse handler through Close(true): nothing may run on a deleted object.
class SelfClosing : public RecordingWindow {
protected:
    // Close(true) comes first, and the base handler still runs on a live object because the free
    // is deferred.
    void DoMouseButtonDown(t_MouseMsg& msg) override {
        Close(true);
        RecordingWindow::DoMouseButtonDown(msg);
    }
};

// sendEvent delivers the press synchronously, so the handler runs inside this call, and the window
// must still exist when the call returns.
TEST(WindowClose, ClosingFromInsideAHandlerDefersTheFree) {
    auto* const window = new SelfClosing;
    window->Create(nullptr);
    window->SetVisible(true);
    QPointer<QWidget> alive(window);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    EXPECT_FALSE(alive.isNull());
    EXPECT_TRUE(WaitFor([&] { return alive.isNull(); }));
}

} // namespace
