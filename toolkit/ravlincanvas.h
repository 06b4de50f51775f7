// The window of a canvas: it holds the canvas's views and draws the split lines between them.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <VornType/vornwindow.h>

#include <QRect>

#include <vector>

class RAVLIN_EXPORT RavlinCanvas : public VornWindow {
public:
    RavlinCanvas();
    ~RavlinCanvas() override;

    /// The strips between the views, in client coordinates.
    void SetSplitLines(std::vector<QRect> lines);
    const std::vector<QRect>& SplitLines() const { return i_lines; }

protected:
    void DoPaint(QPainter* painter) override;

private:
    std::vector<QRect> i_lines;
};
