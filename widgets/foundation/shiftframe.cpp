/*
 * Runs a drag outline. A run records the starting rectangle and cursor, then follows the mouse
 * either through a mouse grab or through an event filter on a watched widget. MouseProc lets the
 * callback place the outline or shifts the starting rectangle by the cursor's travel, and
 * UpdatePosition lays out four border windows and the caption strip. A press, release, double
 * click or buttonless move calls Stop; FreeLinks then undoes the grab or filter, destroys the
 * borders, hides the strip and calls the callback a last time. The static f_GlobalRunning allows
 * one run per process.
 */
#include <VornType/shiftframe.h>

#include "shiftframe_border_p.h"

#include <Ondrel/t_sobjectmetatype.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes_widget.h>

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr t_Ondrel_omt_Info ShiftFrame_omt_Info = {"VornTypes::ShiftFrame", "ShiftFrame", &SMetaType_QWidget,
                                                   &SQ_NewWidget<ShiftFrame>, &SQ_DeleteObject};
constinit t_SMetaType* ShiftFrame_metaType = nullptr;

// Like its borders, the caption strip is a tool-tip window: it stays on top and, unlike a popup, never
// grabs the mouse.
constexpr Qt::WindowFlags OutlineFlags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

// Only the left and right buttons count as held.
bool ButtonHeld(const QMouseEvent* e) {
    return (e->buttons() & (Qt::LeftButton | Qt::RightButton)) != 0;
}

} // namespace

// Set by Start and cleared by FreeLinks, and shared by every frame, so a second run cannot begin
// while one is active.
constinit bool ShiftFrame::f_GlobalRunning = false;

t_SMetaType* ShiftFrame::SMetaType_ShiftFrame() {
    return Ondrel_ObtainMetaType(ShiftFrame_metaType, ShiftFrame_omt_Info);
}

ShiftFrame::ShiftFrame() : QWidget(nullptr, OutlineFlags) {
    // With tracking on, moves arrive even with no button held, and mouseMoveEvent takes such a
    // move as the end of the run.
    setMouseTracking(true);
    // paintEvent covers the whole strip: no background fill beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    i_frameColor = palette().color(QPalette::Dark);
    i_captionColor = palette().color(QPalette::Highlight);
}

ShiftFrame::~ShiftFrame() {
    // A frame destroyed mid-run still tells its caller that the run is over.
    if (i_running)
        FreeLinks();
    else
        FreeBorders();
}

// Each setter ignores an unchanged value. UpdatePosition does nothing until a run exists, so
// values set beforehand take effect when Start lays out the outline.
void ShiftFrame::SetRect(const QRect& rect) {
    if (rect == i_rect) return;
    i_rect = rect;
    UpdatePosition();
}

void ShiftFrame::SetFrameWidth(int width) {
    width = std::max(width, 0);
    if (width == i_frameWidth) return;
    i_frameWidth = width;
    UpdatePosition();
}

void ShiftFrame::SetSpacing(int spacing) {
    spacing = std::max(spacing, 0);
    if (spacing == i_spacing) return;
    i_spacing = spacing;
    UpdatePosition();
}

void ShiftFrame::SetCaptionSize(int size) {
    size = std::max(size, 0);
    if (size == i_captionSize) return;
    i_captionSize = size;
    UpdatePosition();
}

void ShiftFrame::SetCaptionPosition(int position) {
    if (position == i_captionPosition) return;
    i_captionPosition = position;
    UpdatePosition();
}

void ShiftFrame::SetFrameColor(const QColor& color) {
    if (color == i_frameColor) return;
    i_frameColor = color;
    UpdateColor();
}

void ShiftFrame::SetCaptionColor(const QColor& color) {
    if (color == i_captionColor) return;
    i_captionColor = color;
    UpdateColor();
}

// Start reads the cursor before the grab, and the grab then sends every mouse event to this frame
// with a move cursor. A modal call returns only after the run has stopped; a non-modal one returns
// at once.
void ShiftFrame::Run(void* data, t_Callback callback, bool modal) {
    if (!Start(data, callback, nullptr, modal)) return;
    grabMouse(Qt::SizeAllCursor);
    if (modal) {
        while (i_running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void ShiftFrame::Run(void* data, t_Callback callback, QWidget* watched, bool modal) {
    if (!watched || !Start(data, callback, watched, modal)) return;
    if (modal) {
        while (i_running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// i_running is set before UpdatePosition and UpdateColor, which do nothing without it. Borders
// dropped at the end of the last run are made anew here. The first MouseProc call, at the starting
// cursor, has a travel of 0, so the outline starts at the starting rectangle unless the callback
// places it.
bool ShiftFrame::Start(void* data, t_Callback callback, QWidget* watched, bool modal) {
    if (i_running || f_GlobalRunning) return false;
    i_data = data;
    i_callback = callback;
    i_initRect = i_rect;
    i_initMousePos = QCursor::pos();
    static const char* const names[] = {"Left", "Right", "Top", "Bottom"};
    for (int i = 0; i < 4; ++i) {
        if (!i_borders[i]) i_borders[i] = std::make_unique<t_ShiftFrameBorder>(names[i]);
    }
    i_running = true;
    f_GlobalRunning = true;
    // Only a non-modal frame deletes itself on Stop; a modal one is left to its owner.
    i_deleteOnStop = !modal;
    i_watched = watched;
    UpdatePosition();
    UpdateColor();
    if (watched) {
        watched->installEventFilter(this);
        // A watched widget that dies mid-run ends the run, so the outline goes and later runs may
        // start; without the last call, since the caller may have died with it.
        connect(watched, &QObject::destroyed, this, [this] {
            i_callback = nullptr;
            Stop();
        });
    }
    MouseProc(i_initMousePos.x(), i_initMousePos.y());
    if (!i_running) return false; // the callback may have stopped the run at once
    for (const auto& border : i_borders)
        border->show();
    show();
    return true;
}

// A second call finds i_running false and does nothing.
void ShiftFrame::Stop() {
    if (!i_running) return;
    FreeLinks();
    // Deferred: Stop is usually reached from inside one of this frame's own event handlers.
    if (i_deleteOnStop) deleteLater();
}

// The flags are cleared first, so the callback's last call sees Running() false and may start a
// new run. The callback and data are taken out of the members before that call, so a run started
// from inside the callback keeps the callback and data it set.
void ShiftFrame::FreeLinks() {
    i_running = false;
    f_GlobalRunning = false;
    // A run has either a watched widget or a mouse grab, and the grab is released only while this
    // frame still holds it.
    if (i_watched) {
        i_watched->removeEventFilter(this);
        disconnect(i_watched, &QObject::destroyed, this, nullptr);
    } else if (QWidget::mouseGrabber() == this)
        releaseMouse();
    i_watched = nullptr;
    FreeBorders();
    hide();
    t_Callback const callback = i_callback;
    void* const data = i_data;
    i_callback = nullptr;
    i_data = nullptr;
    if (callback) callback(data, this);
}

void ShiftFrame::FreeBorders() {
    for (auto& border : i_borders)
        border.reset();
}

// The borders never overlap: each starts at a corner and stops f short of the next. With rect
// (0,0,100,100) and f 2 they are left (0,2,2,98), right (98,0,2,98), top (0,0,98,2) and bottom
// (2,98,98,2). The strip sits f plus spacing inside them, so the defaults give an inner area of
// (4,4,92,92) and a top strip of (4,4,92,10).
void ShiftFrame::UpdatePosition() {
    if (!i_running) return;
    const int x = i_rect.x(), y = i_rect.y(), w = i_rect.width(), h = i_rect.height();
    const int f = i_frameWidth;
    i_borders[i_Left]->Place(QRect(x, y + f, f, h - f));
    i_borders[i_Right]->Place(QRect(x + w - f, y, f, h - f));
    i_borders[i_Top]->Place(QRect(x, y, w - f, f));
    i_borders[i_Bottom]->Place(QRect(x + f, y + h - f, w - f, f));
    const int inset = f + i_spacing;
    const QRect caption = CaptionArea(QRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset));
    if (caption != geometry()) setGeometry(caption);
}

// Position 0 gives a 1 by 1 rectangle at the inner corner rather than an empty one.
QRect ShiftFrame::CaptionArea(const QRect& inner) const {
    const int c = i_captionSize;
    switch (i_captionPosition) {
    case 0:
        return QRect(inner.topLeft(), QSize(1, 1));
    case 1:
        return QRect(inner.x(), inner.y(), c, inner.height());
    case 2:
        return QRect(inner.x() + inner.width() - c, inner.y(), c, inner.height());
    case 3:
        return QRect(inner.x(), inner.y(), inner.width(), c);
    case 4:
        return QRect(inner.x(), inner.y() + inner.height() - c, inner.width(), c);
    default:
        return inner;
    }
}

// Borders exist only while a run is on, hence the null check; update() repaints the strip in the
// caption colour.
void ShiftFrame::UpdateColor() {
    for (const auto& border : i_borders) {
        if (border) border->SetColor(i_frameColor);
    }
    update();
}

// A callback that answers true has placed the outline itself. Otherwise the outline moves by the
// cursor's travel since Start: a starting rect at (10,10), starting cursor (100,100) and cursor
// now at (130,95) put the outline at (40,5).
void ShiftFrame::MouseProc(int x, int y) {
    if (!i_running) return;
    if (i_callback && i_callback(i_data, this)) return;
    SetRect(i_initRect.translated(x - i_initMousePos.x(), y - i_initMousePos.y()));
}

// Returning false lets the watched widget handle every event, and only the four mouse event types
// are cast to QMouseEvent.
bool ShiftFrame::eventFilter(QObject* obj, QEvent* e) {
    if (!i_running || !i_watched) return QWidget::eventFilter(obj, e);
    // The watched widget still receives every event; the frame only looks at its mouse.
    const auto mouse = [e] { return static_cast<QMouseEvent*>(e); };
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        mousePressEvent(mouse());
        return false;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(mouse());
        return false;
    case QEvent::MouseButtonDblClick:
        mouseDoubleClickEvent(mouse());
        return false;
    case QEvent::MouseMove:
        mouseMoveEvent(mouse());
        return false;
    default:
        return QWidget::eventFilter(obj, e);
    }
}

// Any press, release or double click ends the run.
void ShiftFrame::mousePressEvent(QMouseEvent*) {
    Stop();
}

void ShiftFrame::mouseReleaseEvent(QMouseEvent*) {
    Stop();
}

void ShiftFrame::mouseDoubleClickEvent(QMouseEvent*) {
    Stop();
}

void ShiftFrame::mouseMoveEvent(QMouseEvent* e) {
    if (!i_running) return;
    if (!ButtonHeld(e)) {
        Stop();
        return;
    }
    const QPoint global = e->globalPosition().toPoint();
    MouseProc(global.x(), global.y());
}

void ShiftFrame::paintEvent(QPaintEvent*) {
    // The caption strip paints its colour itself, so it never shows what lay beneath it.
    QPainter(this).fillRect(rect(), i_captionColor);
}

// The guard turns null if the frame is deleted during Run, so Finish never touches a deleted
// frame.
void ShiftFrame::RunShiftFrame(bool modal, QRect& rect, void* data, t_Callback callback) {
    if (f_GlobalRunning) return;
    auto* const frame = new ShiftFrame;
    frame->SetRect(rect);
    QPointer<ShiftFrame> guard(frame);
    frame->Run(data, callback, modal);
    Finish(guard, modal, rect);
}

void ShiftFrame::RunShiftFrame(bool modal, QRect& rect, void* data, t_Callback callback, QWidget* watched) {
    if (f_GlobalRunning) return;
    auto* const frame = new ShiftFrame;
    frame->SetRect(rect);
    QPointer<ShiftFrame> guard(frame);
    frame->Run(data, callback, watched, modal);
    Finish(guard, modal, rect);
}

// A modal frame is deleted here after its final rectangle is copied into rect. A non-modal frame
// that is still running stays alive and deletes itself when it stops.
void ShiftFrame::Finish(QPointer<ShiftFrame>& frame, bool modal, QRect& rect) {
    if (!frame) return;
    // A run that never started (null watched widget, or stopped by its first callback) owns nobody.
    if (modal || !frame->i_running) {
        if (modal) rect = frame->i_rect;
        delete frame.data();
    }
}
