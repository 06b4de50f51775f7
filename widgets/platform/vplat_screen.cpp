/*
 * Reads sizes, depth and the cursor from Qt's primary screen, answering zeros when Qt reports no
 * screen, and moves or sizes widgets by their outer rectangle: a window's frame, or a child
 * widget's geometry in screen coordinates.
 */
#include <VornType/vplat_screen.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QScreen* Primary() {
    return QGuiApplication::primaryScreen();
}

} // namespace

QSize vplat::ScreenSize() {
    QScreen* screen = Primary();
    return screen ? screen->geometry().size() : QSize(0, 0);
}

QSize vplat::ScreenSizeMM() {
    QScreen* screen = Primary();
    return screen ? screen->physicalSize().toSize() : QSize(0, 0);
}

int vplat::ScreenDepth() {
    QScreen* screen = Primary();
    return screen ? screen->depth() : 0;
}

QRect vplat::WindowRect(const QWidget* widget) {
    if (!widget) return QRect();
    if (widget->isWindow()) return widget->frameGeometry();
    const QWidget* parent = widget->parentWidget();
    // A widget that is not a window has a parent widget in Qt, and pos() is in that parent's
    // coordinates, so the parent maps it to the screen.
    return QRect(parent->mapToGlobal(widget->pos()), widget->size());
}

void vplat::MoveWindow(QWidget* widget, const QPoint& position) {
    if (widget) widget->move(position);
}

void vplat::ResizeWindowOuter(QWidget* widget, const QSize& outer) {
    if (!widget) return;
    // The frame margins are the frame size minus the client size: a frame of 820x630 around
    // 800x600 gives 20x30, so an outer 400x300 resizes the client to 380x270. A child widget has
    // no frame, and expandedTo turns a negative result into 0.
    const QSize frame = widget->isWindow() ? widget->frameGeometry().size() - widget->size() : QSize(0, 0);
    widget->resize((outer - frame).expandedTo(QSize(0, 0)));
}

QPoint vplat::CursorPos() {
    return Primary() ? QCursor::pos() : QPoint(0, 0);
}

void vplat::SetCursorPos(const QPoint& position) {
    if (Primary()) QCursor::setPos(position);
}
