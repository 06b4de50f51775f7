// The drop record a drag brings from outside: any bytes, any length.
#include "gdd_droprecord.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GDD_DROP_INFO info{};
    if (!gdd_DecodeDropRecord(data, size, info))
        return 0;
    // A record read back must write out as the same bytes.
    unsigned char bytes[gdd_DropRecordSize];
    gdd_EncodeDropRecord(info, bytes);
    if (std::memcmp(bytes, data, size) != 0)
        __builtin_trap();
    return 0;
}
