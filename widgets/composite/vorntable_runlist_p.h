// One integer per index of a table axis (a size or a state bit set), kept as runs of equal values, so an
// axis of a million rows costs what its changed stretches cost.
#pragma once

#include <cstdint>
#include <vector>

class t_i_RunList {
public:
    explicit t_i_RunList(int value) : i_default(value) {}

    int Count() const { return i_count; }
    bool Valid(int index) const { return index >= 0 && index < i_count; }
    /// Every one of `count` indexes gets `value`; the value given also becomes the default of later
    /// insertions.
    void Reset(int count, int value);
    /// The value at a valid index.
    int Get(int index) const;
    /// Values of indexes first..last (both valid, first <= last) become `value`.
    void Set(int first, int last, int value);
    /// Values of indexes first..last become transform(value); runs stay merged.
    template <class Transform> void Change(int first, int last, Transform&& transform);
    /// Indexes from `index` (0..Count) move one place up; `index` gets `value`.
    void Insert(int index, int value);
    /// More indexes at the end, each with `value`.
    void Grow(int count, int value);
    void Swap(int a, int b);
    /// Sum of the values of indexes first..end-1 (0 <= first <= end <= Count).
    std::int64_t Sum(int first, int end) const { return Offset(end) - Offset(first); }
    /// Sum of the values before `index` (0..Count).
    std::int64_t Offset(int index) const;
    /// The index whose stretch [Offset(i), Offset(i + 1)) holds `offset`; Count() when it lies past the end
    /// and 0 for a negative offset. Values must be positive.
    int IndexAt(std::int64_t offset) const;
    /// Calls visit(first, last, value) for each run that meets first..last, clipped to it.
    template <class Visit> void ForEachRun(int first, int last, Visit&& visit) const;
    std::size_t RunCount() const { return i_runs.size(); }

private:
    struct t_Run {
        int start;
        int value;
    };
    std::size_t RunOf(int index) const;
    void SplitAt(int index);
    void Merge();
    void Touch() { i_prefixValid = false; }
    void BuildPrefix() const;

    int i_default;
    int i_count = 0;
    std::vector<t_Run> i_runs;
    mutable std::vector<std::int64_t> i_prefix; // sum of the values before each run
    mutable bool i_prefixValid = false;
};

template <class Transform> void t_i_RunList::Change(int first, int last, Transform&& transform) {
    SplitAt(first);
    SplitAt(last + 1);
    for (std::size_t r = RunOf(first); r < i_runs.size() && i_runs[r].start <= last; ++r)
        i_runs[r].value = transform(i_runs[r].value);
    Merge();
    Touch();
}

template <class Visit> void t_i_RunList::ForEachRun(int first, int last, Visit&& visit) const {
    if (first > last || i_count == 0) return;
    for (std::size_t r = RunOf(first); r < i_runs.size() && i_runs[r].start <= last; ++r) {
        const int end = r + 1 < i_runs.size() ? i_runs[r + 1].start - 1 : i_count - 1;
        visit(i_runs[r].start > first ? i_runs[r].start : first, end < last ? end : last, i_runs[r].value);
    }
}
