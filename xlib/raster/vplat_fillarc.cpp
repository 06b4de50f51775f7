// Filled arcs follow the X server's arc filler closely (its incremental ellipse spans and its slice
// edges); its notice:
//
// Copyright 1989, 1998  The Open Group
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
#include "vplat_fillarc_p.h"

#include <cmath>
#include <type_traits>

namespace vplat {

namespace {

constexpr int fullCircle = 360 * 64, quadrant = 90 * 64, halfCircle = 180 * 64, quadrant3 = 270 * 64;

double Dsin(int d) {
    return std::sin(d * (M_PI / 11520.0));
}

double Dcos(int d) {
    return std::cos(d * (M_PI / 11520.0));
}

struct t_Arc {
    int x, y, width, height, angle1, angle2;
};

// The incremental ellipse: for each row pair from the middle outwards, the half width x of the span.
// Integer terms while they cannot overflow (circles, and ellipses up to 800 pixels), doubles beyond.
template <class Term> struct t_EllipseSpans {
    int xorg = 0, yorg = 0, y = 0, dx = 0, dy = 0, x = 0;
    Term e{}, ym{}, yk{}, xm{}, xk{};

    explicit t_EllipseSpans(const t_Arc& arc) {
        y = arc.height >> 1;
        dy = arc.height & 1;
        yorg = arc.y + y;
        dx = arc.width & 1;
        xorg = arc.x + (arc.width >> 1) + dx;
        dx = 1 - dx;
        if (std::is_integral_v<Term> && arc.width == arc.height) {
            SetupCircle();
            return;
        }
        ym = static_cast<Term>(arc.width) * (arc.width * 8);
        xm = static_cast<Term>(arc.height) * (arc.height * 8);
        yk = y * ym;
        if (!dy)
            yk -= ym / 2;
        if (!dx) {
            xk = 0;
            e = -(xm / 8);
            return;
        }
        ++y;
        yk += ym;
        xk = -xm / 2;
        e = xk - yk;
    }
    void SetupCircle() {
        ym = xm = 8;
        yk = static_cast<Term>(y << 3);
        if (!dx) {
            xk = 0;
            e = -1;
            return;
        }
        ++y;
        yk += 4;
        xk = -4;
        e = static_cast<Term>(-(y << 3));
    }
    // One row up; returns the span's width.
    int Step() {
        e += yk;
        while (e >= 0) {
            ++x;
            xk -= xm;
            e += xk;
        }
        --y;
        yk -= ym;
        int slw = (x << 1) + dx;
        if (e == xk && slw > 1)
            --slw;
        return slw;
    }
    bool Lower(int slw) const { return (y + dy) != 0 && (slw > 1 || e != xk); }
};

// One straight edge of a slice, stepped a row at a time.
struct t_SliceEdge {
    int x = 0, stepx = 0, deltax = 0, e = 0, dy = 0, dx = 0;
    void Step() {
        x -= stepx;
        e -= dx;
        if (e <= 0) {
            x -= deltax;
            e += dy;
        }
    }
};

struct t_Slice {
    t_SliceEdge edge1, edge2;
    int minTopY = 0, maxTopY = 0, minBotY = 0, maxBotY = 0;
    bool edge1Top = false, edge2Top = false, flipTop = false, flipBot = false;
    bool Upper(int y) const { return y >= minTopY && y <= maxTopY; }
    bool Lower(int y) const { return y >= minBotY && y <= maxBotY; }
};

void ArcEdge(const t_Arc& arc, t_SliceEdge& edge, int k, bool top, bool left) {
    int y = arc.height >> 1;
    if (!(arc.width & 1))
        ++y;
    if (!top) {
        y = -y;
        if (arc.height & 1)
            --y;
    }
    const int xady = k + y * edge.dx;
    edge.x = xady <= 0 ? -((-xady) / edge.dy + 1) : (xady - 1) / edge.dy;
    edge.e = xady - edge.x * edge.dy;
    if ((top && edge.dx < 0) || (!top && edge.dx > 0))
        edge.e = edge.dy - edge.e + 1;
    if (left)
        ++edge.x;
    edge.x += arc.x + (arc.width >> 1);
    if (edge.dx > 0) {
        edge.deltax = 1;
        edge.stepx = edge.dx / edge.dy;
        edge.dx = edge.dx % edge.dy;
    } else {
        edge.deltax = -1;
        edge.stepx = -((-edge.dx) / edge.dy);
        edge.dx = (-edge.dx) % edge.dy;
    }
    if (!top) {
        edge.deltax = -edge.deltax;
        edge.stepx = -edge.stepx;
    }
}

// The direction of the ray at `angle` through the ellipse, scaled to 32768 on its longer axis.
void AngleToSlope(int angle, int width, int height, int& dx, int& dy) {
    switch (angle) {
    case 0: dx = -1, dy = 0; return;
    case quadrant: dx = 0, dy = 1; return;
    case halfCircle: dx = 1, dy = 0; return;
    case quadrant3: dx = 0, dy = -1; return;
    default: break;
    }
    double ddx = Dcos(angle) * width, ddy = Dsin(angle) * height;
    const bool negativeDx = ddx < 0.0, negativeDy = ddy < 0.0;
    ddx = std::abs(ddx);
    ddy = std::abs(ddy);
    const double scale = ddy > ddx ? ddy : ddx;
    dx = static_cast<int>(std::floor((ddx * 32768) / scale + 0.5));
    dy = static_cast<int>(std::floor((ddy * 32768) / scale + 0.5));
    if (negativeDx)
        dx = -dx;
    if (negativeDy)
        dy = -dy;
}

// A bound that never limits a span.
void UnboundedEdge(t_SliceEdge& edge, int x) {
    edge.x = x;
    edge.stepx = 0;
    edge.e = 0;
    edge.dx = -1;
}

void PieEdge(const t_Arc& arc, int angle, t_SliceEdge& edge, bool top, bool left) {
    int dx = 0, dy = 0;
    AngleToSlope(angle, arc.width, arc.height, dx, dy);
    if (dy == 0)
        return UnboundedEdge(edge, left ? -65536 : 65536);
    if (dx == 0) {
        int x = arc.x + (arc.width >> 1);
        if (left && (arc.width & 1))
            ++x;
        else if (!left && !(arc.width & 1))
            --x;
        return UnboundedEdge(edge, x);
    }
    if (dy < 0) {
        dx = -dx;
        dy = -dy;
    }
    int k = (arc.height & 1) ? dx : 0;
    if (arc.width & 1)
        k += dy;
    edge.dx = dx << 1;
    edge.dy = dy << 1;
    ArcEdge(arc, edge, k, top, left);
}

void PieSlice(const t_Arc& arc, int angle1, int angle2, t_Slice& slice) {
    slice.edge1Top = angle1 < halfCircle;
    slice.edge2Top = angle2 <= halfCircle;
    if (angle2 == 0 || angle1 == halfCircle) {
        slice.minTopY = (angle2 ? slice.edge2Top : slice.edge1Top) ? slice.minBotY : arc.height;
        slice.minBotY = 0;
    } else if (angle1 == 0 || angle2 == halfCircle) {
        slice.minTopY = slice.minBotY;
        slice.minBotY = (angle1 ? slice.edge1Top : slice.edge2Top) ? arc.height : 0;
    } else if (slice.edge1Top == slice.edge2Top) {
        if (angle2 < angle1) {
            slice.flipTop = slice.edge1Top;
            slice.flipBot = !slice.edge1Top;
        } else if (slice.edge1Top) {
            slice.minTopY = 1;
            slice.minBotY = arc.height;
        } else {
            slice.minBotY = 0;
            slice.minTopY = arc.height;
        }
    }
    PieEdge(arc, angle1, slice.edge1, slice.edge1Top, !slice.edge1Top);
    PieEdge(arc, angle2, slice.edge2, slice.edge2Top, slice.edge2Top);
}

// The point of the ellipse (centred, y upwards) at an angle; exact on the axes.
bool ChordEnd(int angle, double w2, double h2, double& x, double& y) {
    if (angle == 0 || angle == halfCircle) {
        x = angle ? -w2 : w2;
        y = 0.0;
        return true;
    }
    if (angle == quadrant || angle == quadrant3) {
        x = 0.0;
        y = angle == quadrant ? h2 : -h2;
        return true;
    }
    x = Dcos(angle) * w2;
    y = Dsin(angle) * h2;
    return false;
}

// A horizontal chord: only rows bound the segment.
void HorizontalChord(const t_Arc& arc, int signdx, double y1, t_Slice& slice) {
    if (signdx < 0) {
        const int y = static_cast<int>(std::floor(y1 + 1.0));
        if (y >= 0) {
            slice.minTopY = y;
            slice.minBotY = arc.height;
        } else {
            slice.maxBotY = -y - (arc.height & 1);
        }
    } else {
        const int y = static_cast<int>(std::floor(y1));
        if (y >= 0) {
            slice.maxTopY = y;
        } else {
            slice.minTopY = arc.height;
            slice.minBotY = -y - (arc.height & 1);
        }
    }
    slice.edge1Top = true;
    UnboundedEdge(slice.edge1, 65536);
    slice.edge2 = slice.edge1;
    slice.edge2Top = false;
}

void ChordSlice(const t_Arc& arc, int angle1, int angle2, t_Slice& slice) {
    const double w2 = arc.width / 2.0, h2 = arc.height / 2.0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool isInt1 = ChordEnd(angle1, w2, h2, x1, y1);
    const bool isInt2 = ChordEnd(angle2, w2, h2, x2, y2);
    double dx = x2 - x1, dy = y2 - y1;
    if (arc.height & 1) {
        y1 -= 0.5;
        y2 -= 0.5;
    }
    if (arc.width & 1) {
        x1 += 0.5;
        x2 += 0.5;
    }
    const int signdy = dy < 0.0 ? -1 : 1, signdx = dx < 0.0 ? -1 : 1;
    dx = std::abs(dx);
    dy = std::abs(dy);
    if (isInt1 && isInt2) {
        slice.edge1.dx = static_cast<int>(dx * 2);
        slice.edge1.dy = static_cast<int>(dy * 2);
    } else {
        const double scale = dx > dy ? dx : dy;
        slice.edge1.dx = static_cast<int>(std::floor((dx * 32768) / scale + .5));
        slice.edge1.dy = static_cast<int>(std::floor((dy * 32768) / scale + .5));
    }
    if (!slice.edge1.dy)
        return HorizontalChord(arc, signdx, y1, slice);
    if (!slice.edge1.dx) {
        if (signdy < 0)
            x1 -= 1.0;
        slice.edge1Top = signdy < 0;
        UnboundedEdge(slice.edge1, static_cast<int>(std::ceil(x1)) + arc.x + (arc.width >> 1));
        slice.edge2Top = !slice.edge1Top;
        slice.edge2 = slice.edge1;
        return;
    }
    if (signdx < 0)
        slice.edge1.dx = -slice.edge1.dx;
    if (signdy < 0)
        slice.edge1.dx = -slice.edge1.dx;
    const int k =
        static_cast<int>(std::ceil(((x1 + x2) * slice.edge1.dy - (y1 + y2) * slice.edge1.dx) / 2.0));
    slice.edge2.dx = slice.edge1.dx;
    slice.edge2.dy = slice.edge1.dy;
    slice.edge1Top = signdy < 0;
    slice.edge2Top = !slice.edge1Top;
    ArcEdge(arc, slice.edge1, k, slice.edge1Top, !slice.edge1Top);
    ArcEdge(arc, slice.edge2, k, slice.edge2Top, slice.edge2Top);
}

int NormalAngle(int angle) {
    while (angle < 0)
        angle += fullCircle;
    while (angle >= fullCircle)
        angle -= fullCircle;
    return angle;
}

t_Slice SliceOf(const t_Arc& arc, bool chord) {
    int angle1 = arc.angle1, angle2 = 0;
    if (arc.angle2 < 0) {
        angle2 = angle1;
        angle1 += arc.angle2;
    } else {
        angle2 = angle1 + arc.angle2;
    }
    angle1 = NormalAngle(angle1);
    angle2 = NormalAngle(angle2);
    t_Slice slice;
    slice.maxTopY = arc.height >> 1;
    slice.minBotY = 1 - (arc.height & 1);
    slice.maxBotY = slice.maxTopY - 1;
    if (chord)
        ChordSlice(arc, angle1, angle2, slice);
    else
        PieSlice(arc, angle1, angle2, slice);
    return slice;
}

void Span(t_PixelWriter& writer, int left, int right, int y) {
    if (right >= left)
        writer.Span(left, right, y);
}

template <class Term> void FillEllipse(t_PixelWriter& writer, const t_Arc& arc) {
    t_EllipseSpans<Term> s(arc);
    while (s.y > 0) {
        const int slw = s.Step();
        const int left = s.xorg - s.x;
        writer.Span(left, left + slw - 1, s.yorg - s.y);
        if (s.Lower(slw))
            writer.Span(left, left + slw - 1, s.yorg + s.y + s.dy);
    }
}

// A row of a slice: the span between the bounds, or with `flip` the two pieces outside them.
void SliceRow(t_PixelWriter& writer, int xl, int xr, int left, int slw, int y, bool flip) {
    if (!flip)
        return Span(writer, xl, xr, y);
    Span(writer, left, xr, y);
    Span(writer, xl, left + slw - 1, y);
}

template <class Term> void FillSlice(t_PixelWriter& writer, const t_Arc& arc, bool chord) {
    t_EllipseSpans<Term> s(arc);
    t_Slice slice = SliceOf(arc, chord);
    while (s.y > 0) {
        const int slw = s.Step();
        slice.edge1.Step();
        slice.edge2.Step();
        const int left = s.xorg - s.x, right = left + slw - 1;
        if (slice.Upper(s.y)) {
            int xl = left, xr = right;
            if (slice.edge1Top && slice.edge1.x < xr)
                xr = slice.edge1.x;
            if (slice.edge2Top && slice.edge2.x > xl)
                xl = slice.edge2.x;
            SliceRow(writer, xl, xr, left, slw, s.yorg - s.y, slice.flipTop);
        }
        if (slice.Lower(s.y)) {
            int xl = left, xr = right;
            if (!slice.edge1Top && slice.edge1.x > xl)
                xl = slice.edge1.x;
            if (!slice.edge2Top && slice.edge2.x < xr)
                xr = slice.edge2.x;
            SliceRow(writer, xl, xr, left, slw, s.yorg + s.y + s.dy, slice.flipBot);
        }
    }
}

} // namespace

void FillArc(t_PixelWriter& writer, const QRect& box, int angle1, int angle2, bool chord) {
    const t_Arc arc{box.x(), box.y(), box.width(), box.height(), angle1, angle2};
    if (!arc.angle2 || arc.width <= 0 || arc.height <= 0 || (arc.width == 1 && (arc.height & 1)))
        return;
    const bool integral = arc.width == arc.height || (arc.width <= 800 && arc.height <= 800);
    const bool whole = arc.angle2 >= fullCircle || arc.angle2 <= -fullCircle;
    if (whole)
        return integral ? FillEllipse<int>(writer, arc) : FillEllipse<double>(writer, arc);
    integral ? FillSlice<int>(writer, arc, chord) : FillSlice<double>(writer, arc, chord);
}

} // namespace vplat
