// Where the drop-down button's arrow part lies, how large its glyph is, and how both are drawn.
#include <VornType/dropbutton.h>

#include <VornType/vorntypes_syscolor.h>

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

enum : int { ArrowTableSize = 12 };
// Ascending client sizes. The two metric tables below pair with them index by index.
constexpr int arrowSizes[ArrowTableSize] = {8, 12, 16, 24, 32, 48, 64, 80, 96, 112, 128, 160};
constexpr int straightArrows[ArrowTableSize] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int cornerArrows[ArrowTableSize] = {2, 3, 4, 4, 5, 6, 6, 7, 8, 8, 9, 10};

bool IsStrip(int align) {
    return align >= 1 && align <= 4;
}

bool IsCorner(int align) {
    return align >= 5 && align <= 8;
}

const int* Metrics(bool corner) {
    return corner ? cornerArrows : straightArrows;
}

enum : int { Shadow = 16, Highlight = 20 };

// Draws a line in the light colour, or the dark one; a sunken part exchanges the two.
void Edge(QPainter* p, QPoint a, QPoint b, bool light, bool sunken) {
    // A light edge on a raised part gets Highlight; the same edge on a sunken part gets Shadow.
    p->setPen(VornTypes_GetSysColor(light != sunken ? Highlight : Shadow));
    p->drawLine(a, b);
}

// Straight edges facing up or left are light, those facing down or right dark.
bool LightSide(QPoint a, QPoint b) {
    // Coordinates are relative to the frame's origin. A horizontal edge is light only on row 0,
    // and a vertical edge only on column 0.
    return a.y() == b.y() ? a.y() == 0 : a.x() == 0;
}

} // namespace

// Sizes beyond the last entry use the last index. For example, size 20 passes 8, 12 and 16 and
// stops at 24, giving the straight metric 6.
int DropButton::GetArrowMetricBySize(int size, bool corner) {
    int i = 0;
    while (i < ArrowTableSize - 1 && arrowSizes[i] < size)
        ++i;
    return Metrics(corner)[i];
}

// For example, size 20 with straight metrics passes 8 + 3 = 11 and 12 + 4 = 16 and stops at 16 + 5
// = 21, giving 5.
int DropButton::GetArrowMetricByFullSize(int size, bool corner) {
    const int* const metrics = Metrics(corner);
    int i = 0;
    while (i < ArrowTableSize - 1 && arrowSizes[i] + metrics[i] < size)
        ++i;
    return metrics[i];
}

int DropButton::GetArrowMetric(int w, int h, int align, bool full) {
    if (!IsStrip(align) && !IsCorner(align)) return 0;
    const bool corner = IsCorner(align);
    // When full is false, the smaller side chooses the metric.
    if (!full) return GetArrowMetricBySize(std::min(w, h), corner);
    if (corner) return GetArrowMetricByFullSize(std::min(w, h), true);
    // c is the side the strip runs across (the width for a left or right strip) and b is the other
    // side.
    const int c = align <= 2 ? w : h;
    const int b = align <= 2 ? h : w;
    const int d = GetArrowMetricByFullSize(c, false);
    if (b < c) {
        const int e = GetArrowMetricBySize(b, false);
        // The shorter side limits the glyph. For example, w = 60 and h = 20 with align 2 give d =
        // 9 and e = 6; since 60 - 6 >= 20, the result is 6.
        if (d == e || c - e >= b) return e;
    }
    return d;
}

// Removes frame, margin and the gap (2 pixels when Single is off) from the client size. For
// example, a client of 57 x 23 with a right strip gives GetArrowMetric(45, 16), which yields 5.
// That matches the metric GetClientByPixmapSize added when sizing.
int DropButton::CalcArrowByClient(int w, int h, int align) {
    const int m = i_single ? 0 : 2;
    if (align == 1 || align == 2) return GetArrowMetric(w - m - 10, h - 7, align, true);
    if (align == 3 || align == 4) return GetArrowMetric(w - 7, h - m - 10, align, true);
    if (IsCorner(align)) return GetArrowMetric(w - m - 7, h - m - 7, align, true);
    return 0;
}

void DropButton::GetButtonRects(QRect& main, QRect& arrow) {
    // W and H are the indices of the last column and row.
    const int W = ClientWidth() - 1;
    const int H = ClientHeight() - 1;
    const int a = CalcArrowByClient(W + 1, H + 1, i_arrowAlign);
    const int c = a + 3;
    const int gap = i_single ? 2 : 4;
    // By default the main part is the client area inside the 1-pixel border, and the arrow part is
    // empty.
    main = QRect(1, 1, W - 1, H - 1);
    arrow = QRect(0, 0, 0, 0);
    switch (i_arrowAlign) {
    case 1:
    case 2: {
        // g is the main part's width: the client minus the arrow part and the gap. For example, 57
        // wide with a = 5 gives g = 45, a main part of (1, 1, 45, 21) and an arrow part at x = 48
        // that is 8 wide.
        const int g = W + 1 - c - gap;
        main = i_arrowAlign == 1 ? QRect(W - g, 1, g, H - 1) : QRect(1, 1, g, H - 1);
        arrow = i_arrowAlign == 1 ? QRect(1, 1, c, H - 1) : QRect(W - a - 3, 1, c, H - 1);
        break;
    }
    case 3:
    case 4: {
        const int g = H + 1 - c - gap;
        main = i_arrowAlign == 3 ? QRect(1, H - g, W - 1, g) : QRect(1, 1, W - 1, g);
        arrow = i_arrowAlign == 3 ? QRect(1, 1, W - 1, c) : QRect(1, H - a - 3, W - 1, c);
        break;
    }
    // For corners the main part keeps the whole inner area, and the arrow square overlaps its
    // corner.
    case 5:
        arrow = QRect(1, 1, c, c);
        break;
    case 6:
        arrow = QRect(W - a - 3, 1, c, c);
        break;
    case 7:
        arrow = QRect(1, H - a - 3, c, c);
        break;
    case 8:
        arrow = QRect(W - a - 3, H - a - 3, c, c);
        break;
    default:
        break;
    }
}

int DropButton::TestPoint(int x, int y) {
    const int cw = ClientWidth();
    const int ch = ClientHeight();
    if (x < 0 || y < 0 || x >= cw || y >= ch) return 0;
    // In Single mode, or without an arrow part, the whole area counts as the main part.
    if (i_single || (!IsStrip(i_arrowAlign) && !IsCorner(i_arrowAlign))) return 1;
    const int a = CalcArrowByClient(cw, ch, i_arrowAlign);
    const int g = a + 5;
    // e is the diagonal's offset, and DrawTriangleFrame computes the same value, so the hit area
    // matches the drawn diagonal.
    const int e = g + (a + 3) / 2;
    bool arrow = false;
    switch (i_arrowAlign) {
    case 1:
        arrow = x < g;
        break;
    case 2:
        arrow = x >= cw - g;
        break;
    case 3:
        arrow = y < g;
        break;
    case 4:
        arrow = y >= ch - g;
        break;
    case 5:
        // A point is in the arrow part when x + y < e. For example, a = 5 gives e = 14, so (3, 3)
        // lies in the arrow part.
        arrow = x < e - y;
        break;
    case 6:
        arrow = cw - x < e - y;
        break;
    case 7:
        arrow = x < e + y - ch;
        break;
    // Covers align 8, the bottom-right corner.
    default:
        arrow = cw - x < e + y - ch;
        break;
    }
    return arrow ? 2 : 1;
}

void DropButton::DrawArrow(QPainter* p, int x, int y, int w, int h, int type) {
    if (!p || type <= 0 || type >= 9) return;
    const int f = std::min(w, h);
    if (f < 1) return;
    // g is made odd so the tip falls on a single pixel, and k is half of it rounded up.
    const int g = f % 2 == 0 ? f - 1 : f;
    const int k = (g + 1) / 2;
    // Left- and right-pointing glyphs are k wide and g tall, and up- and down-pointing ones the
    // reverse; corner glyphs fill an f square. For example, f = 6 gives a down glyph of 5 x 3.
    const int width = type <= 2 ? k : type <= 4 ? g : f;
    const int height = type <= 2 ? g : type <= 4 ? k : f;
    const int left = x + (w - width) / 2;
    const int top = y + (h - height) / 2;
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    const int midX = left + (width - 1) / 2;
    const int midY = top + (height - 1) / 2;
    QPolygon shape;
    switch (type) {
    case 1:
        shape << QPoint(right, top) << QPoint(right, bottom) << QPoint(left, midY);
        break;
    case 2:
        shape << QPoint(left, top) << QPoint(left, bottom) << QPoint(right, midY);
        break;
    case 3:
        shape << QPoint(left, bottom) << QPoint(right, bottom) << QPoint(midX, top);
        break;
    case 4:
        shape << QPoint(left, top) << QPoint(right, top) << QPoint(midX, bottom);
        break;
    case 5:
        shape << QPoint(left, top) << QPoint(right, top) << QPoint(left, bottom);
        break;
    case 6:
        shape << QPoint(left, top) << QPoint(right, top) << QPoint(right, bottom);
        break;
    case 7:
        shape << QPoint(left, top) << QPoint(left, bottom) << QPoint(right, bottom);
        break;
    default:
        shape << QPoint(right, top) << QPoint(right, bottom) << QPoint(left, bottom);
        break;
    }
    p->drawPolygon(shape);
}

void DropButton::DrawTriangleFrame(QPainter* p, int x, int y, int w, int h, int align, bool mainSunken,
                                   bool arrowSunken) {
    if (!p || !IsCorner(align) || w <= 0 || h <= 0) return;
    const int a = CalcArrowByClient(w, h, align);
    // c is where the diagonal meets the top and left edges.
    const int c = a + (a + 3) / 2 + 5;
    // Drawn for the top-left corner and mirrored into the others.
    const bool flipX = align == 6 || align == 8;
    const bool flipY = align == 7 || align == 8;
    auto at = [&](int px, int py) {
        return QPoint(x + (flipX ? w - 1 - px : px), y + (flipY ? h - 1 - py : py));
    };
    // The pen is saved here and restored at the end, because Edge changes it.
    const QPen pen = p->pen();
    // The path runs from bottom-left up to the diagonal, along the diagonal, across the top, down
    // the right side and back along the bottom, all mirrored for the chosen corner.
    const QPoint outline[] = {at(0, h - 1), at(0, c), at(c, 0), at(w - 1, 0), at(w - 1, h - 1), at(0, h - 1)};
    for (int i = 0; i + 1 < 6; ++i) {
        const QPoint from = outline[i] - QPoint(x, y);
        const QPoint to = outline[i + 1] - QPoint(x, y);
        // The diagonal faces up-left only in the top corners, so it is light only when not flipped
        // vertically.
        const bool diagonal = i == 1;
        Edge(p, outline[i], outline[i + 1], diagonal ? !flipY : LightSide(from, to), mainSunken);
    }
    const QPoint corner = at(0, 0);
    const QPoint along = at(c - 1, 0);
    const QPoint down = at(0, c - 1);
    Edge(p, corner, along, LightSide(corner - QPoint(x, y), along - QPoint(x, y)), arrowSunken);
    Edge(p, corner, down, LightSide(corner - QPoint(x, y), down - QPoint(x, y)), arrowSunken);
    // The arrow triangle's inner diagonal is always drawn as a dark edge, which turns light when
    // the arrow part is sunken.
    Edge(p, along, down, false, arrowSunken);
    p->setPen(pen);
}
