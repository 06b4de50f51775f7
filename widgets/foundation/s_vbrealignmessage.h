// The message that asks a button bar to lay its items out again, coalesced per bar.
#pragma once

#include <VornType/s_vwmessage.h>

class VornBar;

enum : int { VBM_Realign = 4096 };

/// Posting one for a bar replaces the realign message still queued for it, so a burst of item changes
/// gives one layout.
class VORNTYPE_EXPORT s_VBRealignMessage : public s_VWMessage {
public:
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_s_VBRealignMessage();
    /// True for a queued realign message; other messages of the bar (paints, timers) are kept.
    bool CancelMessage(s_VWMessage* queued) override;

    /// Queues a realign message for `bar`; false for null or when it cannot be queued.
    static bool Post(VornBar* bar);
    /// Delivers one at once; the handler's result, -1 for null.
    static int Send(VornBar* bar);

protected:
    bool MayCancel() override { return true; }

private:
    static s_VBRealignMessage* Make();
};
