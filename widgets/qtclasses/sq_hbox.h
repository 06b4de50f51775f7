// Frames that line up their child widgets in a row (SQ_HBox) or a column (SQ_VBox).
#pragma once

#include <VornType/sq_autobox.h>
#include <VornType/vorntype_export.h>

#include <QFrame>

class VORNTYPE_EXPORT SQ_HBox : public QFrame {
    Q_OBJECT
public:
    explicit SQ_HBox(QWidget* parent = nullptr);
    ~SQ_HBox() override;

    void setSpacing(int spacing) { i_box.Layout()->setSpacing(spacing); }
    /// The share of spare space `child` gets.
    void setStretchFactor(QWidget* child, int stretch) { i_box.Layout()->setStretchFactor(child, stretch); }

protected:
    SQ_HBox(QWidget* parent, QBoxLayout::Direction direction);
    void childEvent(QChildEvent* event) override;

private:
    SQ_AutoBox i_box;
};

class VORNTYPE_EXPORT SQ_VBox : public SQ_HBox {
    Q_OBJECT
public:
    explicit SQ_VBox(QWidget* parent = nullptr);
    ~SQ_VBox() override;
};
