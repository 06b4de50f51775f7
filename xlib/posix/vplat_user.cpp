#include "vplat_user_p.h"

#include <cerrno>
#include <climits>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace vplat {
namespace {

std::string EffectiveUserName() {
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 1024);
    passwd record{};
    passwd* found = nullptr;
    // The record's strings may not fit the suggested size: grow until they do, within reason.
    while (getpwuid_r(geteuid(), &record, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    return found && found->pw_name ? std::string(found->pw_name) : std::string();
}

std::string LoginName() {
    char name[LOGIN_NAME_MAX + 1] = {};
    return getlogin_r(name, sizeof name) == 0 ? std::string(name) : std::string();
}

} // namespace

std::string UserName() {
    std::string name = EffectiveUserName();
    return name.empty() ? LoginName() : name;
}

} // namespace vplat
