// The older-numbered window flags a window asks for, and what they become on Qt 6.
#pragma once

#include <Qt>

/// Older window-flag bits used by the window class.
enum : int {
    VWF_TopLevel = 0x1,
    VWF_Modal = 0x2,
    VWF_Customize = 0x10,
    VWF_NormalBorder = 0x20,
    VWF_DialogBorder = 0x40,
    VWF_Title = 0x80,
    VWF_SysMenu = 0x100,
    VWF_Minimize = 0x200,
    VWF_Maximize = 0x400,
    VWF_Tool = 0x800,
    VWF_StaysOnTop = 0x1000,
    VWF_Dialog = 0x2000,
    VWF_NoBorder = 0x8000,
    VWF_NoEraseOnRepaintResize = 0x900000,
};

/// The Qt 6 window flags for `flags`; a child widget (`child`, without VWF_TopLevel) stays a plain
/// widget, and a frameless window is frameless whatever its other hints.
Qt::WindowFlags VornWindow_QtWindowFlags(int flags, bool child);
