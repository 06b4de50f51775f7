#include <VornType/vplat_clock.h>

#include <chrono>
#include <ctime>

namespace {
using t_Ticks = std::chrono::duration<long, std::ratio<1, CLOCKS_PER_SEC>>;

// The coarse monotonic clock is read from memory the kernel maps into the process, several times
// cheaper than the precise one; a few milliseconds of resolution are ample for telling when a
// message was posted.
std::chrono::nanoseconds Now() {
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#endif
    return std::chrono::steady_clock::now().time_since_epoch();
}
} // namespace

long vplat::Clock() {
    return std::chrono::duration_cast<t_Ticks>(Now()).count();
}
