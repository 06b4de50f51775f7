// The drawing workload through the real Xlib on a private Xvfb. Xlib is loaded at run time with its own
// symbols bound first, since Ravlin exports the same function names.
#pragma once

namespace xlib_reference {

/// Starts Xvfb, loads Xlib and makes a 1024 x 768 pixmap; false when any of it fails.
bool Open();
void Close();
/// Each phase waits for the server to finish before it returns.
void Lines(int count);
void Rectangles(int count);
void Strings(int count);
void Copies(int count);

} // namespace xlib_reference
