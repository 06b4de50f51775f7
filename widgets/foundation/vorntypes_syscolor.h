// The platform's system colours as the library reads them.
#pragma once

#include <VornType/vorntype_export.h>

#include <QColor>

/// The colour of a system-colour index (0 scroll bar, 5 window, 15 button face, 20 button highlight
/// ...); black for an unknown index. vplat::SetSysColor changes an entry.
VORNTYPE_EXPORT QColor VornTypes_GetSysColor(int index);
