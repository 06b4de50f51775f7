// A gauge item: a label and a bar showing where the value lies between the minimum and the maximum.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QPointer>
#include <QProgressBar>

class RavlinItemWindow;

class RAVLIN_EXPORT xvo_Gauge : public xvo_PanelItem {
public:
    xvo_Gauge();
    ~xvo_Gauge() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Gauge();

    QProgressBar* Bar() const { return i_bar; }

private:
    void Arrange();

    QPointer<RavlinItemWindow> i_window;
    QPointer<QProgressBar> i_bar; // a child of the window
    int i_value = 0;
    int i_minimum = 0;
    int i_maximum = 100;
    int i_width = 100;
    bool i_vertical = false;
    bool i_showRange = true;
};
