// A drawable of the Xlib layer: a pixmap (a heap QImage), an outside painter, or a window. It owns the
// GCs made for it, applies a GC to its drawing context before each call, and keeps that context open
// between calls.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <Ondrel/s_object.h>

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace vplat {
class t_DrawContext;
class t_Surface;
class t_SurfaceHost;
}

namespace WXLib {

class t_XGContext;

class RAVLIN_EXPORT t_XDrawable : public s_Object {
public:
    enum e_Kind { kindNone = 0, kindWindow = 1, kindPixmap = 2, kindContext = 3 };

    t_XDrawable();
    ~t_XDrawable() override;

    /// Wraps a QWidget* (window), QImage* (pixmap, never deleted here) or an active QPainter*
    /// (context). Another kind or a null handle leaves the drawable empty. Makes the default GC when
    /// there is none and resets it to the default values and font.
    void SetHandle(void* handle, int kind);
    int Kind() const { return m_kind; }
    /// The pixmap's image; null for other kinds.
    QImage* Image() const;
    /// The window's widget; null for other kinds or once the widget is gone.
    QWidget* Widget() const;
    /// The pixels drawing reaches: the pixmap's image or the window's surface; null when there are
    /// none (an empty drawable, an outside painter, a deleted widget).
    const QImage* Pixels();
    /// The depth asked for when the pixmap was made.
    int depth = 24;

    /// The drawing context with `gc` (the default GC when null) applied; null when there is nothing to
    /// draw on. Nested calls get the held context unchanged. Pair with EndDraw, which flushes what a
    /// window drawable drew once the event loop runs.
    vplat::t_DrawContext* BeginDraw(unsigned long mask, t_XGContext* gc);
    void EndDraw();

    /// Appends a GC to this drawable's list, taking it from its previous owner.
    void AttachGC(t_XGContext* gc);
    /// Unlinks a GC from this drawable's list; with `destroy` the GC is freed.
    void DetachGC(t_XGContext* gc, bool destroy);
    t_XGContext* DefaultGC() const { return m_defaultGC; }
    t_XGContext* CurrentGC() const { return m_currentGC; }
    /// The GC is going away: forget it when it is the current one.
    void ForgetGC(t_XGContext* gc);
    void MarkDirty() { m_dirty = true; }

    static t_SMetaType* SMetaType_t_XDrawable();
    t_SMetaType* SMetaType() override;

private:
    void ReleaseHandle();
    void ApplyGC(t_XGContext* gc);
    void ResetDefaultGC();
    bool OpenWindow();
    void FindSurface();

    void* m_handle = nullptr;
    int m_kind = kindNone;
    QPointer<QWidget> m_widget;
    // A window draws into a surface: its own (a framework window) or a helper child's (a plain widget).
    QPointer<QWidget> m_shownBy; // the widget that shows the surface
    vplat::t_SurfaceHost* m_host = nullptr; // m_shownBy when it is a helper child
    vplat::t_Surface* m_surface = nullptr;  // lives as long as m_shownBy
    t_XGContext* m_firstGC = nullptr;  // owned list, in creation order
    t_XGContext* m_lastGC = nullptr;
    t_XGContext* m_defaultGC = nullptr; // one of the owned GCs
    t_XGContext* m_currentGC = nullptr; // may belong to another drawable
    std::unique_ptr<vplat::t_DrawContext> m_context;
    bool m_dirty = true;
};

} // namespace WXLib
