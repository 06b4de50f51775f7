// Hash indexes over the colour-name table, built by the compiler: name to row (ASCII case ignored) and
// pixel to row. Both keep the first row of equal keys, so lookups give the table-order first match in
// constant time, and nothing is built or freed at run time.
#pragma once

#include "colorname_table_p.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace xlib_colorindex {

inline constexpr std::size_t slotCount = 2048;
inline constexpr std::size_t slotMask = slotCount - 1;
static_assert((slotCount & slotMask) == 0 && slotCount >= 2 * xlib_ColorNameCount, "load factor at most 1/2");

/// Each slot holds a row index plus one; 0 marks an empty slot.
using t_Slots = std::array<std::uint16_t, slotCount>;

constexpr unsigned char LowerAscii(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
}

/// FNV-1a over the lower-cased bytes.
constexpr std::uint32_t HashName(const char* name) {
    std::uint32_t hash = 2166136261u;
    for (; *name; ++name)
        hash = (hash ^ LowerAscii(*name)) * 16777619u;
    return hash;
}

constexpr bool EqualIgnoringAsciiCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (LowerAscii(*a) != LowerAscii(*b)) return false;
    return *a == *b;
}

constexpr std::uint32_t HashPixel(int pixel) {
    return (static_cast<std::uint32_t>(pixel) * 2654435761u) >> 16;
}

constexpr bool SameName(int row, const char* name) {
    return EqualIgnoringAsciiCase(xlib_ColorNameTable[row].name, name);
}

constexpr bool SamePixel(int row, int pixel) {
    return xlib_ColorNameTable[row].pixel == pixel;
}

/// The slot of the key: the one holding its first row, or the empty slot where it would go.
template <class Key, class Same>
constexpr std::size_t Probe(const t_Slots& slots, std::uint32_t hash, Key key, Same same) {
    std::size_t slot = hash & slotMask;
    while (slots[slot] != 0 && !same(slots[slot] - 1, key))
        slot = (slot + 1) & slotMask;
    return slot;
}

/// Enters every row under its key; a row whose key is already present leaves the earlier row in place.
template <class KeyOf, class Hash, class Same>
constexpr t_Slots BuildSlots(KeyOf keyOf, Hash hash, Same same) {
    t_Slots slots{};
    for (int row = 0; row < xlib_ColorNameCount; ++row) {
        const auto key = keyOf(xlib_ColorNameTable[row]);
        const std::size_t slot = Probe(slots, hash(key), key, same);
        if (slots[slot] == 0) slots[slot] = static_cast<std::uint16_t>(row + 1);
    }
    return slots;
}

inline constexpr t_Slots nameSlots =
    BuildSlots([](const t_ColorNameRow& row) { return row.name; }, HashName, SameName);
inline constexpr t_Slots pixelSlots =
    BuildSlots([](const t_ColorNameRow& row) { return row.pixel; }, HashPixel, SamePixel);

/// The first row with this name (ASCII case ignored), or -1.
constexpr int RowByName(const char* name) {
    return nameSlots[Probe(nameSlots, HashName(name), name, SameName)] - 1;
}

/// The first row with exactly this pixel, or -1.
constexpr int RowByPixel(int pixel) {
    return pixelSlots[Probe(pixelSlots, HashPixel(pixel), pixel, SamePixel)] - 1;
}

} // namespace xlib_colorindex
