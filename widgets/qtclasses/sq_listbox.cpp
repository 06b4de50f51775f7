/*
 * Gives QListWidget the older list box interface. Selection modes map by index onto Qt's. Column
 * mode, row mode and the variable-size settings are kept as dynamic properties that drive wrapping
 * and uniform item sizes. Mouse and key selection is rerouted: selectionCommand lets Qt decide
 * what an event means, Apply carries that decision out through setSelected, and Qt's own view is
 * told to change nothing. Every selection change therefore passes through setSelected and emits
 * selectionChanged for its row.
 */
#include <VornType/sq_listbox.h>

#include <algorithm>
#include <array>

namespace {
// Indexed by SelectionMode, from Single through NoSelection, and setSelectionMode checks that
// range before indexing.
constexpr std::array<QAbstractItemView::SelectionMode, 4> qt6Modes = {
    QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection,
    QAbstractItemView::ExtendedSelection, QAbstractItemView::NoSelection};
}

SQ_ListBox::SQ_ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(Single);
    setUniformItemSizes(true);
    // Starts as one column. With rowMode still unset and reading 0, UpdateFlow would leave this
    // unwrapped.
    setProperty("sq2_columnMode", 1);
}

SQ_ListBox::~SQ_ListBox() = default;

void SQ_ListBox::insertItem(const QString& text, int index) {
    // An index below 0 or past the end appends: with 3 items, both -1 and 7 insert at 3.
    QListWidget::insertItem(index < 0 || index > count() ? count() : index, text);
}

void SQ_ListBox::insertItem(const QPixmap& pixmap, int index) {
    auto* const entry = new QListWidgetItem;
    entry->setData(Qt::DecorationRole, pixmap);
    QListWidget::insertItem(index < 0 || index > count() ? count() : index, entry);
}

void SQ_ListBox::removeItem(int index) {
    // takeItem detaches the item and hands it back, so it is deleted here. A bad index gives null,
    // and deleting null does nothing.
    delete takeItem(index);
}

QString SQ_ListBox::text(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->text() : QString();
}

QPixmap SQ_ListBox::pixmap(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? entry->data(Qt::DecorationRole).value<QPixmap>() : QPixmap();
}

void SQ_ListBox::changeItem(const QString& text, int index) {
    if (QListWidgetItem* entry = item(index)) entry->setText(text);
}

void SQ_ListBox::setSelectionMode(SelectionMode mode) {
    if (mode < Single || mode > NoSelection) return;
    QListWidget::setSelectionMode(qt6Modes[mode]);
}

SQ_ListBox::SelectionMode SQ_ListBox::selectionMode() const {
    for (int mode = Single; mode <= NoSelection; ++mode)
        if (qt6Modes[mode] == QListWidget::selectionMode()) return SelectionMode(mode);
    // This falls back to Single when Qt's mode is not in the table, such as ContiguousSelection
    // set directly on the view.
    return Single;
}

void SQ_ListBox::setSelected(int index, bool on) {
    QListWidgetItem* const entry = item(index);
    // This returns early for a missing row, an unchanged state, or selecting under NoSelection, so
    // the signal fires only on real changes.
    if (!entry || entry->isSelected() == on || (on && selectionMode() == NoSelection)) return;
    // In Single mode, each selected row is deselected first, and each of those deselections emits
    // its own signal.
    if (on && selectionMode() == Single)
        for (QListWidgetItem* other : selectedItems())
            setSelected(row(other), false);
    selectionModel()->select(indexFromItem(entry),
                             on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    emit selectionChanged(index, on);
}

bool SQ_ListBox::isSelected(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry && entry->isSelected();
}

// Qt's view decides what a click or key means; the decision is carried out through setSelected, and
// the view itself is told to change nothing.
QItemSelectionModel::SelectionFlags SQ_ListBox::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // A click outside the items arrives as row -1, and Apply then only clears.
    const_cast<SQ_ListBox*>(this)->Apply(index.isValid() ? index.row() : -1, command);
    return QItemSelectionModel::NoUpdate;
}

// A command that updates the current range (shift with a click or a key) covers the rows from the
// anchor, the row of the last command that did not, to `row`.
void SQ_ListBox::Apply(int row, QItemSelectionModel::SelectionFlags command) {
    // A click on row 2 sets the anchor to 2. A shift-click on row 5 carries Current, so rows 2 to
    // 5 are covered.
    if (row >= 0 && !(command & QItemSelectionModel::Current)) i_anchor = row;
    const bool range = (command & QItemSelectionModel::Current) && i_anchor >= 0 && row >= 0;
    const int first = range ? std::min(i_anchor, row) : row;
    const int last = range ? std::max(i_anchor, row) : row;
    // Clear deselects only rows outside first to last, so rows about to be selected again emit no
    // deselect followed by a select.
    if (command & QItemSelectionModel::Clear)
        for (QListWidgetItem* other : selectedItems())
            if (const int r = this->row(other); r < first || r > last) setSelected(r, false);
    // With no row, clearing is all that happens.
    if (row < 0) return;
    for (int r = first; r <= last; ++r) {
        // Toggle flips each row in the range separately, so a range can end up mixed.
        if (command & QItemSelectionModel::Toggle)
            setSelected(r, !isSelected(r));
        else if (command & QItemSelectionModel::Select)
            setSelected(r, true);
        else if (command & QItemSelectionModel::Deselect)
            setSelected(r, false);
    }
}

void SQ_ListBox::setColumnMode(int columns) {
    setProperty("sq2_columnMode", columns);
    UpdateFlow();
}

int SQ_ListBox::columnMode() const {
    return property("sq2_columnMode").toInt();
}

void SQ_ListBox::setRowMode(int rows) {
    setProperty("sq2_rowMode", rows);
    UpdateFlow();
}

int SQ_ListBox::rowMode() const {
    return property("sq2_rowMode").toInt();
}

// Anything but a single column: items flow top to bottom and wrap into further columns.
void SQ_ListBox::UpdateFlow() {
    setFlow(QListView::TopToBottom);
    // Column mode 1 with row mode 0 gives one unwrapped column. Column mode 3, or any non-zero row
    // mode, wraps. The counts themselves are never applied as sizes.
    setWrapping(columnMode() != 1 || rowMode() != 0);
}

void SQ_ListBox::setVariableWidth(bool on) {
    setProperty("sq2_variableWidth", on);
    // Uniform item sizes stay on only while neither variable width nor variable height is set.
    setUniformItemSizes(!variableWidth() && !variableHeight());
}

bool SQ_ListBox::variableWidth() const {
    return property("sq2_variableWidth").toBool();
}

void SQ_ListBox::setVariableHeight(bool on) {
    setProperty("sq2_variableHeight", on);
    setUniformItemSizes(!variableWidth() && !variableHeight());
}

bool SQ_ListBox::variableHeight() const {
    return property("sq2_variableHeight").toBool();
}
