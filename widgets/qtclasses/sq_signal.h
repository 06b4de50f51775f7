// A single connectable signal with an integer parameter, as a plain object.
#pragma once

#include <VornType/vorntype_export.h>

#include <memory>

class QObject;
class SQ_SignalEmitter;

class VORNTYPE_EXPORT SQ_Signal {
public:
    SQ_Signal();
    SQ_Signal(const SQ_Signal&) = delete;
    SQ_Signal& operator=(const SQ_Signal&) = delete;
    ~SQ_Signal();

    /// `member` is a SLOT(...) or SIGNAL(...) string taking an int or nothing; false when it does not
    /// connect.
    bool connect(const QObject* receiver, const char* member);
    bool disconnect(const QObject* receiver, const char* member = nullptr);
    /// Calls every connected member with the parameter, unless blocked.
    void activate();
    void block(bool on);
    bool isBlocked() const;
    void setParameter(int value) { i_parameter = value; }
    int parameter() const { return i_parameter; }

private:
    std::unique_ptr<SQ_SignalEmitter> i_emitter;
    int i_parameter = 0;
};
