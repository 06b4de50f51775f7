// The reader of quoted triples. Every scan is bounded by the bytes read, so a cut file ends the reading
// instead of running past the buffer.
#include <VornType/vorntypes_translation.h>

#include "vorntypes_translation_p.h"

#include <VornType/sq_translator.h>

#include <QString>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t maxTripleFileBytes = 0x20000;

class t_TripleParser {
public:
    t_TripleParser(const char* data, std::size_t size) : i_Data(data), i_Size(size) {}

    /// Reads the next record; false at the end of the data or at a cut or malformed record.
    bool Next(std::string& context, std::string& source, std::string& translation) {
        if (!Quoted(context) || !Quoted(source)) return false;
        // The translation's opening quote follows the source text's closing quote directly.
        if (i_Pos >= i_Size || i_Data[i_Pos] != '"') return false;
        return Escaped(translation);
    }

private:
    /// Skips to the next quote and reads up to the one after it.
    bool Quoted(std::string& text) {
        const std::size_t open = Find('"', i_Pos);
        if (open == npos) return false;
        const std::size_t close = Find('"', open + 1);
        if (close == npos) return false;
        text.assign(i_Data + open + 1, close - open - 1);
        i_Pos = close + 1;
        return true;
    }

    /// Reads from the quote at i_Pos to the first quote not taken by a backslash; backslashes stay.
    bool Escaped(std::string& text) {
        for (std::size_t at = i_Pos + 1; at < i_Size; ++at) {
            if (i_Data[at] == '\\') {
                ++at;
                continue;
            }
            if (i_Data[at] != '"') continue;
            text.assign(i_Data + i_Pos + 1, at - i_Pos - 1);
            i_Pos = at + 1;
            return true;
        }
        return false;
    }

    std::size_t Find(char c, std::size_t from) const {
        if (from >= i_Size) return npos;
        const void* hit = std::memchr(i_Data + from, c, i_Size - from);
        return hit ? std::size_t(static_cast<const char*>(hit) - i_Data) : npos;
    }

    static constexpr std::size_t npos = std::size_t(-1);
    const char* i_Data;
    std::size_t i_Size;
    std::size_t i_Pos = 0;
};

} // namespace

void LoadQtTranslatorA(SQ_Translator& translator, const char* path) {
    translator.clear();
    const t_FilePtr file = OpenForReading(path);
    if (!file) return;
    std::vector<char> data(maxTripleFileBytes);
    data.resize(std::fread(data.data(), 1, data.size(), file.get()));
    if (data.size() <= 1) return;

    t_TripleParser parser(data.data(), data.size());
    std::string context, source, translation;
    while (parser.Next(context, source, translation))
        translator.insert(context.c_str(), source.c_str(), QString::fromUtf8(translation.c_str()));
}
