// A panel: a window that lays out its items in rows (or columns) with fixed gaps, wrapping a line when
// it reaches the panel's edge.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

class RavlinPanel;

class RAVLIN_EXPORT xvo_Panel : public xvo_Visual {
public:
    xvo_Panel();
    ~xvo_Panel() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool WindowMessage(VornWindow* window, int code, void* data) override;
    void ChildRemoved(RavlinObject* child) override;
    void Changed(int code) override;
    void LayoutItems() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Panel();

    int XGap() const { return i_xGap; }
    int YGap() const { return i_yGap; }
    bool Vertical() const { return i_vertical; }

private:
    /// The extent of the children plus the gaps: the panel's optimal size.
    void OptimalSize(int& width, int& height);

    QPointer<RavlinPanel> i_window;
    int i_xGap = 10;
    int i_yGap = 13;
    bool i_vertical = false;
    bool i_layingOut = false; // placing the items changes their rectangles, which asks for layout again
};
