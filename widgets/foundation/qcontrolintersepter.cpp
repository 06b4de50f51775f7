/*
 * Forwards the events of one watched object to a callback. Initialize stores the callback and its
 * user value. SetControl installs this object as the watched object's event filter and caches its
 * meta type. eventFilter passes on only that object's events.
 */
#include <VornType/qcontrolintersepter.h>

#include <VornType/sq_access.h>

QControlIntersepter::QControlIntersepter() = default;

QControlIntersepter::~QControlIntersepter() {
    SetControl(nullptr);
}

void QControlIntersepter::Initialize(void* object, t_Callback callback) {
    i_object = object;
    i_callback = callback;
}

void QControlIntersepter::SetControl(QObject* target) {
    // Re-setting the same target is a no-op, so the filter is never installed twice.
    if (target && target == i_control) return;
    if (i_control) i_control->removeEventFilter(this);
    i_control = nullptr;
    i_controlType = nullptr;
    if (!target) return;
    i_control = target;
    target->installEventFilter(this);
    i_controlType = GetTypeByQObject(target);
}

bool QControlIntersepter::eventFilter(QObject* watched, QEvent* event) {
    if (!event || !i_callback || !i_control || watched != i_control) return false;
    return i_callback(i_object, watched, event);
}
