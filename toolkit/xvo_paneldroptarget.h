// A drop target: a small window, drawn as a crossed box, that its DND object makes a drag source and,
// once a drop procedure is registered, a drop site.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

class xvo_DND;

class RAVLIN_EXPORT xvo_PanelDropTarget : public xvo_Visual {
public:
    xvo_PanelDropTarget();
    ~xvo_PanelDropTarget() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void ReferenceDestroyed(RavlinObject* source) override;
    bool CanAdopt(RavlinObject* child) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_PanelDropTarget();

    xvo_DND* Dnd() const { return i_dnd; }
    /// Detaches the old DND object (freed when nothing else holds it) and attaches `dnd` to the window.
    void AttachDnd(xvo_DND* dnd);

private:
    void DetachDnd();
    void SetOther(RavlinObject* other);

    int i_width = 16;
    int i_height = 12;
    bool i_flag = false;
    xvo_DND* i_dnd = nullptr;        // referenced
    RavlinObject* i_other = nullptr; // referenced
    void* i_notify = nullptr;        // stored only
    QPointer<VornWindow> i_window;   // owned
};
