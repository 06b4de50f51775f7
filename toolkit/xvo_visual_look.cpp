// Label, visibility, enabling, fonts, colours and the Xlib drawable of the visible base.
#include <Ravlin/xvo_visual.h>

#include <Ravlin/xlib_gdi.h>
#include <Ravlin/xlib_pixel.h>
#include <Ravlin/xlib_window.h>
#include <Ravlin/xvo_colormap.h>
#include <Ravlin/xvo_font.h>
#include <VornType/vorntypes_string.h>
#include <VornType/vorntypes_syscolor.h>
#include <VornType/vornwindow.h>

#include <QApplication>

#include <algorithm>

namespace {

// Plain ASCII reads the same in every locale encoding and converts without setting up a decoder.
QString CaptionText(const std::string& text) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? QString::fromLatin1(text.data(), qsizetype(text.size())) : StringToQString(text);
}

} // namespace

void xvo_Visual::SetLabel(const char* label) {
    const char* text = label ? label : "";
    if (i_label == text)
        return;
    i_label = text;
    if (VornWindow* window = Window())
        window->SetCaption(i_label);
    else if (QWidget* widget = PlainWidget())
        widget->setWindowTitle(CaptionText(i_label));
    Changed(XVC_Label);
}

bool xvo_Visual::Shown() const {
    if (VornWindow* window = Window())
        return window->Visible();
    const QWidget* widget = PlainWidget();
    return widget && !widget->isHidden();
}

void xvo_Visual::SetShown(bool shown) {
    if (Shown() == shown)
        return;
    if (VornWindow* window = Window())
        window->SetVisible(shown);
    else if (QWidget* widget = PlainWidget())
        widget->setVisible(shown);
    else
        return;
    Changed(XVC_Visibility);
}

bool xvo_Visual::Inactive() const {
    if (VornWindow* window = Window())
        return !window->Enabled();
    const QWidget* widget = PlainWidget();
    return widget && !widget->isEnabled();
}

void xvo_Visual::SetInactive(bool inactive) {
    if (Inactive() == inactive)
        return;
    if (VornWindow* window = Window())
        window->SetEnabled(!inactive);
    else if (QWidget* widget = PlainWidget())
        widget->setEnabled(!inactive);
    else
        return;
    Changed(XVC_Enabling);
}

void xvo_Visual::SetReference(RavlinObject*& slot, RavlinObject* object, int code) {
    if (!ReplaceReference(slot, object))
        return;
    if (!Destroying())
        Changed(code);
}

void xvo_Visual::SetFont(void* font) {
    RavlinObject* object = FromHandle(font);
    if (!font || dynamic_cast<xvo_Font*>(object))
        SetReference(i_font, object, XVC_Font);
}

void xvo_Visual::SetColorMap(void* colorMap) {
    RavlinObject* object = FromHandle(colorMap);
    if (!colorMap || dynamic_cast<xvo_ColorMap*>(object))
        SetReference(i_colorMap, object, XVC_ColorMap);
}

void xvo_Visual::SetImage(void* image) {
    RavlinObject* object = FromHandle(image);
    if (!image || object)
        SetReference(i_image, object, XVC_Image);
}

void xvo_Visual::SetExtraObject(void* extra) {
    RavlinObject* object = FromHandle(extra);
    if (!extra || object)
        SetReference(i_extra, object, XVC_Extra);
}

xvo_Font* xvo_Visual::EffectiveFont() const {
    if (i_font)
        return Font();
    for (const RavlinObject* object = Owner(); object; object = object->Owner())
        if (const auto* visual = dynamic_cast<const xvo_Visual*>(object); visual && visual->i_font)
            return visual->Font();
    return nullptr;
}

xvo_ColorMap* xvo_Visual::EffectiveColorMap() const {
    if (i_colorMap)
        return ColorMap();
    for (const RavlinObject* object = Owner(); object; object = object->Owner())
        if (const auto* visual = dynamic_cast<const xvo_Visual*>(object); visual && visual->i_colorMap)
            return visual->ColorMap();
    return nullptr;
}

void xvo_Visual::ApplyFont() {
    xvo_Font* font = EffectiveFont();
    if (VornWindow* window = Window()) {
        if (font)
            window->SetFont(font->Font());
        else
            window->SetUseParentFont(true);
    } else if (QWidget* widget = PlainWidget()) {
        // An empty font lets the widget follow its parent (or the application) again.
        widget->setFont(font ? font->Font() : QFont());
    }
    if (WidthMode() == 1 || HeightMode() == 1)
        ApplyGeometry();
}

void xvo_Visual::SetForegroundIndex(int index) {
    if (index == i_foreground)
        return;
    i_foreground = index;
    Recolour();
}

void xvo_Visual::SetBackgroundIndex(int index) {
    if (index == i_background)
        return;
    i_background = index;
    Recolour();
}

void xvo_Visual::Recolour() {
    const xvo_ColorMap* map = EffectiveColorMap();
    const int count = map ? map->Count() : 0;
    const QColor background = count > 0 ? map->ColorAt(i_background >= 0 && i_background < count ? i_background : 0)
                                        : VornTypes_GetSysColor(15);
    if (VornWindow* window = Window()) {
        // Only a window draws text in a colour of its own.
        window->SetColor(background);
        window->SetTextColor(count > 0 ? map->ColorAt(i_foreground >= 0 && i_foreground < count ? i_foreground
                                                                                                   : count - 1)
                                       : VornTypes_GetSysColor(18));
    } else if (QWidget* widget = PlainWidget()) {
        // An unchanged colour leaves the widget's palette shared with its parent's.
        if (widget->palette().color(widget->backgroundRole()) != background) {
            QPalette palette = widget->palette();
            palette.setColor(widget->backgroundRole(), background);
            widget->setPalette(palette);
        }
        widget->setAutoFillBackground(true);
    }
    ApplyDrawableBackground(background);
}

void xvo_Visual::ApplyDrawableBackground(const QColor& background) {
    if (i_drawable)
        XSetWindowBackground(nullptr, i_drawable,
                             unsigned(xlib_PixelByRGB(background.red(), background.green(), background.blue())));
}

void* xvo_Visual::Drawable() {
    if (i_drawable)
        return i_drawable;
    // The drawable takes the widget's size: the widget needs its rectangle now.
    FlushCreationRect();
    QWidget* handle = Window() ? Window()->Handle() : QtWidget();
    if (!handle)
        return nullptr;
    i_drawable = xlib_AllocateGDIObject(1, handle);
    i_drawableHandle = handle;
    Recolour();
    return i_drawable;
}

void xvo_Visual::FreeDrawable() {
    xlib_FreeGDIObject(i_drawable);
    i_drawable = nullptr;
    i_drawableHandle = nullptr;
}

void xvo_Visual::RefreshDrawable() {
    if (!i_drawable)
        return;
    QWidget* handle = Window() ? Window()->Handle() : QtWidget();
    if (handle == i_drawableHandle)
        return;
    FreeDrawable();
    Drawable();
}
