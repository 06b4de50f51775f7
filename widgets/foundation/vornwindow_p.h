// Process-wide state of the window class, shared by its source files.
#pragma once

#include <QEvent>

#include <Ondrel/t_addressmap.h>

class VornWindow;

/// The list of created windows, the top-level z list and the window under the mouse.
struct t_VornWindowGlobals {
    VornWindow* first = nullptr;
    VornWindow* last = nullptr;
    int count = 0;
    VornWindow* zFirst = nullptr;
    VornWindow* zLast = nullptr;
    VornWindow* mouseWindow = nullptr;
    // The same windows as the list, for telling a live window from any other pointer; owned, made
    // with the first window and freed with the last. A flat table: making a window allocates nothing
    // for it here.
    t_AddressMap<bool>* live = nullptr;
    // The live window that the window being made by its meta type will most likely join: it is built
    // as that window's Qt child at once, which spares Qt a top-level window to make and unmake.
    // Taken by the constructor; `building` stays set while Qt adds the half-made child.
    VornWindow* nextQtParent = nullptr;
    VornWindow* building = nullptr;
};

extern constinit t_VornWindowGlobals vornWindowGlobals;

/// The Qt event that carries the delivery of one queued message.
constexpr QEvent::Type VornWindow_DeliveryEvent = QEvent::Type(999);

/// True when `pointer` is a window in the process-wide list; the pointer is never dereferenced.
bool VornWindow_IsLive(const void* pointer);

/// Lets Qt find a window's accessible interface under the window's own class name; the VornTypes unit
/// installs it while it is initialised.
void VornWindow_InstallAccessible();
void VornWindow_RemoveAccessible();
