/*
 * Turns the frame's band into thirteen hit zones and sets the matching resize cursor while the
 * mouse hovers. A left press records the start cursor and window rect, and later moves resize from
 * that start. A floating window's rect is clamped to its size limits; a docked window instead
 * passes the cursor position in the dock site to its tree node. Painting depends on the style: a
 * flat fill, two nested bevels, or an outer bevel with a sunken inner one and etched marks where
 * the corner zones end.
 */
#include <VornType/s_qtshuttleframe.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/s_shuttlerect.h>
#include <VornType/shuttlewnd.h>

#include <QCursor>
#include <QPainter>

#include <algorithm>

ONDREL_DEFINE_METATYPE(VornTypes, s_QtShuttleFrame, s_QtShuttleControl)

namespace {

// Per element: which edges a floating window moves (left, top, right, bottom) and the edge type a
// docked window moves.
struct t_Element {
    Qt::CursorShape cursor;
    bool left, top, right, bottom;
    int dockedEdge;
};
// Indexed by the element numbers GetFrameElementByPoint returns, so an index must stay within
// 0-12. Each corner is split between its two bands (1 and 12, 3 and 4, 6 and 7, 9 and 10), and
// both halves share one cursor and the same edges. Only the four straight edges carry a docked
// edge, so a docked window ignores drags at its corners.
constexpr t_Element Elements[13] = {
    {Qt::ArrowCursor, false, false, false, false, 0},   {Qt::SizeFDiagCursor, true, true, false, false, 0},
    {Qt::SizeVerCursor, false, true, false, false, 4},  {Qt::SizeBDiagCursor, false, true, true, false, 0},
    {Qt::SizeBDiagCursor, false, true, true, false, 0}, {Qt::SizeHorCursor, false, false, true, false, 3},
    {Qt::SizeFDiagCursor, false, false, true, true, 0}, {Qt::SizeFDiagCursor, false, false, true, true, 0},
    {Qt::SizeVerCursor, false, false, false, true, 5},  {Qt::SizeBDiagCursor, true, false, false, true, 0},
    {Qt::SizeBDiagCursor, true, false, false, true, 0}, {Qt::SizeHorCursor, true, false, false, false, 2},
    {Qt::SizeFDiagCursor, true, true, false, false, 0},
};

} // namespace

s_QtShuttleFrame::~s_QtShuttleFrame() = default;

void s_QtShuttleFrame::SetWidth(int width) {
    // Clamped before the comparison, so setting -5 when the width is already 0 does nothing; the
    // whole window is updated because the band width changes the window's layout.
    width = std::max(width, 0);
    if (width == i_width) return;
    i_width = width;
    if (Window()) Window()->Update();
}

void s_QtShuttleFrame::SetStyle(int style) {
    if (style == i_style) return;
    i_style = style;
    Update();
}

void s_QtShuttleFrame::SetCornerSize(int size) {
    size = std::max(size, 0);
    if (size == i_cornerSize) return;
    i_cornerSize = size;
    // Corner size only matters to style 2's marks, so other styles skip the repaint.
    if (i_style == 2) Update();
}

void s_QtShuttleFrame::SetSenseColor(const QColor& color) {
    if (color == i_senseColor) return;
    i_senseColor = color;
    // Only style 2 repaints on this change.
    if (i_style == 2) Update();
}

int s_QtShuttleFrame::GetFrameElementByPoint(int x, int y) const {
    const QRect r = Rect();
    if (!r.contains(x, y)) return 0;
    // a and b are offsets from the top-left corner. The corner diagonals give each corner square
    // to the band it is nearer, and the corner size then splits each band into start, middle and
    // end zones. Example: a 100x50 rect at the origin, width 2, corner 15. Point (5,1) passes the
    // top test and returns 1. Point (99,30) fails the top test (30 >= 100-99), is nearer the right
    // (1 < 20), lies in the last two columns, and with 15 <= 30 < 35 returns 5.
    const int w = r.width(), h = r.height(), a = x - r.left(), b = y - r.top();
    const int t = i_width, c = i_cornerSize;
    if (a >= b && b < w - a && b < t) return a < c ? 1 : (a >= w - c ? 3 : 2);
    const bool nearRight = w - a < h - b;
    if (b >= w - a && nearRight && a >= w - t) return b < c ? 4 : (b < h - c ? 5 : 6);
    if (!nearRight && h - b < a && b >= h - t) return a < c ? 9 : (a < w - c ? 8 : 7);
    if (h - b >= a && a < b && a < t) return b < c ? 12 : (b < h - c ? 11 : 10);
    return 0;
}

void s_QtShuttleFrame::SetCursorFor(int element) {
    if (Window()) Window()->setCursor(Elements[element].cursor);
}

void s_QtShuttleFrame::MouseFocus(bool focus) {
    s_QtShuttleControl::MouseFocus(focus);
    if (!focus) SetCursorFor(0);
}

void s_QtShuttleFrame::MouseButtonDown(t_MouseMsg& msg) {
    ShuttleWnd* const w = Window();
    // A drag starts only with the left button, on a resizable frame, when no drag is running and
    // the window's state is 0.
    if (!w || !i_canResize || i_tracked != -1 || w->WindowState() != 0 || msg.Button != VW_LeftButton) return;
    const int element = GetFrameElementByPoint(msg.X, msg.Y);
    if (element == 0) return;
    i_tracked = element;
    // Start cursor and rect are kept so each move recomputes the size from them rather than adding
    // up small steps.
    i_startCursor = w->mapToGlobal(QPoint(msg.X, msg.Y));
    i_startRect = w->NormalPosition();
}

void s_QtShuttleFrame::MouseMove(t_MouseMsg& msg) {
    ShuttleWnd* const w = Window();
    if (!w) return;
    // Without a drag, a move only updates the hover cursor.
    if (i_tracked == -1) {
        SetCursorFor(GetFrameElementByPoint(msg.X, msg.Y));
        return;
    }
    // A window with a dock site moves the split of its tree node; any other window is resized as
    // floating.
    if (w->DockSiteWindow())
        MoveDockedEdge(msg);
    else
        ResizeFloating(w->mapToGlobal(QPoint(msg.X, msg.Y)) - i_startCursor);
}

void s_QtShuttleFrame::MouseButtonUp(t_MouseMsg&) {
    // Releasing any button ends the drag.
    i_tracked = -1;
}

void s_QtShuttleFrame::ResizeFloating(const QPoint& delta) {
    ShuttleWnd* const w = Window();
    const t_Element& e = Elements[i_tracked];
    const int minW = w->MinWidth(), maxW = w->MaxWidth(), minH = w->MinHeight(), maxH = w->MaxHeight();
    int x1 = i_startRect.left(), y1 = i_startRect.top();
    // R and B are exclusive, so a width is R - x1. A moved edge is clamped to keep the size within
    // the window's minimum and maximum. Example: left 100, right 299 (R 300), min width 50, max
    // 400; a drag of +280 gives x1 380, clamped to R - 50 = 250.
    int R = i_startRect.right() + 1, B = i_startRect.bottom() + 1;
    if (e.left) x1 = std::min(R - minW, std::max(R - maxW, x1 + delta.x()));
    if (e.top) y1 = std::min(B - minH, std::max(B - maxH, y1 + delta.y()));
    if (e.right) R = std::min(x1 + maxW, std::max(x1 + minW, R + delta.x()));
    if (e.bottom) B = std::min(y1 + maxH, std::max(y1 + minH, B + delta.y()));
    w->SetNormalPosition(QRect(QPoint(x1, y1), QPoint(R - 1, B - 1)));
}

void s_QtShuttleFrame::MoveDockedEdge(const t_MouseMsg& msg) {
    ShuttleWnd* const w = Window();
    const int edge = Elements[i_tracked].dockedEdge;
    // Corner elements have no docked edge, and a window without a node has nothing to move.
    if (edge == 0 || !w->RectNode()) return;
    // The cursor is mapped through global coordinates into the dock site's client coordinates;
    // edges 2 and 3 take its x, the others its y.
    const QPoint inSite = w->DockSiteWindow()->mapFromGlobal(w->mapToGlobal(QPoint(msg.X, msg.Y)));
    const int pos = edge == 2 || edge == 3 ? inSite.x() : inSite.y();
    w->RectNode()->MoveEdgePos(pos, edge, (msg.State & VW_Control) != 0);
}

void s_QtShuttleFrame::DrawSelf(QPainter* painter, void*) {
    if (!Window() || !painter || i_width == 0) return;
    // The inner rect is the frame's rect inset by the band width on every side; any style other
    // than 1 or 2 is drawn flat.
    const QRect inner = Rect().adjusted(i_width, i_width, -i_width, -i_width);
    switch (i_style) {
    case 1:
        PaintRaised(painter, inner);
        break;
    case 2:
        PaintMarked(painter, inner);
        break;
    default:
        DrawRectFrame(painter, Rect(), inner, BackgroundColor());
        break;
    }
}

void s_QtShuttleFrame::PaintRaised(QPainter* painter, const QRect& inner) {
    QRect r = Rect();
    Draw3DRect(painter, r, Role(QPalette::Midlight), Role(QPalette::Shadow));
    // Width 1 shows only the outer bevel and width 2 both bevels; wider bands also fill what lies
    // between the second bevel and the inner rect.
    if (i_width < 2) return;
    r.adjust(1, 1, -1, -1);
    Draw3DRect(painter, r, Role(QPalette::Light), Role(QPalette::Dark));
    if (i_width < 3) return;
    r.adjust(1, 1, -1, -1);
    DrawRectFrame(painter, r, inner, BackgroundColor());
}

void s_QtShuttleFrame::PaintMarked(QPainter* painter, const QRect& inner) {
    QRect r = Rect();
    Draw3DRect(painter, r, Role(QPalette::Light), Role(QPalette::Dark));
    r.adjust(1, 1, -1, -1);
    // grown is the inner rect made one pixel larger, so the sunken bevel sits in the band's
    // innermost ring.
    const QRect grown = inner.adjusted(-1, -1, 1, 1);
    if (i_width < 2) return;
    Draw3DRect(painter, grown, Role(QPalette::Light), Role(QPalette::Dark), true);
    if (i_width < 3) return;
    DrawRectFrame(painter, r, grown, BackgroundColor());
    // Marks need a band at least 3 wide and a corner size of at least 1.
    if (i_cornerSize >= 1) PaintMarks(painter, Rect());
}

void s_QtShuttleFrame::PaintMarks(QPainter* painter, QRect r) {
    // Short lines across each band mark where the corner zones end.
    const int g = std::max(i_width, i_cornerSize), t = i_width;
    const int l = r.left(), top = r.top(), rt = r.right(), b = r.bottom();
    const auto across = [&](int offset, const QColor& color) {
        painter->setPen(color);
        painter->drawLine(l + offset, top, l + offset, top + t - 1);
        painter->drawLine(rt - offset, top, rt - offset, top + t - 1);
        painter->drawLine(l + offset, b - t + 1, l + offset, b);
        painter->drawLine(rt - offset, b - t + 1, rt - offset, b);
        painter->drawLine(l, top + offset, l + t - 1, top + offset);
        painter->drawLine(rt - t + 1, top + offset, rt, top + offset);
        painter->drawLine(l, b - offset, l + t - 1, b - offset);
        painter->drawLine(rt - t + 1, b - offset, rt, b - offset);
    };
    across(g, Role(QPalette::Dark));
    across(g + 1, Role(QPalette::Light));
}
