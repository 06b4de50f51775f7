/*
 * Keeps a pen's colour, width and mask and reports changes through the owned t_Proc1<int>
 * callback. The setters and copy assignment compare with Differences, store through the virtual
 * SetIndirect, then call DoNotify once with the ORed codes; the destructor sends code 0 before
 * freeing the callback.
 */
#include <VornType/t_pen.h>

t_Pen::~t_Pen() {
    DoNotify(NotifyDestroyed);
    SetNotifyEvent(nullptr);
}

int t_Pen::Differences(const t_Color& color, int width, int mask) const {
    return (color != i_color ? NotifyColor : 0) | (width != i_width ? NotifyWidth : 0) |
           (mask != i_mask ? NotifyMask : 0);
}

void t_Pen::Change(const t_Color& color, int width, int mask) {
    const int code = Differences(color, width, mask);
    if (code == 0) return;
    SetIndirect(color, width, mask);
    DoNotify(code);
}

t_Pen& t_Pen::operator=(const t_Pen& pen) {
    // The whole state is handed on even when nothing differs, so a bound platform pen is refreshed.
    const int code = Differences(pen.i_color, pen.i_width, pen.i_mask);
    SetIndirect(t_Color(pen.i_color), pen.i_width, pen.i_mask);
    if (code) DoNotify(code);
    return *this;
}

void t_Pen::SetColor(const t_Color& color) {
    Change(color, i_width, i_mask);
}

void t_Pen::SetWidth(int width) {
    Change(i_color, width, i_mask);
}

void t_Pen::SetMask(int mask) {
    Change(i_color, i_width, mask);
}

void t_Pen::DoNotify(int code) {
    if (i_notify) i_notify->Call(code);
}

void t_Pen::SetIndirect(const t_Color& color, int width, int mask) {
    i_color = color;
    i_width = width;
    i_mask = mask;
}

void t_Pen::SetNotifyEvent(t_Proc1<int>* notify) {
    if (notify == i_notify) return;
    // The equal-pointer check above keeps a callback that is set again from being deleted while
    // still stored.
    delete i_notify;
    i_notify = notify;
}
