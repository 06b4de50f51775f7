/*
 * Resolves an X font name to either a core bitmap font, read from the X server's font folders, or
 * the nearest platform font, and wraps the result in a t_XFont whose XFontStruct record is what
 * callers hold. A record is accepted only when its fid names a live font object whose own record
 * is that same pointer. Text extents follow X's per-character rules when the record has per_char
 * metrics. Without them, the string is measured with the platform font through MeasureFont.
 * XTextWidth is XTextExtents reduced to the overall width.
 */
#include <Ravlin/xlib_font.h>

#include <Ravlin/t_xfont.h>
#include "vplat_corefont_p.h"
#include "xlib_fontpath_p.h"
#include "xlib_measure_p.h"
#include "xlib_registry_p.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace WXLib;

namespace {

// Family names longer than this are cut.
constexpr std::size_t familyLimit = 55;

// Indexes into the list FieldsOf returns; for
// "-misc-fixed-medium-r-normal--13-120-75-75-c-70-iso8859-1" the family is "fixed", the slant "r",
// the style "" and the pixels "13".
enum e_XlfdField { foundryField, familyField, weightField, slantField, setWidthField, styleField, pixelsField,
                   pointsField };

// The '-'-separated fields of a name after its leading '-' characters; empty fields are kept.
std::vector<std::string> FieldsOf(const char* name) {
    std::vector<std::string> fields;
    std::string text(name);
    // Leading dashes are skipped, so an empty or all-dash name gives no fields at all.
    const std::size_t at = text.find_first_not_of('-');
    if (at == std::string::npos)
        return fields;
    std::size_t start = at;
    for (;;) {
        const std::size_t end = text.find('-', start);
        // A trailing dash yields a final empty field, and "a--b" yields "a", "", "b".
        fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

// A positive number, or 0 for a wildcard, an empty field or anything else.
int NumberOf(const std::vector<std::string>& fields, int index) {
    if (static_cast<int>(fields.size()) <= index || fields[index].empty())
        return 0;
    char* end = nullptr;
    const long value = std::strtol(fields[index].c_str(), &end, 10);
    // The whole field must be digits in 1..999: "*" and "12x" stop strtol early, "0" fails the
    // lower bound and "1500" the upper, and all of them give 0.
    return (*end == 0 && value > 0 && value < 1000) ? static_cast<int>(value) : 0;
}

// The platform font nearest the name: its family, weight, slant and pixel size (or point size) where
// the name gives them; defaults for wildcards and missing fields.
QFont PlatformFontOf(const char* name) {
    QFont font;
    const std::vector<std::string> fields = FieldsOf(name);
    // A bare alias such as "fixed" has only one field, so it gets an untouched default QFont.
    if (fields.size() < 2)
        return font;
    const std::string family = fields[familyField].substr(0, familyLimit);
    if (!family.empty() && family[0] != '*')
        font.setFamily(QString::fromLatin1(family.c_str()));
    if (fields.size() > weightField && (fields[weightField] == "bold" || fields[weightField] == "demibold"))
        font.setBold(true);
    if (fields.size() > slantField && (fields[slantField] == "i" || fields[slantField] == "o"))
        font.setItalic(true);
    // Pixel size wins when both are given; the point field is in tenths, so "120" becomes 12.0
    // points.
    if (const int pixels = NumberOf(fields, pixelsField))
        font.setPixelSize(pixels);
    else if (const int decipoints = NumberOf(fields, pointsField))
        font.setPointSizeF(decipoints / 10.0);
    return font;
}

// Matching the fid alone would accept a record that is not the object's own, such as a copy of it;
// comparing the pointer rejects those, and a null record never reaches LiveFont.
t_XFont* FontOfRecord(const XFontStruct* record) {
    t_XFont* font = record ? LiveFont(record->fid) : nullptr;
    return (font && font->Record() == record) ? font : nullptr;
}

// The metrics X uses for one character of a core font: its own, the default character's when it has
// none, or null when neither exists.
const XCharStruct* CharOf(const XFontStruct& record, unsigned char code) {
    auto at = [&](unsigned c) -> const XCharStruct* {
        // Codes outside the record's byte range have no entry in per_char, which is indexed from
        // min_char_or_byte2.
        if (c < record.min_char_or_byte2 || c > record.max_char_or_byte2)
            return nullptr;
        const XCharStruct* metrics = &record.per_char[c - record.min_char_or_byte2];
        // As in X, an entry whose metrics are all zero counts as a missing character.
        const bool exists = metrics->lbearing || metrics->rbearing || metrics->width || metrics->ascent ||
                            metrics->descent;
        return exists ? metrics : nullptr;
    };
    const XCharStruct* own = at(code);
    // When both the character and default_char are missing, the caller skips the character.
    return own ? own : at(record.default_char);
}

} // namespace

XFontStruct* XLoadQueryFont(Display*, const char* name) {
    if (!name)
        return nullptr;
    // The object is allocated before the lookup because both the core and the platform branch fill
    // the same object.
    auto* object = static_cast<t_XFont*>(Ondrel_NewObject<t_XFont>(nullptr));
    std::string matched;
    // CoreFontFile follows aliases, so `matched` receives the fonts.dir XLFD name, and the
    // platform font is built from that full name rather than from an alias such as "9x15".
    const std::string file = CoreFontFile(name, &matched);
    if (auto core = file.empty() ? nullptr : vplat::t_CoreFont::Load(file)) {
        object->SetCoreFont(std::move(core), PlatformFontOf(matched.c_str()));
        return object->Record();
    }
    // A name no folder knows, or a file that Load cannot read, falls back to a platform font built
    // from the name as given.
    const QFont font = PlatformFontOf(name);
    object->SetFont(&font);
    return object->Record();
}

XFontStruct* XQueryFont(Display*, Font font) {
    t_XFont* object = LiveFont(font);
    return object ? object->Record() : nullptr;
}

int XFreeFont(Display*, XFontStruct* font) {
    t_XFont* object = FontOfRecord(font);
    // A font tied to a GC is left alone and 0 is returned.
    if (!object || object->ownerGC)
        return 0;
    object->Free();
    return 1;
}

int XTextWidth(XFontStruct* font, const char* string, int count) {
    // Zero-initialised so that any failure inside XTextExtents yields a width of 0.
    XCharStruct overall{};
    int direction = 0, ascent = 0, descent = 0;
    XTextExtents(font, string, count, &direction, &ascent, &descent, &overall);
    return overall.width;
}

int XTextExtents(XFontStruct* font, const char* string, int count, int* direction, int* fontAscent,
                 int* fontDescent, XCharStruct* overall) {
    const t_XFont* object = FontOfRecord(font);
    // Nothing is written unless every output pointer is present and the record is one of this
    // layer's.
    if (!object || !direction || !fontAscent || !fontDescent || !overall)
        return 0;
    *direction = 0;
    *fontAscent = font->ascent;
    *fontDescent = font->descent;
    *overall = XCharStruct{};
    if (!string || count < 1)
        return 1;
    if (!font->per_char) {
        if (!object->PlatformFont())
            return 1;
        const QFontMetrics metrics = MeasureFont(*object->PlatformFont());
        // The platform path reports no left bearing and takes the right bearing equal to the
        // advance.
        overall->width = static_cast<short>(metrics.horizontalAdvance(QString::fromLatin1(string, count)));
        overall->rbearing = overall->width;
        overall->ascent = static_cast<short>(font->ascent);
        overall->descent = static_cast<short>(font->descent);
        return 1;
    }
    bool first = true;
    int x = 0;
    for (int i = 0; i < count; ++i) {
        // Characters without metrics, even through default_char, add neither ink nor advance.
        const XCharStruct* c = CharOf(*font, static_cast<unsigned char>(string[i]));
        if (!c)
            continue;
        if (first) {
            *overall = *c;
            first = false;
        } else {
            overall->lbearing = static_cast<short>(std::min<int>(overall->lbearing, x + c->lbearing));
            overall->rbearing = static_cast<short>(std::max<int>(overall->rbearing, x + c->rbearing));
            overall->ascent = std::max(overall->ascent, c->ascent);
            overall->descent = std::max(overall->descent, c->descent);
        }
        x += c->width;
    }
    // The sum of the advances, narrowed to short; a string with no measured character leaves every
    // field 0.
    overall->width = static_cast<short>(x);
    overall->attributes = 0;
    return 1;
}
