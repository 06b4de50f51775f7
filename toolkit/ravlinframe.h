// The window of a frame: a top-level window that asks its toolkit object what closing means, and paints
// the footer strip along its bottom edge.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <VornType/vornwindow.h>

#include <functional>
#include <string>

class RAVLIN_EXPORT RavlinFrame : public VornWindow {
public:
    RavlinFrame();
    ~RavlinFrame() override;

    /// Answers the close action (0 keep, 1 hide, 2 free); unset, the window's own rule applies.
    std::function<void(int& action)> onClose;

    void SetFooter(bool shown, const std::string& left, const std::string& right);
    /// The height of the footer strip; 0 while it is hidden.
    int FooterHeight() const;

protected:
    void DoClose(int& action) override;
    void DoPaint(QPainter* painter) override;

private:
    bool i_footerShown = false;
    std::string i_left;
    std::string i_right;
};
