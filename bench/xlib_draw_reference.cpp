/*
 * Runs a fixed drawing workload through the system libX11 against a private virtual X server. Open
 * starts the server, binds every needed Xlib entry point from a run-time loaded library into one
 * table, then connects and creates the one pixmap and GC that all four phase functions share as
 * file-level state. Each phase sends count requests at positions derived from the loop index and
 * then waits on XSync. Open must return true before any phase runs, and Close ends the connection
 * and the server.
 */
#include "xlib_draw_reference.h"

#include <testing/xvfb_server.h>

#include <X11/Xlib.h>

#include <dlfcn.h>

#include <memory>

namespace xlib_reference {

namespace {

// Each pointer takes its type from the Xlib prototype through decltype, so every call is checked
// against the real signature. All of them stay null until Load binds them.
struct t_Xlib {
    void* library = nullptr;
    decltype(&XOpenDisplay) openDisplay = nullptr;
    decltype(&XCloseDisplay) closeDisplay = nullptr;
    decltype(&XCreatePixmap) createPixmap = nullptr;
    decltype(&XCreateGC) createGC = nullptr;
    decltype(&XSetForeground) setForeground = nullptr;
    decltype(&XDrawLine) drawLine = nullptr;
    decltype(&XFillRectangle) fillRectangle = nullptr;
    decltype(&XDrawString) drawString = nullptr;
    decltype(&XCopyArea) copyArea = nullptr;
    decltype(&XSync) sync = nullptr;
    decltype(&XLoadQueryFont) loadQueryFont = nullptr;
    decltype(&XSetFont) setFont = nullptr;
};

// The lookup goes to this library handle only, so a function of the same name exported elsewhere
// in the process is not picked. A missing symbol leaves null and gives false.
template <class F> bool Bind(void* library, F& function, const char* name) {
    function = reinterpret_cast<F>(::dlsym(library, name));
    return function != nullptr;
}

bool Load(t_Xlib& x) {
    // RTLD_DEEPBIND makes libX11 resolve its own internal calls inside itself before the process's
    // global symbols. RTLD_LOCAL keeps its names out of later global lookups.
    x.library = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    // The && chain stops at the first missing symbol, so Load fails and the later pointers stay
    // null.
    return x.library && Bind(x.library, x.openDisplay, "XOpenDisplay") &&
           Bind(x.library, x.closeDisplay, "XCloseDisplay") && Bind(x.library, x.createPixmap, "XCreatePixmap") &&
           Bind(x.library, x.createGC, "XCreateGC") && Bind(x.library, x.setForeground, "XSetForeground") &&
           Bind(x.library, x.drawLine, "XDrawLine") && Bind(x.library, x.fillRectangle, "XFillRectangle") &&
           Bind(x.library, x.drawString, "XDrawString") && Bind(x.library, x.copyArea, "XCopyArea") &&
           Bind(x.library, x.sync, "XSync") && Bind(x.library, x.loadQueryFont, "XLoadQueryFont") &&
           Bind(x.library, x.setFont, "XSetFont");
}

constinit t_XvfbServer* server = nullptr; // owned while open
t_Xlib xlib;
Display* display = nullptr;
Pixmap pixmap = 0;
GC gc = nullptr;

} // namespace

bool Open() {
    server = new t_XvfbServer;
    if (server->DisplayName().empty() || !Load(xlib))
        return false;
    display = xlib.openDisplay(server->DisplayName().c_str());
    if (!display)
        return false;
    pixmap = xlib.createPixmap(display, DefaultRootWindow(display), 1024, 768, 24);
    gc = xlib.createGC(display, pixmap, 0, nullptr);
    // When the "fixed" font cannot be loaded, the GC keeps its default font and Open still
    // succeeds.
    if (XFontStruct* font = xlib.loadQueryFont(display, "fixed"))
        xlib.setFont(display, gc, font->fid);
    return true;
}

void Close() {
    // Close also handles an Open that stopped early: a null display skips XCloseDisplay, and
    // deleting a null server does nothing.
    if (display)
        xlib.closeDisplay(display);
    display = nullptr;
    delete server;
    server = nullptr;
}

void Lines(int count) {
    for (int i = 0; i < count; ++i) {
        // The product wraps in unsigned 32-bit arithmetic, and the mask keeps its low 24 bits, so
        // the colour changes from line to line.
        xlib.setForeground(display, gc, static_cast<unsigned long>(i * 2654435761U) & 0xFFFFFF);
        // Modulo keeps both endpoints inside the 1024 x 768 pixmap. For example, i = 200 draws
        // from (200, 632) to (552, 600).
        xlib.drawLine(display, pixmap, gc, i % 1024, (i * 7) % 768, (i * 13) % 1024, (i * 3) % 768);
    }
    xlib.sync(display, False);
}

void Rectangles(int count) {
    for (int i = 0; i < count; ++i)
        xlib.fillRectangle(display, pixmap, gc, (i * 11) % 1014, (i * 5) % 758, 10, 10);
    xlib.sync(display, False);
}

void Strings(int count) {
    for (int i = 0; i < count; ++i)
        xlib.drawString(display, pixmap, gc, (i * 37) % 900, 20 + (i * 17) % 740, "Hello, world", 12);
    xlib.sync(display, False);
}

void Copies(int count) {
    for (int i = 0; i < count; ++i)
        xlib.copyArea(display, pixmap, pixmap, gc, (i * 31) % 960, (i * 19) % 704, 64, 64, (i * 23) % 960,
                      (i * 29) % 704);
    xlib.sync(display, False);
}

} // namespace xlib_reference
