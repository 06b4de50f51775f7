// The toolbar's own part of its record: the bar's justify, then the count and justify of its widgets.
#pragma once

#include <Ondrel/ondrel_forward.h>

/// Runs the inherited QWidget manager, then saves (3) or loads (5) the justify values.
long VornToolBar_StreamManager(void* object, s_ObjectStream* stream, int operation, void* param);
