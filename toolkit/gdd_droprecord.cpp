// Plain C++ without Qt, so that the fuzzer can build it on its own.
#include "gdd_droprecord.h"

#include <cstdint>

// Byte 0 of each word is its lowest 8 bits whatever the host order, so 0x11223344 goes out as 44
// 33 22 11; bytes must have room for 24.
void gdd_EncodeDropRecord(const GDD_DROP_INFO& info, unsigned char* bytes) {
    for (std::size_t word = 0; word < 6; ++word)
        for (std::size_t byte = 0; byte < 4; ++byte)
            bytes[word * 4 + byte] = static_cast<unsigned char>(info.words[word] >> (8 * byte));
}

bool gdd_DecodeDropRecord(const void* data, std::size_t size, GDD_DROP_INFO& info) {
    // Any size other than 24, larger ones included, is rejected before info is written.
    if (!data || size != gdd_DropRecordSize)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t word = 0; word < 6; ++word) {
        std::uint32_t value = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            value |= std::uint32_t(bytes[word * 4 + byte]) << (8 * byte);
        info.words[word] = value;
    }
    return true;
}
