// The band of a wide arc follows the X server's wide arc code closely (its span equations for the
// offset curves of an ellipse, its quadrant sweeps and arc faces); its notices:
//
// Copyright 1987, 1998  The Open Group
//
// Permission to use, copy, modify, distribute, and sell this software and its documentation for any
// purpose is hereby granted without fee, provided that the above copyright notice appear in all copies
// and that both that copyright notice and this permission notice appear in supporting documentation.
//
// The above copyright notice and this permission notice shall be included in all copies or substantial
// portions of the Software.
//
// THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT
// LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN
// NO EVENT SHALL THE OPEN GROUP BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION
// OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR
// OTHER DEALINGS IN THE SOFTWARE.
//
// Except as contained in this notice, the name of The Open Group shall not be used in advertising or
// otherwise to promote the sale, use or other dealings in this Software without prior written
// authorization from The Open Group.
//
// Copyright 1987 by Digital Equipment Corporation, Maynard, Massachusetts.
//
//                         All Rights Reserved
//
// Permission to use, copy, modify, and distribute this software and its documentation for any purpose
// and without fee is hereby granted, provided that the above copyright notice appear in all copies and
// that both that copyright notice and this permission notice appear in supporting documentation, and
// that the name of Digital not be used in advertising or publicity pertaining to distribution of the
// software without specific, written prior permission.
//
// DIGITAL DISCLAIMS ALL WARRANTIES WITH REGARD TO THIS SOFTWARE, INCLUDING ALL IMPLIED WARRANTIES OF
// MERCHANTABILITY AND FITNESS, IN NO EVENT SHALL DIGITAL BE LIABLE FOR ANY SPECIAL, INDIRECT OR
// CONSEQUENTIAL DAMAGES OR ANY DAMAGES WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER
// IN AN ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING OUT OF OR IN CONNECTION WITH
// THE USE OR PERFORMANCE OF THIS SOFTWARE.
#include "vplat_arcspans_p.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <vector>

namespace vplat {

namespace {

// The bound to which a sweep is clamped and modulo which angles are normalized; angles elsewhere
// in this code are in 64ths of a degree.
constexpr int fullCircle = arcFullCircle;
// Absolute tolerance for NearlyEqual, for the h ± epsilon margins of the row solvers and for the
// row count in FillSppPoly.
constexpr double epsilon = 0.000001;
// The cube roots of 2 and 4, used only by TailEllipseY.
constexpr double cubedRoot2 = 1.2599210498948732038115849718451499938964;
constexpr double cubedRoot4 = 1.5874010519681993173435330390930175781250;

// The ceiling as the server takes it (through a truncating conversion).
int ICeil(double x) {
    // Truncation already rounds a negative value up, so only a positive fraction gets the extra 1:
    // ICeil(2.3) is 3, ICeil(-2.3) is -2, ICeil(-0.5) is 0.
    const int t = static_cast<int>(x);
    return (x == t || x < 0.0) ? t : t + 1;
}

// The server's modulus: b, not 0, for a negative multiple of b.
int Mod(int a, int b) {
    // Results fall in 0 to b-1 for a non-negative a but in 1 to b for a negative one: Mod(-5, 4)
    // is 3 and Mod(-8, 4) is 4.
    return a >= 0 ? a % b : b - (-a) % b;
}


// The quadrant code's own sine and cosine: exact at 0 and 90 only.
double QSin(double d) {
    // Exact only at the two listed angles; QSin(180) comes from std::sin and is merely close to 0.
    return d == 0.0 ? 0.0 : (d == 90.0 ? 1.0 : std::sin(d * M_PI / 180.0));
}

double QCos(double d) {
    return d == 0.0 ? 1.0 : (d == 90.0 ? 0.0 : std::cos(d * M_PI / 180.0));
}

} // namespace

// The difference is absolute, not relative to the size of a or b.
bool NearlyEqual(double a, double b) {
    return std::fabs(a - b) <= epsilon;
}


// Trigonometry in degrees, exact at the axes.
double CosDegrees(double a) {
    // The floor test holds for whole multiples of 90. For -180, Mod(-2, 4) is 2 and gives -1; for
    // -360, Mod(-4, 4) is 4, so no case matches and std::cos decides.
    if (std::floor(a / 90) == a / 90) {
        switch (Mod(static_cast<int>(a / 90.0), 4)) {
        case 0: return 1;
        case 1: return 0;
        case 2: return -1;
        case 3: return 0;
        default: break; // a whole negative turn: the server falls through to the library
        }
    }
    return std::cos(a * M_PI / 180.0);
}

double SinDegrees(double a) {
    // Same quadrant lookup as CosDegrees: -90 gives Mod(-1, 4) = 3 and so -1, while a negative
    // whole turn goes to std::sin.
    if (std::floor(a / 90) == a / 90) {
        switch (Mod(static_cast<int>(a / 90.0), 4)) {
        case 0: return 0;
        case 1: return 1;
        case 2: return 0;
        case 3: return -1;
        default: break;
        }
    }
    return std::sin(a * M_PI / 180.0);
}


// The three exact results keep arcsine of the axis values free of rounding.
double AsinDegrees(double v) {
    if (v == 0)
        return 0.0;
    if (v == 1.0)
        return 90.0;
    if (v == -1.0)
        return -90.0;
    return std::asin(v) * (180.0 / M_PI);
}

// Axis and diagonal directions are exact; diagonals below the x axis come back as 315 and 225,
// while other angles take std::atan2's range, so -30 rather than 330.
double Atan2Degrees(double dy, double dx) {
    if (dy == 0)
        return dx >= 0 ? 0.0 : 180.0;
    if (dx == 0)
        return dy > 0 ? 90.0 : -90.0;
    if (std::fabs(dy) == std::fabs(dx)) {
        if (dy > 0)
            return dx > 0 ? 45.0 : 135.0;
        return dx > 0 ? 315.0 : 225.0;
    }
    return std::atan2(dy, dx) * (180.0 / M_PI);
}


// A closed range, tested inclusively by BoundedLe.
struct t_Bound {
    double min, max;
};

struct t_IBound {
    int min, max;
};

// A line as x in terms of y; valid stays false when LineThrough gets two points on one row, which
// such a line cannot express.
struct t_Line {
    double m = 0, b = 0;
    bool valid = false;
    double At(double y) const { return m * y + b; }
};

// ellipse is the y range of the sweep's points on the ellipse, inner and outer the y ranges of the
// offset curves, left and right the y spans of the end faces, and inneri and outeri the whole rows
// inside inner and outer.
struct t_ArcBound {
    t_Bound ellipse, inner, outer, right, left;
    t_IBound inneri, outeri;
};

// Squares and fourth powers of the half axes, h2mw2 = h² - w², h2l and w2l those squares times the
// half line width, fromIntX and fromIntY 0.5 for an odd size, the centre column xorg and the rows
// yorgu and yorgl above and below the centre.
struct t_Accelerators {
    double tail_y, h2, w2, h4, w4, h2mw2, h2l, w2l, fromIntX, fromIntY;
    t_Line left, right;
    int yorgu, yorgl, xorg;
};

// Half width, half height, half line width, and the current sweep's ends in degrees within the
// first quadrant.
struct t_ArcDef {
    double w, h, l, a0, a1;
};

// The spans of a whole wide ellipse, one row a line from the top of the outer edge inwards.
struct t_ArcSpan {
    // Offsets from the centre column and widths of a row's left and right pieces.
    int lx, lw, rx, rw;
};

// count1 counts rows with no hole, count2 rows with one; k is the number of rows between the
// centre and the first row under top; top, bot and hole flag an extra top pixel, the middle row of
// an even height and a one-pixel hole.
struct t_ArcSpanData {
    std::vector<t_ArcSpan> spans;
    int count1 = 0, count2 = 0, k = 0;
    bool top = false, bot = false, hole = false;
};

namespace {

// Both ends are inclusive, for doubles and for whole rows alike.
template <class T, class B> bool BoundedLe(T value, const B& bounds) {
    return bounds.min <= value && value <= bounds.max;
}


// The incremental circle the whole-circle spans step along (a circle of diameter `slw`).
struct t_CircleStepper {
    // Error term e and increments xk and yk, scaled by 8 to stay in integers; xm and ym are how
    // much the increments change per step.
    int x = 0, y = 0, e = 0, xk = 0, xm = 8, yk = 0, ym = 8;
    t_CircleStepper(int slw, int dy) {
        y = slw >> 1;
        yk = y << 3;
        // dy is the parity of the box height; an odd height starts at the radius itself, an even
        // one a row further out with shifted increments.
        if (dy) {
            xk = 0;
            e = (slw & 1) ? -1 : -(y << 2) - 2;
        } else {
            ++y;
            yk += 4;
            xk = -4;
            e = (slw & 1) ? -(y << 2) - 3 : -(y << 3);
        }
    }
    int Step(int dx) {
        // One row inwards: x steps outwards while the error is not negative, each step making xk
        // more negative, and the returned width is 2x + dx.
        e += yk;
        while (e >= 0) {
            ++x;
            xk -= xm;
            e += xk;
        }
        --y;
        yk -= ym;
        int slw = (x << 1) + dx;
        // An error landing exactly on xk trims the width by one, except for widths of 1.
        if (e == xk && slw > 1)
            --slw;
        return slw;
    }
};

void CircleSpans(int lw, const t_ArcBox& arc, t_ArcSpanData& sp) {
    // doinner counts up from -lw; rows are solid while it is not positive, and the inner circle is
    // stepped only after that.
    int doinner = -lw;
    int slw = arc.width - doinner;
    const int dy = arc.height & 1, dx = 1 - dy;
    t_CircleStepper outer(slw, dy);
    int inslw = arc.width + doinner;
    // With no inner circle the stepper is built with diameter 1 but never stepped, since doinner
    // then starts at -outer.y and stays at most 0 for every row.
    t_CircleStepper inner(inslw > 0 ? inslw : 1, dy);
    if (inslw > 0) {
        sp.hole = sp.top;
    } else {
        sp.hole = false;
        doinner = -outer.y;
    }
    // With lw 4 and an even width top is set, so count1 is 4 - 1 = 3; count2 is what remains of
    // outer.y.
    sp.count1 = -doinner - sp.top;
    sp.count2 = outer.y + doinner;
    std::size_t i = 0;
    while (outer.y) {
        slw = outer.Step(dx);
        t_ArcSpan& span = sp.spans[i++];
        span.lx = dy - outer.x;
        if (++doinner <= 0) {
            span.lw = slw;
            span.rx = 0;
            span.rw = span.lx + slw;
        } else {
            inslw = inner.Step(dx);
            span.lw = outer.x - inner.x;
            span.rx = dy - inner.x + inslw;
            span.rw = inner.x - outer.x + slw - inslw;
        }
    }
    // For an even height the last computed row becomes the middle row: a remaining hole row is
    // taken from count2, otherwise the last solid row from count1.
    if (!sp.bot || i == 0)
        return;
    if (sp.count2) {
        --sp.count2;
        return;
    }
    t_ArcSpan& last = sp.spans[i - 1];
    // A line wider than the height pulls both right values left: lw 12 and height 8 give -2.
    if (lw > arc.height)
        last.rx = last.rw = -((lw - arc.height) >> 1);
    else
        last.rw = 0;
    --sp.count1;
}

// The x extents of the band at one row, from the quartic of the offset curve.
struct t_Quartic {
    // Z is a root of the resolvent cubic; A and T split the quartic in y into two quadratics; flip
    // tells the callers which root gives the inner edge.
    double Z, A, T;
    int flip;
};

t_Quartic SolveQuartic(double K, double Nk, double Vk, double Fk) {
    const double N = (K * K + Nk) / 6.0;
    const double Nc = N * N * N;
    const double Vr = Vk * K;
    const double t = Nc + Vr * Vr;
    // A negative d takes the cubic's root in trigonometric form through acos, otherwise as a sum
    // of two cube roots, where flip stays 0.
    double d = Nc + t;
    t_Quartic q{};
    if (d < 0.0) {
        d = Nc;
        double b = N;
        if ((b < 0.0) == (t < 0.0)) {
            b = -b;
            d = -d;
        }
        q.Z = N - 2.0 * b * std::cos(std::acos(-t / d) / 3.0);
        q.flip = ((q.Z < 0.0) == (Vr < 0.0)) ? 2 : 1;
    } else {
        d = Vr * std::sqrt(d);
        q.Z = N + std::cbrt(t + d) + std::cbrt(t - d);
        q.flip = 0;
    }
    // The callers solve y² - (K - A)·y + (Z + T) = 0 and y² - (K + A)·y + (Z - T) = 0 with these
    // values.
    q.A = std::sqrt((q.Z + q.Z) - Nk);
    q.T = (Fk - q.Z) * K / q.A;
    return q;
}

// The x of the ellipse at y, moved along the line's radius: x - t or x + t.
double EdgeX(double y, double h, double hepm, double w, double K, double rs, bool zeroWhenOut, double* t) {
    // Points within epsilon of the top are moved onto it, so x there is exactly 0.
    if (y > hepm)
        y = h;
    const double ty = y / h;
    const double x = w * std::sqrt(1 - (ty * ty));
    const double dy = K - y;
    // t is the half chord of the circle of radius r around row K; where that circle misses the
    // row, t is 0 or -1 depending on zeroWhenOut.
    if (rs - dy * dy >= 0)
        *t = std::sqrt(rs - dy * dy);
    else
        *t = zeroWhenOut ? 0 : -1;
    return x;
}

void EllipseSpans(int lw, const t_ArcBox& arc, t_ArcSpanData& sp) {
    const double w = arc.width / 2.0, h = arc.height / 2.0, r = lw / 2.0, rs = r * r;
    // WH = w² - h² is never 0 here, because WideEllipse sends equal sizes to CircleSpans.
    const double Hs = h * h, WH = w * w - Hs;
    double Nk = w * r;
    const double Vk = (Nk * Hs) / (WH + WH), Hf = Hs * Hs;
    Nk = (Hf - Nk * Nk) / WH;
    const double Fk = Hf / WH, hepp = h + epsilon, hepm = h - epsilon;
    // K runs from the outermost row downwards while it stays above 0; an even height of 10 with lw
    // 5 gives K = 7 down to 1, i.e. k rows.
    double K = h + ((lw - 1) >> 1);
    // An odd width puts the centre on a pixel middle, so the column offsets are taken from 0.5.
    const double xorg = (arc.width & 1) ? .5 : 0.0;
    std::size_t i = 0;
    // The extra top row is the single pixel at the centre column.
    if (sp.top) {
        sp.spans[i].lx = 0;
        sp.spans[i].lw = 1;
        ++i;
    }
    sp.count1 = sp.count2 = 0;
    // In 64 bits: the sizes of a 16-bit arc box overflow an int when squared.
    sp.hole = sp.top && std::int64_t{arc.height} * lw <= std::int64_t{arc.width} * arc.width && lw < arc.height;
    // outx is declared outside the loop, so a row whose roots set no outer edge keeps the row
    // above's value.
    double outx = 0.0;
    for (; K > 0.0; K -= 1.0) {
        const t_Quartic q = SolveQuartic(K, Nk, Vk, Fk);
        double inx = 0.0, t = 0;
        bool solution = false;
        // The larger root of the first quadratic, when within the half height, is the inner edge
        // for flip 2 and otherwise the outer edge.
        double b = -q.A + K;
        double d = b * b - 4 * (q.Z + q.T);
        if (d >= 0) {
            d = std::sqrt(d);
            const double y = (b + d) / 2;
            if (y >= 0.0 && y < hepp) {
                solution = true;
                const double x = EdgeX(y, h, hepm, w, K, rs, true, &t);
                if (q.flip == 2)
                    inx = x - t;
                else
                    outx = x + t;
            }
        }
        b = q.A + K;
        d = b * b - 4 * (q.Z - q.T);
        // Large magnitudes lose enough precision to go negative near the axis.
        if (d < 0 && !solution)
            d = 0.0;
        if (d >= 0) {
            d = std::sqrt(d);
            double y = (b + d) / 2;
            // The larger root of the second quadratic is always the inner edge; a negative t
            // leaves the ellipse's own x.
            if (y < hepp) {
                const double x = EdgeX(y, h, hepm, w, K, rs, false, &t);
                inx = t >= 0 ? x - t : x;
            }
            // The smaller root gives the inner edge for flip 1 and the outer edge otherwise.
            y = (b - d) / 2;
            if (y >= 0.0) {
                const double x = EdgeX(y, h, hepm, w, K, rs, true, &t);
                if (q.flip == 1)
                    inx = x - t;
                else
                    outx = x + t;
            }
        }
        t_ArcSpan& span = sp.spans[i++];
        span.lx = ICeil(xorg - outx);
        // A non-positive inner x leaves no hole: the row counts among count1 and holds one piece
        // across the centre; otherwise it counts among count2 with two pieces.
        if (inx <= 0.0) {
            ++sp.count1;
            span.lw = ICeil(xorg + outx) - span.lx;
            span.rx = ICeil(xorg + inx);
            span.rw = -ICeil(xorg - inx);
        } else {
            ++sp.count2;
            span.lw = ICeil(xorg - inx) - span.lx;
            span.rx = ICeil(xorg + inx);
            span.rw = ICeil(xorg + outx) - span.rx;
        }
    }
    if (sp.bot) {
        // On the middle row the outer edge is simply w + r, and the inner edge has a closed form.
        outx = w + r;
        double inx = 0;
        // A half line width from h to w closes the hole on this row.
        if (r >= h && r <= w) {
            inx = 0.0;
        } else if (Nk < 0.0 && -Nk < Hs) {
            inx = w * std::sqrt(1 + Nk / Hs) - std::sqrt(rs + Nk);
            if (inx > w - r)
                inx = w - r;
        } else {
            inx = w - r;
        }
        t_ArcSpan& span = sp.spans[i];
        span.lx = ICeil(xorg - outx);
        if (inx <= 0.0) {
            span.lw = ICeil(xorg + outx) - span.lx;
            span.rx = ICeil(xorg + inx);
            span.rw = -ICeil(xorg - inx);
        } else {
            span.lw = ICeil(xorg - inx) - span.lx;
            span.rx = ICeil(xorg + inx);
            span.rw = ICeil(xorg + outx) - span.rx;
        }
    }
    if (sp.hole) {
        // Because the top pixel is at index 0, index count1 is the last solid row; it gets a
        // one-pixel gap at the centre column and moves from count1 to count2.
        t_ArcSpan& span = sp.spans[sp.count1];
        span.lw = -span.lx;
        span.rx = 1;
        span.rw = span.lw;
        --sp.count1;
        ++sp.count2;
    }
}

t_ArcSpanData WideEllipse(int lw, const t_ArcBox& arc) {
    // A line width of 0 is drawn as width 1.
    if (!lw)
        lw = 1;
    t_ArcSpanData sp;
    sp.k = (arc.height >> 1) + ((lw - 1) >> 1);
    // k + 2 entries always suffice: an even height has k rows plus top and bot, an odd height has
    // k + 1 rows plus top and no bot.
    sp.spans.assign(static_cast<std::size_t>(sp.k) + 2, t_ArcSpan{});
    // top needs an even line width and an even box width; bot needs an even box height.
    sp.top = !(lw & 1) && !(arc.width & 1);
    sp.bot = !(arc.height & 1);
    // Equal sizes take the integer circle stepper, because EllipseSpans divides by w² - h².
    if (arc.width == arc.height)
        CircleSpans(lw, arc, sp);
    else
        EllipseSpans(lw, arc, sp);
    return sp;
}

void Span(t_PixelWriter& writer, int x, int y, int width) {
    // Rows of no width are dropped; the writer takes an inclusive last column.
    if (width > 0)
        writer.Span(x, x + width - 1, y);
}

// The inner edge's x at row K where the offset curve folds. Where two roots remain, pick takes the
// second root when K is inside a face's y span but outside the offset curve's and both roots lie
// on that face's side, otherwise the first.
double TailX(double K, const t_ArcDef& def, const t_ArcBound& bounds, const t_Accelerators& acc) {
    const double w = def.w, h = def.h, r = def.l, rs = r * r;
    const double Hs = acc.h2, WH = -acc.h2mw2;
    double Nk = def.w * r;
    const double Vk = (Nk * Hs) / (WH + WH), Hf = acc.h4;
    Nk = (Hf - Nk * Nk) / WH;
    double xs[2] = {0.0, 0.0};
    auto pick = [&]() {
        if (acc.left.valid && BoundedLe(K, bounds.left) && !BoundedLe(K, bounds.outer) && xs[0] >= 0.0 &&
            xs[1] >= 0.0)
            return xs[1];
        if (acc.right.valid && BoundedLe(K, bounds.right) && !BoundedLe(K, bounds.inner) && xs[0] <= 0.0 &&
            xs[1] <= 0.0)
            return xs[1];
        return xs[0];
    };
    // The middle row uses the same closed form as EllipseSpans' bot row.
    if (K == 0.0) {
        if (Nk < 0.0 && -Nk < Hs) {
            xs[0] = w * std::sqrt(1 + Nk / Hs) - std::sqrt(rs + Nk);
            xs[1] = w - r;
            return pick();
        }
        return w - r;
    }
    const double Fk = Hf / WH, hepp = h + epsilon, hepm = h - epsilon;
    const t_Quartic q = SolveQuartic(K, Nk, Vk, Fk);
    int found = 0;
    double t = 0;
    bool solution = false;
    double b = -q.A + K;
    double d = b * b - 4 * (q.Z + q.T);
    if (d >= 0 && q.flip == 2) {
        d = std::sqrt(d);
        const double y = (b + d) / 2;
        if (y >= 0.0 && y < hepp) {
            solution = true;
            const double x = EdgeX(y, h, hepm, w, K, rs, true, &t);
            xs[found++] = x - t;
        }
    }
    b = q.A + K;
    d = b * b - 4 * (q.Z - q.T);
    if (d < 0 && !solution)
        d = 0.0;
    if (d >= 0) {
        d = std::sqrt(d);
        double y = (b + d) / 2;
        if (y < hepp) {
            const double x = EdgeX(y, h, hepm, w, K, rs, false, &t);
            xs[found++] = t >= 0 ? x - t : x;
        }
        y = (b - d) / 2;
        if (y >= 0.0 && q.flip == 1) {
            const double x = EdgeX(y, h, hepm, w, K, rs, true, &t);
            xs[found++] = x - t;
        }
    }
    // With fewer than two roots the first is returned, 0.0 when none was found.
    return found > 1 ? pick() : xs[0];
}

void TailEllipseY(const t_ArcDef& def, t_Accelerators& acc) {
    // Stays 0 for a circle and when l·w lies on the wrong side of h² for the shape, below it for a
    // wide ellipse and above it for a tall one.
    acc.tail_y = 0.0;
    if (def.w == def.h)
        return;
    double t = def.l * def.w;
    if (def.w > def.h ? t < acc.h2 : t > acc.h2)
        return;
    t = 2.0 * def.h * t;
    t = (cubedRoot4 * acc.h2 - std::cbrt(t * t)) / acc.h2mw2;
    if (t > 0.0)
        acc.tail_y = def.h / cubedRoot2 * std::sqrt(t);
}

// The length of the normal (x·h², y·w²) at (x, y), so each From function moves the point by l
// along the unit normal, outwards with + and inwards with -.
double Norm(double x, double y, const t_Accelerators& acc) {
    return std::sqrt(x * x * acc.h4 + y * y * acc.w4);
}

double OuterXfromXY(double x, double y, const t_Accelerators& acc) {
    return x + (x * acc.h2l) / Norm(x, y, acc);
}

double OuterYfromXY(double x, double y, const t_Accelerators& acc) {
    return y + (y * acc.w2l) / Norm(x, y, acc);
}

double InnerXfromXY(double x, double y, const t_Accelerators& acc) {
    return x - (x * acc.h2l) / Norm(x, y, acc);
}

double InnerYfromXY(double x, double y, const t_Accelerators& acc) {
    return y - (y * acc.w2l) / Norm(x, y, acc);
}

double InnerYfromY(double y, const t_ArcDef& def, const t_Accelerators& acc) {
    // x is taken from the ellipse equation at y, on the positive side.
    const double x = (def.w / def.h) * std::sqrt(acc.h2 - y * y);
    return y - (y * acc.w2l) / Norm(x, y, acc);
}

t_Line LineThrough(double x1, double y1, double x2, double y2) {
    t_Line line;
    if (y1 == y2)
        return line;
    line.m = (x1 - x2) / (y1 - y2);
    line.b = x1 - y1 * line.m;
    line.valid = true;
    return line;
}

void ComputeAcc(const t_ArcBox& arc, int lw, t_ArcDef& def, t_Accelerators& acc) {
    def.w = arc.width / 2.0;
    def.h = arc.height / 2.0;
    def.l = lw / 2.0;
    acc.h2 = def.h * def.h;
    acc.w2 = def.w * def.w;
    acc.h4 = acc.h2 * acc.h2;
    acc.w4 = acc.w2 * acc.w2;
    acc.h2l = acc.h2 * def.l;
    acc.w2l = acc.w2 * def.l;
    acc.h2mw2 = acc.h2 - acc.w2;
    acc.fromIntX = (arc.width & 1) ? 0.5 : 0.0;
    acc.fromIntY = (arc.height & 1) ? 0.5 : 0.0;
    // For x 10 and width 7, xorg is 13 and fromIntX is 0.5, so the centre sits at 13.5; for y 20
    // and height 7, yorgu is 23 and yorgl 24, and for height 8 both are 24.
    acc.xorg = arc.x + (arc.width >> 1);
    acc.yorgu = arc.y + (arc.height >> 1);
    acc.yorgl = acc.yorgu + (arc.height & 1);
    // Last, because it reads h2 and h2mw2 set above.
    TailEllipseY(def, acc);
}

void ComputeBound(const t_ArcDef& def, t_ArcBound& bound, t_Accelerators& acc, t_ArcFace* right,
                  t_ArcFace* left) {
    t_Bound ellipsex{}, outerx{}, innerx{};
    // The sweep's ends as points of the ellipse; at 45° on a circle x reuses y so both coordinates
    // come out equal.
    bound.ellipse.min = QSin(def.a0) * def.h;
    bound.ellipse.max = QSin(def.a1) * def.h;
    ellipsex.min = (def.a0 == 45 && def.w == def.h) ? bound.ellipse.min : QCos(def.a0) * def.w;
    ellipsex.max = (def.a1 == 45 && def.w == def.h) ? bound.ellipse.max : QCos(def.a1) * def.w;
    bound.outer.min = OuterYfromXY(ellipsex.min, bound.ellipse.min, acc);
    bound.outer.max = OuterYfromXY(ellipsex.max, bound.ellipse.max, acc);
    bound.inner.min = InnerYfromXY(ellipsex.min, bound.ellipse.min, acc);
    bound.inner.max = InnerYfromXY(ellipsex.max, bound.ellipse.max, acc);
    outerx.min = OuterXfromXY(ellipsex.min, bound.ellipse.min, acc);
    outerx.max = OuterXfromXY(ellipsex.max, bound.ellipse.max, acc);
    innerx.min = InnerXfromXY(ellipsex.min, bound.ellipse.min, acc);
    innerx.max = InnerXfromXY(ellipsex.max, bound.ellipse.max, acc);
    // The faces for the caps, still with y upwards; they are mirrored into place later.
    if (right) {
        right->counterClock = {outerx.min, bound.outer.min};
        right->center = {ellipsex.min, bound.ellipse.min};
        right->clock = {innerx.min, bound.inner.min};
    }
    if (left) {
        left->clock = {outerx.max, bound.outer.max};
        left->center = {ellipsex.max, bound.ellipse.max};
        left->counterClock = {innerx.max, bound.inner.max};
    }
    // Each face runs from its inner to its outer point; the right face belongs to a0, the left
    // face to a1.
    bound.left.min = bound.inner.max;
    bound.left.max = bound.outer.max;
    bound.right.min = bound.inner.min;
    bound.right.max = bound.outer.min;
    acc.right = LineThrough(innerx.min, bound.inner.min, outerx.min, bound.outer.min);
    acc.left = LineThrough(innerx.max, bound.inner.max, outerx.max, bound.outer.max);
    // The inner points can come in reverse order, and the range then widens to take in the inner
    // curve's point at the tail, clamped to the sweep.
    if (bound.inner.min > bound.inner.max)
        std::swap(bound.inner.min, bound.inner.max);
    double tail_y = acc.tail_y;
    if (tail_y > bound.ellipse.max)
        tail_y = bound.ellipse.max;
    else if (tail_y < bound.ellipse.min)
        tail_y = bound.ellipse.min;
    const double innerTaily = InnerYfromY(tail_y, def, acc);
    if (bound.inner.min > innerTaily)
        bound.inner.min = innerTaily;
    if (bound.inner.max < innerTaily)
        bound.inner.max = innerTaily;
    // Only rows whose centres lie inside count: the lower bound rounds up, the upper bound down.
    bound.inneri.min = ICeil(bound.inner.min - acc.fromIntY);
    bound.inneri.max = static_cast<int>(std::floor(bound.inner.max - acc.fromIntY));
    bound.outeri.min = ICeil(bound.outer.min - acc.fromIntY);
    bound.outeri.max = static_cast<int>(std::floor(bound.outer.max - acc.fromIntY));
}

// The point of the ellipse whose normal meets the scan line furthest out.
double HookEllipseY(double scan_y, const t_ArcBound& bound, const t_Accelerators& acc, bool left) {
    // A circle has no extremum to solve for, so the sweep end on the asked side is taken.
    if (acc.h2mw2 == 0) {
        if ((scan_y > 0 && !left) || (scan_y < 0 && left))
            return bound.ellipse.min;
        return bound.ellipse.max;
    }
    const double ret = (acc.h4 * scan_y) / acc.h2mw2;
    // The signed cube root of h⁴·y / (h² - w²).
    return ret >= 0 ? std::cbrt(ret) : -std::cbrt(-ret);
}

double HookX(double scan_y, const t_ArcDef& def, const t_ArcBound& bound, const t_Accelerators& acc,
             bool left) {
    if (def.w != def.h) {
        const double ellipse_y = HookEllipseY(scan_y, bound, acc, left);
        // The extremum counts only when it lies in the sweep and the sign of maxMin fits the side.
        if (BoundedLe(ellipse_y, bound.ellipse)) {
            const double maxMin = ellipse_y * ellipse_y * ellipse_y * acc.h2mw2 -
                                  acc.h2 * scan_y * (3 * ellipse_y * ellipse_y - 2 * acc.h2);
            if ((left && maxMin > 0) || (!left && maxMin < 0)) {
                if (ellipse_y == 0)
                    return def.w + left ? -def.l : def.l; // the server's precedence, kept
                return (acc.h2 * scan_y - ellipse_y * acc.h2mw2) * std::sqrt(acc.h2 - ellipse_y * ellipse_y) /
                       (def.h * def.w * ellipse_y);
            }
        }
    }
    // Otherwise the near face's line where the row is within its y span, then the far face's line,
    // then the inner half width w - l.
    const t_Line& near = left ? acc.left : acc.right;
    const t_Line& far = left ? acc.right : acc.left;
    const t_Bound& nearBound = left ? bound.left : bound.right;
    if (near.valid && BoundedLe(scan_y, nearBound))
        return near.At(scan_y);
    if (far.valid)
        return far.At(scan_y);
    return def.w - def.l;
}

void MirrorPoint(int quadrant, t_SppPoint& p) {
    switch (quadrant) {
    // Quadrants 1 to 3 reflect in x, in both axes and in y; every point then gets y negated for
    // the target's downward y.
    case 1: p.x = -p.x; break;
    case 2:
        p.x = -p.x;
        p.y = -p.y;
        break;
    case 3: p.y = -p.y; break;
    default: break;
    }
    p.y = -p.y; // to the target's y downwards
}

struct t_Band {
    // An angle range within the first quadrant in 64ths of a degree, with a bit for each quadrant
    // it is drawn into.
    int a0, a1, mask;
};

} // namespace

// The painter keeps a reference, so the coverage must outlive it.
t_ArcPainter::t_ArcPainter(t_Coverage& coverage) : m_coverage(coverage) {}

t_ArcPainter::~t_ArcPainter() = default;

// A whole ellipse: its spans go straight to the target, as the server fills them.
void FillWideEllipse(t_PixelWriter& writer, const t_ArcBox& arc, int lineWidth) {
    const t_ArcSpanData sp = WideEllipse(lineWidth, arc);
    const t_ArcSpan* span = sp.spans.data();
    const int xorg = arc.x + (arc.width >> 1);
    int yorgu = arc.y + (arc.height >> 1);
    int yorgl = yorgu + (arc.height & 1);
    // Rows are drawn in pairs moving towards the centre: with y 20, height 8 and lw 3, k is 5,
    // yorgu starts at 19 and yorgl at 29, and both meet at 24 for the bot row.
    yorgu -= sp.k;
    yorgl += sp.k;
    if (sp.top) {
        Span(writer, xorg, yorgu - 1, 1);
        ++span;
    }
    for (int n = sp.count1; --n >= 0; ++span, ++yorgu, --yorgl) {
        Span(writer, xorg + span->lx, yorgu, span->lw);
        Span(writer, xorg + span->lx, yorgl, span->lw);
    }
    if (sp.hole)
        Span(writer, xorg, yorgl, 1);
    for (int n = sp.count2; --n >= 0; ++span, ++yorgu, --yorgl) {
        Span(writer, xorg + span->lx, yorgu, span->lw);
        Span(writer, xorg + span->rx, yorgu, span->rw);
        Span(writer, xorg + span->lx, yorgl, span->lw);
        Span(writer, xorg + span->rx, yorgl, span->rw);
    }
    if (sp.bot) {
        Span(writer, xorg + span->lx, yorgu, span->lw);
        // The middle row's right piece only when it has a width.
        if (span->rw > 0)
            Span(writer, xorg + span->rx, yorgu, span->rw);
    }
}

// The pieces of a partial arc collect here; each pixel is stored once at the end.
void t_ArcPainter::ArcSpan(int y, int lx, int lw, int rx, int rw, t_ArcDef& def, t_ArcBound& bounds,
                           t_Accelerators& acc, int mask) {
    int linx = 0, loutx = 0, rinx = 0, routx = 0;
    // Rows inside the inner curve's range keep the stored inner ends; other rows take theirs from
    // HookX and the face lines.
    if (BoundedLe(y, bounds.inneri)) {
        // Left-side extents are kept as positive distances from the centre, so they are negated
        // back when the spans are emitted.
        linx = -(lx + lw);
        rinx = rx;
    } else {
        // Where the row meets the left face.
        double x = HookX(y + acc.fromIntY, def, bounds, acc, true);
        if (acc.right.valid && BoundedLe(y + acc.fromIntY, bounds.right)) {
            const double altx = acc.right.At(y + acc.fromIntY);
            // The right face's line cuts the inner end in where it lies further in.
            if (altx < x)
                x = altx;
        }
        linx = -ICeil(acc.fromIntX - x);
        rinx = ICeil(acc.fromIntX + x);
    }
    if (BoundedLe(y, bounds.outeri)) {
        loutx = -lx;
        routx = rx + rw;
    } else {
        // Where the row meets the right face.
        double x = HookX(y + acc.fromIntY, def, bounds, acc, false);
        if (acc.left.valid && BoundedLe(y + acc.fromIntY, bounds.left)) {
            const double altx = x;
            x = acc.left.At(y + acc.fromIntY);
            // The left face's line pushes the outer end out where it lies further out.
            if (x < altx)
                x = altx;
        }
        loutx = -ICeil(acc.fromIntX - x);
        routx = ICeil(acc.fromIntX + x);
    }
    // Mask bits: 1 is upper right, 2 upper left, 4 lower left, 8 lower right; the upper rows go to
    // yorgu - y and the lower rows to yorgl + y.
    if (routx > rinx) {
        if (mask & 1)
            NewSpan(acc.yorgu - y, acc.xorg + rinx, acc.xorg + routx);
        if (mask & 8)
            NewSpan(acc.yorgl + y, acc.xorg + rinx, acc.xorg + routx);
    }
    if (loutx > linx) {
        if (mask & 2)
            NewSpan(acc.yorgu - y, acc.xorg - loutx, acc.xorg - linx);
        if (mask & 4)
            NewSpan(acc.yorgl + y, acc.xorg - loutx, acc.xorg - linx);
    }
}

void t_ArcPainter::ArcSpan0(int lx, int lw, int rx, int rw, t_ArcDef& def, t_ArcBound& bounds,
                            t_Accelerators& acc, int mask) {
    // On the middle row a left face crossing it at a positive x widens the hole on both sides to
    // the smaller of that crossing and w - l.
    if (BoundedLe(0, bounds.inneri) && acc.left.valid && BoundedLe(0, bounds.left) && acc.left.b > 0) {
        double x = def.w - def.l;
        if (acc.left.b < x)
            x = acc.left.b;
        lw = ICeil(acc.fromIntX - x) - lx;
        rw += rx;
        rx = ICeil(acc.fromIntX + x);
        rw -= rx;
    }
    ArcSpan(0, lx, lw, rx, rw, def, bounds, acc, mask);
}

void t_ArcPainter::TailSpan(int y, int lw, int rw, t_ArcDef& def, t_ArcBound& bounds, t_Accelerators& acc,
                            int mask) {
    // A row inside the outer range is an ordinary row whose pieces are the tail's.
    if (BoundedLe(y, bounds.outeri))
        return ArcSpan(y, 0, lw, -rw, rw, def, bounds, acc, mask);
    // A circle's inner edge never folds, so it has no tail to add.
    if (def.w == def.h)
        return;
    const double yy = y + acc.fromIntY;
    const double x = TailX(yy, def, bounds, acc);
    if (yy == 0.0 && x == -rw - acc.fromIntX)
        return;
    if (acc.right.valid && BoundedLe(yy, bounds.right)) {
        double rx = x;
        const double lx = -x;
        const double xalt = acc.right.At(yy);
        // The right face's line replaces the right end only when it lies between the tail's left
        // limit and x.
        if (xalt >= -rw - acc.fromIntX && xalt <= rx)
            rx = xalt;
        int n = ICeil(acc.fromIntX + lx);
        if (lw > n) {
            if (mask & 2)
                NewSpan(acc.yorgu - y, acc.xorg + n, acc.xorg + lw);
            if (mask & 4)
                NewSpan(acc.yorgl + y, acc.xorg + n, acc.xorg + lw);
        }
        n = ICeil(acc.fromIntX + rx);
        if (n > -rw) {
            if (mask & 1)
                NewSpan(acc.yorgu - y, acc.xorg - rw, acc.xorg + n);
            if (mask & 8)
                NewSpan(acc.yorgl + y, acc.xorg - rw, acc.xorg + n);
        }
    }
    ArcSpan(y, ICeil(acc.fromIntX - x), 0, ICeil(acc.fromIntX + x), 0, def, bounds, acc, mask);
}

void t_ArcPainter::DrawQuadrant(t_ArcDef& def, t_Accelerators& acc, int a0, int a1, int mask,
                                t_ArcFace* right, t_ArcFace* left, const t_ArcSpanData& sp) {
    t_ArcBound bound{};
    // The quadrant angles arrive in 64ths; the bounds are computed in degrees.
    def.a0 = a0 / 64.0;
    def.a1 = a1 / 64.0;
    ComputeBound(def, bound, acc, right, left);
    double yy = std::min(bound.inner.min, bound.outer.min);
    const int miny = ICeil(yy - acc.fromIntY);
    yy = std::max(bound.inner.max, bound.outer.max);
    const int maxy = static_cast<int>(std::floor(yy - acc.fromIntY));
    // Rows run from k downwards, so the first row below miny ends the sweep, while rows above maxy
    // are only skipped.
    int y = sp.k;
    const t_ArcSpan* span = sp.spans.data();
    if (sp.top) {
        // The top pixel belongs only to a sweep that reaches 90° and is drawn into the upper
        // right.
        if (a1 == 90 * 64 && (mask & 1))
            NewSpan(acc.yorgu - y - 1, acc.xorg, acc.xorg + 1);
        ++span;
    }
    for (int n = sp.count1; --n >= 0; --y, ++span) {
        if (y < miny)
            return;
        if (y > maxy)
            continue;
        // A solid row is split at the centre column into a left half of width -lx and a right half
        // from 0 to lx + lw.
        ArcSpan(y, span->lx, -span->lx, 0, span->lx + span->lw, def, bound, acc, mask);
        if (span->rw + span->rx)
            TailSpan(y, -span->rw, -span->rx, def, bound, acc, mask);
    }
    if (y < miny)
        return;
    if (sp.hole && y <= maxy)
        ArcSpan(y, 0, 0, 0, 1, def, bound, acc, mask & 0xc);
    for (int n = sp.count2; --n >= 0; --y, ++span) {
        if (y < miny)
            return;
        if (y <= maxy)
            ArcSpan(y, span->lx, span->lw, span->rx, span->rw, def, bound, acc, mask);
    }
    if (sp.bot && miny <= y && y <= maxy) {
        int n = mask;
        // When the middle row is also the last row, only the lower bits are kept.
        if (y == miny)
            n &= 0xc;
        if (span->rw <= 0) {
            ArcSpan0(span->lx, -span->lx, 0, span->lx + span->lw, def, bound, acc, n);
            if (span->rw + span->rx)
                TailSpan(y, -span->rw, -span->rx, def, bound, acc, n);
        } else {
            ArcSpan0(span->lx, span->lw, span->rx, span->rw, def, bound, acc, n);
        }
        --y;
    }
    // Rows below the stored spans, down to miny, come from the inner edge itself: a circle of
    // radius w - l, or TailX limited by the face lines.
    for (; y >= miny; --y) {
        yy = y + acc.fromIntY;
        double x = 0;
        if (def.w == def.h) {
            const double xalt = def.w - def.l;
            x = -std::sqrt(xalt * xalt - yy * yy);
        } else {
            x = TailX(yy, def, bound, acc);
            if (acc.left.valid && BoundedLe(yy, bound.left))
                x = std::min(x, acc.left.At(yy));
            if (acc.right.valid && BoundedLe(yy, bound.right))
                x = std::min(x, acc.right.At(yy));
        }
        ArcSpan(y, ICeil(acc.fromIntX - x), 0, ICeil(acc.fromIntX + x), 0, def, bound, acc, mask);
    }
}

const t_ArcSpanData& t_ArcPainter::SpansOf(const t_ArcBox& arc, int l) {
    // The spans depend only on the box size and line width, not on the position; the returned
    // reference changes with the next call for another size.
    if (!m_spans || m_spansWidth != arc.width || m_spansHeight != arc.height || m_spansLine != l) {
        m_spans = std::make_unique<t_ArcSpanData>(WideEllipse(l, arc));
        m_spansWidth = arc.width;
        m_spansHeight = arc.height;
        m_spansLine = l;
    }
    return *m_spans;
}

// Splits the arc (a0 to a1, 64ths of a degree, a0 < a1 after wrapping) into sweeps within one quadrant,
// each drawn once in the first quadrant and mirrored into every quadrant it covers.
void t_ArcPainter::DrawArc(const t_ArcBox& arc, int l, int a0, int a1, t_ArcFace* right, t_ArcFace* left) {
    const t_ArcSpanData& sp = SpansOf(arc, l);
    if (a1 < a0)
        a1 += 360 * 64;
    const int startq = a0 / (90 * 64);
    // The -1 keeps an arc ending exactly at 90° in quadrant 0: 0 to 5760 gives endq 5759 / 5760 =
    // 0.
    int endq = a0 == a1 ? startq : (a1 - 1) / (90 * 64);
    t_Band band[5]{}, sweep[20]{};
    int bandno = 0, curq = startq, rightq = -1, leftq = 0, righta = 0, lefta = 0, q0 = 0, q1 = 0;
    for (;;) {
        // Each quadrant's part of the arc is mapped onto 0 to 90°, reflected in quadrants 1 and 3;
        // the quadrant holding the start records the right face's angle, the one holding the end
        // the left face's.
        switch (curq) {
        case 0:
            q0 = a0 > 90 * 64 ? 0 : a0;
            q1 = a1 < 360 * 64 ? std::min(a1, 90 * 64) : 90 * 64;
            if (curq == startq && a0 == q0 && rightq < 0)
                righta = q0, rightq = curq;
            if (curq == endq && a1 == q1)
                lefta = q1, leftq = curq;
            break;
        case 1:
            q0 = a1 < 90 * 64 ? 0 : 180 * 64 - std::min(a1, 180 * 64);
            q1 = a0 > 180 * 64 ? 90 * 64 : 180 * 64 - std::max(a0, 90 * 64);
            if (curq == startq && 180 * 64 - a0 == q1)
                righta = q1, rightq = curq;
            if (curq == endq && 180 * 64 - a1 == q0)
                lefta = q0, leftq = curq;
            break;
        case 2:
            q0 = a0 > 270 * 64 ? 0 : std::max(a0, 180 * 64) - 180 * 64;
            q1 = a1 < 180 * 64 ? 90 * 64 : std::min(a1, 270 * 64) - 180 * 64;
            if (curq == startq && a0 - 180 * 64 == q0)
                righta = q0, rightq = curq;
            if (curq == endq && a1 - 180 * 64 == q1)
                lefta = q1, leftq = curq;
            break;
        case 3:
            q0 = a1 < 270 * 64 ? 0 : 360 * 64 - std::min(a1, 360 * 64);
            q1 = 360 * 64 - std::max(a0, 270 * 64);
            if (curq == startq && 360 * 64 - a0 == q1)
                righta = q1, rightq = curq;
            if (curq == endq && 360 * 64 - a1 == q0)
                lefta = q0, leftq = curq;
            break;
        default: break;
        }
        // One band per visited quadrant; at most five, when the start quadrant is visited again
        // after wrapping.
        band[bandno++] = {q0, q1, 1 << curq};
        if (curq == endq)
            break;
        // After quadrant 3 the rest of the arc starts again at 0: from 80° to 370° the bands cover
        // quadrants 0 to 3, then a1 becomes 640 and endq 0, giving five bands.
        if (++curq == 4) {
            a0 = 0;
            a1 -= 360 * 64;
            curq = 0;
            endq -= 4;
        }
    }
    int sweepno = 0;
    for (;;) {
        q0 = 90 * 64;
        int mask = 0;
        // The left-most point, then the next point where the set of bands changes.
        for (int i = 0; i < bandno; i++)
            if (band[i].a0 <= q0) {
                q0 = band[i].a0;
                q1 = band[i].a1;
                mask = band[i].mask;
            }
        if (!mask)
            break;
        // The sweep extends until the next start or end of a band, and bands starting at the same
        // angle join its mask.
        for (int i = 0; i < bandno; i++)
            if (!(mask & band[i].mask)) {
                if (band[i].a0 == q0) {
                    if (band[i].a1 < q1)
                        q1 = band[i].a1;
                    mask |= band[i].mask;
                } else if (band[i].a0 < q1) {
                    q1 = band[i].a0;
                }
            }
        sweep[sweepno++] = {q0, q1, mask};
        // Consumed bands move their start to q1; an emptied band goes to 90° + 1/64, beyond every
        // q0, so it drops out.
        for (int i = 0; i < bandno; i++)
            if (band[i].a0 == q0) {
                band[i].a0 = q1;
                if (band[i].a0 == band[i].a1)
                    band[i].a1 = band[i].a0 = 90 * 64 + 1;
            }
    }
    t_ArcDef def{};
    t_Accelerators acc{};
    // The accelerators depend only on the box and line width, so all sweeps share them.
    ComputeAcc(arc, l, def, acc);
    bool flipRight = false, flipLeft = false, copyEnd = false;
    for (int j = 0; j < sweepno; j++) {
        const int mask = sweep[j].mask;
        t_ArcFace* passRight = nullptr;
        t_ArcFace* passLeft = nullptr;
        // A sweep beginning at the start angle computes the right face as its own right; one
        // ending there, as happens in a reflected quadrant, computes it in the left slot, and it
        // is swapped later.
        if (rightq >= 0 && (mask & (1 << rightq))) {
            if (sweep[j].a0 == righta) {
                passRight = right;
            } else if (sweep[j].a1 == righta) {
                passLeft = right;
                flipRight = true;
            }
        }
        // The left face is handled likewise; when both faces fall into one slot, only the left
        // face is written and copyEnd is set.
        if (mask & (1 << leftq)) {
            if (sweep[j].a1 == lefta) {
                if (passLeft)
                    copyEnd = true;
                passLeft = left;
            } else if (sweep[j].a0 == lefta) {
                if (passRight)
                    copyEnd = true;
                passRight = left;
                flipLeft = true;
            }
        }
        DrawQuadrant(def, acc, sweep[j].a0, sweep[j].a1, mask, passRight, passLeft, sp);
    }
    // Both ends computed in one sweep: only the left face holds them.
    if (copyEnd && right && left)
        *right = *left;
    if (right) {
        MirrorPoint(rightq, right->clock);
        MirrorPoint(rightq, right->center);
        MirrorPoint(rightq, right->counterClock);
        // A reflected quadrant reverses the face's orientation, so its two outer points trade
        // places.
        if (flipRight)
            std::swap(right->clock, right->counterClock);
    }
    if (left) {
        MirrorPoint(leftq, left->counterClock);
        MirrorPoint(leftq, left->center);
        MirrorPoint(leftq, left->clock);
        if (flipLeft)
            std::swap(left->clock, left->counterClock);
    }
}

// An arc of a flat ellipse (no width or no height): a rectangle along the segment it covers.
void t_ArcPainter::DrawZeroArc(const t_ArcBox& arc, int lw, t_ArcFace* left, t_ArcFace* right) {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    const double l = lw / 2.0;
    const int a0 = arc.angle1;
    // The sweep is limited to one turn either way.
    const int a1 = std::clamp(arc.angle2, -fullCircle, fullCircle);
    const double w = arc.width / 2.0, h = arc.height / 2.0;
    // In the target's coordinates, y downwards.
    const double startAngle = -(a0 / 64.0), endAngle = -((a0 + a1) / 64.0);
    double xmax = -w, xmin = w, ymax = -h, ymin = h;
    // The walk visits the start, every multiple of 90° on the way and the end, so the extremes of
    // the covered segment are known.
    for (double a = startAngle;;) {
        const double x = w * CosDegrees(a), y = h * SinDegrees(a);
        if (a == startAngle)
            x0 = x, y0 = y;
        if (a == endAngle)
            x1 = x, y1 = y;
        xmax = std::max(xmax, x);
        xmin = std::min(xmin, x);
        ymax = std::max(ymax, y);
        ymin = std::min(ymin, y);
        if (a == endAngle)
            break;
        // A negative sweep ends at a larger negated angle, so the walk moves up to the next
        // multiple of 90°; otherwise it moves down.
        if (a1 < 0)
            a = std::floor(a / 90.0) == std::floor(endAngle / 90.0) ? endAngle
                                                                    : 90 * (std::floor(a / 90.0) + 1);
        else
            a = std::ceil(a / 90.0) == std::ceil(endAngle / 90.0) ? endAngle : 90 * (std::ceil(a / 90.0) - 1);
    }
    double lx = l, ly = l;
    // The faces' offsets take the sign of the direction from start point to end point.
    if ((x1 - x0) + (y1 - y0) < 0)
        lx = ly = -l;
    // A non-zero height means a width of 0, a vertical segment, so the faces are offset along x; a
    // flat segment offsets them along y.
    if (h != 0) {
        ly = 0.0;
        lx = -lx;
    } else {
        lx = 0.0;
    }
    if (right)
        *right = {{x0 - lx, y0 - ly}, {x0, y0}, {x0 + lx, y0 + ly}};
    if (left)
        *left = {{x1 + lx, y1 + ly}, {x1, y1}, {x1 - lx, y1 - ly}};
    // The thin direction of the rectangle becomes the line width, l to either side.
    if (ymin != ymax) {
        xmin = -l;
        xmax = l;
    } else {
        ymin = -l;
        ymax = l;
    }
    // Nothing is drawn when an extent is 0, e.g. for a box of width and height 0, where x stays 0.
    if (xmax == xmin || ymax == ymin)
        return;
    // From the centre to the box's coordinates: x 10, width 0 and lw 3 give columns ICeil(-1.5) +
    // 10 = 9 to ICeil(1.5) + 10 = 12.
    const int minx = ICeil(xmin + w) + arc.x, maxx = ICeil(xmax + w) + arc.x;
    const int miny = ICeil(ymin + h) + arc.y, maxy = ICeil(ymax + h) + arc.y;
    for (int y = miny; y < maxy; ++y)
        NewSpan(y, minx, maxx);
}

// Fills a convex polygon of sub-pixel points, translated by whole and then fractional amounts, with the
// server's edge stepping (a pixel is in when its point is inside, left edges inclusive).
void t_ArcPainter::FillSppPoly(const t_SppPoint* pts, int count, int xTrans, int yTrans, double xFtrans,
                               double yFtrans) {
    int imin = 0;
    // pts must hold at least one point, read before count is checked; fewer than 3 draw nothing.
    double ymin = pts[0].y, ymax = pts[0].y;
    for (int i = 1; i < count; ++i) {
        if (pts[i].y < ymin)
            imin = i, ymin = pts[i].y;
        ymax = std::max(ymax, pts[i].y);
    }
    // The last row is the last whole y below the lowest point: 5.0 gives 4 and 5.2 gives 5.
    const int ymaxi = ICeil(ymax + yFtrans - 1);
    if (count < 3 || ymaxi - ICeil(ymin + yFtrans) + 1 <= 0)
        return;
    std::vector<int> marked(static_cast<std::size_t>(count), 0);
    // The left chain walks the points forwards from the top point, the right chain backwards; each
    // holds an x and a slope per row.
    int nextleft = imin, nextright = imin, left = 0, right = 0;
    double xl = 0.0, xr = 0.0, ml = 0.0, mr = 0.0;
    // Starting at -1, the top point reaches 1 once both chains have left it, the mark of every
    // point a chain has passed.
    marked[imin] = -1;
    int y = ICeil(pts[nextleft].y + yFtrans);
    do {
        if ((y > pts[nextleft].y + yFtrans || NearlyEqual(y, pts[nextleft].y + yFtrans)) &&
            marked[nextleft] != 1) {
            marked[nextleft]++;
            left = nextleft++;
            if (nextleft >= count)
                nextleft = 0;
            double dy = pts[nextleft].y - pts[left].y;
            if (dy != 0.0) {
                ml = (pts[nextleft].x - pts[left].x) / dy;
                dy = y - (pts[left].y + yFtrans);
                xl = (pts[left].x + xFtrans) + ml * std::max(dy, 0.0);
            }
        }
        if (y > pts[nextright].y + yFtrans ||
            (NearlyEqual(y, pts[nextright].y + yFtrans) && marked[nextright] != 1)) {
            marked[nextright]++;
            right = nextright--;
            if (nextright < 0)
                nextright = count - 1;
            double dy = pts[nextright].y - pts[right].y;
            if (dy != 0.0) {
                mr = (pts[nextright].x - pts[right].x) / dy;
                dy = y - (pts[right].y + yFtrans);
                xr = (pts[right].x + xFtrans) + mr * std::max(dy, 0.0);
            }
        }
        // Rows that can be stepped before the nearer chain reaches its next point; fewer than
        // epsilon moves on to the next points.
        const double rows = (std::min(pts[nextleft].y, pts[nextright].y) + yFtrans) - y;
        if (rows < epsilon) {
            if (marked[nextleft] && marked[nextright])
                break; // no edges left
            continue;
        }
        // At least one row per pass, so y always advances.
        int j = static_cast<int>(rows);
        if (!j)
            j++;
        for (; j > 0; --j, ++y) {
            const int cxl = ICeil(xl), cxr = ICeil(xr);
            // The edges may cross over, so the span runs from the smaller x.
            if (xl < xr)
                NewSpan(y + yTrans, cxl + xTrans, cxr + xTrans);
            else
                NewSpan(y + yTrans, cxr + xTrans, cxl + xTrans);
            xl += ml;
            xr += mr;
        }
    } while (y <= ymaxi);
}


int NormalArcAngle(int angle) {
    // A negative angle that is a whole number of turns maps to fullCircle itself, not 0; other
    // results lie in 0 to fullCircle - 1.
    if (angle < 0)
        return fullCircle - (-angle) % fullCircle;
    return angle >= fullCircle ? angle % fullCircle : angle;
}

void t_ArcPainter::Segment(const t_ArcBox& arc, int lineWidth, t_ArcFace* right, t_ArcFace* left) {
    // A line width of 0 is drawn as 1.
    const int l = lineWidth ? lineWidth : 1;
    if (arc.width == 0 || arc.height == 0)
        return DrawZeroArc(arc, l, left, right);
    const int a0 = arc.angle1, a1 = std::clamp(arc.angle2, -fullCircle, fullCircle);
    int startAngle = a0, endAngle = a0 + a1;
    // A negative sweep is drawn forwards from its other end, so the two faces trade places.
    if (a1 < 0) {
        startAngle = a0 + a1;
        endAngle = a0;
        std::swap(right, left);
    }
    startAngle = NormalArcAngle(startAngle);
    if (endAngle < 0)
        endAngle = fullCircle - (-endAngle) % fullCircle;
    // An end is taken into 1 to fullCircle, so an end of twice fullCircle stays fullCircle rather
    // than 0.
    if (endAngle > fullCircle)
        endAngle = (endAngle - 1) % fullCircle + 1;
    // Equal ends with a non-zero sweep mean a whole turn.
    if (startAngle == endAngle && a1) {
        startAngle = 0;
        endAngle = fullCircle;
    }
    DrawArc(arc, l, startAngle, endAngle, right, left);
}

} // namespace vplat
