/*
 * Binds an Xlib-style drawable to one of three targets (a window widget, a pixmap image or an open
 * painter) and draws through a t_DrawContext on it. Every drawing call runs BeginDraw, draws, then
 * EndDraw. BeginDraw opens a window's surface only on first use and applies a GC only on the
 * outermost call, and only when the GC changed or m_dirty is set. The drawable owns a doubly
 * linked list of GCs, the first attached being the default, and registers itself as a user of a GC
 * owned elsewhere while it draws with it. Once nesting returns to zero, EndDraw passes the drawn
 * area to the surface for a later flush.
 */
#include <Ravlin/t_xdrawable.h>

#include <Ondrel/metatype_macros.h>
#include <Ravlin/t_xfont.h>
#include <Ravlin/t_xgcontext.h>
#include <VornType/vornwindow.h>
#include "vplat_context_p.h"
#include "vplat_surfacehost_p.h"
#include <Ravlin/xlib_constants.h>
#include "xlib_registry_p.h"

#include <QPainter>

namespace WXLib {

ONDREL_DEFINE_METATYPE(WXLib, t_XDrawable, s_Object)

namespace {

Qt::PenCapStyle CapOf(int cap) {
    switch (cap) {
    case CapRound: return Qt::RoundCap;
    case CapProjecting: return Qt::SquareCap;
    default: return Qt::FlatCap; // butt, and not-last, which only drops a thin line's end point
    }
}

Qt::PenJoinStyle JoinOf(int join) {
    switch (join) {
    case JoinRound: return Qt::RoundJoin;
    case JoinBevel: return Qt::BevelJoin;
    default: return Qt::MiterJoin;
    }
}

vplat::e_Dash DashOf(int style) {
    switch (style) {
    case LineOnOffDash: return vplat::e_Dash::OnOff;
    case LineDoubleDash: return vplat::e_Dash::Double;
    default: return vplat::e_Dash::Solid;
    }
}

vplat::t_LinePen PenOf(const XGCValues& v) {
    vplat::t_LinePen pen;
    pen.width = std::max(v.line_width, 0);
    pen.cap = CapOf(v.cap_style);
    pen.join = JoinOf(v.join_style);
    pen.dash = DashOf(v.line_style);
    // The char is read as unsigned so that values above 127 are not negative: a char of -56 gives
    // 200. Zero falls back to 4.
    const int dashes = static_cast<unsigned char>(v.dashes);
    pen.dashLength = dashes > 0 ? dashes : 4;
    pen.dashOffset = std::max(v.dash_offset, 0);
    pen.drawLast = v.cap_style != CapNotLast;
    return pen;
}

} // namespace

t_XDrawable::t_XDrawable() {
    RegisterObject(this, liveDrawable);
}

// m_currentGC is cleared before the loop, so DetachGC frees each owned GC without making this
// drawable its user again.
t_XDrawable::~t_XDrawable() {
    UnregisterObject(this);
    ReleaseHandle();
    if (m_currentGC && m_currentGC->owner != this)
        m_currentGC->RemoveUser(this);
    m_currentGC = nullptr;
    // Each GC unlinks itself from this list as it goes.
    while (m_firstGC)
        DetachGC(m_firstGC, true);
}

QImage* t_XDrawable::Image() const {
    return m_kind == kindPixmap ? static_cast<QImage*>(m_handle) : nullptr;
}

QWidget* t_XDrawable::Widget() const {
    return m_kind == kindWindow ? m_widget.data() : nullptr;
}

// A window's surface is opened and fitted first, giving null once the widget is gone; a painter
// target also gives null.
const QImage* t_XDrawable::Pixels() {
    if (m_kind == kindWindow)
        return OpenWindow() ? &m_surface->Image() : nullptr;
    return Image();
}

// A framework window shows its own surface; a plain widget gets a helper child that shows one.
void t_XDrawable::FindSurface() {
    // m_shownBy is the widget the surface is fitted to and flushed to: the window itself, or the
    // helper host.
    auto* window = qobject_cast<VornWindow*>(m_widget.data());
    m_host = window ? nullptr : vplat::t_SurfaceHost::Of(m_widget);
    m_shownBy = window ? static_cast<QWidget*>(window) : m_host;
    m_surface = window ? &window->Surface() : nullptr;
}

// Finds the window's surface and sizes it to the widget; false once the widget is gone. A surface
// being rendered keeps its size: the render's painter is open on it.
bool t_XDrawable::OpenWindow() {
    if (!m_widget)
        return false;
    if (!m_shownBy)
        FindSurface();
    if (m_host)
        m_surface = &m_host->Surface();
    else if (!m_surface->Painter())
        m_surface->Fit(m_shownBy);
    // A new context is built whenever the surface's image is not the one the current context draws
    // on.
    if (!m_context || m_context->Image() != &m_surface->Image()) {
        m_context = std::make_unique<vplat::t_DrawContext>(&m_surface->Image());
        m_dirty = true; // a new context: the GC is applied again
    }
    return true;
}

void t_XDrawable::ReleaseHandle() {
    m_context.reset();
    m_handle = nullptr;
    m_widget = nullptr;
    m_shownBy = nullptr;
    m_host = nullptr;
    m_surface = nullptr;
    m_kind = kindNone;
}

void t_XDrawable::SetHandle(void* handle, int kind) {
    ReleaseHandle();
    // A null handle or a kind outside kindWindow..kindContext leaves kind none, yet a default GC
    // is still made.
    if (!handle || kind < kindWindow || kind > kindContext)
        return ResetDefaultGC();
    m_handle = handle;
    m_kind = kind;
    if (kind == kindPixmap)
        m_context = std::make_unique<vplat::t_DrawContext>(static_cast<QImage*>(handle));
    else if (kind == kindContext)
        m_context = std::make_unique<vplat::t_DrawContext>(static_cast<QPainter*>(handle));
    else
        m_widget = static_cast<QWidget*>(handle); // its surface is found on the first drawing call
    ResetDefaultGC();
}

void t_XDrawable::ResetDefaultGC() {
    // The first call creates the GC, and AttachGC makes it the default because m_defaultGC is
    // still null. Values are reset on every call, but the font is made once from a default QFont
    // and tied to this GC.
    if (!m_defaultGC) {
        auto* gc = static_cast<t_XGContext*>(Ondrel_NewObject<t_XGContext>(nullptr));
        AttachGC(gc);
    }
    m_defaultGC->values = t_XGContext::DefaultValues();
    if (!m_defaultGC->font) {
        m_defaultGC->font = static_cast<t_XFont*>(Ondrel_NewObject<t_XFont>(nullptr));
        m_defaultGC->font->ownerGC = m_defaultGC;
        const QFont font;
        m_defaultGC->font->SetFont(&font);
    }
    m_defaultGC->values.font = m_defaultGC->font;
    // Other drawables drawing with this GC apply it again.
    m_defaultGC->MarkUsersDirty();
}

void t_XDrawable::AttachGC(t_XGContext* gc) {
    if (gc->owner)
        gc->owner->DetachGC(gc, false);
    gc->previous = m_lastGC;
    gc->next = nullptr;
    (m_lastGC ? m_lastGC->next : m_firstGC) = gc;
    m_lastGC = gc;
    gc->owner = this;
    // An owner is never counted among a GC's users; ApplyGC adds users only for GCs owned
    // elsewhere.
    gc->RemoveUser(this);
    if (!m_defaultGC)
        m_defaultGC = gc;
}

void t_XDrawable::DetachGC(t_XGContext* gc, bool destroy) {
    // A GC owned by another drawable is left untouched.
    if (gc->owner != this)
        return;
    (gc->previous ? gc->previous->next : m_firstGC) = gc->next;
    (gc->next ? gc->next->previous : m_lastGC) = gc->previous;
    gc->previous = gc->next = nullptr;
    gc->owner = nullptr;
    // The default falls to the new first GC, or null when the list is empty.
    if (m_defaultGC == gc)
        m_defaultGC = m_firstGC;
    if (m_currentGC == gc) {
        if (destroy)
            m_currentGC = nullptr, m_dirty = true;
        else
            gc->AddUser(this); // keeps using a GC it no longer owns
    }
    if (destroy)
        gc->Free();
}

// The next ApplyGC then picks a GC and applies it in full.
void t_XDrawable::ForgetGC(t_XGContext* gc) {
    if (m_currentGC != gc)
        return;
    m_currentGC = nullptr;
    m_dirty = true;
}

// Brings the context into the state the GC describes; only when the GC changed since last time.
void t_XDrawable::ApplyGC(t_XGContext* gc) {
    if (!gc)
        gc = m_defaultGC;
    if (gc == m_currentGC && !m_dirty)
        return;
    // User bookkeeping applies only to GCs this drawable does not own.
    if (gc != m_currentGC) {
        if (m_currentGC && m_currentGC->owner != this)
            m_currentGC->RemoveUser(this);
        m_currentGC = gc;
        if (gc && gc->owner != this)
            gc->AddUser(this);
    }
    m_dirty = false;
    if (!gc)
        return;
    const XGCValues& v = gc->values;
    m_context->SetMixMode(v.function);
    m_context->SetForeground(static_cast<std::uint32_t>(v.foreground));
    m_context->SetBackground(static_cast<std::uint32_t>(v.background));
    m_context->SetPen(PenOf(v));
    m_context->SetChordFill(v.arc_mode == ArcChord);
    const t_XFont* font = LiveFont(v.font);
    if (!font && m_defaultGC)
        font = m_defaultGC->font;
    if (font && font->PlatformFont())
        m_context->SetFont(*font->PlatformFont());
    // Set even when null, so a previous core font is cleared.
    m_context->SetCoreFont(font ? font->CoreFont() : nullptr);
}

vplat::t_DrawContext* t_XDrawable::BeginDraw(unsigned long, t_XGContext* gc) {
    if (m_kind == kindWindow && !m_widget)
        return nullptr; // the widget was deleted
    // An inner call skips opening and ApplyGC, so its GC argument is ignored.
    if (m_context && m_context->Nesting() > 0) {
        m_context->Begin();
        return m_context.get(); // nested calls draw in the state of the outermost one
    }
    if (m_kind == kindWindow)
        OpenWindow();
    // If OpenWindow failed there may be no context, and null is returned.
    if (!m_context || !m_context->Begin())
        return nullptr;
    ApplyGC(gc);
    return m_context.get();
}

void t_XDrawable::EndDraw() {
    if (!m_context)
        return;
    m_context->End();
    // Only the outermost EndDraw of a shown surface hands the drawn area over for flushing.
    if (m_context->Nesting() == 0 && m_shownBy)
        m_surface->FlushLater(m_shownBy, m_context->TakeDrawn());
}

} // namespace WXLib
