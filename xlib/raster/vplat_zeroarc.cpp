// Thin arcs follow the X server's ellipse stepper (Pitteway's algorithm for drawing ellipses with a
// digital plotter) and its frame-buffer drawing loop closely; their notices:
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
//
// Copyright (c) 1998 Keith Packard
//
// Permission to use, copy, modify, distribute, and sell this software and its documentation for any
// purpose is hereby granted without fee, provided that the above copyright notice appear in all copies
// and that both that copyright notice and this permission notice appear in supporting documentation,
// and that the name of Keith Packard not be used in advertising or publicity pertaining to distribution
// of the software without specific, written prior permission. Keith Packard makes no representations
// about the suitability of this software for any purpose. It is provided "as is" without express or
// implied warranty.
//
// KEITH PACKARD DISCLAIMS ALL WARRANTIES WITH REGARD TO THIS SOFTWARE, INCLUDING ALL IMPLIED WARRANTIES
// OF MERCHANTABILITY AND FITNESS, IN NO EVENT SHALL KEITH PACKARD BE LIABLE FOR ANY SPECIAL, INDIRECT OR
// CONSEQUENTIAL DAMAGES OR ANY DAMAGES WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR PROFITS, WHETHER
// IN AN ACTION OF CONTRACT, NEGLIGENCE OR OTHER TORTIOUS ACTION, ARISING OUT OF OR IN CONNECTION WITH
// THE USE OR PERFORMANCE OF THIS SOFTWARE.
#include "vplat_zeroarc_p.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vplat {

namespace {

constexpr int fullCircle = 360 * 64, octant = 45 * 64, quadrant = 90 * 64, halfCircle = 180 * 64,
              quadrant3 = 270 * 64;
// How near 45 degrees two ends must both lie for the stepper's start and end masks to be merged.
constexpr int epsilon45 = 64;

// Sine and cosine of 64ths of a degree, exact at the axes.
double Dsin(int d) {
    if (d == 0 || d == halfCircle)
        return 0.0;
    if (d == quadrant)
        return 1.0;
    if (d == quadrant3)
        return -1.0;
    return std::sin(d * (M_PI / 11520.0));
}

double Dcos(int d) {
    if (d == 0)
        return 1.0;
    if (d == quadrant || d == quadrant3)
        return 0.0;
    if (d == halfCircle)
        return -1.0;
    return std::cos(d * (M_PI / 11520.0));
}

// A point where the quadrant mask changes: reached when the walk's x or y equals it.
struct t_MaskPoint {
    int x, y, mask;
};

constexpr t_MaskPoint outOfBounds{65536, 65536, 0};

// The stepper's state and the arc's frame: the walk runs over one quadrant and is mirrored into the
// four quadrants that `mask` selects (bit 0 lower right of the top origin, then counter-clockwise).
struct t_Stepper {
    int x = 0, y = 0, k1 = 0, k3 = 0, a = 0, b = 0, d = 0, dx = 1, dy = 0;
    int xorg = 0, yorg = 0, xorgo = 0, yorgo = 0, w = 0, h = 0;
    int initialMask = 0;
    t_MaskPoint start{}, altstart{}, end{}, altend{};
    int firstx = 0, firsty = 0, startAngle = 0, endAngle = 0;

    // Moves the walk past the 45-degree point: it then steps in y and chooses in x.
    void OctantShift() {
        if (a >= 0)
            return;
        if (y == h) {
            d = -1;
            a = b = k1 = 0;
            return;
        }
        dx = (k1 << 1) - k3;
        k1 = dx - k1;
        k3 = -k3;
        b = b + a - (k1 >> 1);
        d = b + ((-a) >> 1) - d + (k3 >> 3);
        a = dx < 0 ? -((-dx) >> 1) - a : (dx >> 1) - a;
        dx = 0;
        dy = 1;
    }
    void Step() {
        b -= k1;
        if (d < 0) {
            x += dx;
            y += dy;
            a += k1;
            d += b;
            return;
        }
        ++x;
        ++y;
        a += k3;
        d -= a;
    }
    // The stepper of a circle of even size stays in the first octant and mirrors across the diagonal.
    void CircleStep() {
        b -= k1;
        ++x;
        if (d < 0) {
            a += k1;
            d += b;
            return;
        }
        ++y;
        a += k3;
        d -= a;
    }
};

struct t_Arc {
    int x, y, width, height, angle1, angle2;
};

void InitialTerms(const t_Arc& arc, t_Stepper& s) {
    const int l = arc.width & 1;
    if (arc.width == arc.height) {
        s.k1 = -8;
        s.k3 = -16;
        s.b = 12;
        s.a = (arc.width << 2) - 12;
        s.d = 17 - (arc.width << 1);
        if (l) {
            s.b -= 4;
            s.a += 4;
            s.d -= 7;
        }
        return;
    }
    if (!arc.width || !arc.height) {
        s.k1 = s.k3 = s.b = 0;
        s.a = -arc.height;
        s.d = -1;
        return;
    }
    const int alpha = (arc.width * arc.width) << 2, beta = (arc.height * arc.height) << 2;
    s.k1 = beta << 1;
    s.k3 = s.k1 + (alpha << 1);
    s.b = l ? 0 : -beta;
    s.a = alpha * arc.height;
    s.d = s.b - (s.a >> 1) - (alpha >> 2);
    if (l)
        s.d -= beta >> 2;
    s.a -= s.b;
    // The first step, where d < 0 always, then the octant change, where b < 0 always.
    s.b -= s.k1;
    s.a += s.k1;
    s.d += s.b;
    s.k1 = -s.k1;
    s.k3 = -s.k3;
    s.b = -s.b;
    s.d = s.b - s.a - s.d;
    s.a = s.a - (s.b << 1);
}

// The end of the arc at `angle` as the walk meets it: by x in the octants near the vertical axis,
// by y elsewhere.
t_MaskPoint EndPoint(const t_Arc& arc, const t_Stepper& s, int angle) {
    const int segment = angle / octant;
    t_MaskPoint p{};
    if (!arc.height || (((segment + 1) & 2) && arc.width)) {
        p.x = static_cast<int>(Dcos(angle) * ((arc.width + 1) / 2.0));
        if (p.x < 0)
            p.x = -p.x;
        p.y = -1;
        return p;
    }
    int y = static_cast<int>(Dsin(angle) * (arc.height / 2.0));
    if (y < 0)
        y = -y;
    p.y = s.h - y;
    p.x = 65536;
    return p;
}

int NormalAngle(int angle) {
    if (angle < 0)
        return fullCircle - (-angle) % fullCircle;
    return angle >= fullCircle ? angle % fullCircle : angle;
}

// Sets up the stepper for the arc; true when it is a whole ellipse, drawn without masks (only when
// `ok360`: a dashed arc is walked in order even when whole).
bool Setup(const t_Arc& arc, t_Stepper& s, bool ok360 = true) {
    const int l = arc.width & 1;
    InitialTerms(arc, s);
    s.w = (arc.width + 1) >> 1;
    s.h = arc.height >> 1;
    s.xorg = arc.x + (arc.width >> 1);
    s.yorg = arc.y;
    s.xorgo = s.xorg + l;
    s.yorgo = s.yorg + arc.height;
    if (!arc.width) {
        if (!arc.height) {
            s.x = s.y = 0;
            s.initialMask = 0;
            s.start = s.end = outOfBounds;
            return false;
        }
        s.x = 0;
        s.y = 1;
    } else {
        s.x = 1;
        s.y = 0;
    }
    int angle1 = arc.angle1, angle2 = arc.angle2, startAngle = 0, endAngle = 0;
    if (angle1 != 0 || angle2 < fullCircle) {
        angle2 = std::max(-fullCircle, std::min(angle2, fullCircle));
        startAngle = NormalAngle(angle2 < 0 ? angle1 + angle2 : angle1);
        endAngle = NormalAngle(angle2 < 0 ? angle1 : angle1 + angle2);
    }
    s.startAngle = startAngle;
    s.endAngle = endAngle;
    if (ok360 && startAngle == endAngle && arc.angle2 && arc.width && arc.height) {
        s.initialMask = 0xf;
        s.start = s.end = outOfBounds;
        return true;
    }
    int startseg = startAngle / octant, endseg = endAngle / octant;
    t_MaskPoint start = EndPoint(arc, s, startAngle), end = EndPoint(arc, s, endAngle);
    s.firstx = start.x;
    s.firsty = start.y;
    s.initialMask = 0;
    bool overlap = arc.angle2 && endAngle <= startAngle;
    for (int i = 0; i < 4; ++i)
        if (overlap ? (i * quadrant <= endAngle || (i + 1) * quadrant > startAngle)
                    : (i * quadrant <= endAngle && (i + 1) * quadrant > startAngle))
            s.initialMask |= 1 << i;
    start.mask = end.mask = s.initialMask;
    startseg >>= 1;
    endseg >>= 1;
    overlap = overlap && endseg == startseg;
    if (start.x != end.x || start.y != end.y || !overlap) {
        if (startseg & 1) {
            if (!overlap)
                s.initialMask &= ~(1 << startseg);
            if (start.x > end.x || start.y > end.y)
                end.mask &= ~(1 << startseg);
        } else {
            start.mask &= ~(1 << startseg);
            if (((start.x < end.x || start.y < end.y) ||
                 (start.x == end.x && start.y == end.y && (endseg & 1))) &&
                !overlap)
                end.mask &= ~(1 << startseg);
        }
        if (endseg & 1) {
            end.mask &= ~(1 << endseg);
            if (((start.x > end.x || start.y > end.y) ||
                 (start.x == end.x && start.y == end.y && !(startseg & 1))) &&
                !overlap)
                start.mask &= ~(1 << endseg);
        } else {
            if (!overlap)
                s.initialMask &= ~(1 << endseg);
            if (start.x < end.x || start.y < end.y)
                start.mask &= ~(1 << endseg);
        }
    }
    // Both ends near 45 degrees, one met by x and the other by y: they share one mask.
    if (startAngle && ((start.y < 0 && end.y >= 0) || (start.y >= 0 && end.y < 0))) {
        int i = (startAngle + octant) % octant;
        if (i < epsilon45 || i > octant - epsilon45) {
            i = (endAngle + octant) % octant;
            if (i < epsilon45 || i > octant - epsilon45) {
                if (start.y < 0) {
                    i = std::abs(static_cast<int>(Dsin(startAngle) * (arc.height / 2.0)));
                    if (s.h - i == end.y)
                        start.mask = end.mask;
                } else {
                    i = std::abs(static_cast<int>(Dsin(endAngle) * (arc.height / 2.0)));
                    if (s.h - i == start.y)
                        end.mask = start.mask;
                }
            }
        }
    }
    if (startseg & 1) {
        s.start = start;
        s.end = outOfBounds;
    } else {
        s.end = start;
        s.start = outOfBounds;
    }
    if (endseg & 1) {
        s.altend = end;
        if (s.altend.x < s.end.x || s.altend.y < s.end.y)
            std::swap(s.altend, s.end);
        s.altstart = outOfBounds;
    } else {
        s.altstart = end;
        if (s.altstart.x < s.start.x || s.altstart.y < s.start.y)
            std::swap(s.altstart, s.start);
        s.altend = outOfBounds;
    }
    if (!s.start.x || !s.start.y) {
        s.initialMask = s.start.mask;
        s.start = s.altstart;
    }
    if (!arc.width && arc.height == 1) {
        // A one-pixel vertical stroke: the stepper never reaches its end point.
        s.initialMask |= s.end.mask;
        s.initialMask |= s.initialMask << 1;
        s.end.x = 0;
        s.end.mask = 0;
    }
    return false;
}

// The four mirror images of the walk's point (x, row) in the quadrants `mask` selects.
void PlotMirrored(t_PixelWriter& w, const t_Stepper& s, int mask, int x, int row) {
    if (mask & 1)
        w.Plot(s.xorg + x, s.yorg + row);
    if (mask & 2)
        w.Plot(s.xorgo - x, s.yorg + row);
    if (mask & 4)
        w.Plot(s.xorgo - x, s.yorgo - row);
    if (mask & 8)
        w.Plot(s.xorg + x, s.yorgo - row);
}

// A whole circle of even size: one octant walked, mirrored eight ways.
void EvenCircle(t_PixelWriter& w, t_Stepper& s) {
    const int cy = s.yorg + s.h;
    while (true) {
        PlotMirrored(w, s, 0xf, s.x, s.y);
        if (s.a < 0)
            break;
        w.Plot(s.xorg + s.h - s.y, cy - s.x);
        w.Plot(s.xorg - s.h + s.y, cy - s.x);
        w.Plot(s.xorg - s.h + s.y, cy + s.x);
        w.Plot(s.xorg + s.h - s.y, cy + s.x);
        s.CircleStep();
    }
}

bool CanStep(const t_Arc& arc) {
    return arc.width == arc.height || (arc.width <= 800 && arc.height <= 800);
}

// The pixels of the arc in order along it, as index ranges into the four quadrants' point lists.
struct t_ArcOrder {
    std::vector<QPoint> points; // four lists of `maxPts` each
    int startPts[5]{}, endPts[5]{}, deltas[5]{};
};

// Walks the arc once, each quadrant into its own list, and orders the lists from the start angle.
// False when the arc has no pixel in order.
bool OrderedPoints(const t_Arc& arc, int maxPts, t_ArcOrder& order) {
    order.points.assign(static_cast<std::size_t>(4 * maxPts), QPoint());
    int arcPts[4] = {0, maxPts, 2 * maxPts, 3 * maxPts};
    t_Stepper s;
    Setup(arc, s, false);
    int mask = s.initialMask;
    const int startseg = s.startAngle / quadrant;
    int startPt = arcPts[startseg];
    auto pix = [&](int idx, int x, int y) {
        if (mask & (1 << idx))
            order.points[static_cast<std::size_t>(arcPts[idx]++)] = QPoint(x, y);
    };
    if (!(arc.width & 1)) {
        pix(1, s.xorgo, s.yorg);
        pix(3, s.xorgo, s.yorgo);
    }
    if (!s.end.x || !s.end.y) {
        mask = s.end.mask;
        s.end = s.altend;
    }
    while (s.y < s.h || s.x < s.w) {
        s.OctantShift();
        if (s.x == s.firstx || s.y == s.firsty)
            startPt = arcPts[startseg];
        if (s.x == s.start.x || s.y == s.start.y) {
            mask = s.start.mask;
            s.start = s.altstart;
        }
        pix(0, s.xorg + s.x, s.yorg + s.y);
        pix(1, s.xorgo - s.x, s.yorg + s.y);
        pix(2, s.xorgo - s.x, s.yorgo - s.y);
        pix(3, s.xorg + s.x, s.yorgo - s.y);
        if (s.x == s.end.x || s.y == s.end.y) {
            mask = s.end.mask;
            s.end = s.altend;
        }
        s.Step();
    }
    if (s.x == s.firstx || s.y == s.firsty)
        startPt = arcPts[startseg];
    if (s.x == s.start.x || s.y == s.start.y)
        mask = s.start.mask;
    pix(0, s.xorg + s.x, s.yorg + s.y);
    pix(2, s.xorgo - s.x, s.yorgo - s.y);
    if (arc.height & 1) {
        pix(1, s.xorgo - s.x, s.yorg + s.y);
        pix(3, s.xorg + s.x, s.yorgo - s.y);
    }
    // Odd quadrants were walked along the arc's direction, even ones against it.
    int* startPts = order.startPts;
    int* endPts = order.endPts;
    int* deltas = order.deltas;
    for (int i = 0; i < 4; i++) {
        const int seg = (startseg + i) & 3, pt = seg * maxPts;
        if (seg & 1) {
            startPts[i] = pt;
            endPts[i] = arcPts[seg];
            deltas[i] = 1;
        } else {
            startPts[i] = arcPts[seg] - 1;
            endPts[i] = pt - 1;
            deltas[i] = -1;
        }
    }
    startPts[4] = startPts[0];
    endPts[4] = startPt;
    startPts[0] = startPt;
    if (startseg & 1) {
        if (startPts[4] != endPts[4])
            endPts[4]--;
        deltas[4] = 1;
    } else {
        if (startPts[0] > startPts[4])
            startPts[0]--;
        if (startPts[4] < endPts[4])
            endPts[4]--;
        deltas[4] = -1;
    }
    if (arc.angle2 < 0) {
        // Clockwise: the ranges in reverse.
        auto reverse = [&](int a, int b) {
            const int tmpd = deltas[a], tmps = startPts[a] - tmpd, tmpe = endPts[a] - tmpd;
            startPts[a] = endPts[b] - deltas[b];
            endPts[a] = startPts[b] - deltas[b];
            deltas[a] = -deltas[b];
            startPts[b] = tmpe;
            endPts[b] = tmps;
            deltas[b] = -tmpd;
        };
        reverse(0, 4);
        reverse(1, 3);
        const int tmps = startPts[2] - deltas[2];
        startPts[2] = endPts[2] - deltas[2];
        endPts[2] = tmps;
        deltas[2] = -deltas[2];
    }
    return true;
}

} // namespace

bool ZeroArcDashed(t_PixelWriter& on, t_PixelWriter* off, const QRect& box, int angle1, int angle2,
                   int dashLength, int dashOffset) {
    const t_Arc arc{box.x(), box.y(), box.width(), box.height(), angle1, angle2};
    if (arc.width < 0 || arc.height < 0)
        return true;
    if (!CanStep(arc))
        return false;
    const int maxPts = arc.width > arc.height ? arc.width + (arc.height >> 1) : arc.height + (arc.width >> 1);
    if (!maxPts)
        return true;
    t_ArcOrder order;
    OrderedPoints(arc, maxPts, order);
    int i = 0;
    while (i < 5 && order.startPts[i] == order.endPts[i])
        ++i;
    if (i == 5)
        return true;
    const int dash[2] = {std::max(dashLength, 1), std::max(dashLength, 1)};
    // The dash position at the offset, stepped from the start of the pattern.
    int dashIndex = 0, remaining = 0;
    {
        const int period = dash[0] + dash[1];
        int dist = std::max(dashOffset, 0) % period;
        while (dist >= dash[dashIndex]) {
            dist -= dash[dashIndex];
            dashIndex ^= 1;
        }
        remaining = dash[dashIndex] - dist;
    }
    std::vector<QPoint> even, odd;
    for (; i < 5; ++i) {
        int pt = order.startPts[i];
        const int last = order.endPts[i], delta = order.deltas[i];
        while (pt != last) {
            std::vector<QPoint>& into = (dashIndex & 1) ? odd : even;
            while (pt != last && --remaining >= 0) {
                into.push_back(order.points[static_cast<std::size_t>(pt)]);
                pt += delta;
            }
            if (remaining <= 0) {
                dashIndex ^= 1;
                remaining = dash[dashIndex];
            }
        }
    }
    // The on dashes first, then the off dashes over them; the server collects the off dashes from the
    // end of its list backwards.
    for (const QPoint& p : even)
        on.Plot(p.x(), p.y());
    if (off)
        for (auto p = odd.rbegin(); p != odd.rend(); ++p)
            off->Plot(p->x(), p->y());
    return true;
}

bool ZeroArc(t_PixelWriter& writer, const QRect& box, int angle1, int angle2) {
    const t_Arc arc{box.x(), box.y(), box.width(), box.height(), angle1, angle2};
    if (arc.width < 0 || arc.height < 0)
        return true;
    if (!CanStep(arc))
        return false;
    t_Stepper s;
    const bool whole = Setup(arc, s);
    int mask = s.initialMask;
    if (!(arc.width & 1)) {
        if (mask & 2)
            writer.Plot(s.xorgo, s.yorg);
        if (mask & 8)
            writer.Plot(s.xorgo, s.yorgo);
    }
    if (!s.end.x || !s.end.y) {
        mask = s.end.mask;
        s.end = s.altend;
    }
    int row = s.y;
    if (whole && arc.width == arc.height && !(arc.width & 1)) {
        EvenCircle(writer, s);
        s.x = s.w;
        row = s.h;
    } else {
        while (s.y < s.h || s.x < s.w) {
            s.OctantShift();
            if (!whole && (s.x == s.start.x || s.y == s.start.y)) {
                mask = s.start.mask;
                s.start = s.altstart;
            }
            PlotMirrored(writer, s, whole ? 0xf : mask, s.x, s.y);
            if (!whole && (s.x == s.end.x || s.y == s.end.y)) {
                mask = s.end.mask;
                s.end = s.altend;
            }
            s.Step();
        }
        row = s.y;
    }
    if (s.x == s.start.x || s.y == s.start.y)
        mask = s.start.mask;
    // The last point: both halves meet here, and an even height draws it on one side only.
    PlotMirrored(writer, s, mask & (arc.height & 1 ? 0xf : 0x5), s.x, row);
    return true;
}

} // namespace vplat
