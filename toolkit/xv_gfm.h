// The file chooser: a modal open or save dialog whose choice goes to an application callback.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xv_constants.h>

/// Makes a chooser owned by `owner` with the given title (`ip` is not used).
RAVLIN_EXPORT void* gfm_initialize(void* ip, void* owner, const char* title);
/// Modes 0 and 1 ask for a file to open, 2 and 3 for a file to save; another mode shows nothing. The
/// chosen path is split at its last '/' or '\\' and callback(chooser, directory, file) is called;
/// nothing is called when the dialog is cancelled. The filter procedure and the glyph are not used.
RAVLIN_EXPORT void gfm_activate(void* gfm, const char* directory, const char* filter,
                                int (*filterProc)(void*, char*), int (*callback)(void*, char*, char*), void* glyph,
                                GFM_MODE mode);
