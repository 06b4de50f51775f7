/*
 * Hands system-colour lookups to the platform layer unchanged.
 */
#include <VornType/vorntypes_syscolor.h>

#include <VornType/vplat_syscolor.h>

QColor VornTypes_GetSysColor(int index) {
    return vplat::SysColor(index);
}
