#include <Ravlin/xlib_font.h>

#include <Ravlin/t_xfont.h>
#include "xlib_measure_p.h"
#include "xlib_registry_p.h"

#include <QString>

#include <string>

using namespace WXLib;

namespace {

// Family names longer than this are cut.
constexpr std::size_t familyLimit = 55;

// The second '-'-separated field, skipping leading '-'; empty when there is none or it is a wildcard.
std::string FamilyOf(const char* name) {
    std::string text(name);
    std::size_t at = text.find_first_not_of('-');
    if (at == std::string::npos)
        return {};
    const std::size_t foundryEnd = text.find('-', at);
    if (foundryEnd == std::string::npos)
        return {};
    const std::size_t familyEnd = text.find('-', foundryEnd + 1);
    std::string family = text.substr(foundryEnd + 1, familyEnd == std::string::npos ? std::string::npos
                                                                                   : familyEnd - foundryEnd - 1);
    if (family.empty() || family[0] == '*')
        return {};
    return family.substr(0, familyLimit);
}

t_XFont* FontOfRecord(const XFontStruct* record) {
    t_XFont* font = record ? LiveFont(record->fid) : nullptr;
    return (font && font->Record() == record) ? font : nullptr;
}

} // namespace

XFontStruct* XLoadQueryFont(Display*, const char* name) {
    if (!name)
        return nullptr;
    QFont font;
    const std::string family = FamilyOf(name);
    if (!family.empty())
        font.setFamily(QString::fromLatin1(family.c_str()));
    auto* object = static_cast<t_XFont*>(Ondrel_NewObject<t_XFont>(nullptr));
    object->SetFont(&font);
    return object->Record();
}

XFontStruct* XQueryFont(Display*, Font font) {
    t_XFont* object = LiveFont(font);
    return object ? object->Record() : nullptr;
}

int XFreeFont(Display*, XFontStruct* font) {
    t_XFont* object = FontOfRecord(font);
    if (!object || object->ownerGC)
        return 0;
    object->Free();
    return 1;
}

int XTextWidth(XFontStruct* font, const char* string, int count) {
    const t_XFont* object = FontOfRecord(font);
    if (!object || !object->PlatformFont() || !string || count < 1)
        return 0;
    return MeasureFont(*object->PlatformFont()).horizontalAdvance(QString::fromLatin1(string, count));
}
