// The msgid/msgstr catalogue reader and its line reader on any bytes.
#include "memory_file.h"
#include <VornType/sq_translator.h>
#include <VornType/vorntypes_translation.h>

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const t_MemoryFile file(data, size);
    SQ_Translator translator;
    LoadQtTranslatorQM(translator, file.Path(), true);
    // Every entry comes from a msgstr line of at least nine bytes.
    if (translator.count() > qsizetype(size / 9)) std::abort();

    // The line reader alone: its lines together never hold more bytes than the stream.
    if (FILE* stream = std::fopen(file.Path(), "rb")) {
        std::string line;
        std::size_t total = 0;
        bool more = true;
        while (more) {
            more = LoadStringfromFile(stream, line);
            total += line.size();
            if (total > size) std::abort();
        }
        std::fclose(stream);
    }
    return 0;
}
