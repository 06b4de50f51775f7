// Bitmap font files as the Xlib layer reads them for X core fonts (through FreeType): any file gives a
// font or a refusal, and a font's glyphs stay inside the metrics it reports.
#include "memory_file.h"
#include "vplat_corefont_p.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const t_MemoryFile file(data, size);
    const auto font = vplat::t_CoreFont::Load(file.Path());
    if (!font)
        return 0;
    for (int code = 0; code < 256; ++code) {
        const vplat::t_CharMetrics& metrics = font->DrawnMetrics(code);
        for (const QPoint& p : font->DrawnInk(code))
            if (metrics.lbearing || metrics.rbearing || metrics.ascent || metrics.descent)
                if (p.x() < metrics.lbearing || p.x() >= metrics.rbearing || -p.y() > metrics.ascent ||
                    p.y() >= metrics.descent)
                    std::abort();
    }
    return 0;
}
