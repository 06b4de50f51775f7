// The name of the user the process runs as.
#pragma once

#include <Ravlin/ravlin_export.h>

/// The effective user's name, falling back to the login name; "" when neither is known or the name does
/// not fit the 256-byte buffer. The pointer is the same on every call; each call overwrites the text.
RAVLIN_EXPORT const char* user_name();
