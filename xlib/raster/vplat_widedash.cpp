// Wide dashed lines follow the X server's wide line code closely (its polygon edges, dash segments,
// joins, round and projecting caps, and span groups); its notices:
//
// Copyright 1988, 1998  The Open Group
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
// Copyright 1989 by Digital Equipment Corporation, Maynard, Massachusetts.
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
#include "vplat_widedash_p.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vplat {

namespace {

// The miter limit: 1 / sin^2(11 / 2 degrees).
constexpr double sqSecant = 108.856472512142;

int ICeil(double x) {
    const int t = static_cast<int>(x);
    return (x == t || x < 0.0) ? t : t + 1;
}

struct t_Edge {
    int height = 0, x = 0, stepx = 0, signdx = 0, e = 0, dy = 0, dx = 0;
    void Step() {
        x += stepx;
        e += dx;
        if (e > 0) {
            x += signdx;
            e -= dy;
        }
    }
};

struct t_Vertex {
    double x, y;
};

struct t_Slope {
    int dx, dy;
    double k; // x0 * dy - y0 * dx
};

// One end of a line segment: the corner offset from the end point, the direction, and the edge's k.
struct t_Face {
    double xa = 0, ya = 0;
    int dx = 0, dy = 0, x = 0, y = 0;
    double k = 0;
};

enum { vTop = 0, vRight = 1, vBottom = 2, vLeft = 3 };

// Where the pieces go. Functions that do not read the destination, and single lines without round
// caps, store every piece at once; otherwise each pixel takes the colour of the piece drawn last and
// is stored once at the end.
class t_DashTarget {
public:
    t_DashTarget(t_PixelWriter& on, t_PixelWriter* off, const QRect& area, bool grouped)
        : m_on(on), m_off(off), m_area(area), m_grouped(grouped) {
        if (grouped)
            m_labels.assign(static_cast<std::size_t>(std::max(area.width(), 0)) * std::max(area.height(), 0),
                            0);
    }
    // `foreground` false: the background of a double dash.
    void Span(bool foreground, int x, int y, int width) {
        if (width <= 0)
            return;
        if (!m_grouped) {
            t_PixelWriter& writer = foreground || !m_off ? m_on : *m_off;
            return writer.Span(x, x + width - 1, y);
        }
        if (y < m_area.top() || y > m_area.bottom())
            return;
        // The server keeps a background piece with the foreground when both colours are one pixel.
        const std::uint8_t label = (foreground || !m_off || m_off->Value() == m_on.Value()) ? 1 : 2;
        const int left = std::max(x, m_area.left()), right = std::min(x + width - 1, m_area.right());
        std::uint8_t* row = m_labels.data() + static_cast<std::size_t>(y - m_area.top()) * m_area.width();
        for (int i = left; i <= right; ++i)
            row[i - m_area.left()] = label;
    }
    void Finish() {
        if (!m_grouped)
            return;
        for (int y = 0; y < m_area.height(); ++y) {
            const std::uint8_t* row = m_labels.data() + static_cast<std::size_t>(y) * m_area.width();
            for (int x = 0; x < m_area.width(); ++x)
                if (row[x])
                    (row[x] == 1 ? m_on : *m_off).Plot(m_area.left() + x, m_area.top() + y);
        }
    }

private:
    t_PixelWriter& m_on;
    t_PixelWriter* m_off;
    QRect m_area;
    bool m_grouped;
    std::vector<std::uint8_t> m_labels; // 0 untouched, 1 on, 2 off
};

struct t_Pen {
    int lineWidth;
    Qt::PenCapStyle cap;
    Qt::PenJoinStyle join;
    bool butt; // a flat cap that is not the not-last cap
    bool doubleDash;
    int dash[2];
    int dashOffset;
};

// Fills a polygon given as left and right edge lists, from row y down.
void FillPoly(t_DashTarget& target, bool fg, int y, t_Edge* left, t_Edge* right, int leftCount,
              int rightCount) {
    t_Edge l, r;
    int leftHeight = 0, rightHeight = 0;
    while ((leftCount || leftHeight) && (rightCount || rightHeight)) {
        if (!leftHeight && leftCount) {
            l = *left++;
            leftHeight = l.height;
            --leftCount;
        }
        if (!rightHeight && rightCount) {
            r = *right++;
            rightHeight = r.height;
            --rightCount;
        }
        int height = std::min(leftHeight, rightHeight);
        leftHeight -= height;
        rightHeight -= height;
        while (--height >= 0) {
            if (r.x >= l.x)
                target.Span(fg, l.x, y, r.x - l.x + 1);
            ++y;
            l.Step();
            r.Step();
        }
    }
}

// The x of the start vertex is carried in k; only its y is needed.
int BuildEdge(double /*x0*/, double y0, double k, int dx, int dy, int xi, int yi, int left, t_Edge* edge) {
    if (dy < 0) {
        dy = -dy;
        dx = -dx;
        k = -k;
    }
    const int y = ICeil(y0);
    const int xady = ICeil(k) + y * dx;
    const int x = xady <= 0 ? -(-xady / dy) - 1 : (xady - 1) / dy;
    int e = xady - x * dy;
    if (dx >= 0) {
        edge->signdx = 1;
        edge->stepx = dx / dy;
        edge->dx = dx % dy;
    } else {
        edge->signdx = -1;
        edge->stepx = -(-dx / dy);
        edge->dx = -dx % dy;
        e = dy - e + 1;
    }
    edge->dy = dy;
    edge->x = x + left + xi;
    edge->e = e - dy; // biased to compare against 0
    return y + yi;
}

int StepAround(int v, int incr, int max) {
    return (v + incr < 0) ? max - 1 : (v + incr == max) ? 0 : v + incr;
}

// The edges of a convex polygon of `count` vertices and slopes; returns its top row.
int BuildPoly(const t_Vertex* vertices, const t_Slope* slopes, int count, int xi, int yi, t_Edge* left,
              t_Edge* right, int* pnleft, int* pnright, int* h) {
    int top = 0, bottom = 0;
    double miny = vertices[0].y, maxy = vertices[0].y;
    for (int i = 1; i < count; i++) {
        if (vertices[i].y < miny) {
            top = i;
            miny = vertices[i].y;
        }
        if (vertices[i].y >= maxy) {
            bottom = i;
            maxy = vertices[i].y;
        }
    }
    int clockwise = 1, slopeoff = 0;
    int i = top, j = StepAround(top, -1, count);
    if (static_cast<std::int64_t>(slopes[j].dy) * slopes[i].dx >
        static_cast<std::int64_t>(slopes[i].dy) * slopes[j].dx) {
        clockwise = -1;
        slopeoff = -1;
    }
    const int bottomy = ICeil(maxy) + yi;
    int nright = 0, lasty = 0, topy = 0;
    int s = StepAround(top, slopeoff, count);
    i = top;
    while (i != bottom) {
        if (slopes[s].dy != 0) {
            const int y = BuildEdge(vertices[i].x, vertices[i].y, slopes[s].k, slopes[s].dx, slopes[s].dy, xi,
                                    yi, 0, &right[nright]);
            if (nright != 0)
                right[nright - 1].height = y - lasty;
            else
                topy = y;
            nright++;
            lasty = y;
        }
        i = StepAround(i, clockwise, count);
        s = StepAround(s, clockwise, count);
    }
    if (nright != 0)
        right[nright - 1].height = bottomy - lasty;
    slopeoff = slopeoff == 0 ? -1 : 0;
    int nleft = 0;
    s = StepAround(top, slopeoff, count);
    i = top;
    while (i != bottom) {
        if (slopes[s].dy != 0) {
            const int y = BuildEdge(vertices[i].x, vertices[i].y, slopes[s].k, slopes[s].dx, slopes[s].dy, xi,
                                    yi, 1, &left[nleft]);
            if (nleft != 0)
                left[nleft - 1].height = y - lasty;
            nleft++;
            lasty = y;
        }
        i = StepAround(i, -clockwise, count);
        s = StepAround(s, -clockwise, count);
    }
    if (nleft != 0)
        left[nleft - 1].height = bottomy - lasty;
    *pnleft = nleft;
    *pnright = nright;
    *h = bottomy - topy;
    return topy;
}

void FillVertices(t_DashTarget& target, bool fg, const t_Vertex* vertices, const t_Slope* slopes, int count,
                  int xi, int yi) {
    t_Edge left[4], right[4];
    int nleft = 0, nright = 0, h = 0;
    const int y = BuildPoly(vertices, slopes, count, xi, yi, left, right, &nleft, &nright, &h);
    FillPoly(target, fg, y, left, right, nleft, nright);
}

// A disc of the line's width centred on a whole pixel.
void LineArcI(t_DashTarget& target, bool fg, const t_Pen& pen, int xorg, int yorg) {
    int slw = pen.lineWidth;
    if (slw == 1)
        return target.Span(fg, xorg, yorg, 1);
    int y = (slw >> 1) + 1;
    int e = (slw & 1) ? -((y << 2) + 3) : -(y << 3);
    int ex = -4, x = 0;
    while (y) {
        e += (y << 3) - 4;
        while (e >= 0) {
            x++;
            e += (ex = -((x << 3) + 4));
        }
        y--;
        slw = (x << 1) + 1;
        if (e == ex && slw > 1)
            slw--;
        target.Span(fg, xorg - x, yorg - y, slw);
        if (y != 0 && (slw > 1 || e != ex))
            target.Span(fg, xorg - x, yorg + y, slw);
    }
}

// Narrows the row [xcl, xcr] by an edge once the walk reaches the edge's row.
void ClipStepEdge(int ybase, int& edgey, t_Edge& edge, bool edgeleft, int& xcl, int& xcr) {
    if (ybase != edgey)
        return;
    if (edgeleft) {
        if (edge.x > xcl)
            xcl = edge.x;
    } else if (edge.x < xcr) {
        xcr = edge.x;
    }
    edgey++;
    edge.Step();
}

// A disc of the line's width around a point anywhere, cut by up to two edges.
void LineArcD(t_DashTarget& target, bool fg, const t_Pen& pen, double xorg, double yorg, t_Edge& edge1,
              int edgey1, bool edgeleft1, t_Edge& edge2, int edgey2, bool edgeleft2) {
    const int xbase = static_cast<int>(std::floor(xorg));
    const double x0 = xorg - xbase;
    int ybase = ICeil(yorg);
    const double y0 = yorg - ybase;
    const double xlk = x0 + x0 + 1.0, xrk = x0 + x0 - 1.0, yk = y0 + y0 - 1.0;
    const double radius = pen.lineWidth / 2.0;
    int y = static_cast<int>(std::floor(radius - y0 + 1.0));
    ybase -= y;
    int ymin = ybase, ymax = 65536;
    bool edge1IsMin = false, edge2IsMin = false;
    const int ymin1 = edgey1, ymin2 = edgey2;
    if (edge1.dy >= 0) {
        if (!edge1.dy) {
            if (edgeleft1)
                edge1IsMin = true;
            else
                ymax = edgey1;
            edgey1 = 65536;
        } else if ((edge1.signdx < 0) == edgeleft1) {
            edge1IsMin = true;
        }
    }
    if (edge2.dy >= 0) {
        if (!edge2.dy) {
            if (edgeleft2)
                edge2IsMin = true;
            else
                ymax = edgey2;
            edgey2 = 65536;
        } else if ((edge2.signdx < 0) == edgeleft2) {
            edge2IsMin = true;
        }
    }
    if (edge1IsMin) {
        ymin = ymin1;
        if (edge2IsMin && ymin1 > ymin2)
            ymin = ymin2;
    } else if (edge2IsMin) {
        ymin = ymin2;
    }
    double el = radius * radius - ((y + y0) * (y + y0)) - (x0 * x0);
    double er = el + xrk;
    int xl = 1, xr = 0;
    if (x0 < 0.5) {
        xl = 0;
        el -= xlk;
    }
    int boty = (y0 < -0.5) ? 1 : 0;
    if (ybase + y - boty > ymax)
        boty = ymax - ybase - y;
    auto row = [&] {
        int xcl = xl + xbase, xcr = xr + xbase;
        ClipStepEdge(ybase, edgey1, edge1, edgeleft1, xcl, xcr);
        ClipStepEdge(ybase, edgey2, edge2, edgeleft2, xcl, xcr);
        if (xcr >= xcl)
            target.Span(fg, xcl, ybase, xcr - xcl + 1);
    };
    while (y > boty) {
        const double k = (y << 1) + yk;
        er += k;
        while (er > 0.0) {
            xr++;
            er += xrk - (xr << 1);
        }
        el += k;
        while (el >= 0.0) {
            xl--;
            el += (xl << 1) - xlk;
        }
        y--;
        ybase++;
        if (ybase < ymin)
            continue;
        row();
    }
    er = xrk - (xr << 1) - er;
    el = (xl << 1) - xlk - el;
    boty = static_cast<int>(std::floor(-y0 - radius + 1.0));
    if (ybase + y - boty > ymax)
        boty = ymax - ybase - y;
    while (y > boty) {
        const double k = (y << 1) + yk;
        er -= k;
        while (er >= 0.0 && xr >= 0) {
            xr--;
            er += xrk - (xr << 1);
        }
        el -= k;
        while (el > 0.0 && xl <= 0) {
            xl++;
            el += (xl << 1) - xlk;
        }
        y--;
        ybase++;
        if (ybase < ymin)
            continue;
        row();
    }
}

// The clipping edge of a face: an unbounded edge when the face is horizontal.
int FaceEdge(const t_Face& face, int dx, int dy, double xa, double ya, double k, bool left, t_Edge& edge) {
    if (dx == 0 && dy == 0)
        dy = 1;
    if (dy == 0) {
        edge.x = -32767;
        edge.stepx = 0;
        edge.signdx = 0;
        edge.e = -1;
        edge.dy = 0;
        edge.dx = 0;
        edge.height = 0;
        return ICeil(face.ya) + face.y;
    }
    const int y = BuildEdge(xa, ya, k, dx, dy, face.x, face.y, !left, &edge);
    edge.height = 32767;
    return y;
}

int RoundJoinFace(const t_Face& face, t_Edge& edge, bool& leftEdge) {
    int dx = -face.dy, dy = face.dx;
    double xa = face.xa, ya = face.ya;
    bool left = true;
    if (ya > 0) {
        ya = 0.0;
        xa = 0.0;
    }
    if (dy < 0 || (dy == 0 && dx > 0)) {
        dx = -dx;
        dy = -dy;
        left = !left;
    }
    leftEdge = !left;
    return FaceEdge(face, dx, dy, xa, ya, 0.0, left, edge);
}

int RoundCapClip(const t_Face& face, bool isInt, t_Edge& edge, bool& leftEdge) {
    int dx = -face.dy, dy = face.dx;
    double xa = face.xa, ya = face.ya;
    const double k = isInt ? 0.0 : face.k;
    bool left = true;
    if (dy < 0 || (dy == 0 && dx > 0)) {
        dx = -dx;
        dy = -dy;
        xa = -xa;
        ya = -ya;
        left = !left;
    }
    leftEdge = !left;
    return FaceEdge(face, dx, dy, xa, ya, k, left, edge);
}

// A round cap or join: the disc of the line's width, cut by the faces where the disc alone would
// reach past the line's own edges.
void LineArc(t_DashTarget& target, bool fg, const t_Pen& pen, t_Face* leftFace, t_Face* rightFace,
             double xorg, double yorg, bool isInt) {
    int xorgi = 0, yorgi = 0;
    if (isInt) {
        xorgi = leftFace ? leftFace->x : rightFace->x;
        yorgi = leftFace ? leftFace->y : rightFace->y;
    }
    int edgey1 = 65536, edgey2 = 65536;
    t_Edge edge1, edge2;
    edge1.dy = -1;
    edge2.dy = -1;
    bool edgeleft1 = false, edgeleft2 = false;
    // Dashed lines are never solid, so their discs are always cut.
    if ((pen.cap == Qt::RoundCap && pen.join != Qt::RoundJoin) || (pen.join == Qt::RoundJoin && pen.butt)) {
        if (isInt) {
            xorg = xorgi;
            yorg = yorgi;
        }
        if (leftFace && rightFace) {
            const double denom = -leftFace->dx * static_cast<double>(rightFace->dy) +
                                 rightFace->dx * static_cast<double>(leftFace->dy);
            if (denom >= 0) {
                leftFace->xa = -leftFace->xa;
                leftFace->ya = -leftFace->ya;
            } else {
                rightFace->xa = -rightFace->xa;
                rightFace->ya = -rightFace->ya;
            }
            edgey1 = RoundJoinFace(*leftFace, edge1, edgeleft1);
            edgey2 = RoundJoinFace(*rightFace, edge2, edgeleft2);
        } else if (leftFace) {
            edgey1 = RoundCapClip(*leftFace, isInt, edge1, edgeleft1);
        } else if (rightFace) {
            edgey2 = RoundCapClip(*rightFace, isInt, edge2, edgeleft2);
        }
        isInt = false;
    }
    if (isInt)
        LineArcI(target, fg, pen, xorgi, yorgi);
    else
        LineArcD(target, fg, pen, xorg, yorg, edge1, edgey1, edgeleft1, edge2, edgey2, edgeleft2);
}

void LineOnePoint(t_DashTarget& target, bool fg, int x, int y) {
    target.Span(fg, x, y, 1);
}

void LineJoin(t_DashTarget& target, bool fg, const t_Pen& pen, bool grouped, t_Face* pLeft, t_Face* pRight) {
    double mx = 0, my = 0, denom = 0.0;
    Qt::PenJoinStyle joinStyle = pen.join;
    const int lw = pen.lineWidth;
    if (lw == 1 && !grouped) {
        // One of the lines may draw the joining pixel.
        if (pLeft->dx > 0 || (pLeft->dx == 0 && pLeft->dy > 0))
            return;
        if (pRight->dx > 0 || (pRight->dx == 0 && pRight->dy > 0))
            return;
        if (joinStyle != Qt::RoundJoin) {
            denom =
                -pLeft->dx * static_cast<double>(pRight->dy) + pRight->dx * static_cast<double>(pLeft->dy);
            if (denom == 0)
                return;
        }
        if (joinStyle != Qt::MiterJoin)
            return LineOnePoint(target, fg, pLeft->x, pLeft->y);
    } else {
        if (joinStyle == Qt::RoundJoin)
            return LineArc(target, fg, pen, pLeft, pRight, 0.0, 0.0, true);
        denom = -pLeft->dx * static_cast<double>(pRight->dy) + pRight->dx * static_cast<double>(pLeft->dy);
        if (denom == 0.0)
            return;
    }
    bool swapslopes = false;
    if (denom > 0) {
        pLeft->xa = -pLeft->xa;
        pLeft->ya = -pLeft->ya;
        pLeft->dx = -pLeft->dx;
        pLeft->dy = -pLeft->dy;
    } else {
        swapslopes = true;
        pRight->xa = -pRight->xa;
        pRight->ya = -pRight->ya;
        pRight->dx = -pRight->dx;
        pRight->dy = -pRight->dy;
    }
    t_Vertex vertices[4]{};
    t_Slope slopes[4]{};
    vertices[0] = {pRight->xa, pRight->ya};
    slopes[0] = {-pRight->dy, pRight->dx, 0};
    vertices[1] = {0, 0};
    slopes[1] = {pLeft->dy, -pLeft->dx, 0};
    vertices[2] = {pLeft->xa, pLeft->ya};
    if (joinStyle == Qt::MiterJoin) {
        my = (pLeft->dy * (pRight->xa * pRight->dy - pRight->ya * pRight->dx) -
              pRight->dy * (pLeft->xa * pLeft->dy - pLeft->ya * pLeft->dx)) /
             denom;
        if (pLeft->dy != 0)
            mx = pLeft->xa +
                 (my - pLeft->ya) * static_cast<double>(pLeft->dx) / static_cast<double>(pLeft->dy);
        else
            mx = pRight->xa +
                 (my - pRight->ya) * static_cast<double>(pRight->dx) / static_cast<double>(pRight->dy);
        if ((mx * mx + my * my) * 4 > sqSecant * lw * lw)
            joinStyle = Qt::BevelJoin;
    }
    int edgecount = 3;
    if (joinStyle == Qt::MiterJoin) {
        const int sign = swapslopes ? -1 : 1;
        slopes[2] = {sign * pLeft->dx, sign * pLeft->dy, sign * pLeft->k};
        vertices[3] = {mx, my};
        slopes[3] = {sign * pRight->dx, sign * pRight->dy, sign * pRight->k};
        edgecount = 4;
    } else {
        const double dx = pRight->xa - pLeft->xa, dy = pRight->ya - pLeft->ya;
        const double scale = std::max(std::fabs(dx), std::fabs(dy));
        slopes[2].dx = static_cast<int>((dx * 65536) / scale);
        slopes[2].dy = static_cast<int>((dy * 65536) / scale);
        slopes[2].k =
            ((pLeft->xa + pRight->xa) * slopes[2].dy - (pLeft->ya + pRight->ya) * slopes[2].dx) / 2.0;
    }
    FillVertices(target, fg, vertices, slopes, edgecount, pLeft->x, pLeft->y);
}

// A vertical or horizontal rectangle of edges: height rows from x to x + width - 1.
t_Edge StraightEdge(int height, int x, int e, int dx, int dy) {
    t_Edge edge;
    edge.height = height;
    edge.x = x;
    edge.stepx = 0;
    edge.signdx = 1;
    edge.e = e;
    edge.dx = dx;
    edge.dy = dy;
    return edge;
}

void LineProjectingCap(t_DashTarget& target, bool fg, const t_Pen& pen, const t_Face& face, bool isLeft) {
    const int xorgi = face.x, yorgi = face.y, lw = pen.lineWidth;
    int dx = face.dx, dy = face.dy;
    double k = face.k;
    t_Edge lefts[4], rights[4];
    if (dy == 0) {
        lefts[0] = StraightEdge(lw, xorgi - (isLeft ? (lw >> 1) : 0), -lw, 0, lw);
        rights[0] = StraightEdge(lw, xorgi + (isLeft ? 0 : ((lw + 1) >> 1)), -lw, 0, lw);
        return FillPoly(target, fg, yorgi - (lw >> 1), lefts, rights, 1, 1);
    }
    if (dx == 0) {
        if (dy < 0) {
            dy = -dy;
            isLeft = !isLeft;
        }
        int topy = yorgi, bottomy = yorgi + dy;
        if (isLeft)
            topy -= (lw >> 1);
        else
            bottomy += (lw >> 1);
        lefts[0] = StraightEdge(bottomy - topy, xorgi - (lw >> 1), -dy, dx, dy);
        rights[0] = StraightEdge(bottomy - topy, lefts[0].x + (lw - 1), -dy, dx, dy);
        return FillPoly(target, fg, topy, lefts, rights, 1, 1);
    }
    double xa = face.xa, ya = face.ya;
    const double projectXoff = -ya, projectYoff = xa;
    t_Edge* right = dx < 0 ? &rights[1] : &rights[0];
    t_Edge* left = dx < 0 ? &lefts[0] : &lefts[1];
    t_Edge* top = dx < 0 ? &rights[0] : &lefts[0];
    t_Edge* bottom = dx < 0 ? &lefts[1] : &rights[1];
    int lefty = 0, righty = 0, topy = 0, bottomy = 0;
    double maxy = 0;
    if (isLeft) {
        righty = BuildEdge(xa, ya, k, dx, dy, xorgi, yorgi, 0, right);
        xa = -xa;
        ya = -ya;
        k = -k;
        lefty = BuildEdge(xa - projectXoff, ya - projectYoff, k, dx, dy, xorgi, yorgi, 1, left);
        if (dx > 0) {
            ya = -ya;
            xa = -xa;
        }
        const double xap = xa - projectXoff, yap = ya - projectYoff;
        topy = BuildEdge(xap, yap, xap * dx + yap * dy, -dy, dx, xorgi, yorgi, dx > 0, top);
        bottomy = BuildEdge(xa, ya, 0.0, -dy, dx, xorgi, yorgi, dx < 0, bottom);
        maxy = -ya;
    } else {
        righty = BuildEdge(xa - projectXoff, ya - projectYoff, k, dx, dy, xorgi, yorgi, 0, right);
        xa = -xa;
        ya = -ya;
        k = -k;
        lefty = BuildEdge(xa, ya, k, dx, dy, xorgi, yorgi, 1, left);
        if (dx > 0) {
            ya = -ya;
            xa = -xa;
        }
        const double xap = xa - projectXoff, yap = ya - projectYoff;
        // The server passes the x origin as the y origin here; kept, as its pixels are the ones to match.
        topy = BuildEdge(xa, ya, 0.0, -dy, dx, xorgi, xorgi, dx > 0, top);
        bottomy = BuildEdge(xap, yap, xap * dx + yap * dy, -dy, dx, xorgi, xorgi, dx < 0, bottom);
        maxy = -ya + projectYoff;
    }
    const int finaly = ICeil(maxy) + yorgi;
    if (dx < 0) {
        left->height = bottomy - lefty;
        right->height = finaly - righty;
        top->height = righty - topy;
    } else {
        right->height = bottomy - righty;
        left->height = finaly - lefty;
        top->height = lefty - topy;
    }
    bottom->height = finaly - bottomy;
    FillPoly(target, fg, topy, lefts, rights, 2, 2);
}

struct t_DashState {
    int index = 0, offset = 0;
};

void StepDash(int dist, t_DashState& state, const int* dash) {
    if (dist < dash[state.index] - state.offset) {
        state.offset += dist;
        return;
    }
    dist -= dash[state.index] - state.offset;
    state.index ^= 1;
    const int total = dash[0] + dash[1];
    if (total <= dist)
        dist %= total;
    while (dist >= dash[state.index]) {
        dist -= dash[state.index];
        state.index ^= 1;
    }
    state.offset = dist;
}

// One segment from (x1, y1) to (x2, y2), cut into dashes from the dash state, which it advances.
void DashSegment(t_DashTarget& target, const t_Pen& pen, t_DashState& state, int x1, int y1, int x2, int y2,
                 bool projectLeft, bool projectRight, t_Face* leftFace, t_Face* rightFace) {
    const int dx = x2 - x1, dy = y2 - y1;
    int dashIndex = state.index;
    int dashRemain = pen.dash[dashIndex] - state.offset;
    const double l = pen.lineWidth / 2.0;
    double L = 0, rdx = 0, rdy = 0;
    if (dx == 0) {
        L = dy;
        rdy = l;
        if (dy < 0) {
            L = -dy;
            rdy = -l;
        }
    } else if (dy == 0) {
        L = dx;
        rdx = l;
        if (dx < 0) {
            L = -dx;
            rdx = -l;
        }
    } else {
        L = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
        const double r = l / L;
        rdx = r * dx;
        rdy = r * dy;
    }
    const double k = l * L;
    double LRemain = L;
    t_Slope slopes[4] = {{dx, dy, k}, {-dy, dx, 0}, {-dx, -dy, k}, {dy, -dx, 0}};
    t_Vertex vertices[4]{};
    vertices[vRight] = vertices[vTop] = {rdy, -rdx};
    vertices[vBottom] = vertices[vLeft] = {-rdy, rdx};
    // Moves both corners of one end of the piece, the left (top, left) or the right (right, bottom).
    auto shiftEnd = [&vertices](int a, int b, double ox, double oy) {
        vertices[a].x += ox;
        vertices[a].y += oy;
        vertices[b].x += ox;
        vertices[b].y += oy;
    };
    if (projectLeft) {
        shiftEnd(vTop, vLeft, -rdx, -rdy);
        slopes[vLeft].k = rdx * dx + rdy * dy;
    }
    double lcenterx = x1, lcentery = y1, rcenterx = 0.0, rcentery = 0.0;
    t_Face lcapFace, rcapFace;
    if (pen.cap == Qt::RoundCap) {
        lcapFace.dx = dx;
        lcapFace.dy = dy;
        lcapFace.x = x1;
        lcapFace.y = y1;
        rcapFace.dx = -dx;
        rcapFace.dy = -dy;
        rcapFace.x = x1;
        rcapFace.y = y1;
    }
    auto recomputeK = [&](int v) { return vertices[v].x * slopes[v].dy - vertices[v].y * slopes[v].dx; };
    // The round cap at the left end of the piece faces back along the segment from its corner.
    auto faceLeftCap = [&] {
        if (dx < 0) {
            lcapFace.xa = -vertices[vLeft].x;
            lcapFace.ya = -vertices[vLeft].y;
            lcapFace.k = slopes[vLeft].k;
        } else {
            lcapFace.xa = vertices[vTop].x;
            lcapFace.ya = vertices[vTop].y;
            lcapFace.k = -slopes[vLeft].k;
        }
    };
    bool first = true;
    while (LRemain > dashRemain) {
        const double dashDx = (dashRemain * dx) / L, dashDy = (dashRemain * dy) / L;
        rcenterx = lcenterx + dashDx;
        rcentery = lcentery + dashDy;
        shiftEnd(vRight, vBottom, dashDx, dashDy);
        slopes[vRight].k = vertices[vRight].x * dx + vertices[vRight].y * dy;
        if (pen.doubleDash || !(dashIndex & 1)) {
            t_Vertex saveRight{}, saveBottom{};
            double saveK = 0.0;
            if (!pen.doubleDash && pen.cap == Qt::SquareCap) {
                saveRight = vertices[vRight];
                saveBottom = vertices[vBottom];
                saveK = slopes[vRight].k;
                if (!first) {
                    shiftEnd(vTop, vLeft, -rdx, -rdy);
                    slopes[vLeft].k = recomputeK(vLeft);
                }
                shiftEnd(vRight, vBottom, rdx, rdy);
                slopes[vRight].k = recomputeK(vRight);
            }
            const bool fg = !(dashIndex & 1);
            FillVertices(target, fg, vertices, slopes, 4, x1, y1);
            if (!pen.doubleDash && pen.cap == Qt::SquareCap) {
                vertices[vBottom] = saveBottom;
                vertices[vRight] = saveRight;
                slopes[vRight].k = saveK;
            } else if (!pen.doubleDash && pen.cap == Qt::RoundCap) {
                if (!first) {
                    faceLeftCap();
                    LineArc(target, fg, pen, &lcapFace, nullptr, lcenterx, lcentery, false);
                }
                if (dx < 0) {
                    rcapFace.xa = vertices[vBottom].x;
                    rcapFace.ya = vertices[vBottom].y;
                    rcapFace.k = slopes[vRight].k;
                } else {
                    rcapFace.xa = -vertices[vRight].x;
                    rcapFace.ya = -vertices[vRight].y;
                    rcapFace.k = -slopes[vRight].k;
                }
                LineArc(target, fg, pen, nullptr, &rcapFace, rcenterx, rcentery, false);
            }
        }
        LRemain -= dashRemain;
        dashIndex ^= 1;
        dashRemain = pen.dash[dashIndex];
        lcenterx = rcenterx;
        lcentery = rcentery;
        vertices[vTop] = vertices[vRight];
        vertices[vLeft] = vertices[vBottom];
        slopes[vLeft].k = -slopes[vRight].k;
        first = false;
    }
    if (pen.doubleDash || !(dashIndex & 1)) {
        shiftEnd(vTop, vLeft, -dx, -dy);
        vertices[vRight] = {rdy, -rdx};
        vertices[vBottom] = {-rdy, rdx};
        if (projectRight) {
            shiftEnd(vRight, vBottom, rdx, rdy);
            slopes[vRight].k = recomputeK(vRight);
        } else {
            slopes[vRight].k = 0;
        }
        if (!first && !pen.doubleDash && pen.cap == Qt::SquareCap) {
            shiftEnd(vTop, vLeft, -rdx, -rdy);
            slopes[vLeft].k = recomputeK(vLeft);
        } else {
            slopes[vLeft].k += dx * dx + dy * dy;
        }
        const bool fg = !(dashIndex & 1);
        FillVertices(target, fg, vertices, slopes, 4, x2, y2);
        if (!first && !pen.doubleDash && pen.cap == Qt::RoundCap) {
            lcapFace.x = x2;
            lcapFace.y = y2;
            faceLeftCap();
            LineArc(target, fg, pen, &lcapFace, nullptr, rcenterx, rcentery, false);
        }
    }
    dashRemain = static_cast<int>(static_cast<double>(dashRemain) - LRemain);
    if (dashRemain == 0) {
        dashIndex ^= 1;
        dashRemain = pen.dash[dashIndex];
    }
    *leftFace = {rdy, -rdx, dx, dy, x1, y1, k};
    *rightFace = {-rdy, rdx, -dx, -dy, x2, y2, k};
    state.index = dashIndex;
    state.offset = pen.dash[dashIndex] - dashRemain;
}

// Clear, copy, copy inverted and set store pieces as they come; other functions need each pixel once.
bool CarefulFunction(int function) {
    return (function & 0xc) == 0x8 || (function & 0x3) == 0x2;
}

void Dash(t_DashTarget& target, const t_Pen& pen, const QPoint* pts, int npt, bool grouped) {
    int x2 = pts[0].x(), y2 = pts[0].y();
    const bool selfJoin = pts[0] == pts[npt - 1];
    bool first = true, somethingDrawn = false;
    bool projectLeft = pen.cap == Qt::SquareCap && !selfJoin, projectRight = false;
    bool endIsFg = false, startIsFg = false, firstIsFg = false, prevIsFg = false;
    t_Face leftFace, rightFace, prevRightFace, firstFace;
    t_DashState state;
    StepDash(pen.dashOffset, state, pen.dash);
    for (int i = 1; i < npt; ++i) {
        const int x1 = x2, y1 = y2;
        x2 = pts[i].x();
        y2 = pts[i].y();
        const bool last = i + 1 == npt;
        if (x1 != x2 || y1 != y2) {
            somethingDrawn = true;
            if (last && pen.cap == Qt::SquareCap && (!selfJoin || !firstIsFg))
                projectRight = true;
            const int prevDashIndex = state.index;
            DashSegment(target, pen, state, x1, y1, x2, y2, projectLeft, projectRight, &leftFace, &rightFace);
            startIsFg = !(prevDashIndex & 1);
            endIsFg = (state.index & 1) ^ (state.offset != 0);
            if (pen.doubleDash || startIsFg) {
                if (first || (!pen.doubleDash && !prevIsFg)) {
                    if (first && selfJoin) {
                        firstFace = leftFace;
                        firstIsFg = startIsFg;
                    } else if (pen.cap == Qt::RoundCap) {
                        LineArc(target, startIsFg, pen, &leftFace, nullptr, 0.0, 0.0, true);
                    }
                } else {
                    LineJoin(target, startIsFg, pen, grouped, &leftFace, &prevRightFace);
                }
            }
            prevRightFace = rightFace;
            prevIsFg = endIsFg;
            first = false;
            projectLeft = false;
        }
        if (!last || !somethingDrawn)
            continue;
        if (pen.doubleDash || endIsFg) {
            if (selfJoin && (pen.doubleDash || firstIsFg))
                LineJoin(target, endIsFg, pen, grouped, &firstFace, &rightFace);
            else if (pen.cap == Qt::RoundCap)
                LineArc(target, endIsFg, pen, nullptr, &rightFace, 0.0, 0.0, true);
        } else if (selfJoin && firstIsFg) {
            // An on/off dash that ended on an off dash glues a cap to the start of the line.
            if (pen.cap == Qt::SquareCap)
                LineProjectingCap(target, true, pen, firstFace, true);
            else if (pen.cap == Qt::RoundCap)
                LineArc(target, true, pen, &firstFace, nullptr, 0.0, 0.0, true);
        }
    }
    // All points the same: the cap alone, in the colour of the dash at the offset.
    if (!somethingDrawn && (pen.doubleDash || !(state.index & 1))) {
        const bool fg = !(state.index & 1);
        if (pen.cap == Qt::RoundCap) {
            LineArc(target, fg, pen, nullptr, nullptr, x2, y2, false);
        } else if (pen.cap == Qt::SquareCap) {
            const int w = pen.lineWidth;
            for (int y = 0; y < w; ++y)
                target.Span(fg, x2 - (w >> 1), y2 - (w >> 1) + y, w);
        }
    }
}

} // namespace

void WideDash(t_PixelWriter& on, t_PixelWriter* off, const QRect& clip, const QPoint* points, int count,
              const t_WideDashPen& pen) {
    if (!points || count < 1 || pen.width < 1)
        return;
    const int dash = std::max(pen.dashLength, 1);
    const t_Pen p{pen.width,
                  pen.cap,
                  pen.join,
                  pen.cap == Qt::FlatCap && !pen.notLast,
                  off != nullptr,
                  {dash, dash},
                  std::max(pen.dashOffset, 0)};
    const bool grouped = !((count < 3 && pen.cap != Qt::RoundCap) || !CarefulFunction(on.Function()));
    QRect area;
    if (grouped) {
        int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
        for (int i = 1; i < count; ++i) {
            left = std::min(left, points[i].x()), right = std::max(right, points[i].x());
            top = std::min(top, points[i].y()), bottom = std::max(bottom, points[i].y());
        }
        // Miters reach at most about five widths beyond a corner.
        const int reach = 6 * pen.width + 2;
        area = QRect(QPoint(left, top), QPoint(right, bottom))
                   .adjusted(-reach, -reach, reach, reach)
                   .intersected(clip);
    }
    t_DashTarget target(on, off, area, grouped);
    Dash(target, p, points, count, grouped);
    target.Finish();
}

} // namespace vplat
