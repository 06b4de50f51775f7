#include <VornType/vplat_clock.h>

#include <chrono>
#include <ctime>

long vplat::Clock() {
    using t_Ticks = std::chrono::duration<long, std::ratio<1, CLOCKS_PER_SEC>>;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<t_Ticks>(now).count();
}
