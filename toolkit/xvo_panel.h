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
    void CreateDone() override;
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
    /// Where the flow of items stands after the last item placed.
    struct t_Flow {
        int index = 0;   // the line
        int start = 0;   // where the line starts across the lines
        int extent = 0;  // the line's extent across
        int cells = 0;   // items in the line
        int along = 0;   // where the line's last item ends
        int lineGap = 0;
        bool valid = false;
        RavlinObject* lastPlaced = nullptr; // compared only, never used
    };

    /// The extent of the children plus the gaps: the panel's optimal size.
    void OptimalSize(int& width, int& height);
    void PlaceItem(xvo_Visual* item);

    QPointer<RavlinPanel> i_window;
    int i_xGap = 10;
    int i_yGap = 13;
    bool i_vertical = false;
    t_Flow i_flow;
    bool i_layingOut = false; // placing the items changes their rectangles, which asks for layout again
};
