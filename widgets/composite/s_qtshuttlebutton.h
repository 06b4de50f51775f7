// A small button on a shuttle window's title: close (type 2) or hide (type 3).
#pragma once

#include <VornType/s_qtshuttlecontrol.h>

#include <QPixmap>

enum : int { SBT_None = 0, SBT_Close = 2, SBT_Hide = 3 };

/// A non-negative position puts the button at the start end of the title (left, or bottom of a vertical
/// title), a negative one at the other end; nearer 0 means nearer the end.
class VORNTYPE_EXPORT s_QtShuttleButton : public s_QtShuttleControl {
public:
    ~s_QtShuttleButton() override;
    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_s_QtShuttleButton();

    void DrawSelf(QPainter* painter, void* data) override;
    void MouseFocus(bool focus) override;
    void MouseMove(t_MouseMsg& msg) override;
    void MouseButtonDown(t_MouseMsg& msg) override;
    void MouseButtonUp(t_MouseMsg& msg) override;
    /// Type 2 posts a close message to the window, type 3 hides it; others do nothing.
    virtual void DoMouseClick();

    int Type() const { return i_type; }
    /// Negative becomes 0.
    void SetType(int type);
    int Position() const { return i_position; }
    void SetPosition(int position);
    int Width() const { return i_width; }
    int Height() const { return i_height; }
    void SetWidth(int width);
    void SetHeight(int height);
    bool Visible() const { return i_visible; }
    void SetVisible(bool visible);
    bool Enabled() const { return i_enabled; }
    void SetEnabled(bool enabled);
    bool Down() const { return i_down; }
    /// A copy, or a null pixmap.
    QPixmap Pixmap() const;
    /// A null pixmap removes it.
    void SetPixmap(const QPixmap& pixmap);

private:
    friend class s_QtShuttleTitle;
    void Place(const QRect& rect) { SetRect(rect); }
    void UpdateTitle();
    void UpdateSelf();

    int i_type = 0;
    int i_position = 0;
    int i_width = 12;
    int i_height = 12;
    bool i_visible = true;
    bool i_enabled = true;
    bool i_down = false;
    QPixmap* i_pixmap = nullptr; // owned
};
