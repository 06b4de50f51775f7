// Translation of widget traffic into the toolkit's event records.
#pragma once

#include <Ravlin/xv_constants.h>

class QEvent;
class QWidget;
class VornWindow;

/// The action word that goes with an event id.
unsigned int ActionOf(unsigned int id);
/// Fills `event` from a message of a hooked window; false (id 0) when the message is no event.
bool ConvertWindowMessage(VornWindow* window, int code, void* data, inputevent& event);
/// Fills `event` from a Qt event of an intercepted widget; false (id 0) when it is no event.
bool ConvertControlEvent(QWidget* widget, QEvent* qtEvent, inputevent& event);
/// The key code a Qt 6 key event puts into the flags word: a virtual-key number for special keys,
/// otherwise the first Latin-1 byte of its text.
unsigned int KeyCodeOf(int qtKey, const char* text);
