// Region lists: blocks of cells as rectangles, checked against a plain grid of flags.
#include "vorntable_regions_p.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Twelve columns and rows cover every rect in the steps, whose coordinates run from 0 to 11.
constexpr int side = 12;
using t_Grid = std::array<std::array<bool, side>, side>;

// QRect's right and bottom are inclusive, so the loops run up to them. The grid is indexed column
// first, like Contains.
void Mark(t_Grid& grid, const QRect& rect, bool on) {
    for (int c = rect.left(); c <= rect.right(); ++c)
        for (int r = rect.top(); r <= rect.bottom(); ++r)
            grid[c][r] = on;
}

// Every cell of the grid is compared, so a leftover fragment or a missing cell is caught anywhere,
// not only inside the last rect.
void ExpectSame(const t_i_RegionList& regions, const t_Grid& grid) {
    for (int c = 0; c < side; ++c)
        for (int r = 0; r < side; ++r)
            ASSERT_EQ(regions.Contains(c, r), grid[c][r]) << c << "," << r;
}

TEST(TableRegions, AddAndSubtractAgreeWithAGridOfFlags) {
    t_i_RegionList regions;
    t_Grid grid{};
    struct t_Step {
        const char* name;
        QRect rect;
        bool add;
    } const steps[] = {
        {"a block", QRect(QPoint(2, 2), QPoint(8, 9)), true},
        {"a hole in the middle", QRect(QPoint(4, 4), QPoint(5, 6)), false},
        {"a cut over an edge", QRect(QPoint(7, 0), QPoint(11, 3)), false},
        {"an overlapping block", QRect(QPoint(0, 8), QPoint(3, 11)), true},
        {"one cell out", QRect(QPoint(2, 9), QPoint(2, 9)), false},
        {"a block inside another", QRect(QPoint(3, 3), QPoint(3, 3)), true},
        {"everything out", QRect(QPoint(0, 0), QPoint(11, 11)), false},
    };
    for (const t_Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Each step is applied to both models and checked at once, so a failure names the step
        // that broke the agreement.
        step.add ? regions.Add(step.rect) : regions.Subtract(step.rect);
        Mark(grid, step.rect, step.add);
        ExpectSame(regions, grid);
    }
    // The last step removes the whole 12 × 12 area, so no rect may be left.
    EXPECT_TRUE(regions.Empty());
}

TEST(TableRegions, ABlockInsideAnotherIsKeptOnce) {
    t_i_RegionList regions;
    regions.Add(QRect(QPoint(1, 1), QPoint(2, 2)));
    // The block (0,0)–(5,5) covers the first rect and the next one lies inside it, so only one
    // rect remains.
    regions.Add(QRect(QPoint(0, 0), QPoint(5, 5)));
    regions.Add(QRect(QPoint(3, 3), QPoint(4, 4)));
    EXPECT_EQ(regions.Rects().size(), 1u);
}

TEST(TableRegions, InsertionShiftsBlocksAndWidensThoseItFallsInto) {
    t_i_RegionList regions;
    regions.Add(QRect(QPoint(2, 2), QPoint(4, 4)));
    // One column inserted at 3 falls inside the block's columns 2–4, widening it to 2–5. Two rows
    // inserted at 0 come before the block, so rows 2–4 move to 4–6.
    regions.Shift(3, 1, 0, 0);
    EXPECT_EQ(regions.Rects().front(), QRect(QPoint(2, 2), QPoint(5, 4)));
    regions.Shift(0, 0, 0, 2);
    EXPECT_EQ(regions.Rects().front(), QRect(QPoint(2, 4), QPoint(5, 6)));
}

} // namespace
