// The records a window hands to its handlers, its state-change bits and its event codes.
#pragma once

#include <QRect>

#include <string>

class QDropEvent;
class VornWindow;

/// State-change bits passed to StateChanged / DoStateChanged; several may be ORed.
enum : int {
    VWS_BorderStyle = 0x1,
    VWS_BorderItems = 0x2,
    VWS_WindowState = 0x4,
    VWS_AppWindow = 0x8,
    VWS_StayOnTop = 0x10,
    VWS_Visible = 0x20,
    VWS_ActualVisible = 0x40,
    VWS_Focused = 0x80,
    VWS_ChildFocus = 0x100,
    VWS_Enabled = 0x200,
    VWS_ActualEnabled = 0x400,
    VWS_Position = 0x800,
    VWS_Size = 0x1000,
    VWS_MouseIn = 0x2000,
    VWS_Modal = 0x4000,
};

/// Event codes fired on a window's event list; the sender is the window. Subclasses number from 257.
enum : int {
    VWE_Destroy = 2,
    VWE_ParentChanged = 3,
    VWE_AddWindow = 4,
    VWE_RemoveWindow = 5,
    VWE_MouseMove = 16,
    VWE_MouseButtonUp = 17,
    VWE_MouseButtonDown = 18,
    VWE_MouseClick = 19,
    VWE_MouseDblClick = 20,
    VWE_StartDrag = 21,
    VWE_DragOver = 22,
    VWE_KeyDown = 32,
    VWE_KeyUp = 33,
    VWE_StateChanged = 48,
    VWE_NCPaint = 49,
    VWE_Paint = 50,
    VWE_Timer = 51,
    VWE_Close = 52,
    VWE_CaptionChanged = 64,
    VWE_FontChanged = 65,
    VWE_GetOptimalSize = 80,
    VWE_GetOptimalRect = 81,
};

/// Message codes the window itself understands (the classic window-message numbers).
enum : int {
    WM_MOVE = 3,
    WM_SIZE = 5,
    WM_PAINT = 15,
    WM_CLOSE = 16,
    WM_QUIT = 18,
    WM_ERASEBKGND = 20,
    WM_TIMER = 275,
};

/// Mouse buttons and state bits of t_MouseMsg and t_KeyMsg.
enum : int {
    VW_LeftButton = 1,
    VW_RightButton = 2,
    VW_Shift = 4,
    VW_Control = 8,
    VW_MiddleButton = 16,
    VW_Alt = 32,
};

/// A mouse event in the window's client coordinates.
struct t_MouseMsg {
    int X = 0;
    int Y = 0;
    int Button = 0; ///< 1 left, 2 right, 16 middle, 0 none (a move)
    int State = 0;  ///< buttons and modifiers held before the event
};

/// A key event. KeyData: repeat count in bits 0-15, the character in bits 16-23, bits 30 and 31 on release.
struct t_KeyMsg {
    int Key = 0; ///< virtual-key code of a special key, else the character
    int KeyData = 0;
    int State = 0;
    int Ignore = 0; ///< 1 passes the key on to the parent widget
};

/// A drag over or a drop on the window.
struct t_DragMsg {
    int Kind = 0; ///< 0 enters, 1 moves, 2 leaves, 3 drop
    int X = 0;
    int Y = 0;
    int Reserved = 0;
    int Action = 0; ///< 0 copy, 1 link, 2 move, 3 private
    bool Accepted = false;
    VornWindow* Source = nullptr;
    QDropEvent* Event = nullptr; ///< null for a leave
};

/// What Create builds the window from; filled by the virtual CreateParams.
struct t_CreateParams {
    void* Data = nullptr;
    VornWindow* Parent = nullptr;
    std::string Name;
    std::string Caption;
    int BorderStyle = 1;
    int BorderItems = 14;
    int WindowState = 0;
    bool AppWindow = false;
    bool StayOnTop = false;
    bool Visible = false;
    bool EraseBackground = true;
    int X = 0;
    int Y = 0;
    int Width = 320;
    int Height = 240;
};

/// Question for the preferred size; answers stay -1 when nobody answers.
struct t_GetOptimalSizeMsg {
    int Width = 0;
    int Height = 0;
    int OptimalWidth = -1;
    int OptimalHeight = -1;
};

/// Question for the preferred rectangle; Result starts equal to Source.
struct t_GetOptimalRectMsg {
    QRect Source;
    QRect Result;
};
