// A rectangle of the widget library: its right and bottom edges are exclusive, unlike QRect's.
#pragma once

#include <VornType/t_point.h>

#include <QRect>

/// Covers the pixels with left <= x < right and top <= y < bottom. Four-integer forms take bounds
/// in the order left, top, right, bottom unless their comment says otherwise.
class VORNTYPE_EXPORT t_Rect {
public:
    t_Rect() = default;
    t_Rect(int left, int top, int right, int bottom)
        : i_left(left), i_top(top), i_right(right), i_bottom(bottom) {}
    t_Rect(const t_Point& leftTop, const t_Point& rightBottom)
        : t_Rect(leftTop.x(), leftTop.y(), rightBottom.x(), rightBottom.y()) {}
    /// Covers the same pixels as `r`.
    t_Rect(const QRect& r) : t_Rect(r.left(), r.top(), r.right() + 1, r.bottom() + 1) {}
    /// The QRect that covers the same pixels.
    operator QRect() const { return QRect(QPoint(i_left, i_top), QPoint(i_right - 1, i_bottom - 1)); }

    int x() const { return i_left; }
    int X() const { return i_left; }
    int Left() const { return i_left; }
    int y() const { return i_top; }
    int Y() const { return i_top; }
    int Top() const { return i_top; }
    int Right() const { return i_right; }
    int Bottom() const { return i_bottom; }
    void SetX(int x) { i_left = x; }
    void SetLeft(int x) { i_left = x; }
    void SetY(int y) { i_top = y; }
    void SetTop(int y) { i_top = y; }
    void SetRight(int x) { i_right = x; }
    void SetBottom(int y) { i_bottom = y; }

    int width() const { return i_right - i_left; }
    int Width() const { return width(); }
    int W() const { return width(); }
    int w() const { return width(); }
    int height() const { return i_bottom - i_top; }
    int Height() const { return height(); }
    int H() const { return height(); }
    int h() const { return height(); }
    void SetWidth(int w) { i_right = i_left + w; }
    void SetW(int w) { SetWidth(w); }
    void SetHeight(int h) { i_bottom = i_top + h; }
    void SetH(int h) { SetHeight(h); }
    t_Point Size() const { return t_Point(width(), height()); }
    void SetSize(int w, int h);
    void SetSize(const t_Point& s) { SetSize(s.x(), s.y()); }

    t_Point LeftTop() const { return t_Point(i_left, i_top); }
    /// The lower-left corner (left, bottom).
    t_Point LeftRight() const { return t_Point(i_left, i_bottom); }
    t_Point RightTop() const { return t_Point(i_right, i_top); }
    t_Point RightBottom() const { return t_Point(i_right, i_bottom); }
    void SetLeftTop(int x, int y);
    void SetLeftTop(const t_Point& p) { SetLeftTop(p.x(), p.y()); }
    void SetLeftRight(int x, int y);
    void SetLeftRight(const t_Point& p) { SetLeftRight(p.x(), p.y()); }
    void SetRightTop(int x, int y);
    void SetRightTop(const t_Point& p) { SetRightTop(p.x(), p.y()); }
    void SetRightBottom(int x, int y);
    void SetRightBottom(const t_Point& p) { SetRightBottom(p.x(), p.y()); }

    /// Truncating integer division of the edge sums.
    t_Point Center() const { return t_Point((i_left + i_right) / 2, (i_top + i_bottom) / 2); }
    /// Moves the rectangle so that its centre is (x, y), keeping its size.
    void SetCenter(int x, int y);
    void SetCenter(const t_Point& p) { SetCenter(p.x(), p.y()); }

    /// Position and size: right = x + w, bottom = y + h.
    void SetRect(int x, int y, int w, int h);
    void SetRect(const t_Point& pos, const t_Point& size) { SetRect(pos.x(), pos.y(), size.x(), size.y()); }
    /// Gives x, y, width and height; null pointers are skipped.
    void GetRect(int* x, int* y, int* w, int* h) const;
    void GetRect(t_Point* pos, t_Point* size) const;
    void SetBound(int l, int t, int r, int b);
    void SetBound(const t_Point& leftTop, const t_Point& rightBottom);
    /// Null pointers are skipped.
    void GetBound(int* l, int* t, int* r, int* b) const;
    void GetBound(t_Point* leftTop, t_Point* rightBottom) const;

    /// All four edges are 0.
    bool IsNull() const { return i_left == 0 && i_top == 0 && i_right == 0 && i_bottom == 0; }
    /// An empty rectangle is valid; one with right < left or bottom < top is not.
    bool IsValid() const { return i_right >= i_left && i_bottom >= i_top; }
    /// False on the right and bottom edges.
    bool PointIn(int x, int y) const { return x >= i_left && x < i_right && y >= i_top && y < i_bottom; }
    bool PointIn(const t_Point& p) const { return PointIn(p.x(), p.y()); }
    /// `r` lies inside this rectangle.
    bool RectIn(const t_Rect& r) const;
    /// NOTE: the arguments are in the order left, RIGHT, top, bottom.
    bool RectIn(int left, int right, int top, int bottom) const;
    /// Rectangles that only touch do not intersect.
    bool IsIntersect(const t_Rect& r) const;
    bool IsIntersect(int l, int t, int r, int b) const { return IsIntersect(t_Rect(l, t, r, b)); }

    void SetNull() { *this = t_Rect(); }
    void MoveBy(int dx, int dy);
    void MoveBy(const t_Point& d) { MoveBy(d.x(), d.y()); }
    /// Moves the right and bottom edges only.
    void SizeBy(int dw, int dh);
    void SizeBy(const t_Point& d) { SizeBy(d.x(), d.y()); }
    /// Each puts one edge at the coordinate and moves the opposite edge along (size kept).
    void MoveLeftTo(int x) { MoveBy(x - i_left, 0); }
    void MoveTopTo(int y) { MoveBy(0, y - i_top); }
    void MoveRightTo(int x) { MoveBy(x - i_right, 0); }
    void MoveBottomTo(int y) { MoveBy(0, y - i_bottom); }

    /// Grows every side outwards by its margin.
    void Inflate(int dx, int dy) { Inflate(dx, dy, dx, dy); }
    void Inflate(const t_Point& d) { Inflate(d.x(), d.y()); }
    void Inflate(int l, int t, int r, int b);
    /// Uses the four fields of `m` as the four margins.
    void Inflate(const t_Rect& m) { Inflate(m.i_left, m.i_top, m.i_right, m.i_bottom); }
    void Deflate(int dx, int dy) { Inflate(-dx, -dy); }
    void Deflate(const t_Point& d) { Inflate(-d.x(), -d.y()); }
    void Deflate(int l, int t, int r, int b) { Inflate(-l, -t, -r, -b); }
    void Deflate(const t_Rect& m) { Deflate(m.i_left, m.i_top, m.i_right, m.i_bottom); }
    /// Swaps edges so that right >= left and bottom >= top.
    void Normalize();

    /// The overlap; disjoint rectangles give an invalid rectangle.
    t_Rect Intersect(const t_Rect& r) const;
    t_Rect Intersect(int l, int t, int r, int b) const { return Intersect(t_Rect(l, t, r, b)); }
    /// The bounds of both; an empty rectangle still extends it.
    t_Rect Union(const t_Rect& r) const;
    t_Rect Union(int l, int t, int r, int b) const { return Union(t_Rect(l, t, r, b)); }
    t_Rect operator&(const t_Rect& r) const { return Intersect(r); }
    t_Rect operator|(const t_Rect& r) const { return Union(r); }
    t_Rect& operator&=(const t_Rect& r) { return *this = Intersect(r); }
    t_Rect& operator|=(const t_Rect& r) { return *this = Union(r); }
    /// Trims this rectangle by `r` one axis at a time; (0, 0, 0, 0) when nothing is left.
    void Subtract(const t_Rect& r);
    void Subtract(int l, int t, int r, int b) { Subtract(t_Rect(l, t, r, b)); }

    bool operator==(const t_Rect&) const = default;

private:
    int i_left = 0;
    int i_top = 0;
    int i_right = 0;
    int i_bottom = 0;
};
