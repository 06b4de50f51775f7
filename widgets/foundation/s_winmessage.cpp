/*
 * Builds two-parameter window messages and either hands them straight to a window's WndProc or
 * posts them into the shared priority queue. Send frees its message once the handler returns; Post
 * frees it only when queuing fails, because a queued message is freed by the queue after delivery.
 * For a move, size, paint, erase or timer code, MayCancel lets posting search the window's queued
 * messages, and CancelMessage marks those with the same code, and for ticks the same timer, to be
 * freed.
 */
#include <VornType/s_winmessage.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/vornwindow_msg.h>

ONDREL_DEFINE_METATYPE(VornWindow, s_WinMessage, s_VWMessage)

namespace {

// Codes whose newer message makes a queued one of the same window superfluous.
bool Replaceable(int code) {
    return code == WM_MOVE || code == WM_SIZE || code == WM_PAINT || code == WM_ERASEBKGND ||
           code == WM_TIMER;
}

} // namespace

void* s_WinMessage::Create(void* param) {
    i_wParam = i_lParam = 0;
    return s_VWMessage::Create(param);
}

bool s_WinMessage::MayCancel() {
    return Replaceable(Code());
}

bool s_WinMessage::CancelMessage(s_VWMessage* queued) {
    auto* const other = dynamic_cast<s_WinMessage*>(queued);
    if (!other || other->Code() != Code() || !Replaceable(Code())) return false;
    // Ticks of different timers are separate events; only a tick of the same timer is superseded.
    return Code() != WM_TIMER || other->WParam() == WParam();
}

// Larger values are served first: a quit overtakes everything, paints and erases wait behind
// ordinary codes, and timer ticks come last.
int s_WinMessage::PriorityOf(int code) {
    switch (code) {
    case WM_PAINT:
    case WM_ERASEBKGND:
        return 0x6000;
    case WM_QUIT:
        return 0xA000;
    case WM_TIMER:
        return 0x4000;
    default:
        return 0x8000;
    }
}

s_WinMessage* s_WinMessage::Make(int code, int wParam, int lParam) {
    auto* const message = new s_WinMessage;
    message->Create(nullptr);
    message->SetCode(code);
    message->SetWParam(wParam);
    message->SetLParam(lParam);
    return message;
}

int s_WinMessage::Send(VornWindow* window, int code, int wParam, int lParam) {
    if (!window) return -1;
    s_WinMessage* const message = Make(code, wParam, lParam);
    const int result = message->SendSelf(window);
    message->Free();
    return result;
}

bool s_WinMessage::Post(VornWindow* window, int code, int wParam, int lParam) {
    if (!window) return false;
    s_WinMessage* const message = Make(code, wParam, lParam);
    if (message->PostSelf(window, PriorityOf(code))) return true;
    message->Free();
    return false;
}
