// A windowless control: a rectangle with state and an owned list of child controls, which a window
// draws and hit-tests itself.
#pragma once

#include <VornType/s_qt.h>
#include <VornType/t_color.h>
#include <VornType/t_rect.h>
#include <VornType/vorntype_export.h>
#include <VornType/vornwindow_msg.h>

class s_EventList;

/// New controls are invisible and disabled. The parent owns its children, kept from FirstChild to
/// LastChild in paint order; freeing a control frees its subtree.
class VORNTYPE_EXPORT s_VWControl : public s_Qt {
public:
    using t_KeyMsg = ::t_KeyMsg;
    using t_MouseMsg = ::t_MouseMsg;

    enum : unsigned { LifeCreating = 1, LifeDestroying = 2 };
    enum : unsigned {
        StateVisible = 1,
        StateEnabled = 2,
        StateFocused = 4,
        StateChildFocus = 8,
        StateMouseIn = 16
    };

    void* Create(void* data) override;
    void Destroy() override;
    t_SMetaType* SMetaType() override;

protected:
    virtual bool CanBeChild(s_VWControl* child);
    virtual void DoCreation(void* data);
    /// Marks the control as destroying and fires event 2 once; the event list stays locked after.
    virtual void DoDestroy();
    virtual void DoColorChanged();
    virtual void DoVisibleChanged();
    virtual void DoEnabledChanged();
    virtual void DoFocusedChanged();
    virtual void DoRectChanged(const t_Rect& oldRect);

public:
    virtual void KeyDown(t_KeyMsg& msg);
    virtual void KeyUp(t_KeyMsg& msg);
    virtual void MouseMove(t_MouseMsg& msg);
    virtual void MouseButtonDown(t_MouseMsg& msg);
    virtual void MouseButtonUp(t_MouseMsg& msg);
    virtual void MouseClick(t_MouseMsg& msg);
    virtual void MouseDblClick(t_MouseMsg& msg);

    s_VWControl* Parent() const { return i_parent; }
    s_VWControl* Prev() const { return i_prev; }
    s_VWControl* Next() const { return i_next; }
    s_VWControl* FirstChild() const { return i_firstChild; }
    s_VWControl* LastChild() const { return i_lastChild; }
    bool Creating() const { return i_lifeFlags & LifeCreating; }
    bool Destroying() const { return i_lifeFlags & LifeDestroying; }
    bool Visible() const { return i_state & StateVisible; }
    bool Enabled() const { return i_state & StateEnabled; }
    bool Focused() const { return i_state & StateFocused; }
    bool ChildFocus() const { return i_state & StateChildFocus; }
    bool MouseIn() const { return i_state & StateMouseIn; }
    const t_Rect& Rect() const { return i_rect; }
    const t_Color& Color() const { return i_color; }
    s_EventList* Events() const { return i_events; }

    /// Refused (nothing changes) for this control, the current parent, a descendant, or a parent
    /// whose CanBeChild says no. Appends as the parent's last child; no handler is called.
    void SetParent(s_VWControl* parent);
    /// Ignored when equal or inverted (right < left or bottom < top); an empty rectangle is kept.
    void SetRect(const t_Rect& rect);
    void SetColor(const t_Color& color);
    void SetVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetFocused(bool focused);
    /// This control and every ancestor are visible (enabled).
    bool IsVisible() const;
    bool IsEnabled() const;
    /// Whether `control` is an ancestor; null counts as the ancestor of every control.
    bool IsParent(const s_VWControl* control) const;
    /// Whether `control` is a descendant (non-null, with this control among its ancestors).
    bool IsChild(const s_VWControl* control) const;
    /// The position among the parent's children; -1 without a parent.
    int Index() const;
    int ChildCount() const;
    /// Null for a negative index or beyond the last child.
    s_VWControl* Child(int index) const;

    t_Point PointToParent(const t_Point& p) const;
    t_Point PointFromParent(const t_Point& p) const;
    t_Point PointToScreen(const t_Point& p) const;
    t_Point PointFromScreen(const t_Point& p) const;
    t_Rect RectToParent(const t_Rect& r) const;
    t_Rect RectFromParent(const t_Rect& r) const;
    t_Rect RectToScreen(const t_Rect& r) const;
    t_Rect RectFromScreen(const t_Rect& r) const;

    static t_SMetaType* SMetaType_s_VWControl();

protected:
    void FreeChilds();

private:
    void SetStateBit(unsigned bit, bool on, void (s_VWControl::*handler)());
    void Unlink();
    t_Point ScreenOffset() const;

    s_VWControl* i_parent = nullptr;
    s_VWControl* i_prev = nullptr;
    s_VWControl* i_next = nullptr;
    s_VWControl* i_firstChild = nullptr; // owned, with its siblings
    s_VWControl* i_lastChild = nullptr;
    unsigned i_lifeFlags = LifeCreating;
    unsigned i_state = 0;
    t_Rect i_rect;
    t_Color i_color = t_Color(int(t_Color::DefaultFlag));
    s_EventList* i_events = nullptr; // owned
};
