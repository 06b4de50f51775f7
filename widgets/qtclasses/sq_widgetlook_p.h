// The palette, font and style part of the widget record (fields 35 to 39).
#pragma once

#include <Ondrel/ondrel_forward.h>

#include <QColor>
#include <QPalette>
#include <QString>

class QWidget;

struct t_WidgetLook {
    enum : int { RoleCount = 14, GroupCount = 3, FontWordCount = 9 };

    /// Written with the palette and the font: the widget's palette is its own (differs from the
    /// application's and from its parent's), or its font differs from the one it would inherit.
    bool own = false;
    QColor colors[GroupCount][RoleCount];
    int fontWords[FontWordCount] = {};
    QString family;
    int styleCode = 0;

    static t_WidgetLook Capture(const QWidget* widget);
    long Write(s_ObjectStream* stream) const;
    long Read(s_ObjectStream* stream);
    /// The style, then (when own) the palette groups by role in file order and the font.
    void ApplyStyle(QWidget* widget) const;
    void ApplyPaletteAndFont(QWidget* widget) const;
    void ApplyPalette(QWidget* widget) const;
    void ApplyFont(QWidget* widget) const;

    /// The palette group stored at `index` in files: active, inactive, disabled.
    static QPalette::ColorGroup GroupAt(int index);
    /// The palette role stored at `index` within a group.
    static QPalette::ColorRole RoleAt(int index);
    /// True when the 14 roles of `group` agree in both palettes.
    static bool SameGroup(const QPalette& a, const QPalette& b, QPalette::ColorGroup group);
    static long WriteGroup(s_ObjectStream* stream, const QPalette& palette, QPalette::ColorGroup group);
    static long ReadGroup(s_ObjectStream* stream, QColor* colors);
    static void SetGroup(QPalette& palette, QPalette::ColorGroup group, const QColor* colors);
};
