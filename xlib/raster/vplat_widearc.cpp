// Wide arcs follow the X server's wide arc code closely (its caps, its dashes measured along a polygon
// through the ellipse, its order of drawing); its notices:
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
#include "vplat_widearc_p.h"

#include "vplat_arcspans_p.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace vplat {

namespace {

constexpr int fullCircle = arcFullCircle;

// The points of an arc of a circle as the server approximates them (a recurrence of small steps).
struct t_SppArc {
    double x, y, width, height, angle1, angle2;
};

std::vector<t_SppPoint> ArcPoints(const t_SppArc& arc) {
    const double st = -arc.angle1, et = -arc.angle2;
    double cdt = std::max(arc.width, arc.height) / 2.0;
    if (cdt <= 0)
        return {};
    if (cdt < 1.0)
        cdt = 1.0;
    double dt = AsinDegrees(1.0 / cdt);
    int count = static_cast<int>(et / dt);
    count = std::abs(count) + 1;
    dt = et / count;
    count++;
    cdt = 2 * CosDegrees(dt);
    std::vector<t_SppPoint> poly(static_cast<std::size_t>(count));
    double xc = arc.width / 2.0, yc = arc.height / 2.0;
    double x0 = xc * CosDegrees(st), y0 = yc * SinDegrees(st), x1 = xc * CosDegrees(st + dt),
           y1 = yc * SinDegrees(st + dt);
    xc += arc.x;
    yc += arc.y;
    poly[0] = {xc + x0, yc + y0};
    poly[1] = {xc + x1, yc + y1};
    int i = 2;
    for (; i < count; i++) {
        const double x2 = cdt * x1 - x0, y2 = cdt * y1 - y0;
        poly[i] = {xc + x2, yc + y2};
        x0 = x1, y0 = y1, x1 = x2, y1 = y2;
    }
    if (std::fabs(arc.angle2) >= 360.0)
        poly[i - 1] = poly[0];
    else
        poly[i - 1] = {CosDegrees(st + et) * arc.width / 2.0 + xc,
                       SinDegrees(st + et) * arc.height / 2.0 + yc};
    return poly;
}

void RoundCap(t_ArcPainter& painter, int lineWidth, t_SppPoint center, t_SppPoint end, t_SppPoint corner,
              t_SppPoint otherCorner, int xOrg, int yOrg, double xFtrans, double yFtrans) {
    const double width = lineWidth ? lineWidth : 1;
    t_SppArc arc{center.x - width / 2, center.y - width / 2, width, width, 0, 0};
    arc.angle1 = -Atan2Degrees(corner.y - center.y, corner.x - center.x);
    if (NearlyEqual(center.x, end.x) && NearlyEqual(center.y, end.y)) {
        arc.angle2 = -180.0;
    } else {
        arc.angle2 = -Atan2Degrees(otherCorner.y - center.y, otherCorner.x - center.x) - arc.angle1;
        if (arc.angle2 < 0)
            arc.angle2 += 360.0;
    }
    const std::vector<t_SppPoint> points = ArcPoints(arc);
    if (!points.empty())
        painter.FillSppPoly(points.data(), static_cast<int>(points.size()), xOrg, yOrg, xFtrans, yFtrans);
}

void ArcCap(t_ArcPainter& painter, int lineWidth, Qt::PenCapStyle capStyle, const t_ArcFace& face,
            const t_ArcBox& arc) {
    const t_SppPoint corner = face.clock, otherCorner = face.counterClock, center = face.center;
    const double xFtrans = arc.width / 2.0, yFtrans = arc.height / 2.0;
    if (capStyle == Qt::SquareCap) {
        const t_SppPoint poly[5] = {
            otherCorner,
            corner,
            {corner.x - (center.y - corner.y), corner.y + (center.x - corner.x)},
            {otherCorner.x - (otherCorner.y - center.y), otherCorner.y + (otherCorner.x - center.x)},
            otherCorner};
        return painter.FillSppPoly(poly, 5, arc.x, arc.y, xFtrans, yFtrans);
    }
    if (capStyle == Qt::RoundCap) {
        // The far end only needs to differ from the centre.
        const t_SppPoint end{center.x + 100, center.y};
        RoundCap(painter, lineWidth, center, end, corner, otherCorner, arc.x, arc.y, xFtrans, yFtrans);
    }
}

// Clear, copy, copy inverted and set store pixels without reading the destination.
bool StoresWithoutReading(int function) {
    return function == 0 || function == 3 || function == 12 || function == 15;
}

// Arc length against angle over the first quadrant, on a polygon of 90 sides.
constexpr int dashMapSize = 91;
constexpr double dashXAngleStep = (90.0 * 64) / (dashMapSize - 1);

struct t_DashMap {
    double map[dashMapSize];
};

t_DashMap DashMapOf(const t_ArcBox& arc) {
    t_DashMap m{};
    double prevx = 0.0, prevy = 0.0;
    for (int di = 0; di < dashMapSize; di++) {
        const double a = (di * 90.0) / (dashMapSize - 1.0);
        const double x = (arc.width / 2.0) * CosDegrees(a), y = (arc.height / 2.0) * SinDegrees(a);
        m.map[di] = di == 0 ? 0.0 : m.map[di - 1] + std::hypot(x - prevx, y - prevy);
        prevx = x;
        prevy = y;
    }
    return m;
}

double AngleToLength(int angle, const t_DashMap& m) {
    const double sidelen = m.map[dashMapSize - 1];
    double totallen = 0;
    bool oddSide = false;
    if (angle >= 0) {
        for (; angle >= 90 * 64; angle -= 90 * 64, oddSide = !oddSide)
            totallen += sidelen;
    } else {
        for (; angle < 0; angle += 90 * 64, oddSide = !oddSide)
            totallen -= sidelen;
    }
    if (oddSide)
        angle = 90 * 64 - angle;
    const int di = static_cast<int>((static_cast<long>(angle) * (dashMapSize - 1)) / (90 * 64));
    const int excess = angle - static_cast<int>((static_cast<long>(di) * (90 * 64)) / (dashMapSize - 1));
    double len = m.map[di];
    if (excess > 0)
        len += (m.map[di + 1] - m.map[di]) * static_cast<double>(excess) / dashXAngleStep;
    return oddSide ? totallen + (sidelen - len) : totallen + len;
}

int LengthToAngle(double len, const t_DashMap& m) {
    const double sidelen = m.map[dashMapSize - 1];
    int angle = 0;
    bool oddSide = false;
    if (len >= 0) {
        if (sidelen == 0)
            return 2 * fullCircle; // no length: never reached
        for (; len >= sidelen; len -= sidelen, oddSide = !oddSide)
            angle += 90 * 64;
    } else {
        if (sidelen == 0)
            return -2 * fullCircle;
        for (; len < 0; len += sidelen, oddSide = !oddSide)
            angle -= 90 * 64;
    }
    if (oddSide)
        len = sidelen - len;
    int a0 = 0, a1 = dashMapSize - 1;
    while (a1 - a0 > 1) {
        const int a = (a0 + a1) / 2;
        if (len > m.map[a])
            a0 = a;
        else
            a1 = a;
    }
    int angleexcess = static_cast<int>((static_cast<long>(a0) * (90 * 64)) / (dashMapSize - 1));
    angleexcess += static_cast<int>((len - m.map[a0]) / (m.map[a0 + 1] - m.map[a0]) * dashXAngleStep);
    return oddSide ? angle + (90 * 64) - angleexcess : angle + angleexcess;
}

// The angle `*lenp` further along the arc from `startAngle`, at most `endAngle`; what is left of the
// length stays in `*lenp` (0 when the end was not reached).
int AngleFromPath(int startAngle, int endAngle, const t_DashMap& m, int* lenp, bool backwards) {
    int a0 = startAngle, a1 = endAngle, len = *lenp;
    if (backwards) {
        a0 = fullCircle - a0;
        a1 = fullCircle - a1;
    }
    if (a1 < a0)
        a1 += fullCircle;
    const double len0 = AngleToLength(a0, m);
    int a = LengthToAngle(len0 + len, m);
    if (a > a1) {
        a = a1;
        len -= static_cast<int>(AngleToLength(a1, m) - len0);
    } else {
        len = 0;
    }
    if (backwards)
        a = fullCircle - a;
    *lenp = len;
    return a;
}

// One dash piece of the arc, with the caps its ends get.
struct t_DashPiece {
    t_ArcBox arc;
    bool capStart = false, capEnd = false;
};

// Cuts the arc into dashes as the server does: the on pieces into phases[0], the off pieces of a
// double dash into phases[1].
void CutDashes(const t_ArcBox& arc, bool doubleDash, int dashLength, int dashOffset,
               std::vector<t_DashPiece> phases[2]) {
    const int dash[2] = {dashLength, dashLength};
    int iphase = 0, iDash = 0, dashRemaining = dash[0];
    for (int offset = dashOffset; offset > 0;) {
        if (offset >= dashRemaining) {
            offset -= dashRemaining;
            iphase ^= 1;
            iDash ^= 1;
            dashRemaining = dash[iDash];
        } else {
            dashRemaining -= offset;
            offset = 0;
        }
    }
    const int angle2 = std::clamp(arc.angle2, -fullCircle, fullCircle);
    const bool selfJoin = angle2 == fullCircle || angle2 == -fullCircle;
    // The start of the arc is capped in the phase it starts in.
    const int firstPhase = iphase;
    const bool startCapped = iphase == 0 || doubleDash;
    // Flat arcs along an axis are cut by their length in pixels rather than through the map.
    const bool horizontal = arc.height == 0 && arc.angle1 % fullCircle == 0x2d00 && arc.angle2 == 0x2d00;
    const bool vertical =
        !horizontal && arc.width == 0 && arc.angle1 % fullCircle == 0x1680 && arc.angle2 == 0x2d00;
    t_DashMap map{};
    int startAngle = 0, endAngle = 0;
    bool backwards = false;
    t_ArcBox piece = arc;
    if (horizontal || vertical) {
        piece.angle1 = vertical ? 0x1680 : 0x2d00;
        startAngle = vertical ? arc.y : arc.x;
        endAngle = startAngle + (vertical ? arc.height : arc.width);
    } else {
        map = DashMapOf(arc);
        startAngle = NormalArcAngle(arc.angle1);
        endAngle = startAngle + angle2;
        backwards = angle2 < 0;
    }
    int dashAngle = startAngle, prevphase = iphase;
    bool added = false;
    while (dashAngle != endAngle) {
        const int prevDashAngle = dashAngle;
        if (horizontal || vertical) {
            const int thisLength =
                dashAngle + dashRemaining <= endAngle ? dashRemaining : endAngle - dashAngle;
            if (vertical) {
                piece.y = dashAngle;
                piece.height = thisLength;
            } else {
                piece.x = dashAngle;
                piece.width = thisLength;
            }
            dashAngle += thisLength;
            dashRemaining -= thisLength;
        } else {
            dashAngle = AngleFromPath(prevDashAngle, endAngle, map, &dashRemaining, backwards);
            // Huge arcs with small dashes: always move on.
            if (dashAngle == prevDashAngle)
                dashAngle += backwards ? -1 : 1;
        }
        if (iphase == 0 || doubleDash) {
            if (!horizontal && !vertical) {
                piece = arc;
                piece.angle1 = NormalArcAngle(prevDashAngle);
                int span = dashAngle - prevDashAngle;
                if (backwards && dashAngle > prevDashAngle)
                    span = -fullCircle + span;
                else if (!backwards && dashAngle < prevDashAngle)
                    span = fullCircle + span;
                piece.angle2 = std::clamp(span, -fullCircle, fullCircle);
            }
            t_DashPiece dashPiece{piece};
            if (!doubleDash) {
                dashPiece.capStart = prevDashAngle != startAngle;
                dashPiece.capEnd = dashAngle != endAngle;
            }
            phases[iphase].push_back(dashPiece);
            added = true;
        }
        prevphase = iphase;
        if (dashRemaining <= 0) {
            iDash ^= 1;
            iphase ^= 1;
            dashRemaining = dash[iDash];
        }
    }
    if (startAngle == endAngle) {
        // An arc of no extent keeps a place for its caps.
        prevphase = (!doubleDash && iphase == 1) ? 0 : iphase;
        phases[prevphase].push_back(t_DashPiece{arc});
        added = true;
    }
    if (selfJoin)
        return;
    if (startCapped && !phases[firstPhase].empty())
        phases[firstPhase].front().capStart = true;
    if ((prevphase == 0 || doubleDash) && added && !phases[prevphase].empty())
        phases[prevphase].back().capEnd = true;
}

// Where a wide arc's pixels may land. With `scratch`, for functions that read the destination, only
// the server's scratch bitmap, half the width larger than the box, whose pixels are all that show: it
// draws all but solid thin arcs that way.
QRect ArcArea(const t_PixelWriter& writer, const QRect& clip, const t_ArcBox& arc, int width, bool scratch) {
    const int reach = width + 2;
    QRect area =
        QRect(arc.x, arc.y, arc.width, arc.height).adjusted(-reach, -reach, reach, reach).intersected(clip);
    if (scratch && !StoresWithoutReading(writer.Function())) {
        const int half = (width + 1) / 2;
        area &= QRect(QPoint(arc.x - half, arc.y - half),
                      QPoint(arc.x + arc.width + half - 1, arc.y + arc.height + half - 1));
    }
    return area;
}

// Draws the pieces of one colour as one union, then their caps, and stores it.
void DrawPieces(t_PixelWriter& writer, const QRect& area, const std::vector<t_DashPiece>& pieces, int width,
                Qt::PenCapStyle cap) {
    if (pieces.empty())
        return;
    t_Coverage coverage(area);
    t_ArcPainter painter(coverage);
    std::vector<t_ArcFace> faces(pieces.size() * 2);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        painter.Segment(pieces[i].arc, width, &faces[2 * i], &faces[2 * i + 1]);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].capStart)
            ArcCap(painter, width, cap, faces[2 * i], pieces[i].arc);
        if (pieces[i].capEnd)
            ArcCap(painter, width, cap, faces[2 * i + 1], pieces[i].arc);
    }
    coverage.Store(writer);
}

} // namespace

void WideDashedArc(t_PixelWriter& on, t_PixelWriter* off, const QRect& clip, const QRect& box, int angle1,
                   int angle2, int width, Qt::PenCapStyle cap, int dashLength, int dashOffset) {
    const t_ArcBox arc{box.x(), box.y(), box.width(), box.height(), angle1, angle2};
    if (arc.width < 0 || arc.height < 0 || width < 0)
        return;
    std::vector<t_DashPiece> phases[2];
    CutDashes(arc, off != nullptr, std::max(dashLength, 1), std::max(dashOffset, 0), phases);
    const QRect area = ArcArea(on, clip, arc, width, true);
    if (off)
        DrawPieces(*off, area, phases[1], width, cap);
    DrawPieces(on, area, phases[0], width, cap);
}

void WideArc(t_PixelWriter& writer, const QRect& clip, const QRect& box, int angle1, int angle2, int width,
             Qt::PenCapStyle cap) {
    const t_ArcBox arc{box.x(), box.y(), box.width(), box.height(), angle1, angle2};
    if (arc.width < 0 || arc.height < 0 || width < 0)
        return;
    const bool whole = angle2 >= fullCircle || angle2 <= -fullCircle;
    if (width > 0 && whole && arc.width && arc.height)
        return FillWideEllipse(writer, arc, width);
    const QRect area = ArcArea(writer, clip, arc, width, width > 0);
    t_Coverage coverage(area);
    t_ArcPainter painter(coverage);
    t_ArcFace faces[2]{}; // the start (right) and end (left) of the arc
    painter.Segment(arc, width, width > 0 ? &faces[0] : nullptr, width > 0 ? &faces[1] : nullptr);
    // An arc that closes on itself has no ends to cap.
    if (width > 0 && !whole) {
        ArcCap(painter, width, cap, faces[0], arc);
        ArcCap(painter, width, cap, faces[1], arc);
    }
    coverage.Store(writer);
}

} // namespace vplat
