/*
 * Implements t_Rect's setters, out-parameter getters, containment and overlap tests, moves,
 * resizing, and intersection, union and subtraction. The rectangle is kept as four edges; SetRect
 * turns a size into edges as x + w and y + h, MoveBy shifts both edges of each axis, and SizeBy
 * and Inflate move edges independently. Subtract trims one axis at a time with TrimAxis and
 * empties the rectangle through SetNull when it is covered or an axis ends up reversed.
 */
#include <VornType/t_rect.h>

#include <algorithm>
#include <utility>

namespace {

// The new [low, high) of one axis after trimming by [cutLow, cutHigh).
std::pair<int, int> TrimAxis(int low, int high, int cutLow, int cutHigh) {
    // Example: [0,10) trimmed by [5,20) keeps low 0, finds high 10 inside the cut and gives [0,5);
    // a cut lying strictly inside leaves the axis as it is, since neither end falls in it.
    if (low >= cutLow && low < cutHigh) return {cutHigh, high};
    if (high >= cutLow && high < cutHigh) return {low, cutLow};
    return {low, high};
}

template <class T> void Store(T* target, const T& value) {
    if (target) *target = value;
}

} // namespace

void t_Rect::SetSize(int w, int h) {
    SetWidth(w);
    SetHeight(h);
}

void t_Rect::SetLeftTop(int x, int y) {
    i_left = x;
    i_top = y;
}

void t_Rect::SetLeftRight(int x, int y) {
    i_left = x;
    i_bottom = y;
}

void t_Rect::SetRightTop(int x, int y) {
    i_right = x;
    i_top = y;
}

void t_Rect::SetRightBottom(int x, int y) {
    i_right = x;
    i_bottom = y;
}

void t_Rect::SetCenter(int x, int y) {
    const t_Point center = Center();
    // Moves by the offset from the current Center, so the size is kept.
    MoveBy(x - center.x(), y - center.y());
}

void t_Rect::SetRect(int x, int y, int w, int h) {
    *this = t_Rect(x, y, x + w, y + h);
}

void t_Rect::GetRect(int* x, int* y, int* w, int* h) const {
    // Null pointers are skipped one by one, so a caller can ask for only the size.
    Store(x, i_left);
    Store(y, i_top);
    Store(w, width());
    Store(h, height());
}

void t_Rect::GetRect(t_Point* pos, t_Point* size) const {
    Store(pos, LeftTop());
    Store(size, Size());
}

void t_Rect::SetBound(int l, int t, int r, int b) {
    *this = t_Rect(l, t, r, b);
}

void t_Rect::SetBound(const t_Point& leftTop, const t_Point& rightBottom) {
    *this = t_Rect(leftTop, rightBottom);
}

void t_Rect::GetBound(int* l, int* t, int* r, int* b) const {
    Store(l, i_left);
    Store(t, i_top);
    Store(r, i_right);
    Store(b, i_bottom);
}

void t_Rect::GetBound(t_Point* leftTop, t_Point* rightBottom) const {
    Store(leftTop, LeftTop());
    Store(rightBottom, RightBottom());
}

bool t_Rect::RectIn(const t_Rect& r) const {
    return RectIn(r.i_left, r.i_right, r.i_top, r.i_bottom);
}

bool t_Rect::RectIn(int left, int right, int top, int bottom) const {
    // The argument order is left, right, top, bottom, unlike SetBound's; edges on the boundary
    // count as inside.
    return left >= i_left && right <= i_right && top >= i_top && bottom <= i_bottom;
}

bool t_Rect::IsIntersect(const t_Rect& r) const {
    // The strict comparison means rectangles that only share an edge do not intersect: x ranges
    // 0..10 and 10..20 give max 10, min 10.
    return std::max(i_left, r.i_left) < std::min(i_right, r.i_right) &&
           std::max(i_top, r.i_top) < std::min(i_bottom, r.i_bottom);
}

void t_Rect::MoveBy(int dx, int dy) {
    i_left += dx;
    i_right += dx;
    i_top += dy;
    i_bottom += dy;
}

// Only right and bottom move, so the left-top corner stays fixed.
void t_Rect::SizeBy(int dw, int dh) {
    i_right += dw;
    i_bottom += dh;
}

// Positive amounts push each side outward: Inflate(1,1,1,1) on (0,0)-(10,10) gives
// (-1,-1)-(11,11); negative amounts shrink.
void t_Rect::Inflate(int l, int t, int r, int b) {
    i_left -= l;
    i_top -= t;
    i_right += r;
    i_bottom += b;
}

void t_Rect::Normalize() {
    // Each axis is swapped on its own, so edges given as (10,0)-(0,5) become (0,0)-(10,5).
    if (i_right < i_left) std::swap(i_left, i_right);
    if (i_bottom < i_top) std::swap(i_top, i_bottom);
}

t_Rect t_Rect::Intersect(const t_Rect& r) const {
    return t_Rect(std::max(i_left, r.i_left), std::max(i_top, r.i_top), std::min(i_right, r.i_right),
                  std::min(i_bottom, r.i_bottom));
}

t_Rect t_Rect::Union(const t_Rect& r) const {
    return t_Rect(std::min(i_left, r.i_left), std::min(i_top, r.i_top), std::max(i_right, r.i_right),
                  std::max(i_bottom, r.i_bottom));
}

void t_Rect::Subtract(const t_Rect& r) {
    // A cutting rectangle that covers this one entirely empties it.
    if (r.RectIn(*this)) {
        SetNull();
        return;
    }
    const auto [left, right] = TrimAxis(i_left, i_right, r.i_left, r.i_right);
    const auto [top, bottom] = TrimAxis(i_top, i_bottom, r.i_top, r.i_bottom);
    if (left > right || top > bottom)
        SetNull();
    else
        *this = t_Rect(left, top, right, bottom);
}
