// An icon: an image with a label, and the two rectangles the program gives it.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

class RavlinIcon;

class RAVLIN_EXPORT xvo_Icon : public xvo_Visual {
public:
    xvo_Icon();
    ~xvo_Icon() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void Changed(int code) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Icon();

private:
    void ShowContent();

    QPointer<RavlinIcon> i_window;
    Rect i_rects[2] = {{0, 0, 0, 0}, {0, 0, 0, 0}}; // the icon's and its label's, as given
};
