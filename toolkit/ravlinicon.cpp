/*
 * Implements an icon's window: SetContent stores an image and a label and repaints, and painting
 * centres the image at the top with the label centred in the space below it.
 */
#include <Ravlin/ravlinicon.h>

#include <VornType/vorntypes_string.h>

#include <QPainter>

RavlinIcon::RavlinIcon() = default;
RavlinIcon::~RavlinIcon() = default;

void RavlinIcon::SetContent(const QImage& image, const std::string& label) {
    i_image = image;
    i_label = label;
    UpdateWindow();
}

void RavlinIcon::DoPaint(QPainter* painter) {
    VornWindow::DoPaint(painter);
    const int width = ClientWidth();
    if (!i_image.isNull())
        painter->drawImage((width - i_image.width()) / 2, 0, i_image);
    painter->setPen(TextColor());
    // A null image has height 0, so the label then starts at the top of the window.
    painter->drawText(QRect(0, i_image.height(), width, ClientHeight() - i_image.height()), Qt::AlignHCenter | Qt::AlignTop,
                      StringToQString(i_label));
}
