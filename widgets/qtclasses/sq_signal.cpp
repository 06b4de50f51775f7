/*
 * Wraps a hidden QObject emitter so that a plain, non-QObject class can hold string-based Qt
 * connections; activate emits the stored parameter to each receiver, and blocking the emitter
 * turns activate into nothing.
 */
#include <VornType/sq_signal.h>

#include "sq_signal_p.h"

SQ_Signal::SQ_Signal() : i_emitter(std::make_unique<SQ_SignalEmitter>()) {}

SQ_Signal::~SQ_Signal() = default;

bool SQ_Signal::connect(const QObject* receiver, const char* member) {
    if (!receiver || !member) return false;
    return bool(QObject::connect(i_emitter.get(), SIGNAL(activated(int)), receiver, member));
}

bool SQ_Signal::disconnect(const QObject* receiver, const char* member) {
    if (!receiver) return false;
    // A null member disconnects every member of the receiver from this signal.
    return QObject::disconnect(i_emitter.get(), SIGNAL(activated(int)), receiver, member);
}

void SQ_Signal::activate() {
    emit i_emitter->activated(i_parameter);
}

void SQ_Signal::block(bool on) {
    i_emitter->blockSignals(on);
}

bool SQ_Signal::isBlocked() const {
    return i_emitter->signalsBlocked();
}
