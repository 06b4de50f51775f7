// A message item: a Qt label showing the item label (or its image) and nothing else.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QLabel>
#include <QPointer>


class RAVLIN_EXPORT xvo_Label : public xvo_PanelItem {
public:
    xvo_Label();
    ~xvo_Label() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void CreateDone() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Label();

protected:
    void ShowLabel() override;

private:
    /// The size of the text in the label's font, or of the image; each fit-to-content dimension takes it.
    void FitToLabel();

    QPointer<QLabel> i_label;
};
