/*
 * Translates between the older toolkit's numeric encodings (raster operations, accelerator words,
 * focus policies, font weights, window flags, orientations and alignments) and Qt 6's types. Most
 * conversions run through small constant tables in the anonymous namespaces, so supporting another
 * value means extending the matching table. Font weights are interpolated between table entries
 * rather than looked up. The functions are free functions with no shared state. Unknown inputs
 * either fall back to a fixed default or have their unknown bits dropped; none of them fail.
 */
#include <VornType/sq_qt2.h>

#include <array>

namespace {

using Mode = QPainter::CompositionMode;

// Indexed by SQ_RasterOp, so the order must stay that of the enum. Copy and Nop use ordinary
// composition modes; the other fourteen use Qt's raster operations.
constexpr std::array<Mode, 16> rasterModes = {
    QPainter::CompositionMode_SourceOver,          // Copy
    QPainter::RasterOp_SourceOrDestination,        // Or
    QPainter::RasterOp_SourceXorDestination,       // Xor
    QPainter::RasterOp_NotSourceAndDestination,    // NotAnd
    QPainter::RasterOp_NotSource,                  // NotCopy
    QPainter::RasterOp_NotSourceOrDestination,     // NotOr
    QPainter::RasterOp_NotSourceXorDestination,    // NotXor
    QPainter::RasterOp_SourceAndDestination,       // And
    QPainter::RasterOp_NotDestination,             // Not
    QPainter::RasterOp_ClearDestination,           // Clear
    QPainter::RasterOp_SetDestination,             // Set
    QPainter::CompositionMode_Destination,         // Nop
    QPainter::RasterOp_SourceAndNotDestination,    // AndNot
    QPainter::RasterOp_SourceOrNotDestination,     // OrNot
    QPainter::RasterOp_NotSourceOrNotDestination,  // Nand
    QPainter::RasterOp_NotSourceAndNotDestination, // Nor
};

// Older special keys run from 0x1000 up to but not including 0x1100. They map one to one onto the
// range that starts at Qt 6's special-key base.
constexpr int specialKeyBase = 0x1000;
constexpr int specialKeyEnd = 0x1100;
constexpr int qt6SpecialKeyBase = 0x01000000;
// Keeps the bits below SQ_Qt2Shift, the lowest modifier bit, so the key code is separated from the
// modifiers.
constexpr int keyMask = 0x1FFFFF;

struct t_ModifierPair {
    int qt2;
    Qt::KeyboardModifier qt6;
};
constexpr std::array<t_ModifierPair, 3> modifiers = {{
    {SQ_Qt2Shift, Qt::ShiftModifier},
    {SQ_Qt2Ctrl, Qt::ControlModifier},
    {SQ_Qt2Alt, Qt::AltModifier},
}};

} // namespace

// Any number outside 0..15, negative ones included, gives plain source-over drawing.
QPainter::CompositionMode SQ_CompositionMode(int rop) {
    return rop >= 0 && rop < int(rasterModes.size()) ? rasterModes[rop]
                                                     : QPainter::CompositionMode_SourceOver;
}

// Example: 0x400000 | 0x1004 masks to 0x1004, moves to 0x01000004 and gains the control modifier.
// Codes outside the special range, such as 0x41, pass through unchanged. A word with no key bits
// gives an empty sequence even when modifier bits are set.
QKeySequence SQ_KeyFromQt2(int key) {
    int code = key & keyMask;
    if (code == 0) return QKeySequence();
    if (code >= specialKeyBase && code < specialKeyEnd) code = code - specialKeyBase + qt6SpecialKeyBase;
    Qt::KeyboardModifiers mods;
    for (const t_ModifierPair& pair : modifiers)
        if (key & pair.qt2) mods |= pair.qt6;
    return QKeySequence(QKeyCombination(mods, Qt::Key(code)));
}

// Only the first key of the sequence is kept. Special codes map back by the same offset, and
// modifiers other than shift, control and alt are dropped.
int SQ_KeyToQt2(const QKeySequence& sequence) {
    if (sequence.isEmpty()) return 0;
    const QKeyCombination combination = sequence[0];
    int code = int(combination.key());
    if (code >= qt6SpecialKeyBase && code < qt6SpecialKeyBase + (specialKeyEnd - specialKeyBase))
        code = code - qt6SpecialKeyBase + specialKeyBase;
    for (const t_ModifierPair& pair : modifiers)
        if (combination.keyboardModifiers() & pair.qt6) code |= pair.qt2;
    return code;
}

namespace {

struct t_Pair {
    int qt2;
    int qt6;
};

constexpr t_Pair focusPolicies[] = {
    {0, Qt::NoFocus}, {1, Qt::TabFocus}, {2, Qt::ClickFocus}, {3, Qt::StrongFocus}, {7, Qt::WheelFocus}};

constexpr t_Pair fontWeights[] = {{0, 100}, {25, 300}, {50, 400}, {63, 600}, {75, 700}, {87, 900}, {99, 1000}};

// Piecewise linear between neighbouring pairs, clamped at both ends.
int Interpolate(int value, bool toQt6) {
    const auto from = [toQt6](const t_Pair& p) { return toQt6 ? p.qt2 : p.qt6; };
    const auto to = [toQt6](const t_Pair& p) { return toQt6 ? p.qt6 : p.qt2; };
    const int last = int(std::size(fontWeights)) - 1;
    // Values at or below the first entry give its partner: -5 gives 100 on the way to Qt 6.
    if (value <= from(fontWeights[0])) return to(fontWeights[0]);
    for (int i = 1; i <= last; ++i) {
        const t_Pair& low = fontWeights[i - 1];
        const t_Pair& high = fontWeights[i];
        if (value > from(high)) continue;
        const int span = from(high) - from(low);
        // Rounds to nearest through the added span / 2. Example toward Qt 6: 40 lies between 25
        // and 50, so 300 + (15 × 100 + 12) / 25 = 360. Back from Qt 6, 500 gives 50 + (100 × 13 +
        // 100) / 200 = 57.
        return to(low) + ((value - from(low)) * (to(high) - to(low)) + span / 2) / span;
    }
    // Only reached past the last entry: 120 gives 1000 toward Qt 6.
    return to(fontWeights[last]);
}

struct t_FlagBit {
    Qt::WindowType hint;
    int qt2;
};

constexpr t_FlagBit windowHints[] = {
    {Qt::CustomizeWindowHint, 0x10},          {Qt::MSWindowsFixedSizeDialogHint, 0x40},
    {Qt::WindowTitleHint, 0x80},              {Qt::WindowSystemMenuHint, 0x100},
    {Qt::WindowMinimizeButtonHint, 0x200},    {Qt::WindowMaximizeButtonHint, 0x400},
    {Qt::WindowStaysOnTopHint, 0x1000},       {Qt::FramelessWindowHint, 0x8000},
};

constexpr int qt2Left = 0x1, qt2Right = 0x2, qt2HCenter = 0x4, qt2Top = 0x8, qt2Bottom = 0x10, qt2VCenter = 0x20;

} // namespace

// Older numbers 4 to 6 are not in the table, so like any other unknown number they give NoFocus.
Qt::FocusPolicy SQ_FocusPolicyFromQt2(int policy) {
    for (const t_Pair& p : focusPolicies)
        if (p.qt2 == policy) return Qt::FocusPolicy(p.qt6);
    return Qt::NoFocus;
}

// A policy missing from the table saves as 0.
int SQ_FocusPolicyToQt2(Qt::FocusPolicy policy) {
    for (const t_Pair& p : focusPolicies)
        if (p.qt6 == int(policy)) return p.qt2;
    return 0;
}

int SQ_FontWeightFromQt2(int weight) {
    return Interpolate(weight, true);
}

int SQ_FontWeightToQt2(int weight) {
    return Interpolate(weight, false);
}

// Example: a Qt::Dialog with WindowTitleHint gives 0x1 | 0x2000 | 0x80 = 0x2081. The type is
// compared exactly, so any other window type sets only 0x1 and its hints. Plain widgets, whose
// type lacks the Window bit, give 0.
int SQ_WindowFlagsToQt2(Qt::WindowFlags flags) {
    const Qt::WindowFlags type = flags & Qt::WindowType_Mask;
    if (!(type & Qt::Window)) return 0;
    int result = 0x1;
    if (type == Qt::Dialog || type == Qt::Sheet) result |= 0x2000;
    if (type == Qt::Tool) result |= 0x800;
    if (type == Qt::Popup || type == Qt::ToolTip) result |= 0x4;
    for (const t_FlagBit& bit : windowHints)
        if (flags & bit.hint) result |= bit.qt2;
    return result;
}

Qt::Orientation SQ_OrientationFromQt2(int orientation) {
    // Only 0 is horizontal; 1, 2 or -1 all give vertical.
    return orientation == 0 ? Qt::Horizontal : Qt::Vertical;
}

int SQ_OrientationToQt2(Qt::Orientation orientation) {
    return orientation == Qt::Horizontal ? 0 : 1;
}

// Each of the six older bits maps to one Qt flag, and other bits, including the older word-break
// bit, are ignored. Example: 0x2 | 0x20 gives AlignRight | AlignVCenter.
Qt::Alignment SQ_AlignmentFromQt2(int alignment) {
    Qt::Alignment result;
    if (alignment & qt2Left) result |= Qt::AlignLeft;
    if (alignment & qt2Right) result |= Qt::AlignRight;
    if (alignment & qt2HCenter) result |= Qt::AlignHCenter;
    if (alignment & qt2Top) result |= Qt::AlignTop;
    if (alignment & qt2Bottom) result |= Qt::AlignBottom;
    if (alignment & qt2VCenter) result |= Qt::AlignVCenter;
    return result;
}

// Qt flags without an older bit, such as AlignJustify, are dropped.
int SQ_AlignmentToQt2(Qt::Alignment alignment) {
    int result = 0;
    if (alignment & Qt::AlignLeft) result |= qt2Left;
    if (alignment & Qt::AlignRight) result |= qt2Right;
    if (alignment & Qt::AlignHCenter) result |= qt2HCenter;
    if (alignment & Qt::AlignTop) result |= qt2Top;
    if (alignment & Qt::AlignBottom) result |= qt2Bottom;
    if (alignment & Qt::AlignVCenter) result |= qt2VCenter;
    return result;
}
