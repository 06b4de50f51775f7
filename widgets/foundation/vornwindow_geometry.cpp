// The window's outer and client rectangles, kept in step with the Qt geometry, and its size questions.
#include <VornType/vornwindow.h>

#include <VornType/vplat_screen.h>

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// Measures each margin as the gap between client and frame, using the inclusive right() and
// bottom(); e.g. frame left 100 and client left 108 give a left margin of 8. Borderless windows
// and child widgets get zero margins, so their outer and client rectangles coincide.
QMargins VornWindow::FrameMargins() const {
    if (i_borderStyle == 0 || !isWindow()) return QMargins();
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

QRect VornWindow::ClientOf(const QRect& rect) const {
    return rect.marginsRemoved(FrameMargins());
}

QRect VornWindow::OuterOf(const QRect& rect) const {
    return rect.marginsAdded(FrameMargins());
}

// Gives VWS_Size when the sizes differ, VWS_Position when the top-left corners differ, both, or 0;
// moving a 200x100 rectangle without resizing gives only VWS_Position.
int VornWindow::GeometryBits(const QRect& a, const QRect& b) {
    return (a.size() != b.size() ? VWS_Size : 0) | (a.topLeft() != b.topLeft() ? VWS_Position : 0);
}

// Stores both rectangles before the Qt widget is moved, so a sync during that move sees no
// difference when Qt takes the client rectangle as given; while destroying, only the stored
// rectangles change.
void VornWindow::StoreRect(const QRect& outer, const QRect& client) {
    i_rect = outer;
    i_clientRect = client;
    if (i_destroying) return;
    QWidget::setGeometry(client);
}

void VornWindow::SetRect(const QRect& rect) {
    // Rect() syncs from Qt first, so the comparison and the bits below use the current geometry;
    // StateChanged runs only after both rectangles are stored.
    if (rect == Rect()) return;
    const int bits = GeometryBits(i_rect, rect);
    StoreRect(rect, ClientOf(rect));
    StateChanged(bits);
}

void VornWindow::SetClientRect(const QRect& rect) {
    if (rect == ClientRect()) return;
    const int bits = GeometryBits(i_clientRect, rect);
    StoreRect(OuterOf(rect), rect);
    StateChanged(bits);
}

void VornWindow::SyncGeometryFromQt() {
    // Geometry can change under the window through Qt, by the user or by a direct QWidget call;
    // the rectangles follow whenever they are looked at or Qt reports a move or resize.
    if (i_creating || i_destroying) return;
    const QRect qt = geometry();
    // Unchanged geometry reports nothing; otherwise the outer rectangle is rebuilt from the
    // current frame margins.
    if (qt == i_clientRect) return;
    const int bits = GeometryBits(i_clientRect, qt);
    i_clientRect = qt;
    i_rect = OuterOf(qt);
    StateChanged(bits);
}

QRect VornWindow::Rect() {
    SyncGeometryFromQt();
    return i_rect;
}

QRect VornWindow::ClientRect() {
    SyncGeometryFromQt();
    return i_clientRect;
}

void VornWindow::setGeometry(int x, int y, int w, int h) {
    // Qt moves the widget first; the sync then updates both rectangles and reports the change.
    QWidget::setGeometry(x, y, w, h);
    SyncGeometryFromQt();
}

void VornWindow::SetWidth(int width) {
    SetSize(width, Height());
}

void VornWindow::SetHeight(int height) {
    SetSize(Width(), height);
}

void VornWindow::SetSize(int width, int height) {
    // Negative sizes clamp to zero, so SetSize(-5, 100) gives a 0x100 rectangle at the same
    // top-left.
    SetRect(QRect(Rect().topLeft(), QSize(std::max(width, 0), std::max(height, 0))));
}

void VornWindow::SetClientWidth(int width) {
    SetClientSize(width, ClientHeight());
}

void VornWindow::SetClientHeight(int height) {
    SetClientSize(ClientWidth(), height);
}

void VornWindow::SetClientSize(int width, int height) {
    SetClientRect(QRect(ClientRect().topLeft(), QSize(std::max(width, 0), std::max(height, 0))));
}

void VornWindow::GetOptimalSize(int& width, int& height) {
    t_GetOptimalSizeMsg msg;
    msg.Width = width;
    msg.Height = height;
    DoGetOptimalSize(msg);
    // An unanswered -1 passes through; only answers below -1 fall back to the current size.
    width = msg.OptimalWidth >= -1 ? msg.OptimalWidth : Width();
    height = msg.OptimalHeight >= -1 ? msg.OptimalHeight : Height();
}

void VornWindow::GetOptimalRect(const QRect& source, QRect& result) {
    t_GetOptimalRectMsg msg;
    msg.Source = source;
    msg.Result = source;
    DoGetOptimalRect(msg);
    result = msg.Result;
}

void VornWindow::SetOptimalSize() {
    int width = 0;
    int height = 0;
    GetOptimalSize(width, height);
    const QRect rect = Rect();
    // Only positive answers apply, so -1 or 0 keeps the current width or height.
    SetRect(
        QRect(rect.topLeft(), QSize(width > 0 ? width : rect.width(), height > 0 ? height : rect.height())));
}

void VornWindow::SetToCenter() {
    QRect area;
    if (i_parent)
        area = QRect(QPoint(0, 0), i_parent->Rect().size());
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry();
    // Centres in the parent's own coordinates (its size at 0,0) or on the primary screen; e.g. an
    // 800x600 window on a 1920x1080 screen at 0,0 goes to (560,240).
    const QRect rect = Rect();
    const QPoint topLeft(area.left() + (area.width() - rect.width()) / 2,
                         area.top() + (area.height() - rect.height()) / 2);
    SetRect(QRect(topLeft, rect.size()));
}

QRect VornWindow::RectToGlobal(const QRect& rect) const {
    // Maps the two corners separately; bottomRight is inclusive, so a pure translation keeps the
    // size unchanged.
    return QRect(mapToGlobal(rect.topLeft()), mapToGlobal(rect.bottomRight()));
}

QRect VornWindow::RectFromGlobal(const QRect& rect) const {
    return QRect(mapFromGlobal(rect.topLeft()), mapFromGlobal(rect.bottomRight()));
}

QRect VornWindow::RectToParent(const QRect& rect) const {
    return QRect(mapToParent(rect.topLeft()), mapToParent(rect.bottomRight()));
}

QRect VornWindow::RectFromParent(const QRect& rect) const {
    return QRect(mapFromParent(rect.topLeft()), mapFromParent(rect.bottomRight()));
}

QPoint VornWindow::GetCursorPos() {
    return vplat::CursorPos();
}

void VornWindow::SetCursorPos(const QPoint& position) {
    vplat::SetCursorPos(position);
}
