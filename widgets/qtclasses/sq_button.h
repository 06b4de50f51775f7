// A plain button: the concrete form of Qt 6's abstract button base, painting only its label.
#pragma once

#include <VornType/vorntype_export.h>

#include <QAbstractButton>

class VORNTYPE_EXPORT SQ_Button : public QAbstractButton {
    Q_OBJECT
public:
    explicit SQ_Button(QWidget* parent = nullptr);
    ~SQ_Button() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
