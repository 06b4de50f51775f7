// A graphics context of the Xlib layer: an XGCValues record, owned by one drawable (in its list) and
// used by others, which are remembered so that a change reaches every drawable that applied it.
#pragma once

#include <Ondrel/s_object.h>
#include <Ravlin/ravlin_export.h>
#include <Ravlin/xlib_records.h>

#include <vector>

namespace WXLib {

class t_XDrawable;
class t_XFont;

class RAVLIN_EXPORT t_XGContext : public s_Object {
public:
    t_XGContext();
    ~t_XGContext() override;

    /// Copies the fields named by `mask` from `from` into `to`; one byte of graphics_exposures and
    /// dashes, as Xlib keeps them.
    static void CopyValues(unsigned long mask, const XGCValues& from, XGCValues& to);
    /// The values a new GC starts with: copy, black on white, thin solid lines with butt caps and
    /// mitred joins, dashes of 4.
    static XGCValues DefaultValues();
    /// Marks the owner and every user that applies this GC as needing it applied again.
    void MarkUsersDirty();
    void AddUser(t_XDrawable* drawable);
    void RemoveUser(t_XDrawable* drawable);

    t_XDrawable* owner = nullptr;
    t_XGContext* previous = nullptr;
    t_XGContext* next = nullptr;
    t_XFont* font = nullptr; // owned; only a drawable's default GC has one
    XGCValues values{};

    static t_SMetaType* SMetaType_t_XGContext();
    t_SMetaType* SMetaType() override;

private:
    std::vector<t_XDrawable*> m_users; // drawables that applied this GC without owning it
};

} // namespace WXLib
