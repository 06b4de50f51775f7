// Painting: a window paints straight onto the screen in its paint event until something draws on it
// from outside that event; from then on it renders into a retained surface, which the paint event
// copies to the screen.
#include <VornType/vornwindow.h>

#include <VornType/s_winmessage.h>

#include <QPaintEvent>
#include <QPainter>

void VornWindow::EraseTo(QPainter* painter, bool erase) {
    VWM_EraseBackground(erase);
    if (erase) painter->fillRect(0, 0, width(), height(), QBrush(i_color));
}

QImage VornWindow::Picture() {
    if (i_surface) return i_surface->Image();
    // A window painted only in its paint event keeps no picture: one is rendered for the caller as the
    // paint event draws it, without making the window hold a surface from then on.
    vplat::t_Surface rendered;
    rendered.Fit(this);
    if (rendered.Image().isNull()) return {};
    QPainter painter(&rendered.Image());
    i_paintingDirect = true;
    DrawWindowTo(&painter, i_eraseBackground);
    i_paintingDirect = false;
    painter.end();
    return rendered.Image();
}

vplat::t_Surface& VornWindow::Surface() {
    if (i_surface) return *i_surface;
    i_surface = std::make_unique<vplat::t_Surface>();
    // What is drawn from outside lands on what the window shows, as on a window that always kept
    // its picture. Made during a direct paint, the surface stays stale: the paint event that the
    // drawing's flush asks for renders it, and the drawing with it.
    if (IsVisible() && i_updateLock <= 0 && !i_paintingDirect)
        RenderSurface(i_RenderErase | i_RenderPaint, i_eraseBackground);
    return *i_surface;
}

bool VornWindow::Rendering() const {
    return i_paintingDirect || (i_surface && i_surface->Painter());
}

void VornWindow::RenderSurface(int parts, bool erase) {
    // A render already running (a listener drawing the window again) is not restarted: that would
    // recurse without end.
    if (Rendering()) return;
    if (!i_surface) i_surface = std::make_unique<vplat::t_Surface>();
    i_surface->Fit(this);
    if (i_surface->Image().isNull()) return;
    QPainter painter(&i_surface->Image());
    i_surface->BeginRender(&painter);
    if (parts & i_RenderErase) EraseTo(&painter, erase);
    if (parts & i_RenderPaint) Paint(&painter);
    i_surface->EndRender();
}

void VornWindow::FlushSurface() {
    if (i_surface) i_surface->Flush(this, rect());
}

void VornWindow::DrawWindow(bool erase) {
    // Nothing is on the screen while the window is built: the first paint event after FinishCreate
    // shows it renders the whole surface anyway.
    if (!IsVisible() || i_updateLock > 0 || i_creating) return;
    RenderSurface(i_RenderErase | i_RenderPaint, erase);
    FlushSurface();
}

void VornWindow::DrawWindowTo(QPainter* painter, bool erase) {
    if (!painter) return;
    EraseTo(painter, erase);
    Paint(painter);
}

void VornWindow::UpdateWindow() {
    if (!IsVisible() || i_updateLock > 0 || i_creating) return;
    s_WinMessage::Post(this, WM_ERASEBKGND, 0, 0);
    s_WinMessage::Post(this, WM_PAINT, 0, 0);
}

void VornWindow::EndUpdateWindow() {
    if (i_updateLock <= 0) return;
    if (--i_updateLock == 0) UpdateWindow();
}

void VornWindow::paintEvent(QPaintEvent* event) {
    if (!i_surface) PaintDirect();
    // A paint listener that drew from outside (Xlib calls) made the window keep a picture: this very
    // paint shows it, drawing included, rather than one paint later.
    if (i_surface) PaintFromSurface(event);
}

void VornWindow::PaintDirect() {
    // Under an update lock nothing is painted: Qt's backing store keeps what was shown.
    if (i_updateLock > 0) return;
    QPainter painter(this);
    i_paintingDirect = true;
    EraseTo(&painter, i_eraseBackground);
    Paint(&painter);
    i_paintingDirect = false;
}

void VornWindow::PaintFromSurface(QPaintEvent* event) {
    i_surface->Fit(this);
    // Anything but the copy of freshly drawn pixels (a show, resize, expose or repaint) draws first.
    if (!i_surface->Covers(event->region()) && i_updateLock <= 0)
        RenderSurface(i_RenderErase | i_RenderPaint, i_eraseBackground);
    QPainter painter(this);
    i_surface->CopyTo(painter, event->region());
}

bool VornWindow::WndProc(s_VWMessage* message) {
    if (!message) return false;
    switch (message->Code()) {
    case WM_PAINT:
        OnPaintMessage();
        break;
    case WM_CLOSE:
        Close(false);
        break;
    case WM_ERASEBKGND:
        OnEraseMessage();
        break;
    case WM_TIMER:
        OnTimerMessage(message);
        break;
    default:
        return false;
    }
    message->SetResult(0);
    return true;
}

void VornWindow::OnPaintMessage() {
    RenderSurface(i_RenderPaint, false);
    FlushSurface();
}

void VornWindow::OnEraseMessage() {
    RenderSurface(i_RenderErase, i_eraseBackground);
    FlushSurface();
}

void VornWindow::OnTimerMessage(s_VWMessage* message) {
    auto* const winMessage = dynamic_cast<s_WinMessage*>(message);
    DoTimer(winMessage ? winMessage->WParam() : 0);
}
