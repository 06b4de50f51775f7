// The window of a panel: item windows made for a panel's items become its children.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <VornType/vornwindow.h>

class RAVLIN_EXPORT RavlinPanel : public VornWindow {
public:
    RavlinPanel();
    ~RavlinPanel() override;
};
