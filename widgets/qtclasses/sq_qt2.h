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
