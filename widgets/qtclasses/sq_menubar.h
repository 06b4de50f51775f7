// A menu bar whose entries are numbered.
#pragma once

#include <VornType/sq_menudata.h>
#include <VornType/vorntype_export.h>

#include <QMenuBar>

class VORNTYPE_EXPORT SQ_MenuBar : public QMenuBar, public SQ_MenuData {
    Q_OBJECT
public:
    /// Never / InWindowsStyle in the older numbering.
    enum Separator { Never = 0, InWindowsStyle = 1 };

    explicit SQ_MenuBar(QWidget* parent = nullptr);
    ~SQ_MenuBar() override;

    // The numbered forms take the place of Qt's own.
    using SQ_MenuData::clear;
    using SQ_MenuData::insertSeparator;

    /// Kept as a property.
    void setSeparator(Separator when);
    Separator separator() const;

signals:
    void activated(int id);
    void highlighted(int id);
};
