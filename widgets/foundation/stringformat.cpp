/*
 * Builds a format from definition strings of the form header:values, with values split at
 * underscores. Create makes one item per name. Each item takes a start offset from the defaults,
 * values from the value list whose header equals its name, and a position and length from the
 * matching run of underscores in the mask. CheckValue then matches a text against the part of each
 * value that ShownValue cuts out, and the lookups find items by index, name or position.
 */
#include <VornType/stringformat.h>

#include <algorithm>
#include <cstdlib>

namespace {

/// The content of a definition: what follows the first colon (the whole string without one).
std::string Content(const std::string& definition) {
    const std::size_t colon = definition.find(':');
    return colon == std::string::npos ? definition : definition.substr(colon + 1);
}

struct t_Run {
    int pos = -1;
    int length = -1;
};

/// The i-th run of underscores in mask.
t_Run UnderscoreRun(const std::string& mask, int i) {
    int run = -1;
    for (std::size_t at = 0; at < mask.size();) {
        if (mask[at] != '_') {
            ++at;
            continue;
        }
        // For a run that reaches the end, find_first_not_of gives npos, which min turns into the
        // mask length.
        const std::size_t end = std::min(mask.find_first_not_of('_', at), mask.size());
        if (++run == i) return {int(at), int(end - at)};
        at = end;
    }
    return {};
}

} // namespace

StringFormat::~StringFormat() = default;

void StringFormat::Create() {
    // n is the number of underscores in the whole names definition, header included, plus one.
    // When the names or defaults run out, an item gets an empty name and an offset of 0, and atoi
    // also reads a non-number as 0.
    const int n = GetCount(i_Names);
    const std::vector<std::string> names = SetListOfValues(Content(i_Names));
    const std::vector<std::string> defaults = SetListOfValues(Content(i_Defaults));
    const std::string mask = MaskContent();
    i_Items.clear();
    for (int i = 0; i < n; ++i) {
        t_StringFormatItem item;
        item.name = i < int(names.size()) ? names[i] : std::string();
        item.offset = i < int(defaults.size()) ? std::atoi(defaults[i].c_str()) : 0;
        const int list = FindHeader(item.name);
        if (list >= 0) item.values = SetListOfValues(Content(i_ValueLists[list]));
        item.valueCount = int(item.values.size());
        item.pos = GetItemPos(mask, i);
        item.length = GetItemLength(mask, i);
        i_Items.push_back(std::move(item));
    }
}

int StringFormat::ItemPos(int i) const {
    return i >= 0 && i < Count() ? i_Items[i].pos : -1;
}

int StringFormat::ItemLength(int i) const {
    return i >= 0 && i < Count() ? i_Items[i].length : -1;
}

std::string StringFormat::ItemName(int i) const {
    return i >= 0 && i < Count() ? i_Items[i].name : std::string();
}

int StringFormat::ItemIndex(const std::string& name) const {
    for (int i = 0; i < Count(); ++i)
        if (i_Items[i].name == name) return i;
    return -1;
}

bool StringFormat::CheckString(const std::string&, const StringFormat*) {
    return false;
}

void StringFormat::SetString(void*) {}

std::string StringFormat::GetString(void*) {
    return i_Text;
}

// The copy gets only the items. The first places.size() of them, at most all, take new positions
// and lengths; the definitions and text stay default.
StringFormat StringFormat::WithSlots(const std::vector<std::pair<int, int>>& places) const {
    StringFormat layout;
    layout.i_Items = i_Items;
    const std::size_t moved = std::min(places.size(), layout.i_Items.size());
    for (std::size_t i = 0; i < moved; ++i) {
        layout.i_Items[i].pos = places[i].first;
        layout.i_Items[i].length = places[i].second;
    }
    return layout;
}

std::string StringFormat::GetValueByName(const std::string&, void*) {
    return {};
}

// "a_b_c" gives 3, and an empty string gives 1.
int StringFormat::GetCount(const std::string& definition) {
    return int(std::count(definition.begin(), definition.end(), '_')) + 1;
}

std::string StringFormat::HeaderName(const std::string& definition) {
    return definition.substr(0, definition.find(':'));
}

// Returns the first value list whose text before its first colon (all of it when there is none)
// equals the name.
int StringFormat::FindHeader(const std::string& name) const {
    for (std::size_t i = 0; i < i_ValueLists.size(); ++i)
        if (HeaderName(i_ValueLists[i]) == name) return int(i);
    return -1;
}

// Splits at every '_' and keeps empty pieces: "a__b" gives a, empty, b, and "a_" gives a, empty.
std::vector<std::string> StringFormat::SetListOfValues(const std::string& content) {
    // An empty content is an empty list, not one empty value that would match an empty slot.
    std::vector<std::string> values;
    if (content.empty()) return values;
    std::size_t start = 0;
    for (std::size_t bar; (bar = content.find('_', start)) != std::string::npos; start = bar + 1)
        values.push_back(content.substr(start, bar - start));
    values.push_back(content.substr(start));
    return values;
}

int StringFormat::GetItemPos(const std::string& mask, int i) {
    return UnderscoreRun(mask, i).pos;
}

int StringFormat::GetItemLength(const std::string& mask, int i) {
    return UnderscoreRun(mask, i).length;
}

// An exact match wins and must be unique, so two values that show the same text give -1. Otherwise
// a value is a partial match when its shown text occurs exactly once in text and starts before the
// last character. A second partial match gives -1 at once unless an exact match came first.
int StringFormat::CheckValue(const std::string& text, int item) const {
    if (item < 0 || item >= Count()) return -1;
    const t_StringFormatItem& it = i_Items[item];
    int exact = -1;
    int partial = -1;
    for (int i = 0; i < int(it.values.size()); ++i) {
        const std::string shown = ShownValue(item, i);
        if (shown == text) {
            if (exact >= 0) return -1;
            exact = i;
            continue;
        }
        if (exact >= 0) continue;
        const std::size_t first = text.find(shown);
        const bool once = first != std::string::npos && first == text.rfind(shown);
        if (!once || first + 1 >= text.size()) continue;
        if (partial >= 0) return -1;
        partial = i;
    }
    return exact >= 0 ? exact : partial;
}

// Both indexes must be valid. With value "January", offset 0 and length 3 the shown text is "Jan".
// An offset outside the value gives an empty text, and a length of -1, from a mask with too few
// runs, converts to the largest size_t and keeps the rest of the value.
std::string StringFormat::ShownValue(int item, int value) const {
    const t_StringFormatItem& it = i_Items[item];
    const std::string& text = it.values[value];
    if (it.offset < 0 || std::size_t(it.offset) >= text.size()) return {};
    return text.substr(std::size_t(it.offset), std::size_t(it.length));
}

// Returns the first item that starts at pos, or -1.
int StringFormat::ItemStartingAt(int pos) const {
    for (int i = 0; i < Count(); ++i)
        if (i_Items[i].pos == pos) return i;
    return -1;
}

std::string StringFormat::MaskContent() const {
    return Content(i_Mask);
}
