#include "vorntypes_window.h"

#include "s_winmessage.h"
#include "sq_metatype.h"
#include "sqtypes.h"
#include "unit_state.h"
#include "vornwindow.h"

namespace {
constinit t_UnitState unit;
}

void VornTypes_Window::i_Initialization() {
    unit.Initialize([] {
        SQTypes::i_Initialization();
        SQ_RegisterType(VornWindow::SMetaType_VornWindow(), {&VornWindow::staticMetaObject});
        SQ_RegisterType(s_VWMessage::SMetaType_s_VWMessage());
        SQ_RegisterType(s_WinMessage::SMetaType_s_WinMessage());
    });
}

void VornTypes_Window::i_Finalization() {
    unit.Finalize([] {
        s_VWMessage::FreeMessages(nullptr);
        SQTypes::i_Finalization();
    });
}
