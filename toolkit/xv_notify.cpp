/*
 * Routes interposed event procedures to toolkit objects and drives the single interval timer of
 * the process, an ItimerObject kept in ravlinCore.itimer and made on first use. Each
 * notify_set_itimer_func call restarts that one object with the new client, procedure and record,
 * and FreeItimer deletes it; the remaining notifier calls accept their arguments and return 0.
 */
#include <Ravlin/xv_notify.h>

#include "ravlin_core_p.h"
#include <Ravlin/ravlinobject.h>

#include <QTimerEvent>

namespace {

// The one interval timer of the process. It remembers the caller's record itself, as the caller
// expects to see it again in every call.
class ItimerObject : public QObject {
public:
    void Restart(void* client, xv_itimer_func procedure, int which, itimerval* value) {
        i_client = client;
        i_procedure = procedure;
        i_which = which;
        i_value = value;
        Stop();
        // The interval in whole milliseconds, so 1 s and 500000 us give 1500; it is capped because
        // startTimer takes an int, and a period of 0 leaves the timer stopped after Stop.
        const long long period =
            static_cast<long long>(value->it_interval.tv_sec) * 1000 + value->it_interval.tv_usec / 1000;
        if (period > 0)
            i_timer = startTimer(int(std::min<long long>(period, 0x7FFFFFFF)), Qt::PreciseTimer);
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() != i_timer)
            return QObject::timerEvent(event);
        // With no procedure the timer stops at its first tick instead of firing again.
        if (!i_procedure)
            return Stop();
        i_procedure(i_client, i_which, i_value, nullptr);
    }

private:
    void Stop() {
        if (i_timer)
            killTimer(i_timer);
        i_timer = 0;
    }

    void* i_client = nullptr;
    xv_itimer_func i_procedure = nullptr;
    int i_which = 0;
    itimerval* i_value = nullptr; // the caller's, not owned
    int i_timer = 0;
};

} // namespace

void FreeItimer() {
    delete ravlinCore.itimer;
    // Cleared so a later notify_set_itimer_func makes a new object instead of using the deleted
    // one.
    ravlinCore.itimer = nullptr;
}

Notify_error notify_interpose_event_func(void* client, xv_notify_func procedure, Notify_event_type type) {
    RavlinObject* object = RavlinObject::FromHandle(client);
    if (!object)
        return NOTIFY_UNKNOWN_CLIENT;
    object->AddInterposer(procedure, type);
    return NOTIFY_OK;
}

Notify_value notify_next_event_func(void*, void*, void*, Notify_event_type) {
    return NOTIFY_IGNORED;
}

xv_itimer_func notify_set_itimer_func(void* client, xv_itimer_func procedure, int which, itimerval* value,
                                      itimerval*) {
    if (!value)
        return nullptr;
    if (!ravlinCore.itimer)
        ravlinCore.itimer = new ItimerObject;
    static_cast<ItimerObject*>(ravlinCore.itimer)->Restart(client, procedure, which, value);
    return nullptr;
}

int notify_interpose_destroy_func(void*, void*) { return 0; }
int notify_interpose_destroy_func(void*, Notify_value (*)(void*, int)) { return 0; }
int notify_itimer_value(void*, int, itimerval*) { return 0; }
int notify_veto_destroy(void*) { return 0; }
int notify_set_input_func(void*, void*, int) { return 0; }
int notify_set_signal_func(void*, void*, int, int) { return 0; }
int notify_set_wait3_func(void*, void*, int) { return 0; }
int notify_next_destroy_func(void*, int) { return 0; }
