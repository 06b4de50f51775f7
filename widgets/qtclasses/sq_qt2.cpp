#include <VornType/sq_qt2.h>

#include <array>

namespace {

using Mode = QPainter::CompositionMode;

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

constexpr int specialKeyBase = 0x1000;
constexpr int specialKeyEnd = 0x1100;
constexpr int qt6SpecialKeyBase = 0x01000000;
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

QPainter::CompositionMode SQ_CompositionMode(int rop) {
    return rop >= 0 && rop < int(rasterModes.size()) ? rasterModes[rop]
                                                     : QPainter::CompositionMode_SourceOver;
}

QKeySequence SQ_KeyFromQt2(int key) {
    int code = key & keyMask;
    if (code == 0) return QKeySequence();
    if (code >= specialKeyBase && code < specialKeyEnd) code = code - specialKeyBase + qt6SpecialKeyBase;
    Qt::KeyboardModifiers mods;
    for (const t_ModifierPair& pair : modifiers)
        if (key & pair.qt2) mods |= pair.qt6;
    return QKeySequence(QKeyCombination(mods, Qt::Key(code)));
}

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
