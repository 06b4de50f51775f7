// The system colours: a fixed table of classic desktop defaults, so results never follow a theme.
#pragma once

#include <VornType/vorntype_export.h>

#include <QColor>

namespace vplat {

/// The colour of a system-colour index; black for an index outside the table.
VORNTYPE_EXPORT QColor SysColor(int index);
/// Changes one entry for the whole process; an index outside the table is ignored.
VORNTYPE_EXPORT void SetSysColor(int index, const QColor& color);
/// Puts every entry back to its default.
VORNTYPE_EXPORT void ResetSysColors();

} // namespace vplat
