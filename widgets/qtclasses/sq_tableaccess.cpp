/*
 * Defines the virtual destructor of the abstract table-state interface.
 */
#include <VornType/sq_tableaccess.h>

SQ_TableAccess::~SQ_TableAccess() = default;
