// The library's push button: caption and image, optionally flat, a check button, or one of an
// exclusive group of check buttons under the same parent.
#pragma once

#include <VornType/t_getoptimalpixmap.h>
#include <VornType/vornwindow.h>

#include <QPixmap>

/// Event codes of a VornButton, after those of VornWindow.
enum : int {
    VBE_DownChanged = 257,      ///< Down changed; no parameter
    VBE_GetOptimalPixmap = 258, ///< parameter: t_GetOptimalPixmap*
};

/// Alignment bits of TextAlign (and the image placements of PixmapAlign: 1, 4, 8, 32). A caption
/// alignment without any of the six bits draws no caption; a placement without them draws no image.
enum : int {
    VBA_Left = 1,
    VBA_HCenter = 2,
    VBA_Right = 4,
    VBA_Top = 8,
    VBA_VCenter = 16,
    VBA_Bottom = 32,
};

/// Paints itself completely through a shared off-screen buffer. Space or Return on a focused enabled
/// button clicks it as a left click released over it does.
class VORNTYPE_EXPORT VornButton : public VornWindow {
    Q_OBJECT

public:
    VornButton();
    ~VornButton() override;

    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_VornButton();

protected:
    void DoCreation(void* data) override;
    void DoStateChanged(int bits) override;
    void DoCaptionChanged() override;
    void DoFontChanged() override;
    void DoGetOptimalSize(t_GetOptimalSizeMsg& msg) override;
    /// Fires VBE_DownChanged.
    virtual void DoDownChanged();
    /// Fires VBE_GetOptimalPixmap with the record.
    virtual void DoGetOptimalPixmap(t_GetOptimalPixmap& info);

public:
    /// The image for a button of (w, h) and the size to draw it at (-1 for the image's own side);
    /// listeners of VBE_GetOptimalPixmap may answer with another image. Null for no image.
    virtual QPixmap* GetOptimalPixmap(int w, int h, int& pw, int& ph);
    void Assign(VornWindow* source) override;
    void MouseButtonDown(t_MouseMsg& msg) override;
    void MouseButtonUp(t_MouseMsg& msg) override;
    void MouseClick(t_MouseMsg& msg) override;
    void KeyDown(t_KeyMsg& msg) override;
    void Paint(QPainter* painter) override;

    const QPixmap& Pixmap() const { return i_pixmap; }
    void SetPixmap(const QPixmap& pixmap);
    int TextAlign() const { return i_textAlign; }
    void SetTextAlign(int align);
    int PixmapAlign() const { return i_pixmapAlign; }
    void SetPixmapAlign(int align);
    /// 0 or less: in no group.
    int GroupIndex() const { return i_groupIndex; }
    void SetGroupIndex(int index) { i_groupIndex = index; }
    bool Flat() const { return i_flat; }
    void SetFlat(bool flat);
    bool CheckButton() const { return i_checkButton; }
    void SetCheckButton(bool check);
    bool Down() const { return i_down; }
    /// Only an enabled flat check button can be down; going down raises the other down buttons of its
    /// group under the same parent.
    void SetDown(bool down);
    /// The left button was pressed on the button and is still held.
    bool Clicked() const { return i_clicked; }
    /// Turns the size of an image into the client size the button asks for with its caption; the image
    /// counts only when both sides are non-zero and PixmapAlign places it.
    void GetClientByPixmapSize(int& w, int& h);

    /// A one-pixel outline in system colour 6; w and h are sizes.
    static void DrawFrame(QPainter* p, int x, int y, int w, int h);
    /// A one-pixel outline in `color`, or in the painter's pen when the colour is invalid.
    static void DrawFrame(QPainter* p, int x, int y, int w, int h, const QColor& color);
    /// A one-pixel relief: light top and left, dark bottom and right; exchanged when sunken.
    static void Draw3DFrame(QPainter* p, int x, int y, int w, int h, bool sunken);
    /// Two nested reliefs, the look of a push button.
    static void DrawButtonFrame(QPainter* p, int x, int y, int w, int h, bool sunken);
    /// Lays out an image and a one-line caption in `r` (inclusive corners) with the painter's font and
    /// pen. What does not fit is cut: the caption at its end, the image evenly on both sides.
    static void DrawTextWithPixmap(QPainter* p, const std::string& text, const QPixmap& pixmap,
                                   const QRect& r, int textAlign, int pixmapAlign, bool disabled);

private:
    /// Paints at once once the button has been painted; before that, the paint event of its showing
    /// draws every change anyway, so a second picture would be wasted.
    void Redraw() {
        if (i_painted) DrawWindow(false);
    }
    void ClearGroup();
    void PaintFace(QPainter* painter, int w, int h, QColor back, int& offset);
    void PaintContent(QPainter* p, int w, int h, const QColor& back, const QColor& text,
                      const QPixmap& image);
    void PaintFlatFace(QPainter* painter, int w, int h, QColor back, int& offset);

    bool i_painted = false; // the first paint has run
    QPixmap i_pixmap;
    int i_textAlign = 18;
    int i_pixmapAlign = 1;
    int i_groupIndex = 0;
    bool i_flat = false;
    bool i_checkButton = false;
    bool i_down = false;
    bool i_clicked = false;
};
