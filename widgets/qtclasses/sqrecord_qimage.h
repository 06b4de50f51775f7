// The object-stream record of a QImage: its bytes as Qt's older image stream writes them (PNG).
#pragma once

#include <VornType/vorntype_export.h>

class s_ObjectStream;

/// The stream manager of the QImage meta type. Save writes DWORD n and n bytes; Load refuses a
/// negative n, or one beyond the end of the file, with 1296 and leaves the image null; Init resets it.
VORNTYPE_EXPORT long SQRecord_QImageManager(void* object, s_ObjectStream* stream, int operation, void* param);
/// Installs the manager on SMetaType_QImage() (kept when that type has one already).
VORNTYPE_EXPORT void SQRecord_RegisterQImage();
