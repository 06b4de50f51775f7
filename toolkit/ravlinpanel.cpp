/*
 * Defines RavlinPanel's constructor and destructor, both left to the compiler's defaults.
 */
#include <Ravlin/ravlinpanel.h>

RavlinPanel::RavlinPanel() = default;
RavlinPanel::~RavlinPanel() = default;
