// Ending an item's window safely: a procedure called from inside the window's own event handling may
// destroy the toolkit object, so the window is hidden at once and freed once the event loop runs again.
#pragma once

class VornWindow;

/// Hides the window and frees it from the event loop; at once when there is no application.
void RavlinFreeWindowLater(VornWindow* window);
