#include "vorntypes_syscolor.h"

#include "vplat_syscolor.h"

QColor VornTypes_GetSysColor(int index) {
    return vplat::SysColor(index);
}
