/*
 * Implements a frame's window. Closing is first offered to onClose, which may rewrite the action
 * before the window's own close handling runs. A footer strip with left- and right-aligned text is
 * painted over the bottom of the client area, and its height comes from the window font.
 */
#include <Ravlin/ravlinframe.h>

#include <VornType/vorntypes_string.h>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

RavlinFrame::RavlinFrame() = default;
RavlinFrame::~RavlinFrame() = default;

void RavlinFrame::DoClose(int& action) {
    // The callback runs first, so the base handler receives the action as the callback left it.
    if (onClose)
        onClose(action);
    VornWindow::DoClose(action);
}

void RavlinFrame::SetFooter(bool shown, const std::string& left, const std::string& right) {
    // An unchanged footer skips the repaint.
    if (shown == i_footerShown && left == i_left && right == i_right)
        return;
    i_footerShown = shown;
    i_left = left;
    i_right = right;
    UpdateWindow();
}

int RavlinFrame::FooterHeight() const {
    if (!i_footerShown)
        return 0;
    const QFontMetrics metrics(font());
    const int left = metrics.boundingRect(StringToQString(i_left)).height();
    const int right = metrics.boundingRect(StringToQString(i_right)).height();
    // Example: texts 13 and 15 pixels high give a 17-pixel strip; the 2 extra pixels are padding.
    return std::max(left, right) + 2;
}

void RavlinFrame::DoPaint(QPainter* painter) {
    VornWindow::DoPaint(painter);
    const int height = FooterHeight();
    if (height == 0)
        return;
    // Both texts share one strip over the last client rows, each inset 2 pixels from its side.
    const QRect strip(0, ClientHeight() - height, ClientWidth(), height);
    painter->setFont(font());
    painter->setPen(TextColor());
    painter->drawText(strip.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, StringToQString(i_left));
    painter->drawText(strip.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, StringToQString(i_right));
}
