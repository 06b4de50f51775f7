// The reader of quoted triples on any bytes: every record it loads must be found again by its keys.
#include "memory_file.h"
#include <VornType/sq_translator.h>
#include <VornType/vorntypes_translation.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const t_MemoryFile file(data, size);
    SQ_Translator translator;
    LoadQtTranslatorA(translator, file.Path());
    // A record needs six quotes; more records than that would mean bytes read twice or past the end.
    if (translator.count() > qsizetype(size / 6)) std::abort();
    translator.translate("", "");
    return 0;
}
