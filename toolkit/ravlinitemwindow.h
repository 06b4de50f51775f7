// The window of a labelled panel item: a Qt label for the item label and one Qt control for the value,
// the label left of the value or above it, 10 pixels apart.
#pragma once

#include <Ravlin/ravlin_export.h>
#include <VornType/vornwindow.h>

#include <QFont>
#include <QPointer>
#include <QSize>
#include <QString>

class QLabel;

class RAVLIN_EXPORT RavlinItemWindow : public VornWindow {
public:
    RavlinItemWindow();
    ~RavlinItemWindow() override;

    QLabel* Label() const { return i_label; }
    QWidget* Value() const { return i_value; }
    /// Takes the value control as a child (owned by this window through Qt's parent).
    void SetValue(QWidget* value);
    /// Label above the value (true) or left of it.
    void SetLabelAbove(bool above);
    /// The value control's width; 0 or less uses its own preferred width.
    void SetValueWidth(int width);
    /// The value control's size when it has no preferred size of its own (a box of buttons).
    void SetValueHint(const QSize& size);
    /// The label takes the width that is left beside the value (a right-aligned value).
    void SetValueRight(bool right);
    /// Puts the label and the value where the current size wants them.
    void PlaceChildren();

    static constexpr int Gap = 10;

protected:
    void DoCreation(void* data) override;
    void DoStateChanged(int bits) override;
    void DoGetOptimalSize(t_GetOptimalSizeMsg& msg) override;

private:
    QSize LabelSize() const;
    QSize ValueSize() const;

    // The label's last measure: shaping its text is the dearest part of placing an item, and the
    // children are placed many times while an item is made.
    struct t_LabelMeasure {
        QString text;
        QFont font;
        QSize size;
    };

    QLabel* i_label = nullptr;       // child widget, deleted with the window
    QPointer<QWidget> i_value;       // child widget, deleted with the window
    bool i_labelAbove = false;
    bool i_valueRight = false;
    int i_valueWidth = 0;
    QSize i_valueHint;
    mutable t_LabelMeasure i_measure;
};
