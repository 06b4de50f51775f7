/*
 * Builds a link holder sized by SetCount, which resizes the vector and treats a negative count as
 * 0.
 */
#include <Ondrel/t_streamobjectlinks.h>

#include <algorithm>

t_StreamObjectLinks::t_StreamObjectLinks(void* object, int count) : i_object(object) {
    SetCount(count);
}

t_StreamObjectLinks::~t_StreamObjectLinks() = default;

void t_StreamObjectLinks::SetCount(int count) {
    i_links.resize(std::max(count, 0), nullptr);
}
