// The reading position in an attribute list: attribute, its values, attribute, ..., 0.
#pragma once

#include <Ravlin/ravlin_export.h>

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <type_traits>

/// Every value is one pointer-sized word. Attribute codes and integers are the low 32 bits of their word
/// (a caller's int literal leaves the upper half undefined), booleans its low 8 bits; pointers, strings
/// and procedures use the whole word. The class that knows an attribute reads exactly its values.
class RAVLIN_EXPORT t_AttrCursor {
public:
    /// Reads the words of a caller's variadic list; the list must stay open while the cursor is used.
    explicit t_AttrCursor(va_list* args) : i_args(args) {}
    /// Reads `count` words; past the end every word reads as 0, which ends any list.
    t_AttrCursor(const std::intptr_t* words, std::size_t count) : i_words(words), i_left(count) {}
    t_AttrCursor(const t_AttrCursor&) = delete;
    t_AttrCursor& operator=(const t_AttrCursor&) = delete;

    /// The next word; past the end of a word array, 0.
    std::intptr_t NextWord() {
        if (i_args)
            return va_arg(*i_args, std::intptr_t);
        if (i_left == 0)
            return 0;
        --i_left;
        return *i_words++;
    }
    std::uint32_t NextCode() { return std::uint32_t(NextWord()); }
    int NextInt() { return int(std::uint32_t(NextWord())); }
    /// The low 8 bits: 256 is false.
    bool NextBool() { return (NextWord() & 0xFF) != 0; }
    void* NextPointer() { return reinterpret_cast<void*>(NextWord()); }
    const char* NextString() { return static_cast<const char*>(NextPointer()); }
    /// A handle word. A word whose low 32 bits are 0 is null: a literal 0 passed for a handle may
    /// leave garbage in the upper half of its word.
    void* NextHandle();
    template <class Proc> Proc NextProc() { return reinterpret_cast<Proc>(NextWord()); }

private:
    va_list* i_args = nullptr;
    const std::intptr_t* i_words = nullptr;
    std::size_t i_left = 0;
};

/// One value as an attribute-list word, for lists built inside the library.
template <class T> std::intptr_t AttrWord(T value) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<std::intptr_t>(value);
    else if constexpr (std::is_same_v<T, std::nullptr_t>)
        return 0;
    else
        return std::intptr_t(value);
}
