// The core unit of the toolkit: its start and stop, the application object and the main loop's state.
#pragma once

#include <Ravlin/ravlin_export.h>

class QApplication;
class RavlinObject;

namespace RavlinCore {

/// Starts the widget library and registers RavlinObject; nesting-counted.
RAVLIN_EXPORT void i_Initialization();
/// The last call deletes the interval timer, frees the xvtype registry and stops the widget library.
RAVLIN_EXPORT void i_Finalization();

/// True while xv_main_loop runs Qt's event loop.
RAVLIN_EXPORT bool MainLoopRunning();
/// The application object made by xv_init, or null.
RAVLIN_EXPORT QApplication* Application();

} // namespace RavlinCore
