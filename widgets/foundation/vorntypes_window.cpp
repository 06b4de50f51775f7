/*
 * Starts and stops the window unit through its t_UnitState. Starting brings up the Qt class types
 * first, registers VornWindow with its Qt meta-object and its two message types, then installs a
 * hook that answers any VornWindow object with its own meta type. Stopping runs in the opposite
 * order: the hook goes first and the class types last.
 */
#include <VornType/vorntypes_window.h>

#include <Ondrel/unit_state.h>
#include <VornType/s_winmessage.h>
#include <VornType/sq_access.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes.h>
#include <VornType/vornwindow.h>

namespace {

constinit t_UnitState unit;

// A window answers with its own meta type, so that subclasses are known without entering each class.
t_SMetaType* WindowType(const QObject* object) {
    auto* const window = qobject_cast<VornWindow*>(const_cast<QObject*>(object));
    return window ? window->SMetaType() : nullptr;
}

} // namespace

void VornTypes_Window::i_Initialization() {
    unit.Initialize([] {
        SQTypes::i_Initialization();
        SQ_RegisterType(VornWindow::SMetaType_VornWindow(), {&VornWindow::staticMetaObject});
        SQ_RegisterType(s_VWMessage::SMetaType_s_VWMessage());
        SQ_RegisterType(s_WinMessage::SMetaType_s_WinMessage());
        SQTypes_SetObjectTypeHook(&WindowType);
    });
}

void VornTypes_Window::i_Finalization() {
    unit.Finalize([] {
        // The hook goes before the class types stop, so no type query reaches WindowType
        // afterwards.
        SQTypes_SetObjectTypeHook(nullptr);
        s_VWMessage::FreeMessages(nullptr);
        SQTypes::i_Finalization();
    });
}
