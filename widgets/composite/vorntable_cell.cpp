#include "vorntable_cell_p.h"

#include <QColor>

namespace {

constexpr int lineCount = 8;

// Style hints and weights are in the older numbering: hint 2 is a fixed-pitch face and 1 a serif face;
// weight 50 is normal and 75 bold.
constexpr int styleHints[lineCount] = {2, 2, 2, 2, 1, 1, 1, 1};
constexpr int weights[lineCount] = {50, 50, 50, 50, 75, 75, 75, 75};

// Older font weights (0..99, 50 normal, 75 bold) on Qt 6's scale, linear between the fixed points.
QFont::Weight Qt6Weight(int weight) {
    struct t_Point {
        int old, now;
    };
    constexpr t_Point points[] = {{0, 100},  {25, 300}, {50, 400}, {63, 600},
                                  {75, 700}, {87, 900}, {99, 1000}};
    for (std::size_t i = 1; i < std::size(points); ++i)
        if (weight <= points[i].old) {
            const t_Point a = points[i - 1], b = points[i];
            return QFont::Weight(a.now + (weight - a.old) * (b.now - a.now) / (b.old - a.old));
        }
    return QFont::Black;
}

} // namespace

int t_i_CellPalette::LineOf(int state) {
    // The first matching line wins: an edited cell over a hovered one, a hovered one over a selected one.
    constexpr int order[] = {VT_CellEdited, VT_CellHover, VT_CellNormal, VT_CellSelected};
    constexpr int lineOfBit[] = {2, 3, 0, 1};
    const int headerShift = (state & VT_CellHeader) ? 4 : 0;
    for (std::size_t i = 0; i < std::size(order); ++i)
        if (state & order[i]) return lineOfBit[i] + headerShift;
    return -1;
}

QRgb t_i_CellPalette::Color(int line) {
    static constexpr Qt::GlobalColor colors[lineCount] = {Qt::white, Qt::blue,     Qt::green,     Qt::red,
                                                          Qt::gray,  Qt::darkGray, Qt::lightGray, Qt::yellow};
    if (line < 0 || line >= lineCount) return QColor(Qt::white).rgb();
    return QColor(colors[line]).rgb() | 0xFF000000u;
}

QFont t_i_CellPalette::Font(const QFont& base, int line) {
    QFont font(base);
    if (line < 0 || line >= lineCount) return font;
    font.setStyleHint(QFont::StyleHint(styleHints[line]));
    font.setWeight(Qt6Weight(weights[line]));
    return font;
}
