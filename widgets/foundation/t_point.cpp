/*
 * Implements t_Point's out-parameter getters, length, component-wise min and max, and in-place
 * arithmetic, each applied to x and y separately.
 */
#include <VornType/t_point.h>

#include <algorithm>
#include <cmath>

void t_Point::GetPoint(t_Point* p) const {
    if (p) *p = *this;
}

void t_Point::GetPoint(int* x, int* y) const {
    if (x) *x = i_x;
    if (y) *y = i_y;
}

int t_Point::Length() const {
    const double x = i_x;
    const double y = i_y;
    // Squaring in double keeps large coordinates from overflowing int; (3,4) gives 5 and (1,1)
    // gives 1 after truncation.
    return int(std::sqrt(x * x + y * y));
}

t_Point t_Point::Min(const t_Point& p) const {
    return t_Point(std::min(i_x, p.i_x), std::min(i_y, p.i_y));
}

t_Point t_Point::Max(const t_Point& p) const {
    return t_Point(std::max(i_x, p.i_x), std::max(i_y, p.i_y));
}

t_Point& t_Point::operator+=(const t_Point& p) {
    i_x += p.i_x;
    i_y += p.i_y;
    return *this;
}

t_Point& t_Point::operator-=(const t_Point& p) {
    i_x -= p.i_x;
    i_y -= p.i_y;
    return *this;
}

t_Point& t_Point::operator*=(int f) {
    i_x *= f;
    i_y *= f;
    return *this;
}

t_Point& t_Point::operator/=(int d) {
    if (d == 0) // a zero divisor would end the process; the point stays as it is
        return *this;
    i_x /= d;
    i_y /= d;
    return *this;
}

t_Point& t_Point::operator*=(double f) {
    // Truncation is toward zero: (3,-3) times 0.5 gives (1,-1).
    i_x = int(i_x * f);
    i_y = int(i_y * f);
    return *this;
}

t_Point& t_Point::operator/=(double d) {
    // A zero divisor returns before dividing, as the integer overload does.
    if (d == 0) return *this;
    i_x = int(i_x / d);
    i_y = int(i_y / d);
    return *this;
}
