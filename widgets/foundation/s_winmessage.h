// A window message with two parameters, in the classic window-message style.
#pragma once

#include <VornType/s_vwmessage.h>

/// Replaces a queued message of the same code when the code is a move, size, paint, erase or timer;
/// a timer tick replaces only a tick of the same timer.
class VORNTYPE_EXPORT s_WinMessage : public s_VWMessage {
public:
    void* Create(void* param) override;
    t_SMetaType* SMetaType() override;
    bool CancelMessage(s_VWMessage* queued) override;

    int WParam() const { return i_wParam; }
    int LParam() const { return i_lParam; }

    /// The handler's result; -1 when not handled or for a null window.
    static int Send(VornWindow* window, int code, int wParam, int lParam);
    /// Whether the message was queued (priority from the code).
    static bool Post(VornWindow* window, int code, int wParam, int lParam);
    /// The queue priority of a posted code.
    static int PriorityOf(int code);

    static t_SMetaType* SMetaType_s_WinMessage();

protected:
    void SetWParam(int wParam) { i_wParam = wParam; }
    void SetLParam(int lParam) { i_lParam = lParam; }
    bool MayCancel() override;

private:
    static s_WinMessage* Make(int code, int wParam, int lParam);

    int i_wParam = 0;
    int i_lParam = 0;
};
