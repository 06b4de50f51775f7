// Group boxes that line up their child widgets in a row (SQ_HGroupBox) or a column (SQ_VGroupBox).
#pragma once

#include <VornType/sq_autobox.h>
#include <VornType/vorntype_export.h>

#include <QGroupBox>

class VORNTYPE_EXPORT SQ_HGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit SQ_HGroupBox(QWidget* parent = nullptr);
    ~SQ_HGroupBox() override;

protected:
    SQ_HGroupBox(QWidget* parent, QBoxLayout::Direction direction);
    void childEvent(QChildEvent* event) override;

private:
    SQ_AutoBox i_box;
};

class VORNTYPE_EXPORT SQ_VGroupBox : public SQ_HGroupBox {
    Q_OBJECT
public:
    explicit SQ_VGroupBox(QWidget* parent = nullptr);
    ~SQ_VGroupBox() override;
};
