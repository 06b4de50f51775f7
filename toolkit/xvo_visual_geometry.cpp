// The rectangle of a visible object: automatic or fixed position and size, kept in step with the widget.
#include <Ravlin/xvo_visual.h>

#include <VornType/vornwindow.h>

#include <algorithm>

namespace {

bool SameRect(const Rect& a, const Rect& b) {
    return a.r_left == b.r_left && a.r_top == b.r_top && a.r_width == b.r_width && a.r_height == b.r_height;
}

} // namespace

// Equal flags change nothing and run no Changed. Callers use the false result to run ApplyGeometry
// themselves.
bool xvo_Visual::SetGeometryFlags(std::uint32_t flags) {
    if (flags == i_geometry)
        return false;
    i_geometry = flags;
    Changed(XVC_GeometryFlags);
    return true;
}

// A top-level window is read by its client rectangle and a child window by its outer one. The
// result is true only when the read differs from the stored rectangle.
bool xvo_Visual::SyncGeometry() {
    if (i_rectDeferral == t_RectDeferral::Waiting)
        return false;
    QRect read;
    if (VornWindow* window = Window())
        read = window->Parent() ? window->Rect() : window->ClientRect();
    else if (QWidget* widget = PlainWidget())
        read = widget->geometry();
    else
        return false;
    const Rect now = {read.x(), read.y(), read.width(), read.height()};
    if (SameRect(now, i_rect))
        return false;
    i_rect = now;
    if (!Destroying())
        Changed(XVC_Rect);
    return true;
}

// The write uses the same client-or-outer choice as SyncGeometry, so a read-back compares like
// with like.
void xvo_Visual::ApplyRectToWidget() {
    const QRect rect(i_rect.r_left, i_rect.r_top, i_rect.r_width, i_rect.r_height);
    if (VornWindow* window = Window()) {
        if (window->Parent())
            window->SetRect(rect);
        else
            window->SetClientRect(rect);
    } else if (QWidget* widget = PlainWidget()) {
        widget->setGeometry(rect);
    }
}

void xvo_Visual::SetRect(int x, int y, int width, int height) {
    const Rect wanted = {x, y, width, height};
    if (SameRect(wanted, i_rect))
        return;
    i_rect = wanted;
    // While the deferral is Open or Waiting, the widget is left alone. The state becomes Waiting
    // and the change is reported at once.
    if (i_rectDeferral != t_RectDeferral::None) {
        i_rectDeferral = t_RectDeferral::Waiting;
        if (!Destroying())
            Changed(XVC_Rect);
        return;
    }
    ApplyRectToWidget();
    // When the widget took the values exactly, the read-back finds nothing new: report the change here,
    // so that it is reported exactly once either way.
    if (!SyncGeometry() && !Destroying())
        Changed(XVC_Rect);
}

// The deferral is closed before the rectangle is applied, so the SyncGeometry that follows really
// reads the widget. If nothing was set during creation, the widget is left untouched.
void xvo_Visual::FlushCreationRect() {
    const bool waiting = i_rectDeferral == t_RectDeferral::Waiting;
    i_rectDeferral = t_RectDeferral::None;
    if (!waiting)
        return;
    ApplyRectToWidget();
    SyncGeometry();
}

void xvo_Visual::SetWidth(int width) {
    SetRect(i_rect.r_left, i_rect.r_top, std::max(width, 0), i_rect.r_height);
}

void xvo_Visual::SetHeight(int height) {
    SetRect(i_rect.r_left, i_rect.r_top, i_rect.r_width, std::max(height, 0));
}

void xvo_Visual::SetInnerRect(int x, int y, int width, int height) {
    const Rect wanted = {x, y, width, height};
    if (SameRect(wanted, i_inner))
        return;
    i_inner = wanted;
    Changed(XVC_InnerRect);
}

// Extend mode reaches the owner's inner right or bottom edge and is clamped at 0. With inner
// {0,0,400,300} and left 50, the width is 350. Fit mode asks a VornWindow for its optimal size,
// passing 0 for each fitted dimension. An answer of 0 or less keeps the current size.
void xvo_Visual::ApplyGeometry() {
    int width = i_rect.r_width;
    int height = i_rect.r_height;
    const int widthMode = WidthMode();
    const int heightMode = HeightMode();
    if ((widthMode == 2 || heightMode == 2) && Owner()) {
        std::intptr_t word = 0;
        if (GetOneAttr(Owner(), &word, WIN_INNER_RECT) && word) {
            const Rect& inner = *reinterpret_cast<const Rect*>(word);
            if (widthMode == 2)
                width = std::max(0, inner.r_left + inner.r_width - i_rect.r_left);
            if (heightMode == 2)
                height = std::max(0, inner.r_top + inner.r_height - i_rect.r_top);
        }
    }
    if ((widthMode == 1 || heightMode == 1) && Window()) {
        int w = widthMode == 1 ? 0 : width;
        int h = heightMode == 1 ? 0 : height;
        Window()->GetOptimalSize(w, h);
        if (widthMode == 1 && w > 0)
            width = w;
        if (heightMode == 1 && h > 0)
            height = h;
    }
    SetRect(i_rect.r_left, i_rect.r_top, width, height);
}

void xvo_Visual::SetSizeAttr(int value, bool width) {
    const int shift = width ? XVG_WidthShift : XVG_HeightShift;
    // A negative value selects extend mode (2) and any other value fixed mode (0). The value -1
    // for XV_WIDTH sets bits 4-7 to 2.
    const std::uint32_t mode = value < 0 ? 2 : 0;
    const std::uint32_t flags = (i_geometry & ~(15u << shift)) | (mode << shift);
    if (value < 0) {
        // Extending to the owner's edge: the new mode computes the size.
        if (!SetGeometryFlags(flags))
            ApplyGeometry();
        return;
    }
    // Fixed mode is stored first. Any ApplyGeometry it triggers then keeps the old size, and
    // SetWidth or SetHeight applies the new one.
    SetGeometryFlags(flags);
    if (width)
        SetWidth(value);
    else
        SetHeight(value);
}
