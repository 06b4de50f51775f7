// A packed colour word with flag bits: a colour, no colour, the default colour or a system colour.
#pragma once

#include <VornType/vorntype_export.h>

#include <QColor>

/// Bits 0-7 blue, 8-15 green, 16-23 red; bit 28 Null, bit 29 Default; with bit 31 (System) set,
/// bits 0-23 hold a system-colour index instead of a colour.
class VORNTYPE_EXPORT t_Color {
public:
    /// Resolves a system-colour index into its three components.
    using t_SysColorProc = void (*)(int index, int* red, int* green, int* blue);

    enum : unsigned {
        NullFlag = 0x10000000u,
        DefaultFlag = 0x20000000u,
        SystemFlag = 0x80000000u,
    };

    /// No colour (only the Null flag set).
    t_Color() = default;
    /// The raw 32-bit word.
    t_Color(int pixel) : i_pixel(unsigned(pixel)) {}
    /// Each component clamped to 0..255; no flags.
    t_Color(int r, int g, int b) { SetRGB(r, g, b); }
    /// The colour's RGB value, red in bits 16-23; no flags.
    t_Color(const QColor& color) : i_pixel(color.rgb() & 0xFFFFFFu) {}
    /// The colour as Qt paints it. A system colour converts to the colour it stands for (through the
    /// system-colour procedure, else the library's system colours); the Null and Default flags are
    /// ignored, so a Null colour converts to black.
    operator QColor() const;
    operator int() const { return int(i_pixel); }

    int Pixel() const { return int(i_pixel); }
    void SetPixel(int pixel) { i_pixel = unsigned(pixel); }

    bool Null() const { return i_pixel & NullFlag; }
    bool Default() const { return i_pixel & DefaultFlag; }
    bool System() const { return i_pixel & SystemFlag; }
    void SetNull(bool on) { SetFlag(NullFlag, on); }
    void SetDefault(bool on) { SetFlag(DefaultFlag, on); }

    int red() const { return int((i_pixel >> 16) & 0xFF); }
    int Red() const { return red(); }
    int R() const { return red(); }
    int r() const { return red(); }
    int green() const { return int((i_pixel >> 8) & 0xFF); }
    int Green() const { return green(); }
    int G() const { return green(); }
    int g() const { return green(); }
    int blue() const { return int(i_pixel & 0xFF); }
    int Blue() const { return blue(); }
    int B() const { return blue(); }
    int b() const { return blue(); }
    /// Each stores the low 8 bits of its argument into its byte only (no clamping, flags kept).
    void SetRed(int v) { SetByte(16, v); }
    void SetR(int v) { SetRed(v); }
    void SetGreen(int v) { SetByte(8, v); }
    void SetG(int v) { SetGreen(v); }
    void SetBlue(int v) { SetByte(0, v); }
    void SetB(int v) { SetBlue(v); }

    /// Each component clamped to 0..255; the word becomes exactly 0x00RRGGBB.
    void SetRGB(int r, int g, int b);
    /// A system colour is resolved through the system-colour procedure, or gives black without one;
    /// the Null and Default flags are not consulted. Null pointers are skipped.
    void GetRGB(int* r, int* g, int* b) const;
    /// red | green << 8 | blue << 16, the components taken through GetRGB.
    int PixelRGB() const;
    /// blue | green << 8 | red << 16, the components taken through GetRGB.
    int PixelBGR() const;

    /// Hue 0..359, saturation and value 0..255; null pointers are skipped.
    void GetHSV(int* h, int* s, int* v) const;
    int Hue() const;
    int Saturation() const;
    int Value() const;
    /// Clears the flags. A hue of 360 or more and a saturation of 256 or more wrap around.
    void SetHSV(int h, int s, int v);
    /// Each does nothing when the value is the current one.
    void SetHue(int h);
    void SetSaturation(int s);
    void SetValue(int v);

    /// Sets the procedure that resolves system colours, for the whole process.
    static void SetSystemColorProc(t_SysColorProc proc) { g_SysColorProc = proc; }
    static t_SysColorProc g_SysColorProc;

    bool operator==(const t_Color&) const = default;

private:
    void SetFlag(unsigned flag, bool on) { i_pixel = on ? i_pixel | flag : i_pixel & ~flag; }
    void SetByte(int shift, int v) {
        i_pixel = (i_pixel & ~(0xFFu << shift)) | ((unsigned(v) & 0xFFu) << shift);
    }

    unsigned i_pixel = NullFlag;
};
