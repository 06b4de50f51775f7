// A push button with an arrow part that opens a popup menu beside it, where the screen has room.
#pragma once

#include <VornType/t_getoptimalpixmap.h>
#include <VornType/vornwindow.h>

#include <QPixmap>
#include <QPointer>

class SQ_PopupMenu;

/// Event codes of a DropButton, after those of VornWindow.
enum : int {
    DBE_StartMenuExec = 257,    ///< the menu is about to open (listeners may set or fill it); no parameter
    DBE_EndMenuExec = 258,      ///< the menu closed; parameter: the result as an integer
    DBE_GetOptimalPixmap = 259, ///< parameter: t_GetOptimalPixmap*
};

/// ArrowAlign places the arrow part: 0 or 9 none, 1 left strip, 2 right strip, 3 top strip, 4 bottom
/// strip, 5 to 8 a square in the top-left, top-right, bottom-left or bottom-right corner. ArrowType
/// uses the same numbers for the direction of the glyph. In Single mode the whole button opens the
/// menu. Space or Return clicks the main part (opens the menu in Single mode); F4 or Alt+Down opens it.
class VORNTYPE_EXPORT DropButton : public VornWindow {
    Q_OBJECT

public:
    DropButton();
    ~DropButton() override;

    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_DropButton();

protected:
    void DoCreation(void* data) override;
    void DoStateChanged(int bits) override;
    void DoCaptionChanged() override;
    void DoFontChanged() override;
    void DoGetOptimalSize(t_GetOptimalSizeMsg& msg) override;
    /// Fires DBE_StartMenuExec.
    virtual void DoStartMenuExec();
    /// Fires DBE_EndMenuExec with the menu's result.
    virtual void DoEndMenuExec(int result);
    /// Fires DBE_GetOptimalPixmap with the record.
    virtual void DoGetOptimalPixmap(t_GetOptimalPixmap& info);

public:
    /// Runs the menu beside the button and answers its result; -1 when it is running already, when
    /// there is no menu, or when the button is hidden or disabled.
    virtual int StartDropDown();
    /// As VornButton::GetOptimalPixmap, asking DBE_GetOptimalPixmap.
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
    int ArrowAlign() const { return i_arrowAlign; }
    void SetArrowAlign(int align);
    int ArrowType() const { return i_arrowType; }
    void SetArrowType(int type);
    bool Single() const { return i_single; }
    void SetSingle(bool single);
    /// Not owned; forgotten when the menu is deleted.
    SQ_PopupMenu* DropMenu() const;
    void SetDropMenu(SQ_PopupMenu* menu);
    /// The preferred side of the menu: 1 left, 4 right, 8 above, 32 below.
    int DropDirect() const { return i_dropDirect; }
    void SetDropDirect(int direct) { i_dropDirect = direct; }
    bool MenuRunning() const { return i_menuRunning; }
    /// Turns the size of an image into the client size the button asks for, arrow part included.
    void GetClientByPixmapSize(int& w, int& h);

    /// The arrow metric of the first table size at least `size` (the largest entry beyond it).
    static int GetArrowMetricBySize(int size, bool corner);
    /// The arrow metric of the first table size that, with its metric added, reaches `size`.
    static int GetArrowMetricByFullSize(int size, bool corner);
    /// A filled triangle of direction `type` centred in (x, y, w, h) with the painter's pen and brush;
    /// nothing for types 0, 9 and above, or an empty area.
    static void DrawArrow(QPainter* p, int x, int y, int w, int h, int type);

protected:
    int GetArrowMetric(int w, int h, int align, bool full);
    /// The arrow metric for a client area of (w, h).
    int CalcArrowByClient(int w, int h, int align);
    /// Main and arrow part as (x, y, width, height) in client coordinates.
    void GetButtonRects(QRect& main, QRect& arrow);
    /// 0 outside the client area, 1 on the main part, 2 on the arrow part.
    int TestPoint(int x, int y);
    /// The outline of a button with a corner arrow part (aligns 5 to 8).
    void DrawTriangleFrame(QPainter* p, int x, int y, int w, int h, int align, bool mainSunken,
                           bool arrowSunken);

private:
    /// Paints at once once the button has been painted; before that, the paint event of its showing
    /// draws every change anyway, so a second picture would be wasted.
    void Redraw() {
        if (i_painted) DrawWindow(false);
    }
    QPoint MenuPosition(QSize menu);
    void PaintHot(QPainter* p, int w, int h, const QColor& back, const QColor& text, const QPixmap& image);
    void PaintPlain(QPainter* p, int w, int h, const QColor& back, const QColor& text, const QPixmap& image);
    void PaintFocus(QPainter* p, const QRect& main);

    bool i_painted = false; // the first paint has run
    QPixmap i_pixmap;
    int i_textAlign = 18;
    int i_pixmapAlign = 1;
    int i_arrowAlign = 2;
    int i_arrowType = 4;
    bool i_single = false;
    bool i_mainPressed = false;
    bool i_arrowPressed = false;
    QPointer<SQ_PopupMenu> i_dropMenu; // not owned
    bool i_menuRunning = false;
    int i_dropDirect = 32;
};
