/*
 * Holds twelve slots, one for each size, mode and state, and each slot is either set or left to be
 * generated. A slot that was never set is made on request from a set Normal picture, which is
 * rescaled from the other size when needed and dimmed for Disabled. icon() copies only the set
 * slots into a QIcon. Automatic is resolved on the way in: by the pixmap's dimensions when
 * storing, and as Small when reading.
 */
#include <VornType/sq_iconset.h>

#include <VornType/sqtypes_pixmap.h>

namespace {

// A pixmap with either side over 22 pixels counts as Large, so 22x22 is Small and 23x16 is Large.
constexpr int automaticLimit = 22;

int SizeIndex(SQ_IconSet::Size size) {
    // Automatic and Small both map to index 0, so callers resolve Automatic before this.
    return size == SQ_IconSet::Large ? 1 : 0;
}

// The other size of a generated pixmap: large pictures are one and a half times the small ones.
QPixmap Rescale(const QPixmap& pixmap, SQ_IconSet::Size to) {
    // 16x16 becomes 24x24 when made Large, and 24x24 becomes 16x16 when made Small. Integer
    // division can reach 0, e.g. 1x1 to Small, and expandedTo keeps each side at least 1.
    const QSize size = to == SQ_IconSet::Large ? pixmap.size() * 3 / 2 : pixmap.size() * 2 / 3;
    return pixmap.scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

SQ_IconSet::SQ_IconSet(const QPixmap& pixmap, Size size) {
    reset(pixmap, size);
}

SQ_IconSet::SQ_IconSet(const QIcon& icon) {
    // Each available size is placed by its own dimensions, so when two sizes land in the same
    // slot, the later one is kept.
    for (const QSize& size : icon.availableSizes()) {
        const QPixmap pixmap = icon.pixmap(size);
        setPixmap(pixmap, SizeFor(pixmap, Automatic));
    }
}

SQ_IconSet::Size SQ_IconSet::SizeFor(const QPixmap& pixmap, Size size) {
    if (size != Automatic) return size;
    return pixmap.width() > automaticLimit || pixmap.height() > automaticLimit ? Large : Small;
}

const SQ_IconSet::t_Slot& SQ_IconSet::At(Size size, Mode mode, State state) const {
    // Mode indexes the middle dimension directly. State On is index 0 and Off is index 1.
    return i_slots[SizeIndex(size)][mode][state == On ? 0 : 1];
}

SQ_IconSet::t_Slot& SQ_IconSet::At(Size size, Mode mode, State state) {
    return i_slots[SizeIndex(size)][mode][state == On ? 0 : 1];
}

void SQ_IconSet::setPixmap(const QPixmap& pixmap, Size size, Mode mode, State state) {
    t_Slot& slot = At(SizeFor(pixmap, size), mode, state);
    slot.pixmap = pixmap;
    // Storing a null pixmap turns the slot back into a generated one.
    slot.set = !pixmap.isNull();
}

void SQ_IconSet::reset(const QPixmap& pixmap, Size size) {
    *this = SQ_IconSet();
    setPixmap(pixmap, size);
}

bool SQ_IconSet::isGenerated(Size size, Mode mode, State state) const {
    // Automatic reads as Small, the same way pixmap() reads it.
    return !At(size == Automatic ? Small : size, mode, state).set;
}

bool SQ_IconSet::isNull() const {
    for (const auto& sizes : i_slots)
        for (const auto& modes : sizes)
            for (const t_Slot& slot : modes)
                if (slot.set) return false;
    return true;
}

QPixmap SQ_IconSet::pixmap(Size size, Mode mode, State state) const {
    if (size == Automatic) size = Small;
    const t_Slot& slot = At(size, mode, state);
    // Generated pictures are not stored, so a const set rebuilds them on each call.
    return slot.set ? slot.pixmap : Generate(size, mode, state);
}

// Generated pictures come from the normal one of the same size and state, then from the Off state,
// then from the other size.
QPixmap SQ_IconSet::Generate(Size size, Mode mode, State state) const {
    const Size other = size == Small ? Large : Small;
    QPixmap normal;
    if (At(size, Normal, state).set)
        normal = At(size, Normal, state).pixmap;
    else if (At(size, Normal, Off).set)
        normal = At(size, Normal, Off).pixmap;
    else if (At(other, Normal, state).set)
        normal = Rescale(At(other, Normal, state).pixmap, size);
    else if (At(other, Normal, Off).set)
        normal = Rescale(At(other, Normal, Off).pixmap, size);
    // Normal and Active requests get the source unchanged. Only Disabled is dimmed. With no set
    // Normal picture at either size, the result is null.
    if (normal.isNull() || mode != Disabled) return normal;
    return VornTypes_CreateDisablePixmap(normal);
}

QIcon SQ_IconSet::icon() const {
    // Indexed by Mode, whose values 0 to 2 follow the same order.
    static constexpr QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active};
    QIcon icon;
    for (const Size size : {Small, Large})
        for (const Mode mode : {Normal, Disabled, Active})
            for (const State state : {On, Off})
                if (At(size, mode, state).set)
                    icon.addPixmap(At(size, mode, state).pixmap, modes[mode],
                                   state == On ? QIcon::On : QIcon::Off);
    return icon;
}
