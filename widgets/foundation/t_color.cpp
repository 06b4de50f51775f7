/*
 * Converts the packed colour word to components, Qt colours, packed pixel orders and HSV, and
 * back. Plain colours are read straight from their bytes; a word with the System bit has its low
 * 24 bits resolved through the process-wide g_SysColorProc when one is set, else through
 * VornTypes_GetSysColor for QColor or to black for GetRGB. PixelRGB, PixelBGR and GetHSV all read
 * through GetRGB, and each HSV setter reads the current HSV and writes through SetHSV and SetRGB,
 * which drop every flag.
 */
#include <VornType/t_color.h>

#include <VornType/vorntypes_syscolor.h>

#include <algorithm>

// constinit keeps the pointer null from static initialization, so conversions before any
// SetSystemColorProc call see no procedure.
constinit t_Color::t_SysColorProc t_Color::g_SysColorProc = nullptr;

namespace {

int Clamp255(int v) {
    return std::clamp(v, 0, 255);
}

template <class T> void Store(T* target, const T& value) {
    if (target) *target = value;
}

enum t_Channel { ChannelRed, ChannelGreen, ChannelBlue };

// The hue sector of the strongest component, ties broken green first, then blue, then red.
t_Channel Strongest(const int (&c)[3]) {
    if (c[ChannelGreen] >= c[ChannelRed] && c[ChannelGreen] >= c[ChannelBlue]) return ChannelGreen;
    if (c[ChannelBlue] >= c[ChannelRed] && c[ChannelBlue] >= c[ChannelGreen]) return ChannelBlue;
    return ChannelRed;
}

} // namespace

t_Color::operator QColor() const {
    if (!System()) return QColor::fromRgb(red(), green(), blue());
    // The mask passes only the 24 index bits, leaving out the flag bits.
    if (!g_SysColorProc) return VornTypes_GetSysColor(int(i_pixel & 0xFFFFFFu));
    int r = 0, g = 0, b = 0;
    GetRGB(&r, &g, &b);
    // Clamping keeps components that a procedure writes outside 0..255 in range for fromRgb.
    return QColor::fromRgb(Clamp255(r), Clamp255(g), Clamp255(b));
}

void t_Color::SetRGB(int r, int g, int b) {
    i_pixel = unsigned(Clamp255(r)) << 16 | unsigned(Clamp255(g)) << 8 | unsigned(Clamp255(b));
}

void t_Color::GetRGB(int* r, int* g, int* b) const {
    if (!System()) {
        Store(r, red());
        Store(g, green());
        Store(b, blue());
        return;
    }
    if (g_SysColorProc) {
        // The caller's pointers go to the procedure as they are, null ones included.
        g_SysColorProc(int(i_pixel & 0xFFFFFFu), r, g, b);
        return;
    }
    Store(r, 0);
    Store(g, 0);
    Store(b, 0);
}

int t_Color::PixelRGB() const {
    int r = 0, g = 0, b = 0;
    GetRGB(&r, &g, &b);
    // Example: red 0x12, green 0x34, blue 0x56 gives 0x563412, the reverse of the stored byte
    // order; PixelBGR gives 0x123456.
    return r | g << 8 | b << 16;
}

int t_Color::PixelBGR() const {
    int r = 0, g = 0, b = 0;
    GetRGB(&r, &g, &b);
    return b | g << 8 | r << 16;
}

void t_Color::GetHSV(int* h, int* s, int* v) const {
    int c[3] = {0, 0, 0};
    GetRGB(&c[ChannelRed], &c[ChannelGreen], &c[ChannelBlue]);
    const t_Channel top = Strongest(c);
    const int max = c[top];
    const int next = c[(top + 1) % 3];
    const int prev = c[(top + 2) % 3];
    // Each component owns two 60-degree sectors: the rising one when the next component is larger
    // than the previous, otherwise the one before. Example: (200,100,50) is sector 0, f = 50/150,
    // hue 20; (200,50,100) is sector 5, f = 100/150, hue 340.
    int sector = 2 * top;
    const bool odd = next < prev;
    if (odd) sector = sector == 0 ? 5 : sector - 1;
    const int mid = odd ? prev : next;
    const int min = odd ? next : prev;
    int hue = 0;
    // Grey, with max equal to min, keeps hue 0.
    if (max > min) {
        const double f = odd ? double(max - mid) / (max - min) : double(mid - min) / (max - min);
        hue = int((sector + f) * 60);
    }
    Store(h, hue);
    // Integer division: (200,100,50) gives 150 * 255 / 200 = 191.
    Store(s, max == 0 ? 0 : (max - min) * 255 / max);
    Store(v, max);
}

int t_Color::Hue() const {
    int h = 0;
    GetHSV(&h, nullptr, nullptr);
    return h;
}

int t_Color::Saturation() const {
    int s = 0;
    GetHSV(nullptr, &s, nullptr);
    return s;
}

int t_Color::Value() const {
    int v = 0;
    GetHSV(nullptr, nullptr, &v);
    return v;
}

void t_Color::SetHSV(int h, int s, int v) {
    v = Clamp255(v);
    // Only out-of-range values wrap: hue 400 becomes 40 and saturation 300 becomes 44, so the row
    // index below stays 0..5.
    if (h >= 360) h %= 360;
    if (s >= 256) s %= 256;
    // Negative inputs have no defined result; clamping keeps the arithmetic below in range.
    h = std::max(h, 0);
    s = std::max(s, 0);
    if (s == 0) {
        SetRGB(v, v, v);
        return;
    }
    const int i = h / 60;
    const double f = (h - 60.0 * i) / 60.0;
    const double sat = s / 255.0;
    const double V = v;
    const double p = V * (1 - sat);
    const double q = V * (1 - sat * f);
    const double t = V * (1 - sat * (1 - f));
    const double rgb[6][3] = {{V, t, p}, {q, V, p}, {p, V, t}, {p, q, V}, {t, p, V}, {V, p, q}};
    // Example: h 20, s 191, v 200 picks row 0 with f = 1/3, giving t about 100.13 and p about
    // 50.2, truncated back to (200,100,50).
    SetRGB(int(rgb[i][0]), int(rgb[i][1]), int(rgb[i][2]));
}

void t_Color::SetHue(int h) {
    int hue = 0, s = 0, v = 0;
    GetHSV(&hue, &s, &v);
    // An equal hue returns without writing, so the flags stay; any new value goes through SetRGB
    // and clears them. The same holds for SetSaturation and SetValue.
    if (h != hue) SetHSV(h, s, v);
}

void t_Color::SetSaturation(int s) {
    int h = 0, sat = 0, v = 0;
    GetHSV(&h, &sat, &v);
    if (s != sat) SetHSV(h, s, v);
}

void t_Color::SetValue(int v) {
    int h = 0, s = 0, value = 0;
    GetHSV(&h, &s, &value);
    if (v != value) SetHSV(h, s, v);
}
