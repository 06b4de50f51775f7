/*
 * Creates, queues and delivers realign messages for a button bar. Make builds one with code
 * VBM_Realign. Post queues it at a fixed priority and frees it when it cannot be queued. Send
 * delivers it at once and then frees it. CancelMessage lets a new one displace a queued realign.
 */
#include <VornType/s_vbrealignmessage.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/vornbar.h>

ONDREL_DEFINE_METATYPE(VornTypes, s_VBRealignMessage, s_VWMessage)

namespace {
enum : int { RealignPriority = 0x8000 };
}

bool s_VBRealignMessage::CancelMessage(s_VWMessage* queued) {
    return dynamic_cast<s_VBRealignMessage*>(queued) != nullptr && queued->Code() == VBM_Realign;
}

s_VBRealignMessage* s_VBRealignMessage::Make() {
    auto* const message = static_cast<s_VBRealignMessage*>(SMetaType_s_VBRealignMessage()->New(nullptr));
    message->SetCode(VBM_Realign);
    return message;
}

bool s_VBRealignMessage::Post(VornBar* bar) {
    if (!bar) return false;
    s_VBRealignMessage* const message = Make();
    if (message->PostSelf(bar, RealignPriority)) return true;
    // A queued message belongs to the queue; only one that could not be queued is freed here.
    message->Free();
    return false;
}

int s_VBRealignMessage::Send(VornBar* bar) {
    if (!bar) return -1;
    s_VBRealignMessage* const message = Make();
    const int result = message->SendSelf(bar);
    message->Free();
    return result;
}
