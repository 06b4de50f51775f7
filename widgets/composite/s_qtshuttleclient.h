// The client area of a shuttle window: a bevelled rectangle that places the hosted child widget.
#pragma once

#include <VornType/s_qtshuttlecontrol.h>

class VORNTYPE_EXPORT s_QtShuttleClient : public s_QtShuttleControl {
public:
    ~s_QtShuttleClient() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_s_QtShuttleClient();

    void DrawSelf(QPainter* painter, void* data) override;
    /// Gives the hosted child the rect inset by the spacing.
    virtual void UpdateClientRect();
    virtual int MinWidth();
    virtual int MaxWidth();
    virtual int MinHeight();
    virtual int MaxHeight();

    int Spacing() const { return i_spacing; }
    /// Negative becomes 0; re-places the child.
    void SetSpacing(int spacing);
    int InnerBevel() const { return i_innerBevel; }
    int OuterBevel() const { return i_outerBevel; }
    /// 0 none, 1 sunken, 2 raised; other values are ignored.
    void SetInnerBevel(int bevel);
    void SetOuterBevel(int bevel);

private:
    int i_spacing = 1;
    int i_innerBevel = 0;
    int i_outerBevel = 1;
};
