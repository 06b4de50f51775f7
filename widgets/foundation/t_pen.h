// A pen (colour, width, mask) that reports its own changes through an owned callback.
#pragma once

#include <VornType/t_color.h>
#include <VornType/t_proc1.h>

class VORNTYPE_EXPORT t_Pen {
public:
    /// Change codes given to DoNotify, ORed when several values change at once.
    enum : int { NotifyDestroyed = 0, NotifyColor = 1, NotifyWidth = 2, NotifyMask = 4 };

    t_Pen() = default;
    /// Copies colour, width and mask, not the callback.
    t_Pen(const t_Pen& pen) : i_color(pen.i_color), i_width(pen.i_width), i_mask(pen.i_mask) {}
    explicit t_Pen(const t_Color& color) : i_color(color) {}
    t_Pen(const t_Color& color, int width, int mask) : i_color(color), i_width(width), i_mask(mask) {}
    /// Notifies code 0, then deletes the callback.
    virtual ~t_Pen();

    /// Notifies once with the OR of the codes of the values that changed, not at all when none did.
    t_Pen& operator=(const t_Pen& pen);
    t_Pen& operator=(const t_Color& color) {
        SetColor(color);
        return *this;
    }

    const t_Color& Color() const { return i_color; }
    int Width() const { return i_width; }
    int Mask() const { return i_mask; }
    /// Each does nothing for the current value; otherwise SetIndirect, then one notification.
    void SetColor(const t_Color& color);
    void SetWidth(int width);
    void SetMask(int mask);

    /// Calls the callback with `code` when one is set.
    virtual void DoNotify(int code);
    /// Stores the three values without notifying.
    virtual void SetIndirect(const t_Color& color, int width, int mask);
    virtual t_Proc1<int>* NotifyEvent() const { return i_notify; }
    /// Takes ownership of `notify`, deleting the callback it replaces.
    virtual void SetNotifyEvent(t_Proc1<int>* notify);
    /// The bound platform pen; the base binds none.
    virtual void* Handle() const { return nullptr; }
    virtual void SetHandle(void*) {}

private:
    int Differences(const t_Color& color, int width, int mask) const;
    void Change(const t_Color& color, int width, int mask);

    t_Color i_color;
    int i_width = 0;
    int i_mask = -1;
    t_Proc1<int>* i_notify = nullptr; // owned
};
