// Run lists: values by index kept as runs, with sums and positions found by search.
#include "vorntable_runlist_p.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The plain reference: one value per index.
std::int64_t Sum(const std::vector<int>& values, int first, int end) {
    std::int64_t sum = 0;
    // The range is half-open: first is included and end is not, so Sum(values, 0, i) is what
    // Offset(i) must return.
    for (int i = first; i < end; ++i)
        sum += values[i];
    return sum;
}

void ExpectSame(const t_i_RunList& runs, const std::vector<int>& values) {
    // Every index is checked, then IndexAt is probed every 7 units. The index found must be the
    // one whose span [Offset(i), Offset(i + 1)) contains the position.
    ASSERT_EQ(runs.Count(), int(values.size()));
    for (int i = 0; i < runs.Count(); ++i) {
        ASSERT_EQ(runs.Get(i), values[i]) << i;
        ASSERT_EQ(runs.Offset(i), Sum(values, 0, i)) << i;
    }
    const std::int64_t total = Sum(values, 0, int(values.size()));
    ASSERT_EQ(runs.Offset(runs.Count()), total);
    for (std::int64_t p = 0; p < total; p += 7) {
        const int i = runs.IndexAt(p);
        ASSERT_LE(Sum(values, 0, i), p);
        ASSERT_GT(Sum(values, 0, i + 1), p);
    }
    // A position at the total maps to Count(), and a negative one maps to 0.
    EXPECT_EQ(runs.IndexAt(total), runs.Count());
    EXPECT_EQ(runs.IndexAt(-1), 0);
}

TEST(TableRunList, EditsAgreeWithOneValuePerIndex) {
    t_i_RunList runs(50);
    // Forty indexes start at 50. The steps overwrite a single value, a stretch and both ends,
    // restore the default, and finally set everything to 17.
    runs.Reset(40, 50);
    std::vector<int> values(40, 50);
    struct t_Step {
        const char* name;
        int first, last, value;
    } const steps[] = {
        {"one in the middle", 10, 10, 20}, {"a stretch over it", 8, 12, 30},   {"the first", 0, 0, 11},
        {"the last", 39, 39, 13},          {"back to the default", 8, 12, 50}, {"everything", 0, 39, 17}};
    for (const t_Step& s : steps) {
        SCOPED_TRACE(s.name);
        runs.Set(s.first, s.last, s.value);
        for (int i = s.first; i <= s.last; ++i)
            values[i] = s.value;
        ExpectSame(runs, values);
    }
    // After the last step all 40 values are 17, so the list holds one run.
    EXPECT_EQ(runs.RunCount(), 1u) << "equal neighbours merge";
}

TEST(TableRunList, InsertGrowAndSwapMoveValues) {
    t_i_RunList runs(10);
    runs.Reset(5, 10);
    std::vector<int> values(5, 10);
    runs.Set(2, 2, 30);
    values[2] = 30;
    runs.Insert(2, 40);
    values.insert(values.begin() + 2, 40);
    ExpectSame(runs, values);
    // The list has six entries here, so inserting at 6 appends, matching push_back.
    runs.Insert(6, 15);
    values.push_back(15);
    runs.Insert(0, 25);
    values.insert(values.begin(), 25);
    ExpectSame(runs, values);
    // Grow appends three values of 12. Swap then exchanges the first and last of the ten.
    runs.Grow(3, 12);
    values.insert(values.end(), 3, 12);
    runs.Swap(0, 9);
    std::swap(values[0], values[9]);
    ExpectSame(runs, values);
}

TEST(TableRunList, AMillionIndexesAreOneRunUntilChanged) {
    t_i_RunList runs(50);
    runs.Reset(1000000, 50);
    // Changing one index of a million splits the single run into three: the part before, the index
    // itself and the part after.
    runs.Set(500000, 500000, 200);
    EXPECT_EQ(runs.RunCount(), 3u);
    // The total is 999,999 values of 50 plus the one of 200.
    EXPECT_EQ(runs.Offset(1000000), 999999LL * 50 + 200);
    // Index 500000 starts at 500000 × 50 and covers 200 units, so its last unit maps to it and the
    // next unit maps to 500001.
    EXPECT_EQ(runs.IndexAt(500000LL * 50 + 199), 500000);
    EXPECT_EQ(runs.IndexAt(500000LL * 50 + 200), 500001);
}

TEST(TableRunList, AnEmptyListHasNothing) {
    t_i_RunList runs(5);
    EXPECT_EQ(runs.Count(), 0);
    EXPECT_EQ(runs.Offset(0), 0);
    EXPECT_EQ(runs.IndexAt(0), 0);
    int visits = 0;
    // With no entries, the range 0 to -1 holds no run, so the callback is never called.
    runs.ForEachRun(0, -1, [&](int, int, int) { ++visits; });
    EXPECT_EQ(visits, 0);
    runs.Insert(0, 9);
    EXPECT_EQ(runs.Get(0), 9);
}

} // namespace
