/*
 * RecordingWindow is a library window whose Do* handlers log each call as a handler name plus up
 * to four integers, then forward to the VornWindow handler. Some handlers first change the message
 * as the test's fields ask: acceptDrags, ignoreKeys, closeAction, optimalWidth and optimalHeight,
 * and paintColor. Count, Last and Clear query or reset that log. EventRecorder registers with a
 * window's event list when constructed and stores each (id, param) it receives. On destruction it
 * unregisters only if GlobalFind still finds the window.
 */
#include "recording_window.h"

#include <Ondrel/s_eventlist.h>
#include <Ondrel/t_sobjectmetatype.h>

#include <QPainter>

#include <cstdint>

// Defines the meta type SMetaType_RecordingWindow with VornWindow as parent; Make builds windows
// through it.
VORNTYPES_DEFINE_WINDOW_METATYPE(RecordingWindow, VornWindow)

RecordingWindow* RecordingWindow::Make(void* data) {
    return static_cast<RecordingWindow*>(SMetaType_RecordingWindow()->New(data));
}

// Counts calls by handler name: two logged "KeyDown" calls give 2.
int RecordingWindow::Count(const std::string& handler) const {
    int count = 0;
    for (const t_Call& call : calls)
        count += call.handler == handler;
    return count;
}

// Searches from the newest call backwards; the pointer stays valid only until calls changes.
const RecordingWindow::t_Call* RecordingWindow::Last(const std::string& handler) const {
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        if (call->handler == handler) return &*call;
    return nullptr;
}

void RecordingWindow::Clear() {
    calls.clear();
    stateBits.clear();
}

// Calls that pass fewer values, such as "Timer" with one, rely on the defaults declared for the
// remaining parameters.
void RecordingWindow::Record(const std::string& handler, int a, int b, int x, int y) {
    calls.push_back({handler, a, b, x, y});
}

void RecordingWindow::DoStateChanged(int bits) {
    // Each state change is kept in stateBits as well as being passed to the base.
    stateBits.push_back(bits);
    VornWindow::DoStateChanged(bits);
}

void RecordingWindow::DoMouseMove(t_MouseMsg& msg) {
    Record("MouseMove", msg.Button, msg.State, msg.X, msg.Y);
    VornWindow::DoMouseMove(msg);
}

void RecordingWindow::DoMouseButtonDown(t_MouseMsg& msg) {
    Record("MouseButtonDown", msg.Button, msg.State, msg.X, msg.Y);
    VornWindow::DoMouseButtonDown(msg);
}

void RecordingWindow::DoMouseButtonUp(t_MouseMsg& msg) {
    Record("MouseButtonUp", msg.Button, msg.State, msg.X, msg.Y);
    VornWindow::DoMouseButtonUp(msg);
}

void RecordingWindow::DoMouseDblClick(t_MouseMsg& msg) {
    Record("MouseDblClick", msg.Button, msg.State, msg.X, msg.Y);
    VornWindow::DoMouseDblClick(msg);
}

void RecordingWindow::DoStartDrag(t_MouseMsg& msg) {
    Record("StartDrag", msg.Button, msg.State, msg.X, msg.Y);
    VornWindow::DoStartDrag(msg);
}

void RecordingWindow::DoDragOver(t_DragMsg& msg) {
    Record("DragOver", msg.Kind, msg.Action, msg.X, msg.Y);
    // Acceptance is set before forwarding, so the base handler already sees the accepted message.
    if (acceptDrags) msg.Accepted = true;
    VornWindow::DoDragOver(msg);
}

void RecordingWindow::DoKeyDown(t_KeyMsg& msg) {
    Record("KeyDown", msg.Key, msg.KeyData, msg.State);
    // Set before forwarding, so the base handler sees the key as ignored.
    if (ignoreKeys) msg.Ignore = 1;
    VornWindow::DoKeyDown(msg);
}

void RecordingWindow::DoKeyUp(t_KeyMsg& msg) {
    Record("KeyUp", msg.Key, msg.KeyData, msg.State);
    VornWindow::DoKeyUp(msg);
}

void RecordingWindow::DoPaint(QPainter* painter) {
    ++paints;
    // A default QColor is invalid, so nothing is filled until a test sets paintColor; paints
    // counts every call either way.
    if (paintColor.isValid()) painter->fillRect(5, 5, 10, 10, paintColor);
    VornWindow::DoPaint(painter);
}

void RecordingWindow::DoTimer(int id) {
    Record("Timer", id);
    VornWindow::DoTimer(id);
}

void RecordingWindow::DoClose(int& action) {
    // A negative closeAction leaves the incoming action as it is; the logged value is the one
    // after any override.
    if (closeAction >= 0) action = closeAction;
    Record("Close", action);
    VornWindow::DoClose(action);
}

void RecordingWindow::DoGetOptimalSize(t_GetOptimalSizeMsg& msg) {
    // The test's sizes replace the message values before the base handler sees them.
    msg.OptimalWidth = optimalWidth;
    msg.OptimalHeight = optimalHeight;
    VornWindow::DoGetOptimalSize(msg);
}

EventRecorder::EventRecorder(VornWindow* window) : i_window(window) {
    // The window's event list calls Receive with this recorder as its receiver.
    window->Events()->AddStaticEvent(this, &Receive, -1);
}

EventRecorder::~EventRecorder() {
    // Only a window that GlobalFind still knows is touched, so a window freed before the recorder
    // is not used.
    if (VornWindow::GlobalFind(i_window) >= 0) i_window->Events()->RemoveStaticEvent(this, &Receive);
}

void EventRecorder::Receive(void* receiver, void*, int id, void* param) {
    static_cast<EventRecorder*>(receiver)->events.push_back({id, param});
}

int EventRecorder::Count(int id) const {
    int count = 0;
    for (const t_Event& e : events)
        count += e.id == id;
    return count;
}

std::vector<int> EventRecorder::StateBits() const {
    std::vector<int> bits;
    for (const t_Event& e : events)
        if (e.id == VWE_StateChanged) bits.push_back(int(reinterpret_cast<std::intptr_t>(e.param)));
    return bits;
}
