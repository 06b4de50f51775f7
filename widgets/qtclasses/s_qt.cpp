/*
 * Defines the meta type of s_Qt, based on s_Object.
 */
#include <VornType/s_qt.h>

#include <Ondrel/metatype_macros.h>

ONDREL_DEFINE_METATYPE(SQTypes, s_Qt, s_Object)
