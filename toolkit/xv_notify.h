// The notifier: functions interposed on an object's events, and the one interval timer.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ravlin/xv_constants.h>

/// Adds `procedure` at the head of the client's interposers (events reach it while the object takes
/// events). NOTIFY_UNKNOWN_CLIENT for a null, foreign or freed client; a procedure already present
/// keeps its first entry and type.
RAVLIN_EXPORT Notify_error notify_interpose_event_func(void* client, xv_notify_func procedure, Notify_event_type type);
/// Returns NOTIFY_IGNORED, so the chain goes on.
RAVLIN_EXPORT Notify_value notify_next_event_func(void* client, void* first, void* second, Notify_event_type type);
/// Calls procedure(client, which, value, 0) every it_interval of *value (the caller's record must stay
/// valid while the timer runs); a zero interval stops it; a null value changes nothing. A second call
/// replaces the first, whatever the client. it_value is not read, ovalue not written. Returns null.
RAVLIN_EXPORT xv_itimer_func notify_set_itimer_func(void* client, xv_itimer_func procedure, int which,
                                                    struct itimerval* value, struct itimerval* ovalue);

// Accepted and ignored; each returns 0.
RAVLIN_EXPORT int notify_interpose_destroy_func(void* client, void* procedure);
RAVLIN_EXPORT int notify_interpose_destroy_func(void* client, Notify_value (*procedure)(void*, int));
RAVLIN_EXPORT int notify_itimer_value(void* client, int which, struct itimerval* value);
RAVLIN_EXPORT int notify_veto_destroy(void* client);
RAVLIN_EXPORT int notify_set_input_func(void* client, void* procedure, int fd);
RAVLIN_EXPORT int notify_set_signal_func(void* client, void* procedure, int signal, int mode);
RAVLIN_EXPORT int notify_set_wait3_func(void* client, void* procedure, int pid);
RAVLIN_EXPORT int notify_next_destroy_func(void* client, int status);
