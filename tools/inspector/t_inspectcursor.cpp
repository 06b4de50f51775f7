/*
 * Bounds-checked reads over a borrowed byte buffer. Each read calls Need first, so running past
 * the end throws a short-read error carrying the position where the read began, and the position
 * moves only after a read succeeds. U32 assembles four bytes least significant first, or most
 * significant first when swap is set. Str reads a signed 32-bit length and then that many raw
 * bytes.
 */
#include "t_inspectcursor.h"

#include <Ondrel/stream_format.h>

void t_InspectCursor::Need(std::size_t n) const {
    // The check subtracts on the remaining side, so a huge n cannot overflow i_position + n; Seek
    // keeps the position at or below the size, so the subtraction never underflows.
    if (n > i_bytes.size() - i_position)
        throw t_InspectError(Ondrel_seShortRead, i_position,
                             "needs " + std::to_string(n) + " bytes, " +
                                 std::to_string(i_bytes.size() - i_position) + " remain");
}

void t_InspectCursor::Seek(std::size_t position) {
    if (position > i_bytes.size())
        throw t_InspectError(Ondrel_seShortRead, i_position, "position " + std::to_string(position) +
                                                                 " lies beyond the end");
    i_position = position;
}

std::uint32_t t_InspectCursor::U32() {
    Need(4);
    const unsigned char* p = &i_bytes[i_position];
    i_position += 4;
    if (i_swap)
        return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
    // For example, bytes 01 02 03 04 give 0x04030201 here and 0x01020304 when swapped.
    return std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
}

std::uint32_t t_InspectCursor::BigEndian32() {
    // The caller's byte order is restored afterwards, so this read does not change how later
    // values are read.
    const bool swap = i_swap;
    i_swap = true;
    const std::uint32_t value = U32();
    i_swap = swap;
    return value;
}

std::string t_InspectCursor::Raw(std::size_t n) {
    Need(n);
    std::string text(i_bytes.begin() + static_cast<long>(i_position),
                     i_bytes.begin() + static_cast<long>(i_position + n));
    i_position += n;
    return text;
}

std::string t_InspectCursor::Str() {
    const std::size_t at = i_position;
    const auto length = static_cast<std::int32_t>(U32());
    // The error offset is the start of the length field, not the text; a negative length or one
    // larger than the bytes left fails here before Raw is reached.
    if (length < 0 || length > Ondrel_StreamMaxString || static_cast<std::size_t>(length) > Size() - i_position)
        throw t_InspectError(Ondrel_seStringLength, at, "string length " + std::to_string(length) + " out of range");
    return Raw(static_cast<std::size_t>(length));
}
