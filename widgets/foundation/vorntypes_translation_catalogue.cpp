// The msgid/msgstr catalogue reader and the line reader under it.
#include <VornType/vorntypes_translation.h>

#include "vorntypes_translation_p.h"

#include <VornType/sq_translator.h>
#include <VornType/vorntypes_string.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsLineEnd(int c) {
    return c == '\r' || c == '\n';
}

/// The text between the first quote at or after from and the next quote; none without both quotes.
std::optional<std::string> QuotedValue(const std::string& line, std::size_t from) {
    const std::size_t open = line.find('"', from);
    if (open == std::string::npos) return std::nullopt;
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) return std::nullopt;
    return line.substr(open + 1, close - open - 1);
}

/// The context and source text that the following msgstr lines translate.
struct t_Entry {
    std::string context;
    std::string source;
};

/// "context: source" gives both; without a colon the whole value is the context. The source text starts
/// two bytes after the colon (after the space) and is empty when the value ends before that.
t_Entry SplitMsgid(const std::string& value) {
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos) return {value, {}};
    const std::size_t start = colon + 2;
    return {value.substr(0, colon), start < value.size() ? value.substr(start) : std::string()};
}

class t_CatalogueReader {
public:
    explicit t_CatalogueReader(SQ_Translator& translator) : i_Translator(translator) {}

    void Line(const std::string& line) {
        const std::string_view text(line);
        // Lines of six bytes or fewer cannot hold a keyword and a quoted value.
        if (text.starts_with("msgid"))
            Msgid(line);
        else if (text.starts_with("msgstr"))
            Msgstr(line);
    }

private:
    void Msgid(const std::string& line) {
        const std::optional<std::string> value = QuotedValue(line, 5);
        // A broken msgid must not leave the previous entry open for the msgstr lines that belong to it.
        if (!value)
            i_Entry.reset();
        else
            i_Entry = SplitMsgid(*value);
    }

    void Msgstr(const std::string& line) {
        const std::optional<std::string> value = QuotedValue(line, 6);
        if (!i_Entry || !value || value->empty()) return;
        i_Translator.insert(i_Entry->context.c_str(), i_Entry->source.c_str(), StringToQString(*value));
    }

    SQ_Translator& i_Translator;
    std::optional<t_Entry> i_Entry;
};

} // namespace

bool LoadStringfromFile(FILE* file, std::string& line) {
    line.clear();
    if (!file) return false;
    // One lock for the whole line instead of one per byte.
    flockfile(file);
    int c;
    while ((c = getc_unlocked(file)) != EOF && !IsLineEnd(c))
        line.push_back(char(c));
    const bool ended = c != EOF;
    while (ended && (c = getc_unlocked(file)) != EOF && IsLineEnd(c)) {}
    if (ended && c != EOF) ungetc(c, file);
    funlockfile(file);
    return ended;
}

void LoadQtTranslatorQM(SQ_Translator& translator, const char* path, bool clear) {
    if (clear) translator.clear();
    const t_FilePtr file = OpenForReading(path);
    if (!file) return;
    t_CatalogueReader reader(translator);
    std::string line;
    bool ended = true;
    while (ended) {
        ended = LoadStringfromFile(file.get(), line);
        // The last line counts even without a line ending.
        reader.Line(line);
    }
}
