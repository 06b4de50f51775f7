/*
 * Reads a handle word, treating a word whose low 32 bits are zero as null.
 */
#include <Ravlin/t_attrcursor.h>

void* t_AttrCursor::NextHandle() {
    const std::intptr_t word = NextWord();
    return std::uint32_t(word) == 0 ? nullptr : reinterpret_cast<void*>(word);
}
