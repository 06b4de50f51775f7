// A program written the Xlib way, built against the installed framework: it draws into a pixmap through a
// GC, reads the pixels back and prints what it found. Exit status 0 when the drawing came out as drawn.
#include <Ravlin/ravlin_xlib.h>
#include <VornType/vorntypes.h>

#include <QApplication>

#include <cstdio>

namespace {

unsigned long Pixel(const char* name) {
    return static_cast<unsigned long>(xlib_GetColorByName(name));
}

int Draw(Display* display) {
    Pixmap pixmap = XCreatePixmap(display, nullptr, 40, 30, 24);
    XGCValues values{};
    values.foreground = Pixel("red");
    GC gc = XCreateGC(display, pixmap, GCForeground, &values);
    XFillRectangle(display, pixmap, gc, 0, 0, 40, 30);
    XSetForeground(display, gc, Pixel("blue"));
    XDrawLine(display, pixmap, gc, 0, 10, 39, 10);

    XImage* image = XGetImage(display, pixmap, 0, 0, 40, 30, AllPlanes, ZPixmap);
    const unsigned long line = XGetPixel(image, 20, 10);
    const unsigned long fill = XGetPixel(image, 20, 20);
    std::printf("line pixel %06lx, fill pixel %06lx\n", line, fill);
    XDestroyImage(image);
    XFreeGC(display, gc);
    XFreePixmap(display, pixmap);
    return line == Pixel("blue") && fill == Pixel("red") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    VornTypes::i_Initialization();
    xlib_InitGDI();
    const int status = Draw(nullptr);
    xlib_FinalGDI();
    VornTypes::i_Finalization();
    std::printf(status == 0 ? "drawn as asked\n" : "the drawing differs\n");
    return status;
}
