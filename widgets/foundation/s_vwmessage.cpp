#include <VornType/s_vwmessage.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/vornwindow.h>
#include <VornType/vplat_clock.h>

#include <QCoreApplication>
#include <QEvent>

ONDREL_DEFINE_METATYPE(VornWindow, s_VWMessage, s_Qt)

namespace {

constexpr QEvent::Type deliveryEvent = QEvent::Type(999);

// The process-wide queue. `events` counts the delivery events in flight; it never falls below
// `count` while messages are queued.
struct t_Queue {
    s_VWMessage* first = nullptr;
    s_VWMessage* last = nullptr;
    int count = 0;
    int events = 0;
};

constinit t_Queue queue;

} // namespace

void* s_VWMessage::Create(void* param) {
    i_prev = i_next = i_windowPrev = i_windowNext = nullptr;
    i_window = nullptr;
    i_queued = false;
    i_priority = i_code = 0;
    i_result = -1;
    i_clock = 0;
    return s_Qt::Create(param);
}

void s_VWMessage::Destroy() {
    Unlink();
    Detach();
    s_Qt::Destroy();
}

bool s_VWMessage::CancelMessage(s_VWMessage*) {
    return false;
}

bool s_VWMessage::MayCancel() {
    return false;
}

s_VWMessage* s_VWMessage::First() {
    return queue.first;
}

s_VWMessage* s_VWMessage::Last() {
    return queue.last;
}

int s_VWMessage::Count() {
    return queue.count;
}

void s_VWMessage::Attach(VornWindow* window) {
    i_window = window;
    i_clock = vplat::Clock();
    i_result = -1;
}

void s_VWMessage::Detach() {
    i_window = nullptr;
    i_clock = 0;
}

void s_VWMessage::Unlink() {
    if (!i_queued) return;
    (i_prev ? i_prev->i_next : queue.first) = i_next;
    (i_next ? i_next->i_prev : queue.last) = i_prev;
    (i_windowPrev ? i_windowPrev->i_windowNext : i_window->i_firstMessage) = i_windowNext;
    (i_windowNext ? i_windowNext->i_windowPrev : i_window->i_lastMessage) = i_windowPrev;
    i_prev = i_next = i_windowPrev = i_windowNext = nullptr;
    i_queued = false;
    --queue.count;
}

void s_VWMessage::LinkAfter(s_VWMessage* before) {
    i_prev = before;
    i_next = before ? before->i_next : queue.first;
    (i_prev ? i_prev->i_next : queue.first) = this;
    (i_next ? i_next->i_prev : queue.last) = this;
    i_windowPrev = i_window->i_lastMessage;
    (i_windowPrev ? i_windowPrev->i_windowNext : i_window->i_firstMessage) = this;
    i_window->i_lastMessage = this;
    i_queued = true;
    ++queue.count;
}

void s_VWMessage::CancelQueued() {
    s_VWMessage* next = nullptr;
    for (s_VWMessage* queued = i_window->i_firstMessage; queued; queued = next) {
        next = queued->i_windowNext;
        if (SMetaType()->InheritsFrom(queued->SMetaType()) && CancelMessage(queued)) queued->Free();
    }
}

bool s_VWMessage::PostSelf(VornWindow* window, int priority) {
    if (!window || i_window || window->Destroying()) return false;
    Attach(window);
    i_priority = priority;
    if (MayCancel()) CancelQueued();
    // The queue is sorted by falling priority; searching from the tail keeps a burst of equal
    // priorities at constant cost per message.
    s_VWMessage* before = queue.last;
    while (before && before->i_priority < priority)
        before = before->i_prev;
    LinkAfter(before);
    // A message that replaced a queued one is served by the event already posted for that one.
    if (queue.events < queue.count) PostEvent(window);
    return true;
}

int s_VWMessage::SendSelf(VornWindow* window) {
    if (!window || i_window) return -1;
    Attach(window);
    if (!window->WndProc(this)) i_result = -1;
    const int result = i_result;
    Detach();
    return result;
}

void s_VWMessage::PostEvent(VornWindow* window) {
    QCoreApplication::postEvent(window, new QEvent(deliveryEvent));
    ++window->i_pendingPosts;
    ++queue.events;
}

void s_VWMessage::CoverQueue() {
    while (queue.first && queue.events < queue.count)
        PostEvent(queue.first->i_window);
}

void s_VWMessage::EventArrived(VornWindow* window) {
    // An event of this type posted by someone else is no delivery event of ours: it delivers, but
    // does not count, so the count never claims events that do not exist.
    if (window->i_pendingPosts > 0) {
        --window->i_pendingPosts;
        --queue.events;
    }
    ProcessMessage();
}

void s_VWMessage::ForgetEvents(VornWindow* window) {
    // Nothing to take back when none of ours is in flight; Qt's own clean-up of a deleted object
    // removes whatever else was posted to it.
    if (window->i_pendingPosts <= 0) return;
    QCoreApplication::removePostedEvents(window, deliveryEvent);
    queue.events -= window->i_pendingPosts;
    window->i_pendingPosts = 0;
    CoverQueue();
}

void s_VWMessage::FreeMessages(VornWindow* window) {
    s_VWMessage* next = nullptr;
    for (s_VWMessage* message = window ? window->i_firstMessage : queue.first; message; message = next) {
        next = window ? message->i_windowNext : message->i_next;
        message->Free();
    }
}

void s_VWMessage::ProcessMessage() {
    s_VWMessage* const message = queue.first;
    if (!message) return;
    message->Unlink();
    message->i_window->WndProc(message);
    message->Detach();
    message->Free();
}
