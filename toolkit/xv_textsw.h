// The text subwindow's editing functions. All do nothing and answer 0 for a null or foreign handle or a
// subwindow without widget.
#pragma once

#include <Ravlin/ravlin_export.h>

/// Inserts `length` bytes at the insertion point (appends without one); an insertion point advances by
/// `length`. The new text length.
RAVLIN_EXPORT long textsw_insert(void* textsw, const char* buffer, int length);
/// Removes the bytes from `first` to `last` (clamped to the length); the count removed.
RAVLIN_EXPORT long textsw_erase(void* textsw, long first, long last);
RAVLIN_EXPORT long textsw_delete(void* textsw, long first, long last);
/// Erases, then inserts at the moved insertion point; the count erased, 0 when `first` is not inside.
RAVLIN_EXPORT long textsw_replace_bytes(void* textsw, long first, long last, const char* buffer, long length);
/// Scrolls so that the character at `position` is visible.
RAVLIN_EXPORT void textsw_possibly_normalize(void* textsw, long position);
/// The subwindow itself.
RAVLIN_EXPORT void* textsw_first(void* textsw);
RAVLIN_EXPORT void textsw_reset(void* textsw, int x, int y);
/// Saves the text to the file it was loaded from: 0 when written, 1 otherwise (no file name, or the
/// file could not be replaced, in which case the old file is left as it was).
RAVLIN_EXPORT int textsw_save(void* textsw, int x, int y);
/// Saves the text to `filename`: 0 when written, 1 otherwise (the old file is then left as it was).
RAVLIN_EXPORT int textsw_store_file(void* textsw, const char* filename, int x, int y);
