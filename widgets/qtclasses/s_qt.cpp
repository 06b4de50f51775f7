#include "s_qt.h"

#include "metatype_macros.h"

ONDREL_DEFINE_METATYPE(SQTypes, s_Qt, s_Object)
