// The base of every toolkit object that shows a widget: geometry, label, visibility, font and colours
// inherited down the ownership tree, the Xlib drawable, and placement hints for panel layouts.
#pragma once

#include <Ravlin/ravlinobject.h>

#include <string>

class QWidget;
class xvo_ColorMap;
class xvo_Font;

/// Geometry flags: x and y automatic, and the width and height modes (0 fixed, 1 fit to the content,
/// 2 extend to the owner's inner edge) in bits 4-7 and 8-11.
enum : std::uint32_t {
    XVG_XAuto = 0x1,
    XVG_YAuto = 0x2,
    XVG_WidthShift = 4,
    XVG_HeightShift = 8,
    XVG_Initial = 0x113,
};

/// Change codes passed to Changed.
enum : int {
    XVC_Label = 1,
    XVC_Visibility = 2,
    XVC_Enabling = 3,
    XVC_Rect = 4,
    XVC_InnerRect = 5,
    XVC_ColorMap = 6,
    XVC_Font = 7,
    XVC_Image = 8,
    XVC_Extra = 9,
    XVC_GeometryFlags = 10,
};

/// The cell an owning panel's layout gave the object, and the object's own placement hints.
struct t_LayoutCell {
    int row = -1;
    int column = -1;
    int rowGap = -1;
    int columnGap = -1;
    int newRow = -1;    ///< 1 when the object starts a new row
    int newColumn = -1; ///< 1 when the object starts a new column
};

/// A subclass makes its widget (a VornWindow or a plain Qt widget), binds it with AttachWidget and then
/// runs this class's CreateWidget. Settings are pushed to the widget; the user's moves and resizes are
/// pulled back (SyncGeometry). Objects without widget keep and report the stored values.
class RAVLIN_EXPORT xvo_Visual : public RavlinObject {
public:
    xvo_Visual();
    ~xvo_Visual() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void CreateDone() override;
    bool WindowMessage(VornWindow* window, int code, void* data) override;
    bool ControlEvent(QObject* widget, QEvent* event, bool& handled) override;
    void ReferenceDestroyed(RavlinObject* source) override;
    void ReferenceChanged(RavlinObject* source, int code, std::intptr_t arg) override;
    void OwnerNotify(RavlinObject* owner, int code, std::intptr_t arg) override;
    bool CanAdopt(RavlinObject* child) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Visual();

    /// Reacts to a change code (XVC_*).
    virtual void Changed(int code);
    /// Recomputes the rectangle from the geometry modes and applies it.
    virtual void ApplyGeometry();
    /// Lays out the children; nothing here (a panel lays out its items).
    virtual void LayoutItems();

    // Label, visibility, enabling.
    const std::string& Label() const { return i_label; }
    void SetLabel(const char* label);
    bool Shown() const;
    void SetShown(bool shown);
    bool Inactive() const;
    void SetInactive(bool inactive);

    // Geometry.
    const Rect& GetRect() const { return i_rect; }
    /// Nothing when equal; otherwise stored, applied to the widget and read back; Changed(4) once.
    void SetRect(int x, int y, int width, int height);
    /// Negative sizes become 0.
    void SetWidth(int width);
    void SetHeight(int height);
    const Rect& InnerRect() const { return i_inner; }
    void SetInnerRect(int x, int y, int width, int height);
    void SetInnerRect(const Rect& rect) { SetInnerRect(rect.r_left, rect.r_top, rect.r_width, rect.r_height); }
    std::uint32_t GeometryFlags() const { return i_geometry; }
    /// True when the flags changed (then Changed(10) ran).
    bool SetGeometryFlags(std::uint32_t flags);
    int WidthMode() const { return int((i_geometry >> XVG_WidthShift) & 15); }
    int HeightMode() const { return int((i_geometry >> XVG_HeightShift) & 15); }
    /// Reads the widget's rectangle; true (and Changed(4)) when it differs from the stored one. While a
    /// rectangle set during creation waits for the widget, the stored one is the truth and nothing is read.
    bool SyncGeometry();
    /// Asks the owner to lay out its items when x or y is automatic.
    void RequestLayout();
    t_LayoutCell& Layout() { return i_layout; }
    int& TwoWords() { return i_twoWords; }

    // Fonts and colours.
    xvo_Font* Font() const;
    /// The own font, else the nearest owner's.
    xvo_Font* EffectiveFont() const;
    xvo_ColorMap* ColorMap() const;
    /// The own colour map, else the nearest owner's.
    xvo_ColorMap* EffectiveColorMap() const;
    /// Null clears; a handle that is not a live object of the right class is ignored.
    void SetFont(void* font);
    void SetColorMap(void* colorMap);
    void SetImage(void* image);
    void SetExtraObject(void* object);
    RavlinObject* Image() const { return i_image; }
    RavlinObject* ExtraObject() const { return i_extra; }
    int ForegroundIndex() const { return i_foreground; }
    int BackgroundIndex() const { return i_background; }
    void SetForegroundIndex(int index);
    void SetBackgroundIndex(int index);
    void Recolour();
    /// The Xlib drawable of the widget, made on first request; null without a widget.
    void* Drawable();

protected:
    /// Ends the widget and frees `window`, which the object owns; a window already on its way out is
    /// left to whoever is ending it.
    void ReleaseOwnWindow(QPointer<VornWindow>& window);

private:
    // One object reference (font, colour map, image, extra object) with its change code.
    void SetReference(RavlinObject*& slot, RavlinObject* object, int code);
    void ApplyRectToWidget();
    /// Gives the widget the rectangle set during creation, once, and reads it back.
    void FlushCreationRect();
    void ApplyFont();
    void ApplyDrawableBackground(const QColor& background);
    void FreeDrawable();
    void RefreshDrawable();
    QWidget* PlainWidget() const;
    void SetSizeAttr(int value, bool width);
    bool SetLookAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetGeometryAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetPlacementAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetLookAttr(std::intptr_t& value, std::uint32_t attribute);
    bool GetGeometryAttr(std::intptr_t& value, std::uint32_t attribute);
    bool GetPlacementAttr(std::intptr_t& value, std::uint32_t attribute);

    void* i_drawableHandle = nullptr; // the widget the drawable was made for
    void* i_drawable = nullptr;       // owned Xlib drawable
    std::string i_label;
    Rect i_rect = {0, 0, 0, 0};
    Rect i_inner = {0, 0, 0, 0};
    // References, each counted on the referenced object.
    RavlinObject* i_font = nullptr;     // an xvo_Font
    RavlinObject* i_colorMap = nullptr; // an xvo_ColorMap
    RavlinObject* i_image = nullptr;
    RavlinObject* i_extra = nullptr;
    std::uint32_t i_geometry = XVG_Initial;
    int i_foreground = -1;
    int i_background = -1;
    t_LayoutCell i_layout;
    int i_twoWords = 0;
    // A plain widget gets its rectangle once at the end of creation rather than once per attribute:
    // nothing shows it in between, and its own geometry is not read while a rectangle is waiting.
    enum class t_RectDeferral : std::uint8_t { None, Open, Waiting };
    t_RectDeferral i_rectDeferral = t_RectDeferral::None;
};
