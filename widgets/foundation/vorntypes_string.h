// The one conversion between the standard string and QString, through the local 8-bit encoding.
#pragma once

#include <VornType/vorntype_export.h>

#include <QString>

#include <string>

/// The characters up to the first NUL, decoded from the local 8-bit encoding.
VORNTYPE_EXPORT QString StringToQString(const std::string& text);
/// The local 8-bit bytes up to the first NUL; empty for a null or empty QString.
VORNTYPE_EXPORT std::string QStringToString(const QString& text);
