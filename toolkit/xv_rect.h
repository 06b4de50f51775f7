// Rectangles and rectangle lists. Only rect_bounding computes anything; the others are accepted and
// answer nothing, 0 or false.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xv_constants.h>

RAVLIN_EXPORT extern const Rect rect_null;
RAVLIN_EXPORT extern const Rectlist rl_null;

/// The smallest rectangle holding both; an empty one (width or height below 1) counts as absent, and
/// two empty ones give rect_null. A null pointer counts as empty.
RAVLIN_EXPORT Rect rect_bounding(const Rect* r1, const Rect* r2);

RAVLIN_EXPORT void rect_intersection(const Rect* r1, const Rect* r2, Rect* result);
RAVLIN_EXPORT void rl_coalesce(Rectlist* list);
RAVLIN_EXPORT void rl_copy(Rectlist* source, Rectlist* destination);
RAVLIN_EXPORT void rl_difference(Rectlist* a, Rectlist* b, Rectlist* result);
RAVLIN_EXPORT void rl_free(Rectlist* list);
RAVLIN_EXPORT void rl_initwithrect(const Rect* rect, Rectlist* list);
RAVLIN_EXPORT void rl_intersection(Rectlist* a, Rectlist* b, Rectlist* result);
RAVLIN_EXPORT void rl_normalize(Rectlist* list);
RAVLIN_EXPORT void rl_print(Rectlist* list, const char* tag);
RAVLIN_EXPORT void rl_rectdifference(const Rect* rect, Rectlist* list, Rectlist* result);
RAVLIN_EXPORT void rl_rectintersection(const Rect* rect, Rectlist* list, Rectlist* result);
RAVLIN_EXPORT void rl_rectunion(const Rect* rect, Rectlist* list, Rectlist* result);
RAVLIN_EXPORT void rl_sort(Rectlist* list, Rectlist* result, int direction);
RAVLIN_EXPORT void rl_union(Rectlist* a, Rectlist* b, Rectlist* result);
RAVLIN_EXPORT void wmgr_top(void* frame);

RAVLIN_EXPORT int rect_below(const Rect* r1, const Rect* r2);
RAVLIN_EXPORT int rect_right_of(const Rect* r1, const Rect* r2);
RAVLIN_EXPORT int rect_distance(const Rect* rect, int x, int y, int* xOut, int* yOut);

RAVLIN_EXPORT int rect_order(const Rect* r1, const Rect* r2, int direction);
RAVLIN_EXPORT int rect_clipvector(const Rect* rect, int* x1, int* y1, int* x2, int* y2);
RAVLIN_EXPORT int rl_empty(Rectlist* list);
RAVLIN_EXPORT int rl_equal(Rectlist* a, Rectlist* b);
RAVLIN_EXPORT int rl_equalrect(const Rect* rect, Rectlist* list);
RAVLIN_EXPORT int rl_includespoint(Rectlist* list, int x, int y);
RAVLIN_EXPORT int rl_rectintersects(const Rect* rect, Rectlist* list);
RAVLIN_EXPORT int rl_boundintersectsrect(const Rect* rect, Rectlist* list);
