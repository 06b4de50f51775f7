// A movable outline drawn on the screen while the user drags something: four thin top-level
// borders and, inset inside them, the frame widget itself as a coloured caption strip.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <memory>

class t_ShiftFrameBorder;

/// Only one shift frame runs in the process at a time. The callback sees every move (it answers true
/// when it placed the frame itself) and is called once more with Running() false when the run ends.
class VORNTYPE_EXPORT ShiftFrame : public QWidget {
    Q_OBJECT

public:
    using t_Callback = bool (*)(void* data, ShiftFrame* frame);

    ShiftFrame();
    ~ShiftFrame() override;

    int FrameWidth() const { return i_frameWidth; }
    int Spacing() const { return i_spacing; }
    int CaptionPosition() const { return i_captionPosition; }
    int CaptionSize() const { return i_captionSize; }
    QRect Rect() const { return i_rect; }
    QColor FrameColor() const { return i_frameColor; }
    QColor CaptionColor() const { return i_captionColor; }
    bool Running() const { return i_running; }
    QPoint InitMousePos() const { return i_initMousePos; }
    QRect InitRect() const { return i_initRect; }

    void SetRect(const QRect& rect);
    /// Negative values become 0.
    void SetFrameWidth(int width);
    void SetSpacing(int spacing);
    void SetCaptionSize(int size);
    /// 0 no caption, 1 left, 2 right, 3 top, 4 bottom, anything else the whole inner rectangle.
    void SetCaptionPosition(int position);
    void SetFrameColor(const QColor& color);
    void SetCaptionColor(const QColor& color);

    /// A run driven by a mouse grab; nothing while any shift frame runs.
    void Run(void* data, t_Callback callback, bool modal);
    /// A run driven by the mouse events of `watched`; nothing for null or while any shift frame runs.
    /// Destroying `watched` ends the run without the callback's last call.
    void Run(void* data, t_Callback callback, QWidget* watched, bool modal);
    void Stop();

    /// Nothing while a shift frame runs. A modal run hands back the final outline in `rect` and deletes
    /// the frame; a non-modal frame deletes itself after it stops.
    static void RunShiftFrame(bool modal, QRect& rect, void* data, t_Callback callback);
    static void RunShiftFrame(bool modal, QRect& rect, void* data, t_Callback callback, QWidget* watched);
    static bool GlobalRunning() { return f_GlobalRunning; }
    static t_SMetaType* SMetaType_ShiftFrame();

protected:
    bool eventFilter(QObject* obj, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    /// x, y global: asks the callback, else follows the mouse from the starting outline.
    virtual void MouseProc(int x, int y);
    void UpdatePosition();
    void UpdateColor();

private:
    enum { i_Left, i_Right, i_Top, i_Bottom };

    static void Finish(QPointer<ShiftFrame>& frame, bool modal, QRect& rect);
    bool Start(void* data, t_Callback callback, QWidget* watched, bool modal);
    QRect CaptionArea(const QRect& inner) const;
    void FreeLinks();
    void FreeBorders();

    static constinit bool f_GlobalRunning;

    void* i_data = nullptr;
    t_Callback i_callback = nullptr;
    bool i_running = false;
    bool i_deleteOnStop = false;
    QPointer<QWidget> i_watched; // not owned; may die during a run
    int i_frameWidth = 2;
    int i_spacing = 2;
    int i_captionSize = 10;
    int i_captionPosition = 3;
    QRect i_rect = QRect(0, 0, 100, 100);
    QColor i_frameColor;
    QColor i_captionColor;
    QRect i_initRect = QRect(0, 0, 0, 0);
    QPoint i_initMousePos = QPoint(0, 0);
    std::array<std::unique_ptr<t_ShiftFrameBorder>, 4> i_borders; // only while running
};
