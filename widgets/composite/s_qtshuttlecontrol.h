// The base of the light-weight controls a shuttle window draws its non-client parts with: a rectangle
// in the window, painting with the window's painter, and the window's mouse messages while over it.
#pragma once

#include <VornType/s_qt.h>
#include <VornType/vornwindow_msg.h>

#include <QColor>
#include <QRect>

class QPainter;
class ShuttleWnd;

/// Rectangles have inclusive corners in the window's client coordinates. A control without a window
/// draws nothing and ignores the mouse.
class VORNTYPE_EXPORT s_QtShuttleControl : public s_Qt {
public:
    s_QtShuttleControl() = default;
    s_QtShuttleControl(const s_QtShuttleControl&) = delete;
    s_QtShuttleControl& operator=(const s_QtShuttleControl&) = delete;
    ~s_QtShuttleControl() override;

    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_s_QtShuttleControl();

    /// The base fills the rect with the background colour.
    virtual void DrawSelf(QPainter* painter, void* data);
    virtual void StateChanged(int flags);
    virtual void MouseFocus(bool focus);
    virtual void MouseMove(t_MouseMsg& msg);
    virtual void MouseButtonDown(t_MouseMsg& msg);
    virtual void MouseButtonUp(t_MouseMsg& msg);
    virtual void MouseDblClick(t_MouseMsg& msg);
    virtual void SetParent(ShuttleWnd* window);

    ShuttleWnd* Window() const { return i_window; }
    QRect Rect() const { return i_rect; }
    QColor BackgroundColor() const { return i_backgroundColor; }
    void SetBackgroundColor(const QColor& color);
    bool MFocus() const { return i_mouseFocus; }
    /// Repaints the rect unless the window is missing, being made or ended, or not visible.
    void Update(void* data = nullptr);

    /// A bevel: light on top and left, dark on bottom and right (swapped when sunken); nothing when empty.
    static void Draw3DRect(QPainter* painter, const QRect& rect, const QColor& light, const QColor& dark,
                           bool sunken = false);
    /// Fills the ring between two rects; the whole outer rect when the inner one is empty.
    static void DrawRectFrame(QPainter* painter, const QRect& outer, const QRect& inner, const QColor& color);

protected:
    friend class ShuttleWnd;
    void SetRect(const QRect& rect) { i_rect = rect; }
    /// A colour role of the window's current colour group.
    QColor Role(int role) const;

private:
    ShuttleWnd* i_window = nullptr; // not owned: the window owns its controls
    QRect i_rect = QRect(0, 0, 0, 0);
    QColor i_backgroundColor;
    bool i_mouseFocus = false;
};
