/*
 * Keeps one integer per index as runs sorted by start, each reaching up to the next run's start or
 * to i_count, with neighbouring runs never equal once Merge has run. Every edit splits runs at its
 * edges, rewrites values, merges, then calls Touch so the cached prefix sums go stale. Offset and
 * IndexAt rebuild that cache on demand through BuildPrefix, and RunOf finds a run by binary search
 * on start.
 */
#include "vorntable_runlist_p.h"

#include <algorithm>
#include <utility>

void t_i_RunList::Reset(int count, int value) {
    i_default = value;
    i_count = std::max(count, 0);
    i_runs.clear();
    if (i_count > 0) i_runs.push_back({0, value});
    Touch();
}

// upper_bound finds the first run that starts after index, so the run before it holds index. With
// starts 0, 5, 9 and index 7, it finds position 2, giving run 1. Needs index >= 0 and at least one
// run.
std::size_t t_i_RunList::RunOf(int index) const {
    const auto after = std::upper_bound(i_runs.begin(), i_runs.end(), index,
                                        [](int i, const t_Run& run) { return i < run.start; });
    return static_cast<std::size_t>(after - i_runs.begin()) - 1;
}

int t_i_RunList::Get(int index) const {
    return i_runs[RunOf(index)].value;
}

// Makes `index` the start of a run (nothing to do at the ends).
void t_i_RunList::SplitAt(int index) {
    // Index 0 already starts run 0, and Count has no run to split.
    if (index <= 0 || index >= i_count) return;
    const std::size_t r = RunOf(index);
    if (i_runs[r].start == index) return;
    i_runs.insert(i_runs.begin() + static_cast<std::ptrdiff_t>(r) + 1, t_Run{index, i_runs[r].value});
}

void t_i_RunList::Merge() {
    std::size_t kept = 0;
    for (std::size_t r = 0; r < i_runs.size(); ++r)
        if (kept == 0 || i_runs[kept - 1].value != i_runs[r].value) i_runs[kept++] = i_runs[r];
    i_runs.resize(kept);
}

void t_i_RunList::Set(int first, int last, int value) {
    Change(first, last, [value](int) { return value; });
}

void t_i_RunList::Insert(int index, int value) {
    SplitAt(index);
    // At index == Count, SplitAt did nothing and the new run goes after every run.
    const std::size_t at = index == i_count ? i_runs.size() : RunOf(index);
    for (std::size_t r = at; r < i_runs.size(); ++r)
        ++i_runs[r].start;
    // The runs from `at` have moved up one place, so index is free for a one-index run.
    i_runs.insert(i_runs.begin() + static_cast<std::ptrdiff_t>(at), t_Run{index, value});
    ++i_count;
    Merge();
    Touch();
}

void t_i_RunList::Grow(int count, int value) {
    if (count <= 0) return;
    // The new run starts at the old count; Merge absorbs it when its value equals the last run's.
    i_runs.push_back({i_count, value});
    i_count += count;
    Merge();
    Touch();
}

void t_i_RunList::Swap(int a, int b) {
    const int va = Get(a);
    const int vb = Get(b);
    if (va == vb) return;
    Set(a, a, vb);
    Set(b, b, va);
}

// i_prefix[r] is the sum before run r, and one extra entry holds the total. Runs {0,20} and {3,30}
// with count 5 give 0, 60 and then 120.
void t_i_RunList::BuildPrefix() const {
    if (i_prefixValid) return;
    i_prefix.resize(i_runs.size());
    std::int64_t sum = 0;
    for (std::size_t r = 0; r < i_runs.size(); ++r) {
        i_prefix[r] = sum;
        const int end = r + 1 < i_runs.size() ? i_runs[r + 1].start : i_count;
        sum += static_cast<std::int64_t>(end - i_runs[r].start) * i_runs[r].value;
    }
    i_prefix.push_back(sum);
    i_prefixValid = true;
}

std::int64_t t_i_RunList::Offset(int index) const {
    BuildPrefix();
    if (index >= i_count) return i_prefix.back();
    if (index <= 0) return 0;
    const std::size_t r = RunOf(index);
    // Offset(4) in that example is 60 + (4 - 3) * 30 = 90.
    return i_prefix[r] + static_cast<std::int64_t>(index - i_runs[r].start) * i_runs[r].value;
}

int t_i_RunList::IndexAt(std::int64_t offset) const {
    BuildPrefix();
    if (offset < 0) return 0;
    if (offset >= i_prefix.back()) return i_count;
    // The last run that starts at or before the offset.
    const auto after = std::upper_bound(i_prefix.begin(), i_prefix.end() - 1, offset);
    const std::size_t r = static_cast<std::size_t>(after - i_prefix.begin()) - 1;
    return i_runs[r].start + static_cast<int>((offset - i_prefix[r]) / i_runs[r].value);
}
