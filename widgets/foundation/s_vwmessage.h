// A message for a window: posted into the process-wide priority queue or sent at once.
#pragma once

#include <VornType/s_qt.h>
#include <VornType/vorntype_export.h>

class VornWindow;

/// Queued messages are ordered by priority (larger first), equal priorities in posting order. Every
/// queued message has one Qt event (type 999) in flight that delivers the head of the queue.
class VORNTYPE_EXPORT s_VWMessage : public s_Qt {
public:
    void* Create(void* param) override;
    /// Unlinks a message that is still queued.
    void Destroy() override;
    t_SMetaType* SMetaType() override;
    /// Whether this new message replaces `queued`, a message of the same window; the base never does.
    virtual bool CancelMessage(s_VWMessage* queued);

    s_VWMessage* Prev() const { return i_prev; }
    s_VWMessage* Next() const { return i_next; }
    VornWindow* Window() const { return i_window; }
    int Priority() const { return i_priority; }
    int Code() const { return i_code; }
    int Result() const { return i_result; }
    void SetResult(int result) { i_result = result; }
    /// vplat::Clock() (clock() units, elapsed time) when the message was posted or sent; 0 once delivered.
    long Clock() const { return i_clock; }

    static s_VWMessage* First();
    static s_VWMessage* Last();
    /// The number of queued messages.
    static int Count();
    /// Frees every queued message addressed to `window`, or every queued message for null.
    static void FreeMessages(VornWindow* window);
    /// Delivers the head of the queue; nothing when the queue is empty.
    static void ProcessMessage();
    /// A delivery event (type 999) reached `window`: counts it and delivers the head of the queue.
    static void EventArrived(VornWindow* window);
    /// Drops the delivery events still posted to a window that goes away, and posts new ones to the
    /// windows of the remaining messages, so that no queued message is left without an event.
    static void ForgetEvents(VornWindow* window);

    static t_SMetaType* SMetaType_s_VWMessage();

protected:
    void SetCode(int code) { i_code = code; }
    /// Queues the message for `window`; false for null, a destroying window, or a queued message.
    bool PostSelf(VornWindow* window, int priority);
    /// Hands the message to the window's WndProc at once; the result, -1 when not handled.
    int SendSelf(VornWindow* window);
    /// Whether CancelMessage can answer true for any queued message at all; posting skips the
    /// search for replaced messages when it cannot. Override together with CancelMessage.
    virtual bool MayCancel();

private:
    void Attach(VornWindow* window);
    void Detach();
    void Unlink();
    void LinkAfter(s_VWMessage* before);
    void CancelQueued();
    static void PostEvent(VornWindow* window);
    static void CoverQueue();

    s_VWMessage* i_prev = nullptr;
    s_VWMessage* i_next = nullptr;
    // Links among the queued messages of the same window.
    s_VWMessage* i_windowPrev = nullptr;
    s_VWMessage* i_windowNext = nullptr;
    VornWindow* i_window = nullptr;
    int i_priority = 0;
    int i_code = 0;
    int i_result = -1;
    long i_clock = 0;
    bool i_queued = false;
};
