// A scroll bar object: the library's ScrollBar, usually attached to a canvas, whose paint window it
// scrolls.
#pragma once

#include <Ravlin/ravlinobject.h>

#include <VornType/scrollbar.h>

#include <QPointer>

class RAVLIN_EXPORT xvo_Scrollbar : public RavlinObject {
public:
    xvo_Scrollbar();
    ~xvo_Scrollbar() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool WindowMessage(VornWindow* window, int code, void* data) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Scrollbar();

    ScrollBar* Bar() const { return i_bar; }
    bool Horizontal() const;

private:
    bool SetBarAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    void ApplyToBar(std::uint32_t attribute, int value);

    QPointer<ScrollBar> i_bar;
    int i_pixelsPerUnit = 1;
    void* i_procs[2] = {nullptr, nullptr}; // the application's procedures, stored only
};
