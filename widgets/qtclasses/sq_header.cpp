/*
 * A QHeaderView that makes and shows its own QStandardItemModel. A horizontal header's sections
 * are the model's columns and a vertical header's are its rows. Labels and icons are kept as that
 * model's header data for the header's orientation.
 */
#include <VornType/sq_header.h>

#include <VornType/sq_iconset.h>

#include <QStandardItemModel>

SQ_Header::SQ_Header(QWidget* parent) : SQ_Header(Qt::Horizontal, parent) {}

SQ_Header::SQ_Header(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), i_labels(new QStandardItemModel(this)) {
    // Sets sq_internal, the value SQ_IsInternalChild asks for first, so that child lists of the
    // header skip this label model.
    i_labels->setProperty("sq_internal", true);
    setModel(i_labels);
    setSectionsClickable(true);
}

SQ_Header::~SQ_Header() = default;

int SQ_Header::addLabel(const QString& text, int size) {
    const bool horizontal = orientation() == Qt::Horizontal;
    // The new section goes after the last one: with 3 columns it becomes section 3.
    const int section = horizontal ? i_labels->columnCount() : i_labels->rowCount();
    if (horizontal)
        i_labels->insertColumn(section);
    else
        i_labels->insertRow(section);
    // This runs after the insert because setLabel ignores sections at or beyond count().
    setLabel(section, text);
    if (size >= 0) resizeSection(section, size);
    return section;
}

void SQ_Header::removeLabel(int section) {
    // An out-of-range section is ignored.
    if (section < 0 || section >= count()) return;
    if (orientation() == Qt::Horizontal)
        i_labels->removeColumn(section);
    else
        i_labels->removeRow(section);
}

void SQ_Header::setLabel(int section, const QString& text) {
    if (section >= 0 && section < count())
        i_labels->setHeaderData(section, orientation(), text, Qt::DisplayRole);
}

void SQ_Header::setLabel(int section, const SQ_IconSet& iconset, const QString& text) {
    if (section < 0 || section >= count()) return;
    setLabel(section, text);
    // The text is set first, and then the icon goes into the decoration role of the same section.
    i_labels->setHeaderData(section, orientation(), iconset.icon(), Qt::DecorationRole);
}

QString SQ_Header::label(int section) const {
    return i_labels->headerData(section, orientation(), Qt::DisplayRole).toString();
}

void SQ_Header::setTracking(bool on) {
    // This is only stored as a dynamic property, for tracking() to read back.
    setProperty("sq2_tracking", on);
}

bool SQ_Header::tracking() const {
    return property("sq2_tracking").toBool();
}
