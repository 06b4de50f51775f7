// Conversions between the older Qt numbering the framework's interfaces and files use and Qt 6's.
#pragma once

#include <VornType/vorntype_export.h>

#include <QKeySequence>
#include <QPainter>

/// Raster operations in the older numbering.
enum SQ_RasterOp : int {
    SQ_CopyROP = 0,
    SQ_OrROP = 1,
    SQ_XorROP = 2,
    SQ_NotAndROP = 3,
    SQ_NotCopyROP = 4,
    SQ_NotOrROP = 5,
    SQ_NotXorROP = 6,
    SQ_AndROP = 7,
    SQ_NotROP = 8,
    SQ_ClearROP = 9,
    SQ_SetROP = 10,
    SQ_NopROP = 11,
    SQ_AndNotROP = 12,
    SQ_OrNotROP = 13,
    SQ_NandROP = 14,
    SQ_NorROP = 15,
};

/// The composition mode that performs `rop` (raster modes work on raster devices only); an unknown
/// number copies.
VORNTYPE_EXPORT QPainter::CompositionMode SQ_CompositionMode(int rop);

/// Modifier bits of accelerator words in the older encoding.
enum : int { SQ_Qt2Shift = 0x200000, SQ_Qt2Ctrl = 0x400000, SQ_Qt2Alt = 0x800000 };

/// An accelerator word in the older encoding (special keys from 0x1000, modifier bits above) as a
/// Qt 6 key sequence.
VORNTYPE_EXPORT QKeySequence SQ_KeyFromQt2(int key);
/// The accelerator word of the first key of `sequence`; 0 for an empty sequence.
VORNTYPE_EXPORT int SQ_KeyToQt2(const QKeySequence& sequence);

/// Focus policies in the older numbering (No 0, Tab 1, Click 2, Strong 3, Wheel 7); an unknown number
/// gives no focus.
VORNTYPE_EXPORT Qt::FocusPolicy SQ_FocusPolicyFromQt2(int policy);
VORNTYPE_EXPORT int SQ_FocusPolicyToQt2(Qt::FocusPolicy policy);
/// Font weights in the older 0..99 scale, linear between the named weights; clamped.
VORNTYPE_EXPORT int SQ_FontWeightFromQt2(int weight);
VORNTYPE_EXPORT int SQ_FontWeightToQt2(int weight);
/// The older window-flag word of a widget's Qt 6 flags; 0 for a widget that is not a window.
VORNTYPE_EXPORT int SQ_WindowFlagsToQt2(Qt::WindowFlags flags);
/// Orientation in the older numbering (Horizontal 0, Vertical 1; anything else is vertical).
VORNTYPE_EXPORT Qt::Orientation SQ_OrientationFromQt2(int orientation);
VORNTYPE_EXPORT int SQ_OrientationToQt2(Qt::Orientation orientation);
/// Alignment words in the older numbering (vertical bits and word break differ from Qt 6).
VORNTYPE_EXPORT Qt::Alignment SQ_AlignmentFromQt2(int alignment);
VORNTYPE_EXPORT int SQ_AlignmentToQt2(Qt::Alignment alignment);
/// The older word-break bit of alignment words.
enum : int { SQ_Qt2WordBreak = 0x400 };
