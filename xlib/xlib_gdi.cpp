/*
 * Starts and stops the Xlib layer once through a t_UnitState. Start creates the measuring image
 * and registers the drawable, GC and font types with Ondrel. MeasureFont measures against that
 * image while it exists. Allocation wraps framework handles as drawable or font objects, and
 * freeing looks a pointer up as each of the three kinds in turn.
 */
#include <Ravlin/xlib_gdi.h>

#include <Ondrel/registry.h>
#include <Ravlin/t_xdrawable.h>
#include <Ravlin/t_xfont.h>
#include <Ravlin/t_xgcontext.h>
#include <Ondrel/unit_state.h>
#include "xlib_measure_p.h"
#include "xlib_registry_p.h"

#include "vplat_bitmap_p.h"

using namespace WXLib;

namespace {

constinit t_UnitState unit;
constinit QImage* measureDevice = nullptr; // owned; 1 x 1 at the primary screen's logical DPI

} // namespace

QFontMetrics WXLib::MeasureFont(const QFont& font) {
    // Before xlib_InitGDI, or after xlib_FinalGDI, metrics come from Qt's default device.
    return measureDevice ? QFontMetrics(font, measureDevice) : QFontMetrics(font);
}

void xlib_InitGDI() {
    unit.Initialize([] {
        measureDevice = vplat::CreateMeasureImage();
        Ondrel::i_Initialization();
        Ondrel_RegisterType(t_XDrawable::SMetaType_t_XDrawable(), nullptr);
        Ondrel_RegisterType(t_XGContext::SMetaType_t_XGContext(), nullptr);
        Ondrel_RegisterType(t_XFont::SMetaType_t_XFont(), nullptr);
    });
}

void xlib_FinalGDI() {
    unit.Finalize([] {
        // Ondrel is stopped before the device is deleted.
        Ondrel::i_Finalization();
        delete measureDevice;
        measureDevice = nullptr;
    });
}

void* xlib_AllocateGDIObject(int kind, void* handle) {
    // Only kinds 0 to 4 are known, and a null handle is refused for every kind.
    if (kind < 0 || kind > 4 || !handle)
        return nullptr;
    if (kind == 4) {
        auto* font = static_cast<t_XFont*>(Ondrel_NewObject<t_XFont>(nullptr));
        font->SetFont(static_cast<const QFont*>(handle));
        return font;
    }
    auto* drawable = static_cast<t_XDrawable*>(Ondrel_NewObject<t_XDrawable>(nullptr));
    drawable->SetHandle(handle, kind);
    return drawable;
}

void xlib_FreeGDIObject(void* object) {
    // The first lookup that recognises the pointer frees it, and an unknown pointer is ignored.
    if (t_XDrawable* drawable = LiveDrawable(object))
        return drawable->Free();
    if (t_XGContext* gc = LiveGC(object))
        return gc->Free();
    if (t_XFont* font = LiveFont(object))
        font->Free();
}
