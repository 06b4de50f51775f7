/*
 * Captures and restores the look part of a widget record. That part holds a style code and, only
 * when the palette or font is the widget's own, 42 colours (3 groups of 14 roles, in the orders of
 * the groups and roles tables), nine font words and the family. Write and Read share one field
 * order: the own flag first, which decides whether the colour and font blocks follow, and the
 * style code last. On load ApplyStyle runs before ApplyPaletteAndFont. The latter does nothing for
 * a record with no look of its own and otherwise sets only the colours and font that differ from
 * what the widget has.
 */
#include "sq_widgetlook_p.h"

#include "sq_recordio_p.h"

#include <VornType/sq_qt2.h>
#include <VornType/sq_styles.h>

#include <QApplication>
#include <QFont>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// A role's position in this table is its position within every stored group, for writing and
// reading alike, so this order fixes the file layout.
constexpr QPalette::ColorRole roles[t_WidgetLook::RoleCount] = {
    QPalette::WindowText, QPalette::Button,     QPalette::Light,  QPalette::Dark,       QPalette::Mid,
    QPalette::Text,       QPalette::Base,       QPalette::Window, QPalette::Midlight,   QPalette::BrightText,
    QPalette::ButtonText, QPalette::Shadow,     QPalette::Highlight, QPalette::HighlightedText};

// The position here is the group's place among the three stored groups.
constexpr QPalette::ColorGroup groups[t_WidgetLook::GroupCount] = {QPalette::Active, QPalette::Inactive,
                                                                   QPalette::Disabled};

// Indices into fontWords, in file order.
enum : int { fPointSize, fStyleHint, fCharSet, fWeight, fItalic, fUnderline, fStrikeOut, fFixedPitch, fRawMode };

// Only these 14 roles in these three groups are compared; other palette entries play no part.
bool SamePalette(const QPalette& a, const QPalette& b) {
    for (const QPalette::ColorGroup group : groups)
        if (!t_WidgetLook::SameGroup(a, b, group)) return false;
    return true;
}

// A palette that shares its data with the one compared is the same without comparing colours: most
// widgets share the application's or their parent's.
bool SamePalette(const QPalette& a, const QPalette& b, bool compare) {
    return a.isCopyOf(b) || (compare && SamePalette(a, b));
}

// The cheap sharing test runs against both the application's and the parent's palette before any
// colour is compared. The palette is the widget's own only when its colours differ from the
// application's and, if there is a parent, from the parent's too.
bool OwnPalette(const QWidget* widget) {
    const QPalette& palette = widget->palette();
    const QWidget* const parent = widget->parentWidget();
    const QPalette application = QApplication::palette(widget);
    if (SamePalette(palette, application, false) ||
        (parent && SamePalette(palette, parent->palette(), false)))
        return false;
    if (SamePalette(palette, application)) return false;
    return !parent || !SamePalette(palette, parent->palette());
}

bool OwnFont(const QWidget* widget) {
    const QWidget* const parent = widget->parentWidget();
    // A window is compared with the application's font for it, and any other widget with its
    // parent's.
    const QFont inherited = parent && !widget->isWindow() ? parent->font() : QApplication::font(widget);
    return widget->font() != inherited;
}

int PointSize(const QWidget* widget, const QFont& font) {
    if (font.pointSize() > 0) return font.pointSize();
    // DPI 96 is the fallback when the logical DPI is not positive. Adding dpi / 2 rounds to the
    // nearest point: 13 px at 96 DPI gives (936 + 48) / 96 = 10.
    const int dpi = widget->logicalDpiY() > 0 ? widget->logicalDpiY() : 96;
    return (font.pixelSize() * 72 + dpi / 2) / dpi;
}

int Property(const QWidget* widget, const char* name) {
    // An unset property reads as 0.
    return SQ_Record::Dynamic(widget, name).toInt();
}

} // namespace

QPalette::ColorGroup t_WidgetLook::GroupAt(int index) {
    // The index must be 0..2.
    return groups[index];
}

QPalette::ColorRole t_WidgetLook::RoleAt(int index) {
    // The index must be 0..13.
    return roles[index];
}

bool t_WidgetLook::SameGroup(const QPalette& a, const QPalette& b, QPalette::ColorGroup group) {
    for (const QPalette::ColorRole role : roles)
        if (a.color(group, role) != b.color(group, role)) return false;
    return true;
}

long t_WidgetLook::WriteGroup(s_ObjectStream* stream, const QPalette& palette, QPalette::ColorGroup group) {
    QColor colors[RoleCount];
    for (int role = 0; role < RoleCount; ++role)
        colors[role] = palette.color(group, roles[role]);
    return SQ_Record::WriteColors(stream, colors, RoleCount);
}

long t_WidgetLook::ReadGroup(s_ObjectStream* stream, QColor* colors) {
    return SQ_Record::ReadColors(stream, colors, RoleCount);
}

// colors must hold RoleCount entries in table order, as ReadGroup fills them.
void t_WidgetLook::SetGroup(QPalette& palette, QPalette::ColorGroup group, const QColor* colors) {
    for (int role = 0; role < RoleCount; ++role)
        palette.setColor(group, roles[role], colors[role]);
}

t_WidgetLook t_WidgetLook::Capture(const QWidget* widget) {
    t_WidgetLook look;
    look.styleCode = SQ_StyleCode(widget);
    look.own = OwnPalette(widget) || OwnFont(widget);
    // Without a look of its own, the record carries only the flag and the style code.
    if (!look.own) return look;
    const QPalette& palette = widget->palette();
    for (int g = 0; g < GroupCount; ++g)
        for (int role = 0; role < RoleCount; ++role)
            look.colors[g][role] = palette.color(groups[g], roles[role]);
    const QFont font = widget->font();
    int* const f = look.fontWords;
    f[fPointSize] = PointSize(widget, font);
    f[fStyleHint] = int(font.styleHint());
    // Char set and raw mode have no QFont counterpart. They travel in dynamic properties that
    // ApplyFont stores back.
    f[fCharSet] = Property(widget, "sq2_charSet");
    f[fWeight] = SQ_FontWeightToQt2(font.weight());
    f[fItalic] = font.italic() ? 1 : 0;
    f[fUnderline] = font.underline() ? 1 : 0;
    f[fStrikeOut] = font.strikeOut() ? 1 : 0;
    f[fFixedPitch] = font.fixedPitch() ? 1 : 0;
    f[fRawMode] = Property(widget, "sq2_rawMode");
    look.family = font.family();
    return look;
}

long t_WidgetLook::Write(s_ObjectStream* stream) const {
    long bytes = SQ_Record::WriteInt(stream, own ? 1 : 0);
    if (own) {
        // One flat block of 42 colours, group by group, with the active group's 14 first.
        bytes += SQ_Record::WriteColors(stream, &colors[0][0], GroupCount * RoleCount);
        bytes += SQ_Record::WriteInts(stream, fontWords, FontWordCount);
        bytes += SQ_Record::WriteText(stream, family);
    }
    return bytes + SQ_Record::WriteInt(stream, styleCode);
}

long t_WidgetLook::Read(s_ObjectStream* stream) {
    // The flag read decides whether the blocks follow. Read must mirror Write field for field, or
    // every later field in the record is misread.
    long bytes = SQ_Record::ReadBool(stream, own);
    if (own) {
        bytes += SQ_Record::ReadColors(stream, &colors[0][0], GroupCount * RoleCount);
        bytes += SQ_Record::ReadInts(stream, fontWords, FontWordCount);
        bytes += SQ_Record::ReadText(stream, family);
    }
    return bytes + SQ_Record::ReadInt(stream, styleCode);
}

void t_WidgetLook::ApplyStyle(QWidget* widget) const {
    // Shared instances: a widget never owns a style, so none is left behind when it goes.
    if (QStyle* const style = SQ_SharedStyle(styleCode)) widget->setStyle(style);
}

void t_WidgetLook::ApplyPaletteAndFont(QWidget* widget) const {
    if (!own) return;
    ApplyPalette(widget);
    ApplyFont(widget);
}

// Only the roles that differ are set, and a palette equal to the one the widget has already (from its
// parent, say) is not set at all: many widgets carry their palette only for their font's sake.
// Colours are compared as the file holds them, 8 bits a channel: the style computes some roles more
// finely. A role with one colour in all three groups gets one brush for all of them.
void t_WidgetLook::ApplyPalette(QWidget* widget) const {
    const QPalette& current = widget->palette();
    const auto differs = [&](int g, int role) {
        // rgb() drops alpha, so two colours that differ only in alpha count as equal.
        return current.color(groups[g], roles[role]).rgb() != colors[g][role].rgb();
    };
    // The palette is copied only at the first differing role, so a widget that already matches
    // never gets setPalette.
    std::optional<QPalette> palette;
    for (int role = 0; role < RoleCount; ++role) {
        if (!differs(0, role) && !differs(1, role) && !differs(2, role)) continue;
        if (!palette) palette = current;
        // Equality here is full QColor equality, not the 8-bit comparison. Setting the role
        // without a group sets it in all three groups.
        if (colors[0][role] == colors[1][role] && colors[0][role] == colors[2][role]) {
            palette->setColor(roles[role], colors[0][role]);
            continue;
        }
        for (int g = 0; g < GroupCount; ++g)
            if (differs(g, role)) palette->setColor(groups[g], roles[role], colors[g][role]);
    }
    if (palette) widget->setPalette(*palette);
}

void t_WidgetLook::ApplyFont(QWidget* widget) const {
    const int* const f = fontWords;
    // Sizes no Qt 2 font had are damage; the nearest sane size is taken.
    QFont font(family, std::clamp(f[fPointSize], 1, 1000), SQ_FontWeightFromQt2(f[fWeight]), f[fItalic] != 0);
    // The style hint is clamped into QFont's range of hints, 0 to Fantasy.
    font.setStyleHint(QFont::StyleHint(std::clamp(f[fStyleHint], 0, int(QFont::Fantasy))));
    font.setUnderline(f[fUnderline] != 0);
    font.setStrikeOut(f[fStrikeOut] != 0);
    font.setFixedPitch(f[fFixedPitch] != 0);
    // An equal font is not set again.
    if (font != widget->font()) widget->setFont(font);
    // Stored so that a later Capture of this widget writes the same values back.
    SQ_Record::StoreProperty(widget, "sq2_charSet", f[fCharSet]);
    SQ_Record::StoreProperty(widget, "sq2_rawMode", f[fRawMode]);
}
