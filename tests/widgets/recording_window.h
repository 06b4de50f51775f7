// A window that records what reaches its handlers, and a listener that records its event list.
#pragma once

#include <VornType/vornwindow.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>
#include <string>
#include <vector>

class RecordingWindow : public VornWindow {
public:
    struct t_Call {
        std::string handler;
        int a = 0; // bits, button, key, kind or timer id
        int b = 0; // state, key data, action
        int x = 0;
        int y = 0;
    };

    std::vector<t_Call> calls;
    std::vector<int> stateBits;
    int closeAction = -1; ///< when >= 0, DoClose answers with it
    int optimalWidth = -1;
    int optimalHeight = -1;
    bool ignoreKeys = false;
    bool acceptDrags = false;
    QColor paintColor; ///< when valid, Paint fills a 10 x 10 square at (5, 5) with it
    int paints = 0;

    int Count(const std::string& handler) const;
    const t_Call* Last(const std::string& handler) const;
    void Clear();

    static t_SMetaType* SMetaType_RecordingWindow();
    t_SMetaType* SMetaType() override;
    /// A window made through the meta type with `data` as creation argument.
    static RecordingWindow* Make(void* data = nullptr);

protected:
    void DoStateChanged(int bits) override;
    void DoMouseMove(t_MouseMsg& msg) override;
    void DoMouseButtonDown(t_MouseMsg& msg) override;
    void DoMouseButtonUp(t_MouseMsg& msg) override;
    void DoMouseDblClick(t_MouseMsg& msg) override;
    void DoStartDrag(t_MouseMsg& msg) override;
    void DoDragOver(t_DragMsg& msg) override;
    void DoKeyDown(t_KeyMsg& msg) override;
    void DoKeyUp(t_KeyMsg& msg) override;
    void DoPaint(QPainter* painter) override;
    void DoTimer(int id) override;
    void DoClose(int& action) override;
    void DoGetOptimalSize(t_GetOptimalSizeMsg& msg) override;

private:
    void Record(const std::string& handler, int a, int b = 0, int x = 0, int y = 0);
};

/// Frees a window held in a std::unique_ptr.
struct t_FreeWindow {
    void operator()(VornWindow* window) const {
        if (window) window->Free();
    }
};
using t_WindowPtr = std::unique_ptr<RecordingWindow, t_FreeWindow>;

/// Records every activation of one window's event list.
class EventRecorder {
public:
    struct t_Event {
        int id;
        void* param;
    };

    explicit EventRecorder(VornWindow* window);
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<t_Event> events;
    int Count(int id) const;
    /// The state-change bits of every VWE_StateChanged, in order.
    std::vector<int> StateBits() const;

private:
    static void Receive(void* receiver, void* sender, int id, void* param);
    VornWindow* i_window;
};

/// Runs the event loop's work (deferred deletes included, as on returning to the main loop) until
/// `done` holds or two seconds pass; answers `done` at the end.
template <class Condition> bool WaitFor(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}
