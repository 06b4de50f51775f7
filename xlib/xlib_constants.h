// The Xlib constants that drawing code passes: GC functions and styles, GC value-mask bits, image formats,
// polygon shapes and coordinate modes, with Xlib's values.
#pragma once

inline constexpr int False = 0;
inline constexpr int True = 1;
inline constexpr int Success = 0;
inline constexpr long None = 0;
inline constexpr unsigned long AllPlanes = ~0UL;

// GC functions: the boolean of source (or pen) S and destination D that a drawing call stores.
inline constexpr int GXclear = 0x0;        // 0
inline constexpr int GXand = 0x1;          // S and D
inline constexpr int GXandReverse = 0x2;   // S and not D
inline constexpr int GXcopy = 0x3;         // S
inline constexpr int GXandInverted = 0x4;  // not S and D
inline constexpr int GXnoop = 0x5;         // D
inline constexpr int GXxor = 0x6;          // S xor D
inline constexpr int GXor = 0x7;           // S or D
inline constexpr int GXnor = 0x8;          // not (S or D)
inline constexpr int GXequiv = 0x9;        // not S xor D
inline constexpr int GXinvert = 0xa;       // not D
inline constexpr int GXorReverse = 0xb;    // S or not D
inline constexpr int GXcopyInverted = 0xc; // not S
inline constexpr int GXorInverted = 0xd;   // not S or D
inline constexpr int GXnand = 0xe;         // not (S and D)
inline constexpr int GXset = 0xf;          // 1

inline constexpr int LineSolid = 0;
inline constexpr int LineOnOffDash = 1;
inline constexpr int LineDoubleDash = 2;

inline constexpr int CapNotLast = 0;
inline constexpr int CapButt = 1;
inline constexpr int CapRound = 2;
inline constexpr int CapProjecting = 3;

inline constexpr int JoinMiter = 0;
inline constexpr int JoinRound = 1;
inline constexpr int JoinBevel = 2;

inline constexpr int FillSolid = 0;
inline constexpr int FillTiled = 1;
inline constexpr int FillStippled = 2;
inline constexpr int FillOpaqueStippled = 3;

inline constexpr int EvenOddRule = 0;
inline constexpr int WindingRule = 1;

inline constexpr int ClipByChildren = 0;
inline constexpr int IncludeInferiors = 1;

inline constexpr int ArcChord = 0;
inline constexpr int ArcPieSlice = 1;

inline constexpr int Complex = 0;
inline constexpr int Nonconvex = 1;
inline constexpr int Convex = 2;

inline constexpr int CoordModeOrigin = 0;
inline constexpr int CoordModePrevious = 1;

inline constexpr int XYBitmap = 0;
inline constexpr int XYPixmap = 1;
inline constexpr int ZPixmap = 2;

inline constexpr int LSBFirst = 0;
inline constexpr int MSBFirst = 1;

// GC value-mask bits: which fields of an XGCValues record a call reads or writes.
inline constexpr long GCFunction = 1L << 0;
inline constexpr long GCPlaneMask = 1L << 1;
inline constexpr long GCForeground = 1L << 2;
inline constexpr long GCBackground = 1L << 3;
inline constexpr long GCLineWidth = 1L << 4;
inline constexpr long GCLineStyle = 1L << 5;
inline constexpr long GCCapStyle = 1L << 6;
inline constexpr long GCJoinStyle = 1L << 7;
inline constexpr long GCFillStyle = 1L << 8;
inline constexpr long GCFillRule = 1L << 9;
inline constexpr long GCTile = 1L << 10;
inline constexpr long GCStipple = 1L << 11;
inline constexpr long GCTileStipXOrigin = 1L << 12;
inline constexpr long GCTileStipYOrigin = 1L << 13;
inline constexpr long GCFont = 1L << 14;
inline constexpr long GCSubwindowMode = 1L << 15;
inline constexpr long GCGraphicsExposures = 1L << 16;
inline constexpr long GCClipXOrigin = 1L << 17;
inline constexpr long GCClipYOrigin = 1L << 18;
inline constexpr long GCClipMask = 1L << 19;
inline constexpr long GCDashOffset = 1L << 20;
inline constexpr long GCDashList = 1L << 21;
inline constexpr long GCArcMode = 1L << 22;
inline constexpr int GCLastBit = 22;
