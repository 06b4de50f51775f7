// In-place editing of an item's text and the pop-up that shows a clipped item in full.
#include <VornType/treeview.h>

#include "treeview_tooltip_p.h"
#include <VornType/vorntypes_string.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace {
constexpr int minimumEditWidth = 15;
}

void TreeView::StartEdit(s_TreeViewItem* item) {
    if (i_readOnly || !item || item == i_root || item->Owner() != this || !item->Editable() || !IsVisible()) return;
    EndEdit(false);
    HideToolTip();
    ViewItem(item);
    const QRect& r = item->Rect();
    const int span = std::max(r.width(), minimumEditWidth);
    if (r.x() < i_viewX)
        SetViewX(r.x());
    else if (r.x() + span > i_viewX + i_viewWidth)
        SetViewX(r.x() + span - i_viewWidth);
    auto* const editor = new QLineEdit(this);
    editor->setProperty("sq_internal", true);
    editor->setFrame(false);
    editor->setText(StringToQString(item->Text()));
    editor->setModified(true);
    editor->setReadOnly(false);
    editor->setFont(font());
    editor->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid black; background: %1; }")
                              .arg(Color().name()));
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textChanged, this, [this] { FitEditor(); });
    i_edit = editor;
    i_editItem = item;
    FitEditor();
    editor->show();
    editor->setFocus();
    Redraw(item, false); // the edited item shows no text of its own
}

void TreeView::FitEditor() {
    if (!i_edit || !i_editItem) return;
    const QRect& r = i_editItem->Rect();
    const int x = r.x() - i_viewX;
    const int room = std::max(0, i_viewWidth - x);
    const int wanted = i_edit->fontMetrics().horizontalAdvance(i_edit->text()) + 10;
    i_edit->setGeometry(x, r.y() - i_viewY, std::min(std::max(wanted, minimumEditWidth), room), r.height());
}

void TreeView::EndEdit(bool cancel) {
    if (!i_edit) return;
    // Forgotten first: hiding the editor moves the focus, which must not end the edit a second time.
    QLineEdit* const editor = i_edit;
    s_TreeViewItem* const item = i_editItem;
    i_edit = nullptr;
    i_editItem = nullptr;
    editor->removeEventFilter(this);
    const QString text = editor->text();
    editor->hide();
    // Deleted later: the edit may end inside one of the editor's own events.
    editor->deleteLater();
    if (!item) return;
    if (!cancel) item->SetText(QStringToString(text));
    Redraw(item, false);
}

bool TreeView::eventFilter(QObject* watched, QEvent* event) {
    if (i_edit && watched == i_edit.data() && EditorEvent(event)) return true;
    return VornWindow::eventFilter(watched, event);
}

bool TreeView::EditorEvent(QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        EndEdit(false);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape: EndEdit(true); break;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter: EndEdit(false); break;
    default: return false;
    }
    setFocus();
    return true;
}

// The pop-up.

namespace {

// Keeps a rectangle on the desktop: moved back from the right and bottom edges, and started at the
// desktop's edge when it is larger than the desktop or starts before it.
QRect OnDesktop(QRect r, const QRect& desktop) {
    if (r.right() > desktop.right()) r.moveRight(desktop.right());
    if (r.bottom() > desktop.bottom()) r.moveBottom(desktop.bottom());
    if (r.width() > desktop.width() || r.left() < desktop.left()) r.moveLeft(desktop.left());
    if (r.height() > desktop.height() || r.top() < desktop.top()) r.moveTop(desktop.top());
    return r;
}

} // namespace

void TreeView::ShowToolTip(s_TreeViewItem* item) {
    if (!item || item == i_root || item->Owner() != this || !IsVisible() || !item->IsVisible()) return;
    const QRect& r = item->Rect();
    const QRect row(r.x() - i_viewX, r.y() - i_viewY, r.width(), r.height());
    const QRect view(0, 0, i_viewWidth, i_viewHeight);
    if (!row.intersects(view) || view.contains(row)) {
        HideToolTip();
        return;
    }
    // One pixel of border on every side around the item's own pixels.
    QRect global(mapToGlobal(row.topLeft()) - QPoint(1, 1), row.size() + QSize(2, 2));
    if (const QScreen* const screen = QGuiApplication::primaryScreen())
        global = OnDesktop(global, screen->geometry());
    s_TreeViewItem* const previous = i_toolTipItem;
    if (!i_toolTip) i_toolTip = new i_TreeToolTip(this);
    i_toolTipItem = item;
    i_toolTip->setGeometry(global);
    if (i_toolTip->isVisible())
        i_toolTip->update();
    else
        i_toolTip->show();
    if (previous && previous != item) Redraw(previous, false);
}

void TreeView::HideToolTip() {
    if (!i_toolTip) {
        i_toolTipItem = nullptr;
        return;
    }
    QWidget* const popup = i_toolTip;
    i_toolTip = nullptr;
    popup->hide();
    // Deleted later: the pop-up may be hidden from inside its own leave event.
    popup->deleteLater();
    s_TreeViewItem* const item = std::exchange(i_toolTipItem, nullptr);
    Redraw(item, false);
}
