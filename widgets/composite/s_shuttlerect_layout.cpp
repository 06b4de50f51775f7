// Laying out a dock tree node by minimums, maximums, states and weights, and moving its splits.
#include <VornType/s_shuttlerect.h>

#include "shuttlewnd_p.h"
#include <Ondrel/utility.h>
#include <VornType/shuttlewnd.h>

#include <algorithm>
#include <cmath>

namespace {
// Default maximum width and height of a node with neither its own limits nor a window.
constexpr int NoLimit = 0x10000;
}

// A limit left at -1 falls back to the docked window's value, or, without a window, to 0 for a
// minimum and NoLimit for a maximum; an explicit limit wins even when a window is present.
void s_ShuttleRect::GetMinMax(int& minWidth, int& minHeight, int& maxWidth, int& maxHeight) {
    ShuttleWnd* const w = i_window;
    minWidth = i_minWidth != -1 ? i_minWidth : (w ? w->MinWidth() : 0);
    minHeight = i_minHeight != -1 ? i_minHeight : (w ? w->MinHeight() : 0);
    maxWidth = i_maxWidth != -1 ? i_maxWidth : (w ? w->MaxWidth() : NoLimit);
    maxHeight = i_maxHeight != -1 ? i_maxHeight : (w ? w->MaxHeight() : NoLimit);
}

// Negative minimums become 0 and a maximum below the minimum is raised to it, so every range max -
// min used later is at least 0.
s_ShuttleRect::t_i_Limits s_ShuttleRect::AxisLimits() {
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    GetMinMax(minW, minH, maxW, maxH);
    // Along the parent's axis: a vertical node sits in a row, so its width counts.
    t_i_Limits limits = i_vertical ? t_i_Limits{minW, maxW} : t_i_Limits{minH, maxH};
    limits.min = std::max(limits.min, 0);
    limits.max = std::max(limits.max, limits.min);
    return limits;
}

int s_ShuttleRect::GetMinMaxDelta() {
    const t_i_Limits limits = AxisLimits();
    return std::max(limits.max - limits.min, 0);
}

void s_ShuttleRect::GetChildInfo(t_i_ChildInfo& info) {
    GetChildsInfo(0, -1, info);
}

// A negative first counts from 0 and the end is clipped to Count(), so any range is accepted; an
// empty range leaves the cleared record.
void s_ShuttleRect::GetChildsInfo(int first, int count, t_i_ChildInfo& info) {
    info = t_i_ChildInfo();
    const int end = count < 0 ? Count() : std::min(Count(), first + count);
    for (int i = std::max(first, 0); i < end; ++i)
        i_children[i]->AddTo(info);
}

// fixed is what a visible child takes before weights are spread: its maximum in StateMax,
// otherwise its minimum; only StateFactor children add to sumFactor.
void s_ShuttleRect::AddTo(t_i_ChildInfo& info) {
    const t_i_Limits limits = AxisLimits();
    ++info.count;
    if (!i_visible) return;
    ++info.visibleCount;
    info.sumMin += limits.min;
    info.sumMax += limits.max;
    info.sumSize += Extent();
    switch (i_state) {
    case StateMin:
        ++info.minCount, info.fixed += limits.min;
        break;
    case StateMax:
        ++info.maxCount, info.fixed += limits.max;
        break;
    default:
        info.fixed += limits.min, info.sumFactor += i_factor;
        break;
    }
}

void s_ShuttleRect::FillDeltaList(t_i_DeltaList& list) {
    list.clear();
    for (s_ShuttleRect* child : i_children) {
        if (!child->i_visible || child->i_state != StateFactor) continue;
        const t_i_Delta entry{child->GetMinMaxDelta(), child};
        // upper_bound keeps equal deltas in child order.
        const auto at = std::upper_bound(list.begin(), list.end(), entry.delta,
                                         [](int delta, const t_i_Delta& e) { return delta < e.delta; });
        list.insert(at, entry);
    }
}

// Turns the weights of the visible factor-sized children into pixel shares above their minimums.
// With no free room all get 0; once the room reaches sumMax - fixed each gets its whole range;
// with zero total weight the room is split evenly.
void s_ShuttleRect::UpdateK() {
    t_i_ChildInfo info;
    GetChildInfo(info);
    t_i_DeltaList list;
    FillDeltaList(list);
    if (list.empty()) return;
    float free = float(Axis() - info.fixed);
    if (free <= 0) {
        for (t_i_Delta& e : list)
            e.node->i_factor = 0;
        return;
    }
    if (free >= float(info.sumMax - info.fixed)) {
        for (t_i_Delta& e : list)
            e.node->i_factor = float(e.delta);
        return;
    }
    float factorSum = info.sumFactor;
    if (factorSum <= 0) {
        for (t_i_Delta& e : list)
            e.node->i_factor = free / float(list.size());
        return;
    }
    // Smallest range first, each child takes its weighted part of the room left, capped at its
    // range, and its weight leaves the sum, so a capped child's surplus flows to wider ones.
    // Example: free 100, weights 1 and 1, ranges 20 and 200: the first gets min(50, 20) = 20, the
    // last 80.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        s_ShuttleRect* const node = list[i].node;
        float share = factorSum < 0.0001f ? 0.0f : free * node->i_factor / factorSum;
        share = std::min(share, float(list[i].delta));
        factorSum -= node->i_factor;
        node->i_factor = share;
        free -= share;
    }
    // The widest child takes the rest uncapped, so the shares add up to the free room.
    list.back().node->i_factor = free;
}

// Across the stacking direction a child starts at this node's edge and spans its size, limited by
// its own maximum.
void s_ShuttleRect::PlaceCross(s_ShuttleRect* child) {
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    child->GetMinMax(minW, minH, maxW, maxH);
    if (i_vertical) {
        child->i_x = i_x;
        child->i_width = std::min(i_width, maxW);
    } else {
        child->i_y = i_y;
        child->i_height = std::min(i_height, maxH);
    }
}

// Returns where the next sibling starts; a root keeps its area but still returns offset + size.
int s_ShuttleRect::SetLineSize(int offset, int size) {
    if (i_parent && i_parent->i_vertical) {
        i_y = i_parent->i_y + offset;
        i_height = size;
    } else if (i_parent) {
        i_x = i_parent->i_x + offset;
        i_width = size;
    }
    return offset + size;
}

// Below the sum of minimums each child shrinks from its minimum: mins 30 and 50 in S = 40 give 15
// (the caller gives the last 25). Below fixed only StateMax children grow, sharing S - sumMin by
// range: sumMin 100, fixed 160, S 130, ranges 20 and 40 give extras 10 and 20. Above fixed,
// weighted children get min plus rounded factor; `last` takes exactly the rest so the sizes fill
// S.
int s_ShuttleRect::LayoutSize(s_ShuttleRect* child, const t_i_Limits& limits, int S, int sumMin, int fixed,
                              int& given, bool last) {
    if (S <= sumMin) return limits.min * S / std::max(sumMin, 1);
    if (S <= fixed) {
        if (child->i_state != StateMax) return limits.min;
        // The room above the minimums goes to the children kept at their maximum, by their ranges.
        const int extra =
            last ? S - sumMin - given : (S - sumMin) * (limits.max - limits.min) / (fixed - sumMin);
        given += extra;
        return limits.min + extra;
    }
    if (child->i_state == StateMin) return limits.min;
    if (child->i_state == StateMax) return limits.max;
    const int extra = last ? S - fixed - given : Round(child->i_factor);
    given += extra;
    return limits.min + extra;
}

// The summary is taken before UpdateK, which changes only factors, so its sizes stay valid; each
// child's subtree is laid out right after the child is sized.
void s_ShuttleRect::Update() {
    if (!i_visible) return;
    const int S = Axis();
    t_i_ChildInfo info;
    GetChildInfo(info);
    for (s_ShuttleRect* child : i_children) {
        if (child->i_visible) PlaceCross(child);
    }
    UpdateK();
    // Which child takes the rounding rest depends on the case: the last visible one, the last kept at
    // its maximum, or the last sized by weight.
    int lastVisible = -1, lastMax = -1, lastFactor = -1;
    for (int i = 0; i < Count(); ++i) {
        if (!i_children[i]->i_visible) continue;
        lastVisible = i;
        if (i_children[i]->i_state == StateMax) lastMax = i;
        if (i_children[i]->i_state == StateFactor) lastFactor = i;
    }
    int offset = 0, given = 0;
    for (int i = 0; i < Count(); ++i) {
        s_ShuttleRect* const child = i_children[i];
        if (!child->i_visible) continue;
        const t_i_Limits limits = child->AxisLimits();
        int size = 0;
        // No room gives every child 0; past sumMax each child stops at its maximum and the rest of
        // the axis stays unused.
        if (S <= 0)
            size = 0;
        else if (S <= info.sumMin)
            size = i == lastVisible ? S - offset
                                    : LayoutSize(child, limits, S, info.sumMin, info.fixed, given, false);
        else if (S <= info.fixed)
            size = LayoutSize(child, limits, S, info.sumMin, info.fixed, given, i == lastMax);
        else if (S <= info.sumMax)
            size = LayoutSize(child, limits, S, info.sumMin, info.fixed, given, i == lastFactor);
        else
            size = limits.max;
        offset = child->SetLineSize(offset, size);
        child->Update();
    }
    // A windowless node with at most one child and an owner refreshes the dock site's client area
    // instead.
    if (i_window) {
        i_window->SetRect(QRect(i_x, i_y, i_width, i_height));
    } else if (Count() <= 1 && i_owner) {
        t_ShuttleLink::UpdateClient(i_owner);
    }
}

void s_ShuttleRect::UpdateSize(int x, int y, int width, int height) {
    i_x = x, i_y = y, i_width = width, i_height = height;
    Update();
}

// A vertical node sits in a row, so its left and right edges (2, 3) lie between siblings, while
// top and bottom (4, 5) belong to its parent's level.
void s_ShuttleRect::MoveEdgePos(int pos, int type, bool proportional) {
    if (!i_parent || !i_owner || i_state != StateFactor || !i_visible || type < 2 || type > 5) return;
    const bool across = type == 4 || type == 5;
    // An edge that does not lie between this node and a sibling belongs to a higher level.
    if (i_vertical == across) {
        i_parent->MoveEdgePos(pos, type, proportional);
        return;
    }
    // k is the split in the parent: the node's own index for a left or top edge, one more for a
    // right or bottom edge; 0 or Count() is the parent's outer edge, so the move goes up.
    const int k = i_parent->Find(this) + (type == 3 || type == 5 ? 1 : 0);
    if (k == 0 || k == i_parent->Count()) {
        i_parent->MoveEdgePos(pos, type, proportional);
        return;
    }
    i_parent->MoveSplit(pos - (i_parent->i_vertical ? i_parent->i_y : i_parent->i_x), k, proportional);
}

// Children before k form side a, the rest side b; pos is clamped so each side keeps at least its
// fixed and at most its sumMax size, and the split stays put when the bounds cross.
void s_ShuttleRect::MoveSplit(int pos, int k, bool proportional) {
    const int S = Axis();
    if (S <= 0) return;
    t_i_ChildInfo a, b;
    GetChildsInfo(0, k, a);
    GetChildsInfo(k, -1, b);
    pos = std::max(pos, a.fixed);
    if (pos > S - b.fixed) {
        pos = S - b.fixed;
        if (pos <= a.fixed) return;
    }
    pos = std::min(pos, a.sumMax);
    if (pos < S - b.sumMax) {
        pos = S - b.sumMax;
        if (pos >= a.sumMax) return;
    }
    // free is the pixels both sides hold above fixed; pos - a.fixed of them go to a, in weight
    // units. Example: a.fixed 50, pos 150, total weight 200 over free 200: side a's weights sum to
    // 100, b's to 100.
    const int free = (a.sumSize - a.fixed) + (b.sumSize - b.fixed);
    if (free <= 0) return;
    const float total = a.sumFactor + b.sumFactor;
    const float newA = float(pos - a.fixed) * total / float(free);
    const float newB = total - newA;
    // A side with zero weight is spread evenly over its child count, invisible and fixed-state
    // children included.
    if (proportional) {
        for (int i = 0; i < Count(); ++i) {
            s_ShuttleRect* const child = i_children[i];
            if (!child->i_visible || child->i_state != StateFactor) continue;
            const bool before = i < k;
            const float sum = before ? a.sumFactor : b.sumFactor;
            const float target = before ? newA : newB;
            child->i_factor =
                sum > 0 ? child->i_factor * target / sum : target / float(before ? k : Count() - k);
        }
    } else {
        // Only the children nearest the split change: side a from k - 1 down to 0, side b from k
        // up.
        Absorb(k - 1, -1, newA - a.sumFactor, -1);
        Absorb(k, Count(), newB - b.sumFactor, 1);
    }
    Update();
}

// Whatever no child can take within its [0, range] is dropped.
void s_ShuttleRect::Absorb(int first, int last, float delta, int step) {
    // Nearest first: each child takes what its range allows, the rest goes further from the edge.
    for (int i = first; i != last && delta != 0.0f; i += step) {
        s_ShuttleRect* const child = i_children[i];
        if (!child->i_visible || child->i_state != StateFactor) continue;
        const float changed = std::clamp(child->i_factor + delta, 0.0f, float(child->GetMinMaxDelta()));
        delta -= changed - child->i_factor;
        child->i_factor = changed;
    }
}
