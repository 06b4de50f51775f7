// The toolkit's three kinds of diagnostic line. Every text of the toolkit goes through one of these, so
// each kind's prefix lives in one place and a test can capture the lines (VornTypes_SetDebugHandler).
#pragma once

/// "Info: " + text: a setting that is ignored.
void RavlinInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// "Message: " + text: a setting that does not work in this layer.
void RavlinMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// "Warning: " + text: an attribute no class handles, or an xvtype that is not registered.
void RavlinWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
