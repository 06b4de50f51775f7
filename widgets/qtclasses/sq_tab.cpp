/*
 * Defines the record's destructor, which frees its owned icon set.
 */
#include <VornType/sq_tab.h>

SQ_Tab::~SQ_Tab() = default;
