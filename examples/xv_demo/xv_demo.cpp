// A toolkit application written the way attribute-list programs are written: xv_init, a frame with a
// panel of items and a canvas drawn with Xlib calls, notify procedures, and xv_main_loop.
//
// On a display it opens its window. Without one, or with `--png FILE`, it runs on the offscreen platform,
// plays with its own controls for a moment, writes a picture of its frame and ends.
#include <Ravlin/ravlin_toolkit.h>
#include <Ravlin/ravlin_xlib.h>
#include <Ravlin/ravlinobject.h>

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The item handles are kept at file scope because the notify procedures get no context from the
// demo and still must reach the other items.
void* frame;
void* canvas;
void* title_item;
void* colour_item;
void* loops_item;
void* redraw_button;
void* size_item;
void* gauge_item;
int colour_index = 0;
// Counts every draw_curve call, whether it comes from a canvas repaint or a redraw. redraw_proc
// shows it in the footer.
int redraws = 0;
std::string picture; // where the headless run writes its picture; empty on a display

const unsigned long colours[] = {0x2020C0, 0x209020, 0xC04020}; // red, green, blue in the low bytes

// Draws the curve into the paint window's drawable: background, frame, title and a rolling-circle curve.
void draw_curve(void* paint_window) {
    Display* display = nullptr;
    Drawable drawable = static_cast<Drawable>(xv_get(paint_window, XV_XID));
    // The GC is cached in statics across calls. It is created again only when the paint window's
    // drawable differs from the one it was made for.
    static GC gc = nullptr;
    static Drawable gc_drawable = nullptr;
    if (!gc || gc_drawable != drawable) {
        gc = XCreateGC(display, drawable, 0, nullptr);
        gc_drawable = drawable;
    }
    // xv_get returns a pointer, so integer attributes come back through intptr_t casts.
    const int width = int(reinterpret_cast<intptr_t>(xv_get(paint_window, XV_WIDTH)));
    const int height = int(reinterpret_cast<intptr_t>(xv_get(paint_window, XV_HEIGHT)));
    XSetForeground(display, gc, 0xF8F4EE);
    XFillRectangle(display, drawable, gc, 0, 0, width, height);
    XSetForeground(display, gc, 0x808080);
    // The width - 9 and height - 9 sizes put the outline from 4 to width - 5, leaving a four-pixel
    // margin on each side.
    XDrawRectangle(display, drawable, gc, 4, 4, width - 9, height - 9);

    // Choice values 0 to 3 map to 3 to 6 loops, matching the strings "3" to "6". The initial value
    // 2 gives 5 loops.
    const int loops = 3 + int(reinterpret_cast<intptr_t>(xv_get(loops_item, PANEL_VALUE))) % 4;
    XSetForeground(display, gc, colours[colour_index % 3]);
    XSetLineAttributes(display, gc, 2, LineSolid, CapRound, JoinRound);
    const double cx = width / 2.0, cy = height / 2.0 + 8;
    const int percent = int(reinterpret_cast<intptr_t>(xv_get(size_item, PANEL_VALUE)));
    // The radius scales with the shorter side and the slider percent. For a 520 x 240 window at 60
    // percent, big = 240 × 0.0038 × 60 ≈ 54.7, and with 5 loops small ≈ 10.9.
    const double big = std::min(width, height) * 0.0038 * percent, small = big / loops;
    int last_x = 0, last_y = 0;
    // (big - small) / small equals loops - 1, a whole number, so the inner term completes whole
    // turns and step 720 lands back on the step-0 point, closing the curve.
    for (int step = 0; step <= 720; ++step) {
        const double t = step * 2 * M_PI / 720;
        const int x = int(cx + (big - small) * std::cos(t) + small * 1.6 * std::cos((big - small) / small * t));
        const int y = int(cy + (big - small) * std::sin(t) - small * 1.6 * std::sin((big - small) / small * t));
        // The first point only seeds last_x and last_y, so 720 segments are drawn.
        if (step > 0)
            XDrawLine(display, drawable, gc, last_x, last_y, x, y);
        last_x = x;
        last_y = y;
    }
    // The GC is static, so the line width is reset here to keep the thick curve settings out of
    // later drawing with it.
    XSetLineAttributes(display, gc, 1, LineSolid, CapButt, JoinMiter);
    XSetForeground(display, gc, 0x202020);
    const char* title = static_cast<const char*>(xv_get(title_item, PANEL_VALUE));
    XDrawString(display, drawable, gc, 14, 24, title, int(std::strlen(title)));
    ++redraws;
}

// The canvas's X-style repaint procedure.
void repaint_proc(void*, void* paint_window, void*, void*, void*) {
    draw_curve(paint_window);
}

void show_status(const char* text) {
    xv_set(frame, FRAME_LEFT_FOOTER, text, 0);
}

void redraw_proc(void*, void*) {
    // Paints at once through the canvas's paint window instead of waiting for a repaint.
    draw_curve(canvas_paint_window(canvas));
    char status[64];
    std::snprintf(status, sizeof status, "Redrawn %d times", redraws);
    show_status(status);
}

void quit_proc(void*, void*) {
    xv_destroy(frame);
}

void colour_proc(void*, int value, void*) {
    // A negative value falls back to the first colour.
    colour_index = value < 0 ? 0 : value;
    redraw_proc(nullptr, nullptr);
}

void loops_proc(void*, int, void*) {
    redraw_proc(nullptr, nullptr);
}

void size_proc(void*, int value, void*) {
    // The gauge is set to the slider's value before the redraw, so both items show the same
    // number.
    xv_set(gauge_item, PANEL_VALUE, value, 0);
    redraw_proc(nullptr, nullptr);
}

void title_proc(void*, void*) {
    // Changing the title does not redraw, so the new text appears at the next redraw.
    show_status("Title changed");
}

// What a user would do, one step per tick; then the picture, and the end.
Notify_value headless_tick(void*, int, itimerval*, void*) {
    // Counts timer calls, one every 150 ms. Tick 4 and every tick after 5 fall to default, so the
    // picture is taken one tick after the click.
    static int tick = 0;
    switch (++tick) {
    case 1: xv_set(title_item, PANEL_VALUE, "Rolling circles, drawn with XDrawLine", 0); break;
    case 2: {
        // Loops value 1 selects 4 loops.
        xv_set(loops_item, PANEL_VALUE, 1, 0);
        // Type a size into the slider's field and press Return, as a user would.
        QWidget* slider = static_cast<RavlinObject*>(size_item)->QtWidget();
        // The field is found by its object name. When the slider has none, this step does nothing.
        auto* field = slider ? slider->findChild<QLineEdit*>(QStringLiteral("i_LineEdit")) : nullptr;
        if (field) {
            field->setText(QStringLiteral("80"));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &press);
        }
        break;
    }
    case 3: {
        // Click the second colour like a user: press and release over its button.
        QWidget* choice = static_cast<RavlinObject*>(colour_item)->QtWidget();
        // Whatever child sits near the right edge at mid-height receives the click. With no child
        // there, nothing is clicked.
        QWidget* button = choice ? choice->childAt(choice->width() - 20, choice->height() / 2) : nullptr;
        if (button) {
            const QPoint at(button->width() / 2, button->height() / 2);
            QCursor::setPos(button->mapToGlobal(at)); // the button takes a click only with the pointer over it
            QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(button, &move);
            QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &press);
            QCoreApplication::sendEvent(button, &release);
        }
        break;
    }
    case 5: {
        QWidget* window = static_cast<RavlinObject*>(frame)->QtWidget();
        // The message for a failure covers both a missing widget and a failed save.
        if (window && window->grab().save(QString::fromLocal8Bit(picture.c_str()), "PNG"))
            std::printf("xv_demo: wrote a picture of its window to %s\n", picture.c_str());
        else
            std::printf("xv_demo: could not write %s\n", picture.c_str());
        // Flushes so the message is written out before the frame is destroyed.
        std::fflush(stdout);
        xv_destroy(frame);
        break;
    }
    default: break;
    }
    return NOTIFY_DONE;
}

} // namespace

int main(int argc, char** argv) {
    // The i + 1 < argc bound makes sure "--png" has a following argument. When it appears more
    // than once, the last one wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--png") == 0)
            picture = argv[i + 1];
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    // A run with no display and no --png writes to a default file name.
    if (!display && picture.empty())
        picture = "xv_demo.png";
    if (!picture.empty())
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    xv_init(XV_INIT_ARGC_PTR_ARGV, &argc, argv, 0);
    ravlin::ravlin_Initialization();

    // The panel (160 high at y 0) and the canvas (240 high at y 160) take 400 of the frame's 420
    // pixels.
    frame = xv_create(nullptr, FRAME, XV_LABEL, "Ravlin toolkit demo", XV_WIDTH, 520, XV_HEIGHT, 420,
                      FRAME_SHOW_FOOTER, 1, FRAME_LEFT_FOOTER, "Ready", FRAME_RIGHT_FOOTER, "xv_demo", 0);
    void* panel = xv_create(frame, PANEL, XV_X, 0, XV_Y, 0, XV_WIDTH, 520, XV_HEIGHT, 160, 0);
    xv_create(panel, PANEL_MESSAGE, XV_LABEL, "Curves:", 0);
    redraw_button = xv_create(panel, PANEL_BUTTON, XV_LABEL, "Redraw", PANEL_NOTIFY_PROC, &redraw_proc, 0);
    xv_create(panel, PANEL_BUTTON, XV_LABEL, "Quit", PANEL_NOTIFY_PROC, &quit_proc, 0);
    // The string list ends with its own 0 before PANEL_VALUE. The initial value 2 selects "5".
    loops_item = xv_create(panel, PANEL_CHOICE, XV_LABEL, "Loops:", PANEL_CHOICE_STRINGS, "3", "4", "5", "6", 0,
                           PANEL_VALUE, 2, PANEL_NOTIFY_PROC, &loops_proc, 0);
    title_item = xv_create(panel, PANEL_TEXT, PANEL_NEXT_ROW, -1, XV_LABEL, "Title:", PANEL_VALUE_DISPLAY_LENGTH, 30,
                           PANEL_VALUE, "Rolling circles", PANEL_NOTIFY_PROC, &title_proc, 0);
    colour_item = xv_create(panel, PANEL_CHOICE, XV_LABEL, "Colour:", PANEL_CHOICE_STRINGS, "Red", "Green", "Blue",
                            0, PANEL_NOTIFY_PROC, &colour_proc, 0);
    // Range 20 to 100 starting at 60, the same as the gauge.
    size_item = xv_create(panel, PANEL_SLIDER, PANEL_NEXT_ROW, -1, XV_LABEL, "Size:", PANEL_MIN_VALUE, 20,
                          PANEL_MAX_VALUE, 100, PANEL_VALUE, 60, PANEL_SLIDER_WIDTH, 150, PANEL_NOTIFY_PROC,
                          &size_proc, 0);
    gauge_item = xv_create(panel, PANEL_GAUGE, XV_LABEL, "Gauge:", PANEL_MIN_VALUE, 20, PANEL_MAX_VALUE, 100,
                           PANEL_VALUE, 60, PANEL_GAUGE_WIDTH, 120, 0);
    canvas = xv_create(frame, CANVAS, XV_X, 0, XV_Y, 160, XV_WIDTH, 520, XV_HEIGHT, 240, CANVAS_X_PAINT_WINDOW, 1,
                       CANVAS_REPAINT_PROC, &repaint_proc, 0);

    // The timer is set up only when a picture is to be written. Its first call comes after 150 ms,
    // then one every 150 ms.
    if (!picture.empty()) {
        itimerval period = {};
        period.it_interval.tv_usec = 150000;
        period.it_value.tv_usec = 150000;
        notify_set_itimer_func(frame, &headless_tick, ITIMER_REAL, &period, nullptr);
    }
    xv_main_loop(frame);
    ravlin::ravlin_Finalization();
    return 0;
}
