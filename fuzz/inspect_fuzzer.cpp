// Runs the object-stream inspector over arbitrary bytes: it must print or refuse, never crash or hang.
#include "t_inspector.h"

#include <cstdint>
#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    std::ostringstream out;
    try {
        t_Inspector(bytes, out).Run();
    } catch (const t_InspectError&) {
    }
    return 0;
}
