#include <Ravlin/t_attrcursor.h>

std::intptr_t t_AttrCursor::NextWord() {
    if (i_args)
        return va_arg(*i_args, std::intptr_t);
    if (i_left == 0)
        return 0;
    --i_left;
    return *i_words++;
}

void* t_AttrCursor::NextHandle() {
    const std::intptr_t word = NextWord();
    return std::uint32_t(word) == 0 ? nullptr : reinterpret_cast<void*>(word);
}
