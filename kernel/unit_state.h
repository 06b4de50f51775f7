// The start-and-stop guard that every unit of the three libraries shares.
#pragma once

/// Busy flag and nesting counter of one unit. Only the first initialisation and the last finalisation
/// do work; a call made while the unit is busy returns at once, and a finalisation without a matching
/// initialisation changes nothing. Instances are constinit globals, so nothing runs at load time.
struct t_UnitState {
    bool busy = false;
    int count = 0;

    template <class Work> void Initialize(Work&& first) {
        if (busy || ++count != 1)
            return;
        busy = true;
        first();
        busy = false;
    }

    template <class Work> void Finalize(Work&& last) {
        if (busy || count == 0 || --count != 0)
            return;
        busy = true;
        last();
        busy = false;
    }
};
