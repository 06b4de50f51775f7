// The name of the user the process runs as, from the POSIX user database.
#pragma once

#include <string>

namespace vplat {

/// The effective user's name from the user database; failing that, the login name; empty when neither is
/// known. No environment variable is read.
std::string UserName();

} // namespace vplat
