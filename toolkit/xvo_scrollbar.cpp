/*
 * Wraps the library's ScrollBar as an attribute-driven object. CreateWidget makes a vertical bar
 * in the owner's window and binds it. SetAttr and GetAttr translate attributes to and from the
 * bar, and WindowMessage passes the bar's moves and splits to an owning canvas. While no bar
 * exists, attributes that act on the bar are read but dropped, and reading them gives 0. Only the
 * two procedures and the pixels per unit are kept on the object itself, and each bar attribute
 * that is set makes an owning canvas lay out its views again.
 */
#include <Ravlin/xvo_scrollbar.h>

#include "ravlin_diag_p.h"
#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/xvo_canvas.h>
#include <VornType/scrollbar.h>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Scrollbar, RavlinObject)

xvo_Scrollbar::xvo_Scrollbar() = default;
xvo_Scrollbar::~xvo_Scrollbar() = default;

void xvo_Scrollbar::CreateWidget(RavlinObject* owner) {
    // The base part runs first; the bar is then made in the owner's window, or with no parent
    // window when there is no owner.
    RavlinObject::CreateWidget(owner);
    auto* bar = static_cast<ScrollBar*>(ScrollBar::SMetaType_ScrollBar()->New(owner ? owner->Window() : nullptr));
    i_bar = bar;
    // A new bar starts vertical; SCROLLBAR_DIRECTION can turn it later.
    bar->SetHorizontal(false);
    AttachWidget(bar, bar->SMetaType(), SCROLLBAR);
}

void xvo_Scrollbar::DestroyWidget() {
    // The bar is unbound before it is queued for freeing, and the base DestroyWidget runs last.
    AttachWidget(nullptr, nullptr, 0);
    RavlinFreeWindowLater(i_bar);
    RavlinObject::DestroyWidget();
}

bool xvo_Scrollbar::Horizontal() const {
    return i_bar && i_bar->Horizontal();
}

// A moved scroll bar scrolls the view of the canvas it shows in; dragging its split box splits the view.
bool xvo_Scrollbar::WindowMessage(VornWindow* window, int code, void* data) {
    // The base handling runs first; Alive is checked after it, so the canvas hears only from a bar
    // whose object still lives, and the message data reaches it as an int.
    const bool handled = RavlinObject::WindowMessage(window, code, data);
    if ((code == SBE_PositionChanged || code == SBE_Split) && Alive())
        if (auto* canvas = dynamic_cast<xvo_Canvas*>(Owner()))
            canvas->BarEvent(i_bar, code, int(reinterpret_cast<std::intptr_t>(data)));
    return handled;
}

bool xvo_Scrollbar::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // Attributes the base object takes are handled there; only the rest reach the bar.
    if (RavlinObject::SetAttr(attribute, cursor))
        return true;
    if (!SetBarAttr(attribute, cursor))
        return false;
    // Any bar attribute, whether applied or dropped, makes an owning canvas lay out its views
    // again.
    if (auto* canvas = dynamic_cast<xvo_Canvas*>(Owner()))
        canvas->LayoutViews();
    return true;
}

bool xvo_Scrollbar::SetBarAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    // Each case reads its argument from the cursor even when it ignores it, so the attributes that
    // follow stay in step.
    case XV_SHOW: cursor.NextWord(); RavlinInfo("Scrollbar property: 'XV_SHOW' ignored.\n"); return true;
    case SCROLLBAR_NORMALIZE_PROC: i_procs[0] = cursor.NextPointer(); return true;
    case SCROLLBAR_COMPUTE_SCROLL_PROC: i_procs[1] = cursor.NextPointer(); return true;
    case SCROLLBAR_PIXELS_PER_UNIT: {
        const int value = cursor.NextInt();
        // Zero or negative counts are ignored, and the previous value stays (1 at first).
        if (value > 0)
            i_pixelsPerUnit = value;
        return true;
    }
    case SCROLLBAR_DIRECTION:
    case SCROLLBAR_VIEW_START:
    case SCROLLBAR_PAGE_LENGTH:
    case SCROLLBAR_VIEW_END:
    case SCROLLBAR_OBJECT_LENGTH:
    case SCROLLBAR_SPLITTABLE:
    case XV_INACTIVE: {
        const int value = cursor.NextInt();
        // Without a bar the value is read from the cursor and then dropped.
        if (i_bar)
            ApplyToBar(attribute, value);
        return true;
    }
    default: return false;
    }
}

void xvo_Scrollbar::ApplyToBar(std::uint32_t attribute, int value) {
    switch (attribute) {
    case SCROLLBAR_DIRECTION:
        // Only a value of 1 means horizontal; a real change of direction is reported with code 0.
        if (i_bar->Horizontal() != (value == 1)) {
            i_bar->SetHorizontal(value == 1);
            ReportChange(0);
        }
        break;
    case SCROLLBAR_VIEW_START: i_bar->SetPosition(value); break;
    case SCROLLBAR_PAGE_LENGTH: i_bar->SetPageSize(value); break;
    // The end is turned into a start: an end of 120 with a page size of 20 puts the position at
    // 100.
    case SCROLLBAR_VIEW_END: i_bar->SetPosition(value - i_bar->PageSize()); break;
    case SCROLLBAR_OBJECT_LENGTH: i_bar->SetMaxValue(value); break;
    case SCROLLBAR_SPLITTABLE:
        // One flag drives both split boxes; the change is reported with code 1 only when either
        // box differs from it.
        if (i_bar->LTSplit() != (value != 0) || i_bar->RBSplit() != (value != 0)) {
            i_bar->SetLTSplit(value != 0);
            i_bar->SetRBSplit(value != 0);
            ReportChange(1);
        }
        break;
    // Only XV_INACTIVE reaches here: any nonzero value disables the bar.
    default: i_bar->SetEnabled(value == 0); break;
    }
}

bool xvo_Scrollbar::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::GetAttr(value, attribute, cursor))
        return true;
    // Without a bar, every value backed by the bar reads as 0 or false.
    ScrollBar* bar = i_bar;
    switch (attribute) {
    case SCROLLBAR_DIRECTION: value = bar && bar->Horizontal(); return true;
    case SCROLLBAR_VIEW_START: value = bar ? bar->Position() : 0; return true;
    case SCROLLBAR_PAGE_LENGTH: value = bar ? bar->PageSize() : 0; return true;
    // This is the inverse of setting the end: position 100 with page 20 gives 120.
    case SCROLLBAR_VIEW_END: value = bar ? bar->Position() + bar->PageSize() : 0; return true;
    case SCROLLBAR_OBJECT_LENGTH: value = bar ? bar->MaxValue() : 0; return true;
    case SCROLLBAR_PIXELS_PER_UNIT: value = i_pixelsPerUnit; return true;
    // The bar counts as splittable only when both split boxes are on.
    case SCROLLBAR_SPLITTABLE: value = bar && bar->LTSplit() && bar->RBSplit(); return true;
    case SCROLLBAR_NORMALIZE_PROC:
    case SCROLLBAR_COMPUTE_SCROLL_PROC:
        value = reinterpret_cast<std::intptr_t>(i_procs[attribute == SCROLLBAR_NORMALIZE_PROC ? 0 : 1]);
        return true;
    case XV_SHOW: value = bar && bar->Visible(); return true;
    case XV_INACTIVE: value = bar && !bar->Enabled(); return true;
    case XV_WIDTH: value = bar ? bar->Width() : 0; return true;
    case XV_HEIGHT: value = bar ? bar->Height() : 0; return true;
    default: return false;
    }
}
