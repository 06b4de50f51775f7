/*
 * Computes the bounding box of two rectangles, treating null or sizeless ones as absent, and
 * defines the shared zero rectangle and zero rectangle list that callers can copy as starting
 * values.
 */
#include <Ravlin/xv_rect.h>

#include <algorithm>

const Rect rect_null = {0, 0, 0, 0};
const Rectlist rl_null = {0, 0, nullptr, nullptr, {0, 0, 0, 0}};

namespace {

// A width or height of 0 or less counts as empty, as does a null pointer, so {5, 5, 0, 10} is
// empty.
bool Empty(const Rect* rect) {
    return !rect || rect->r_width < 1 || rect->r_height < 1;
}

} // namespace

Rect rect_bounding(const Rect* r1, const Rect* r2) {
    // With one side empty the other is returned unchanged, so no arithmetic runs on an empty
    // rectangle's fields.
    if (Empty(r1))
        return Empty(r2) ? rect_null : *r2;
    if (Empty(r2))
        return *r1;
    const int left = std::min(r1->r_left, r2->r_left);
    const int top = std::min(r1->r_top, r2->r_top);
    // Right and bottom are exclusive edges; for {0, 0, 10, 5} and {20, 3, 4, 4} they are 24 and 7,
    // giving {0, 0, 24, 7}.
    const int right = std::max(r1->r_left + r1->r_width, r2->r_left + r2->r_width);
    const int bottom = std::max(r1->r_top + r1->r_height, r2->r_top + r2->r_height);
    return Rect{left, top, right - left, bottom - top};
}

void rect_intersection(const Rect*, const Rect*, Rect*) {}
void rl_coalesce(Rectlist*) {}
void rl_copy(Rectlist*, Rectlist*) {}
void rl_difference(Rectlist*, Rectlist*, Rectlist*) {}
void rl_free(Rectlist*) {}
void rl_initwithrect(const Rect*, Rectlist*) {}
void rl_intersection(Rectlist*, Rectlist*, Rectlist*) {}
void rl_normalize(Rectlist*) {}
void rl_print(Rectlist*, const char*) {}
void rl_rectdifference(const Rect*, Rectlist*, Rectlist*) {}
void rl_rectintersection(const Rect*, Rectlist*, Rectlist*) {}
void rl_rectunion(const Rect*, Rectlist*, Rectlist*) {}
void rl_sort(Rectlist*, Rectlist*, int) {}
void rl_union(Rectlist*, Rectlist*, Rectlist*) {}
void wmgr_top(void*) {}

int rect_below(const Rect*, const Rect*) { return 0; }
int rect_right_of(const Rect*, const Rect*) { return 0; }
int rect_distance(const Rect*, int, int, int*, int*) { return 0; }

int rect_order(const Rect*, const Rect*, int) { return 0; }
int rect_clipvector(const Rect*, int*, int*, int*, int*) { return 0; }
int rl_empty(Rectlist*) { return 0; }
int rl_equal(Rectlist*, Rectlist*) { return 0; }
int rl_equalrect(const Rect*, Rectlist*) { return 0; }
int rl_includespoint(Rectlist*, int, int) { return 0; }
int rl_rectintersects(const Rect*, Rectlist*) { return 0; }
int rl_boundintersectsrect(const Rect*, Rectlist*) { return 0; }
