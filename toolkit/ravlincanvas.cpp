#include <Ravlin/ravlincanvas.h>

#include <VornType/vorntypes_syscolor.h>

#include <QPainter>

#include <utility>

namespace {

// The two sides of a split line: a light edge towards the first view, a shadow towards the second.
constexpr int LineLight = 20;
constexpr int LineShadow = 16;

} // namespace

RavlinCanvas::RavlinCanvas() = default;
RavlinCanvas::~RavlinCanvas() = default;

void RavlinCanvas::SetSplitLines(std::vector<QRect> lines) {
    if (lines == i_lines)
        return;
    i_lines = std::move(lines);
    UpdateWindow();
}

void RavlinCanvas::DoPaint(QPainter* painter) {
    VornWindow::DoPaint(painter);
    for (const QRect& line : i_lines) {
        const bool across = line.width() > line.height(); // a line across the canvas: views above and below
        QRect first = line;
        QRect second = line;
        if (across) {
            first.setHeight(line.height() / 2);
            second.setTop(first.bottom() + 1);
        } else {
            first.setWidth(line.width() / 2);
            second.setLeft(first.right() + 1);
        }
        painter->fillRect(first, VornTypes_GetSysColor(LineLight));
        painter->fillRect(second, VornTypes_GetSysColor(LineShadow));
    }
}
