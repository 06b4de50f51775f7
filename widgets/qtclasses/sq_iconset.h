// An icon set in the older model: pixmaps by size, mode and state, each set or generated.
#pragma once

#include <VornType/vorntype_export.h>

#include <QIcon>
#include <QPixmap>

/// Needs a QGuiApplication, as every pixmap does.
class VORNTYPE_EXPORT SQ_IconSet {
public:
    enum Size { Automatic = 0, Small = 1, Large = 2 };
    enum Mode { Normal = 0, Disabled = 1, Active = 2 };
    enum State { On = 0, Off = 1 };

    SQ_IconSet() = default;
    /// Sets the normal Off pixmap of `size`; Automatic means Large when a side exceeds 22 pixels.
    explicit SQ_IconSet(const QPixmap& pixmap, Size size = Automatic);
    /// Takes the sizes a QIcon has as set Small and Large pixmaps.
    explicit SQ_IconSet(const QIcon& icon);

    void setPixmap(const QPixmap& pixmap, Size size, Mode mode = Normal, State state = Off);
    /// The set pixmap, else one generated from the nearest set one; null when none is set.
    QPixmap pixmap(Size size, Mode mode, State state = Off) const;
    QPixmap pixmap() const { return pixmap(Small, Normal, Off); }
    bool isGenerated(Size size, Mode mode, State state = Off) const;
    bool isNull() const;
    void reset(const QPixmap& pixmap, Size size);
    /// The same pictures as a Qt 6 icon, for the widgets that show it.
    QIcon icon() const;

    /// Automatic resolved for `pixmap`.
    static Size SizeFor(const QPixmap& pixmap, Size size);

private:
    struct t_Slot {
        QPixmap pixmap;
        bool set = false;
    };

    const t_Slot& At(Size size, Mode mode, State state) const;
    t_Slot& At(Size size, Mode mode, State state);
    QPixmap Generate(Size size, Mode mode, State state) const;

    t_Slot i_slots[2][3][2]; // [Small, Large][mode][On, Off]
};
