// What every panel item shares: the notify procedure, the label-above layout, the item colour, fitting
// to the optimal size when created, and the choice of parent widget.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPoint>
#include <QPointer>

class RavlinItemWindow;
class QWidget;
class VornWindow;

class RAVLIN_EXPORT xvo_PanelItem : public xvo_Visual {
public:
    xvo_PanelItem();
    ~xvo_PanelItem() override;

    void CreateDone() override;
    void Changed(int code) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_PanelItem();

    /// The window an item's widget is made in: the owner's window when it is a panel, else none (the
    /// widget becomes a top-level window).
    static VornWindow* ParentWindow(RavlinObject* owner);
    bool LabelAbove() { return TwoWords() == 9; }
    void* NotifyProc() const { return i_notify; }
    /// Fits each dimension still in fit-to-content mode; a width or height the program gave is kept.
    void ResizeToOptimal();

protected:
    /// The labelled item window, when the item has one.
    virtual RavlinItemWindow* ItemWindow() const;
    /// Shows the label text or image in the item's Qt label.
    virtual void ShowLabel();
    /// Where the value control sits inside the item's window; (0, 0) for an item without label.
    QPoint ValueOffset() const;
    template <class Proc> Proc Notify() const { return reinterpret_cast<Proc>(i_notify); }
    /// Calls a notify procedure of the form proc(item, event) with no event, with `busy` set while it
    /// runs so that the caller can refuse to call it again from inside (a procedure that sets the value
    /// again). `busy` is left alone once the procedure has freed the item.
    void NotifyOnce(bool& busy);
    /// A new labelled item window in ParentWindow(owner) showing `value`.
    static RavlinItemWindow* NewItemWindow(RavlinObject* owner, QWidget* value);
    /// Binds the item window made by NewItemWindow as the widget of kind `xvType`.
    void AttachItemWindow(RavlinItemWindow* window, std::uint32_t xvType, RavlinObject* owner);
    /// Ends the widget: unbinds it and frees the item window once the event loop runs again.
    void ReleaseItemWindow(const QPointer<RavlinItemWindow>& window);

private:
    void* i_notify = nullptr; // the application's procedure
};
