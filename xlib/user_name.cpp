/*
 * Copies the platform user name into one static buffer.
 */
#include <Ravlin/user_name.h>

#include "vplat_user_p.h"

#include <cstring>

namespace {
constinit char buffer[256] = {};
}

const char* user_name() {
    const std::string name = vplat::UserName();
    // A name that is too long or holds a NUL gives "" (length 0).
    const bool fits = name.size() < sizeof buffer && name.find('\0') == std::string::npos;
    const std::size_t length = fits ? name.size() : 0;
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return buffer;
}
