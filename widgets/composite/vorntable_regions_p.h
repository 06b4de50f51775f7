// Rectangles of cells selected (or copy-marked) as a block: a block of a million rows is one record.
#pragma once

#include <QRect>

#include <vector>

/// Rectangles of (column, row) indexes with inclusive corners: left and right are columns, top and bottom
/// rows. A rectangle inside another is not kept twice.
class t_i_RegionList {
public:
    bool Empty() const { return i_rects.empty(); }
    const std::vector<QRect>& Rects() const { return i_rects; }
    bool Contains(int column, int row) const;
    void Add(const QRect& rect);
    /// Takes the cells of `rect` out; a rectangle that overlaps it keeps its parts outside.
    void Subtract(const QRect& rect);
    void Clear() { i_rects.clear(); }
    /// Indexes from `fromColumn` (from `fromRow`) move by the steps, as when a column or row is inserted.
    void Shift(int fromColumn, int columnStep, int fromRow, int rowStep);

private:
    std::vector<QRect> i_rects;
};
