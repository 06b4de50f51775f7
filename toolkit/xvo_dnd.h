// Drag and drop for one window: starts drags carrying a drop record, accepts drops of that record and
// draws the drop target's face.
#pragma once

#include <Ravlin/gdd_droprecord.h>
#include <Ravlin/ravlinobject.h>

#include <QPointer>

class QPainter;
struct t_DragMsg;

typedef void (*gdd_drop_proc)(void* item, inputevent* event, GDD_DROP_INFO* info);
typedef void (*gdd_drag_proc)(void* item, inputevent* event, GDD_DROP_INFO* info, int phase);

/// Has no widget of its own and owns nothing; it serves the window a drop target attaches it to.
class RAVLIN_EXPORT xvo_DND : public RavlinObject {
public:
    xvo_DND();
    ~xvo_DND() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void ReferenceDestroyed(RavlinObject* source) override;
    bool CanAdopt(RavlinObject* child) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_DND();

    /// Fills a record through the drag procedure and runs a Qt drag with it; 0 without a procedure.
    virtual int BeginDrag(int x, int y);
    /// Hands a received record to the drop procedure.
    virtual void DeliverDrop(GDD_DROP_INFO* info);
    /// A crossed box over the window's client area.
    virtual void DrawTarget(QPainter* painter);

    VornWindow* ServedWindow() const;
    /// Unhooks the old window and hooks the new one (its drag and drop-site states follow).
    void SetWindow(VornWindow* window);
    /// The object handed to the procedures, or null once it has been freed.
    RavlinObject* Item() const;
    /// Not referenced: the drop target that attached this object would otherwise hold itself alive
    /// through it, and an unowned target would free itself while swapping its DND object.
    void SetItem(RavlinObject* item);
    void SetDropProc(gdd_drop_proc procedure);
    void SetDragProc(gdd_drag_proc procedure) { i_drag = procedure; }

private:
    void OnWindowEvent(void* sender, int code, void* data);
    void DragOver(t_DragMsg* message);
    void SetReference(RavlinObject*& slot, RavlinObject* object);

    int i_number = 0;
    int i_pair[2] = {0, 0};
    RavlinObject* i_dragCursor = nullptr;   // referenced
    RavlinObject* i_acceptCursor = nullptr; // referenced
    QPointer<VornWindow> i_window;          // not owned
    bool i_canDrag = true;
    RavlinObject* i_item = nullptr; // checked for life before use
    gdd_drag_proc i_drag = nullptr;
    gdd_drop_proc i_drop = nullptr;
};

/// Binds the application's procedures to a drop target's DND object (found through PANEL_DROP_DND).
RAVLIN_EXPORT void gdd_register_drop_target(void* item, gdd_drop_proc drop, gdd_drag_proc drag);
// Accepted and ignored.
RAVLIN_EXPORT void dnd_done(void* dnd);
RAVLIN_EXPORT int dnd_send_drop(void* dnd);
RAVLIN_EXPORT void* dnd_decode_drop(void* dnd, inputevent* event);
RAVLIN_EXPORT void gdd_drop_target_notify_proc(void* item, inputevent* event);
