// The separator a toolbar places between its widgets: a grooved line across the bar.
#pragma once

#include <VornType/vorntype_export.h>

#include <QWidget>

class VORNTYPE_EXPORT VornSeparator : public QWidget {
    Q_OBJECT
public:
    /// Sized for the bar's orientation: 100-150 long and 6 thick, across the bar.
    explicit VornSeparator(QWidget* bar = nullptr, const char* name = nullptr);
    ~VornSeparator() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool AcrossColumn() const;
};
