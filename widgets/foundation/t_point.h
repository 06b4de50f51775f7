// A point or a size of the widget library, convertible to and from Qt's.
#pragma once

#include <VornType/vorntype_export.h>

#include <QPoint>
#include <QSize>

class VORNTYPE_EXPORT t_Point {
public:
    t_Point() = default;
    t_Point(int x, int y) : i_x(x), i_y(y) {}
    t_Point(const QPoint& p) : i_x(p.x()), i_y(p.y()) {}
    /// x = width, y = height.
    t_Point(const QSize& s) : i_x(s.width()), i_y(s.height()) {}

    operator QPoint() const { return QPoint(i_x, i_y); }
    operator QSize() const { return QSize(i_x, i_y); }

    int x() const { return i_x; }
    int X() const { return i_x; }
    int y() const { return i_y; }
    int Y() const { return i_y; }
    void SetX(int x) { i_x = x; }
    void SetY(int y) { i_y = y; }
    void SetPoint(int x, int y) {
        i_x = x;
        i_y = y;
    }
    void SetPoint(const t_Point& p) { *this = p; }
    /// Does nothing for a null pointer.
    void GetPoint(t_Point* p) const;
    /// Each null pointer is skipped.
    void GetPoint(int* x, int* y) const;

    bool IsNull() const { return i_x == 0 && i_y == 0; }
    /// The Euclidean length, truncated toward zero.
    int Length() const;
    int length() const { return Length(); }
    t_Point Min(const t_Point& p) const;
    t_Point Max(const t_Point& p) const;

    t_Point& operator+=(const t_Point& p);
    t_Point& operator-=(const t_Point& p);
    t_Point& operator*=(int f);
    /// Truncating integer division; a zero divisor leaves the point unchanged.
    t_Point& operator/=(int d);
    /// Each coordinate is computed in floating point, then truncated toward zero.
    t_Point& operator*=(double f);
    /// A zero divisor leaves the point unchanged.
    t_Point& operator/=(double d);

    bool operator==(const t_Point&) const = default;

private:
    int i_x = 0;
    int i_y = 0;
};
