// Reads the values of an object-stream file held in memory, in the writer's byte order, and turns
// every short read or impossible length into an inspection error naming the stream's error code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

/// Where and why inspection stopped.
struct t_InspectError : std::runtime_error {
    t_InspectError(int code, std::size_t offset, const std::string& what)
        : std::runtime_error(what), code(code), offset(offset) {}
    int code;
    std::size_t offset;
};

class t_InspectCursor {
public:
    explicit t_InspectCursor(const std::vector<unsigned char>& bytes) : i_bytes(bytes) {}

    std::size_t Position() const { return i_position; }
    /// Moves to `position`; beyond the end reports a short read.
    void Seek(std::size_t position);
    std::size_t Size() const { return i_bytes.size(); }
    void SetSwap(bool swap) { i_swap = swap; }
    bool Swap() const { return i_swap; }

    std::uint32_t U32();
    /// Four bytes as stored, most significant first.
    std::uint32_t BigEndian32();
    std::string Raw(std::size_t n);
    std::string Str();

private:
    void Need(std::size_t n) const;

    const std::vector<unsigned char>& i_bytes;
    std::size_t i_position = 0;
    bool i_swap = false;
};
