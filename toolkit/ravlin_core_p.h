// State of the core unit shared by the toolkit's entry points.
#pragma once

#include <QApplication>

class RavlinObject;
class QObject;

struct t_RavlinCoreState {
    QApplication* application = nullptr; // owned when made by xv_init
    int argc = 0;                         // outlives the application object, which keeps a reference
    bool loopRunning = false;
    RavlinObject* mainLoopObject = nullptr; // not owned; forgotten when it is destroyed
    unsigned int uniqueKey = 0;
    QObject* itimer = nullptr;              // owned; the interval timer, made on first use
};

extern constinit t_RavlinCoreState ravlinCore;

/// Frees the whole xvtype registry (the core unit's last finalisation).
void FreeXvTypes();
/// Deletes the interval timer, if any.
void FreeItimer();
/// Called by a destroyed object: ends the main loop when it was the main-loop object.
void RavlinCore_ObjectDestroyed(RavlinObject* object);
