/*
 * Turns older window-flag bits into Qt 6 window flags: a child without VWF_TopLevel stays
 * Qt::Widget, a borderless window gets its type, Qt::FramelessWindowHint and at most the
 * stay-on-top hint, and any other window gets its type plus one Qt hint for each set bit found in
 * the table.
 */
#include <VornType/vornwindow_flags.h>

namespace {

Qt::WindowFlags WindowType(int flags) {
    // Tool outranks dialog, so VWF_Tool | VWF_Modal (0x802) gives Qt::Tool.
    if (flags & VWF_Tool) return Qt::Tool;
    if (flags & (VWF_Dialog | VWF_Modal)) return Qt::Dialog;
    return Qt::Window;
}

Qt::WindowFlags Hints(int flags) {
    struct t_Hint {
        int bit;
        Qt::WindowType hint;
    };
    static constexpr t_Hint hints[] = {
        {VWF_Customize, Qt::CustomizeWindowHint},
        {VWF_DialogBorder, Qt::MSWindowsFixedSizeDialogHint},
        {VWF_Title, Qt::WindowTitleHint},
        {VWF_SysMenu, Qt::WindowSystemMenuHint},
        {VWF_Minimize, Qt::WindowMinimizeButtonHint},
        {VWF_Maximize, Qt::WindowMaximizeButtonHint},
        {VWF_StaysOnTop, Qt::WindowStaysOnTopHint},
    };
    Qt::WindowFlags result;
    for (const t_Hint& h : hints)
        if (flags & h.bit) result |= h.hint;
    return result;
}

} // namespace

Qt::WindowFlags VornWindow_QtWindowFlags(int flags, bool child) {
    if (child && !(flags & VWF_TopLevel)) return Qt::Widget;
    if (flags & VWF_NoBorder)
        return WindowType(flags) | Qt::FramelessWindowHint |
               (flags & VWF_StaysOnTop ? Qt::WindowStaysOnTopHint : Qt::Widget);
    return WindowType(flags) | Hints(flags);
}
