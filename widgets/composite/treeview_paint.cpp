// Painting the visible rows through the row buffer, with lines, buttons and the items themselves.
#include <VornType/treeview.h>

#include <QPainter>

void TreeView::Paint(QPainter* painter) {
    if (Updating() || !painter) return;
    // CustomPaint skips the tree's own drawing, but the base Paint still runs. Rows are drawn from
    // the first one reaching the view top until one starts below the view.
    if (!CustomPaint()) {
        const QFont windowFont = font();
        if (i_rowBuffer && i_root && i_root->Expanded())
            for (std::size_t r = std::size_t(RowAt(i_viewY)); r < i_rows.size(); ++r) {
                if (i_rows[r]->Rect().y() - i_viewY >= i_viewHeight) break;
                DrawRow(i_rows[r], painter, windowFont);
            }
        // Space below the last row gets the background: tree height 100, no scroll and view height
        // 300 fill 100 to 300. The 16 is the scroll bar thickness, for the corner.
        const int bottom = std::max(0, i_treeHeight - i_viewY);
        if (bottom < i_viewHeight) painter->fillRect(0, bottom, i_viewWidth, i_viewHeight - bottom, Color());
        if (i_hScroll && i_vScroll) painter->fillRect(i_viewWidth, i_viewHeight, 16, 16, Color());
    }
    VornWindow::Paint(painter);
}

// Each row is drawn into the shared row buffer and then copied to the target at its view position;
// the buffer grows when a row is taller than it.
void TreeView::DrawRow(s_TreeViewItem* item, QPainter* target, const QFont& font) {
    const int rowY = item->Rect().y() - i_viewY;
    const int height = item->Rect().height();
    if (!i_rowBuffer || height <= 0 || rowY + height <= 0 || rowY >= i_viewHeight) return;
    if (height > i_rowBuffer->height())
        i_rowBuffer = std::make_unique<QImage>(i_viewWidth, height, QImage::Format_RGB32);
    {
        QPainter painter(i_rowBuffer.get());
        DrawItem(item, &painter, font, item->Rect().x() - i_viewX);
    }
    target->drawImage(QPoint(0, rowY), *i_rowBuffer, QRect(0, 0, i_viewWidth, height));
}

// x is the item's left edge in view coordinates. While the tooltip shows this item, the tooltip is
// repainted instead of the item drawing itself.
void TreeView::DrawItem(s_TreeViewItem* item, QPainter* painter, const QFont& font, int x) {
    const int height = item->Rect().height();
    painter->fillRect(0, 0, i_viewWidth, height, Color());
    if (i_drawLines) DrawLinesOf(item, painter, x, height);
    if (i_hasButtons) DrawButton(item, painter, x);
    if (i_toolTip && i_toolTipItem == item && i_toolTip->isVisible())
        i_toolTip->update();
    else
        item->DrawSelf(painter, font, x, 0);
}

void TreeView::DrawLinesOf(s_TreeViewItem* item, QPainter* painter, int x, int height) {
    painter->setPen(i_lineColor);
    // cx is the middle of the button cell left of the item, and the vertical line stops at the
    // middle for a last child. With i_buttonWidth 16 and x 32, cx is 24, and ancestor lines go at
    // 8, then stop because -8 is off the left.
    const int cx = x - i_buttonWidth + i_buttonWidth / 2;
    const int mid = height / 2;
    painter->drawLine(cx, mid, x - 1, mid);
    painter->drawLine(cx, 0, cx, item->GetNextSibling() ? height - 1 : mid);
    // Each ancestor that has a next sibling continues its line through this row.
    int ax = cx - i_buttonWidth;
    for (s_TreeViewItem* a = item->Parent(); a && a != i_root && ax >= 0; a = a->Parent(), ax -= i_buttonWidth)
        if (a->GetNextSibling()) painter->drawLine(ax, 0, ax, height - 1);
}

void TreeView::DrawButton(s_TreeViewItem* item, QPainter* painter, int x) {
    if (!item->GetFirstChild() || item->HideButton()) return;
    const int height = item->Rect().height();
    // Custom pixmaps are centered in the button cell.
    const QPixmap& custom = item->Expanded() ? i_openButton : i_closeButton;
    if (!custom.isNull()) {
        const QRect cell(x - i_buttonWidth, 0, i_buttonWidth, height);
        painter->drawPixmap(cell.x() + (cell.width() - custom.width()) / 2,
                            cell.y() + (cell.height() - custom.height()) / 2, custom);
        return;
    }
    const int cx = x - i_buttonWidth + i_buttonWidth / 2;
    const int cy = height / 2;
    // Drawing the cross in the background color first clears the tree lines that cross the box.
    painter->setPen(Color());
    painter->drawLine(cx - 3, cy, cx + 3, cy);
    painter->drawLine(cx, cy - 3, cx, cy + 3);
    painter->setPen(i_lineColor);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(cx - 4, cy - 4, 8, 8);
    painter->drawLine(cx - 2, cy, cx + 2, cy);
    if (!item->Expanded()) painter->drawLine(cx, cy - 2, cx, cy + 2);
}

// When the surface is already rendering, its painter is borrowed with its state saved. A stale
// surface gets a full window redraw instead; otherwise the drawing goes to the surface image and
// only rect is flushed.
template <class Draw> void TreeView::DrawOnSurface(const QRect& rect, Draw&& draw) {
    vplat::t_Surface& surface = Surface();
    // A render in progress (a listener drawing during Paint) lends its painter.
    if (QPainter* const active = surface.Painter()) {
        active->save();
        draw(active);
        active->restore();
        return;
    }
    surface.Fit(this);
    if (surface.Image().isNull()) return;
    if (surface.Stale()) {
        DrawWindow(EraseBackground());
        return;
    }
    {
        QPainter painter(&surface.Image());
        surface.BeginRender(&painter);
        draw(&painter);
        surface.EndRender();
    }
    surface.Flush(this, rect);
}

void TreeView::Redraw(s_TreeViewItem* item, bool recursive) {
    if (!IsVisible() || !i_rowBuffer || Updating()) return;
    if (!item) {
        if (recursive) Repaint();
        return;
    }
    const int first = RowIndex(item);
    if (first < 0) return;
    const QFont windowFont = font();
    for (std::size_t r = std::size_t(first); r < i_rows.size(); ++r) {
        s_TreeViewItem* const row = i_rows[r];
        const QRect rect(0, row->Rect().y() - i_viewY, i_viewWidth, row->Rect().height());
        // Later rows are redrawn only if recursive and they are the item's descendants, which the
        // pre-order layout keeps right after it; the first other row, or a row below the view,
        // ends the loop.
        if (rect.y() >= i_viewHeight || (row != item && !(recursive && item->IsChild(row)))) break;
        DrawOnSurface(rect, [&](QPainter* painter) { DrawRow(row, painter, windowFont); });
    }
}

void TreeView::PaintItemTo(s_TreeViewItem* item, QPainter* painter) {
    // Draws at the origin with a default font, for the tooltip pop-up.
    if (item && painter && item->Owner() == this) item->DrawSelf(painter, QFont(), 0, 0);
}
