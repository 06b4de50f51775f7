// A drag of a toolbar widget, run inside the process: the mouse moves the pressed bar receives become
// drag enter, move, leave and drop events for the bar under the cursor.
#pragma once

#include <VornType/vorntoolbar.h>
#include <VornType/vornwidgetdrag.h>

#include <QPointer>

#include <memory>

/// The widget's address never leaves the process, and every drop is taken while the cursor is
/// known, so the drag needs no platform drag support (the offscreen platform has none).
class VornToolBarDrag {
public:
    VornToolBarDrag(VornToolBar* source, QWidget* widget);
    /// Ends over nothing: the bar under the cursor, if any, is told the drag left.
    ~VornToolBarDrag();
    VornToolBarDrag(const VornToolBarDrag&) = delete;
    VornToolBarDrag& operator=(const VornToolBarDrag&) = delete;

    VornWidgetDrag* data() const { return i_data.get(); }
    /// The cursor moved to `global`: enter, move or leave the bars under it.
    void Move(QPoint global);
    /// The button was released at `global`: drop onto the bar under it.
    void Drop(QPoint global);

private:
    /// The first visible toolbar under the cursor, the source bar first.
    VornToolBar* TargetAt(QPoint global) const;
    void Leave();

    QPointer<VornToolBar> i_source;
    QPointer<VornToolBar> i_target;
    std::unique_ptr<VornWidgetDrag> i_data;
};
