// The window of an icon: it shows the icon's image, with its label below.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <VornType/vornwindow.h>

#include <QImage>
#include <string>

class RAVLIN_EXPORT RavlinIcon : public VornWindow {
public:
    RavlinIcon();
    ~RavlinIcon() override;

    void SetContent(const QImage& image, const std::string& label);

protected:
    void DoPaint(QPainter* painter) override;

private:
    QImage i_image;
    std::string i_label;
};
