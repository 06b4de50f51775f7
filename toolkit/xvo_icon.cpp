/*
 * Makes a RavlinIcon widget for the object and attaches it before the visual base class's
 * CreateWidget runs. Label and image changes push the picture and text to that widget. The two
 * rectangles are only stored as given and handed back by address.
 */
#include <Ravlin/xvo_icon.h>

#include "ravlin_diag_p.h"
#include "ravlin_freewindow_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinicon.h>
#include <Ravlin/xvo_image.h>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Icon, xvo_Visual)

xvo_Icon::xvo_Icon() = default;
xvo_Icon::~xvo_Icon() = default;

// The widget is attached under ICON before xvo_Visual::CreateWidget runs.
void xvo_Icon::CreateWidget(RavlinObject* owner) {
    auto* icon = new RavlinIcon;
    icon->Create(owner ? owner->Window() : nullptr);
    i_window = icon;
    AttachWidget(icon, VornWindow::SMetaType_VornWindow(), ICON);
    xvo_Visual::CreateWidget(owner);
}

// The widget is detached after the base class has let go of it, and is freed later rather than at
// once; i_window is a QPointer, so it reads null once the widget is gone.
void xvo_Icon::DestroyWidget() {
    xvo_Visual::DestroyWidget();
    AttachWidget(nullptr, nullptr, 0);
    RavlinFreeWindowLater(i_window);
}

void xvo_Icon::ShowContent() {
    auto* image = dynamic_cast<xvo_Image*>(Image());
    // Without an image object, or with one that holds no picture, the widget gets a null QImage
    // and only the label.
    if (i_window)
        i_window->SetContent(image && image->Image() ? *image->Image() : QImage(), Label());
}

void xvo_Icon::Changed(int code) {
    if (code == XVC_Label || code == XVC_Image)
        ShowContent();
    xvo_Visual::Changed(code);
}

bool xvo_Icon::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::SetAttr(attribute, cursor))
        return true;
    switch (attribute) {
    case ICON_RECT:
    case ICON_LABEL_RECT: {
        const auto* rect = static_cast<const Rect*>(cursor.NextPointer());
        // A null rectangle still consumes the value but keeps the stored one.
        if (rect)
            i_rects[attribute == ICON_RECT ? 0 : 1] = *rect;
        return true;
    }
    case ICON_MASK_IMAGE:
        // The value is read and dropped so the cursor stays on the next attribute.
        cursor.NextWord();
        RavlinInfo("Icon property : 'ICON_MASK_IMAGE' ignored.\n");
        return true;
    default: return false;
    }
}

bool xvo_Icon::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_Visual::GetAttr(value, attribute, cursor))
        return true;
    if (attribute != ICON_RECT && attribute != ICON_LABEL_RECT)
        return false;
    // The address points into this object, so it is valid only while the icon lives.
    value = reinterpret_cast<std::intptr_t>(&i_rects[attribute == ICON_RECT ? 0 : 1]);
    return true;
}
