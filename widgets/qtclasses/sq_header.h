// A header of labelled sections that owns its labels, as the older header did.
#pragma once

#include <VornType/vorntype_export.h>

#include <QHeaderView>

class QStandardItemModel;
class SQ_IconSet;

/// Labels and icon sets live in an internal model owned by the header.
class VORNTYPE_EXPORT SQ_Header : public QHeaderView {
    Q_OBJECT
public:
    explicit SQ_Header(QWidget* parent = nullptr);
    explicit SQ_Header(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~SQ_Header() override;

    /// Appends a section; a negative size keeps the default. Returns its index.
    int addLabel(const QString& text, int size = -1);
    void removeLabel(int section);
    void setLabel(int section, const QString& text);
    void setLabel(int section, const SQ_IconSet& iconset, const QString& text);
    QString label(int section) const;
    int cellSize(int section) const { return sectionSize(section); }
    void setCellSize(int section, int size) { resizeSection(section, size); }
    /// Kept as a property; Qt 6 always tracks.
    void setTracking(bool on);
    bool tracking() const;

private:
    QStandardItemModel* i_labels; // a child of the header
};
