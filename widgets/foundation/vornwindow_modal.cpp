// The modal loop and closing.
#include <VornType/vornwindow.h>

#include <VornType/vplat_loop.h>

#include <QCloseEvent>
#include <QPointer>

// What a ShowModal call needs back from a window that may be freed inside its loop.
struct VornWindow::t_ModalFrame {
    int result = 0;
};

namespace {

// Frees its window when Qt deletes it, which deleteLater does only after the event handling that
// asked for it has been left, so no handler of the window runs on a deleted object.
class t_FreeLater : public QObject {
public:
    explicit t_FreeLater(VornWindow* window) : i_window(window) {}
    ~t_FreeLater() override {
        if (i_window && !i_window->Destroying()) i_window->Free();
    }

private:
    QPointer<VornWindow> i_window;
};

} // namespace

int VornWindow::ShowModal() {
    if (i_modal) return -1;
    BeginModal();
    t_ModalFrame frame;
    i_modalFrame = &frame;
    QPointer<VornWindow> alive(this);
    vplat::EnterLoop(this);
    if (!alive) return frame.result; // freed inside its own loop: touch nothing
    i_modalFrame = nullptr;
    FinishModal();
    return i_modalResult;
}

void VornWindow::BeginModal() {
    SetParent(nullptr);
    const bool was = IsVisible();
    i_modal = true;
    i_modalResult = 0;
    int bits = VWS_Modal;
    if (!i_visible) {
        MoveSelfToZBufferBegin(false);
        i_visible = true;
        bits |= VWS_Visible;
    }
    ApplyWindowFlags(true);
    if (IsVisible() != was) {
        SendActualVisible(false);
        bits |= VWS_ActualVisible;
    }
    StateChanged(bits);
}

void VornWindow::FinishModal() {
    if (i_modal) { // the loop was ended from outside, not by hiding the window
        i_modal = false;
        StateChanged(VWS_Modal);
    }
    ApplyWindowFlags(i_visible);
}

void VornWindow::EndModal() {
    i_modal = false;
    if (i_modalFrame) i_modalFrame->result = i_modalResult;
    vplat::ExitLoop(this);
}

void VornWindow::Close(bool free) {
    int action = free ? 2 : 1;
    DoClose(action);
    if (action == 1)
        SetVisible(false);
    else if (action == 2)
        FreeLater();
}

void VornWindow::FreeLater() {
    if (i_freePending) return;
    i_freePending = true;
    (new t_FreeLater(this))->deleteLater();
}

void VornWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Close(false);
}
