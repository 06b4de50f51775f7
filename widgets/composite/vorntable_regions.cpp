/*
 * Keeps the selected regions as a list of cell rectangles. Add skips a rectangle that one already
 * in the list covers, and drops those the new one covers. Subtract splits rectangles around a cut.
 * Shift moves edges at or past a column or row.
 */
#include "vorntable_regions_p.h"

#include <algorithm>

bool t_i_RegionList::Contains(int column, int row) const {
    return std::any_of(i_rects.begin(), i_rects.end(),
                       [&](const QRect& r) { return r.contains(column, row); });
}

void t_i_RegionList::Add(const QRect& rect) {
    // An invalid rectangle is ignored, and so is one that an existing rectangle already covers.
    if (!rect.isValid() ||
        std::any_of(i_rects.begin(), i_rects.end(), [&](const QRect& r) { return r.contains(rect); }))
        return;
    std::erase_if(i_rects, [&](const QRect& r) { return rect.contains(r); });
    i_rects.push_back(rect);
}

void t_i_RegionList::Subtract(const QRect& cut) {
    std::vector<QRect> kept;
    for (const QRect& r : i_rects) {
        const QRect common = r.intersected(cut);
        // A rectangle that the cut misses is kept whole.
        if (common.isEmpty()) {
            kept.push_back(r);
            continue;
        }
        // The parts above and below the cut span the whole width; those left and right its height.
        const QRect parts[] = {
            QRect(QPoint(r.left(), r.top()), QPoint(r.right(), common.top() - 1)),
            QRect(QPoint(r.left(), common.bottom() + 1), QPoint(r.right(), r.bottom())),
            QRect(QPoint(r.left(), common.top()), QPoint(common.left() - 1, common.bottom())),
            QRect(QPoint(common.right() + 1, common.top()), QPoint(r.right(), common.bottom()))};
        // Parts that come out empty, when the cut reaches r's edge, fail isValid and are dropped.
        // Example: r (0,0)-(9,9) cut by (3,3)-(5,5) leaves (0,0)-(9,2), (0,6)-(9,9), (0,3)-(2,5)
        // and (6,3)-(9,5).
        for (const QRect& part : parts)
            if (part.isValid()) kept.push_back(part);
    }
    i_rects.swap(kept);
}

void t_i_RegionList::Shift(int fromColumn, int columnStep, int fromRow, int rowStep) {
    // Each edge moves on its own, so a rectangle that straddles fromColumn or fromRow stretches by
    // the step.
    for (QRect& r : i_rects) {
        if (r.left() >= fromColumn) r.setLeft(r.left() + columnStep);
        if (r.right() >= fromColumn) r.setRight(r.right() + columnStep);
        if (r.top() >= fromRow) r.setTop(r.top() + rowStep);
        if (r.bottom() >= fromRow) r.setBottom(r.bottom() + rowStep);
    }
}
