// The bar's layout: measuring the items, sharing the free space among the stretchable ones, placing
// them one after another; and the bar's own optimal size.
#include <VornType/vornbar.h>

#include <algorithm>

namespace {
enum : int { KindNone = 0, KindFixed = 1, KindOptimal = 2, KindStretch = 3 };
enum : int { LargestAlong = 4096, UnansweredAlong = 20 };
} // namespace

QSize VornBar::AskItem(VornWindow* w, int along, int across) const {
    int width = i_horizontal ? along : across;
    int height = i_horizontal ? across : along;
    w->GetOptimalSize(width, height);
    return i_horizontal ? QSize(width, height) : QSize(height, width);
}

int VornBar::AlongOf(VornWindow* w) {
    return i_horizontal ? w->Width() : w->Height();
}

int VornBar::AcrossOf(VornWindow* w) {
    return i_horizontal ? w->Height() : w->Width();
}

int VornBar::FillItemListByHeight(int across, int& maxAcross, int& fixedTotal, int& autoTotal) {
    maxAcross = fixedTotal = autoTotal = 0;
    int stretchable = 0;
    for (t_Item& item : i_items) {
        item.Kind = item.Size = 0;
        VornWindow* const w = item.Window;
        if (!w || !w->IsVisible()) continue;
        if (!(item.Justify & VBJ_AutoAlong)) {
            item.Kind = KindFixed;
            item.Size = AlongOf(w);
            maxAcross = std::max(maxAcross, AcrossOf(w));
            fixedTotal += item.Size;
            continue;
        }
        item.Kind = KindOptimal;
        const QSize least = AskItem(w, 0, across);
        const int minimum = std::max(least.width(), 0);
        maxAcross = std::max(maxAcross, least.height());
        const int maximum = std::max(AskItem(w, LargestAlong, across).width(), 0);
        // An item whose answer depends on the room offered can stretch.
        if (minimum != maximum) {
            item.Kind = KindStretch;
            ++stretchable;
        }
        item.Size = std::min(minimum, maximum);
        autoTotal += item.Size;
    }
    return stretchable;
}

void VornBar::Grow(int& free, int count, int across) {
    // Equal shares in passes; an item that takes less than its share has reached its limit. Pixels
    // that cannot be shared out stay empty at the end of the bar.
    while (free > 0 && count > 0) {
        const int share = free / count;
        if (share < 1) return;
        for (t_Item& item : i_items) {
            if (item.Kind != KindStretch) continue;
            const int answer = AskItem(item.Window, item.Size + share, across).width();
            if (answer - item.Size < share) {
                item.Kind = KindOptimal;
                --count;
            }
            const int size = std::max(item.Size, answer);
            free -= size - item.Size;
            item.Size = size;
            if (count == 0 || free <= 0) return;
        }
    }
}

void VornBar::PlaceItem(t_Item& item, int& position, int across) {
    if (item.Kind == KindNone) return;
    VornWindow* const w = item.Window;
    const int along = item.Size;
    int size = AcrossOf(w);
    if (item.Justify & (VBJ_AutoAlong | VBJ_AutoAcross)) {
        // A window without an answer keeps its own size across the bar.
        const int answer = AskItem(w, along, across).height();
        if (answer > 0) size = answer;
    }
    const int align = item.Justify & VBJ_AlignMask;
    int offset = 0;
    if (align == VBJ_AlignCenter && across > size) offset = (across - size) / 2;
    if (align == VBJ_AlignEnd && across > size) offset = across - size;
    w->SetRect(i_horizontal ? QRect(position, offset, along, size) : QRect(offset, position, size, along));
    position += along;
}

void VornBar::RealignItems() {
    if (i_realigning) return;
    i_realigning = true;
    const int across = i_horizontal ? Height() : Width();
    const int along = i_horizontal ? Width() : Height();
    int maxAcross = 0, fixedTotal = 0, autoTotal = 0;
    const int stretchable = FillItemListByHeight(across, maxAcross, fixedTotal, autoTotal);
    int free = along - fixedTotal - autoTotal;
    Grow(free, stretchable, across);
    int position = 0;
    for (t_Item& item : i_items)
        PlaceItem(item, position, across);
    i_realigning = false;
}

void VornBar::DoGetOptimalSize(t_GetOptimalSizeMsg& msg) {
    int along = 0, across = 0;
    for (const t_Item& item : i_items) {
        // The Visible property, not the effective visibility, so that a hidden bar can be measured.
        if (!item.Window || !item.Window->Visible()) continue;
        int w = 0, h = 0;
        item.Window->GetOptimalSize(w, h);
        const int itemAlong = i_horizontal ? w : h;
        const int itemAcross = i_horizontal ? h : w;
        along += itemAlong < 0 ? UnansweredAlong : itemAlong;
        across = std::max(across, itemAcross);
    }
    msg.OptimalWidth = i_horizontal ? along : across;
    msg.OptimalHeight = i_horizontal ? across : along;
    if (msg.OptimalWidth == 0) msg.OptimalWidth = -1;
    if (msg.OptimalHeight == 0) msg.OptimalHeight = -1;
    VornWindow::DoGetOptimalSize(msg);
}
