/*
 * Keeps the rows in i_rows and mirrors each one in the QListWidget item with the same index.
 * Setters make missing rows on demand through RowAt, which appends empty rows with the widget's
 * signals blocked. Selection comes from the widget: itemSelectionChanged runs OnSelectionChanged,
 * which copies the widget's state into the rows' marks and reports each change to the notify
 * procedure. Glyph images and the menu are referenced; DestroyWidget and DeleteRows release them,
 * and ReferenceDestroyed clears them.
 */
#include <Ravlin/xvo_list.h>

#include "ravlin_diag_p.h"
#include <Ondrel/metatype_macros.h>
#include <Ravlin/ravlinitemwindow.h>
#include <Ravlin/xvo_image.h>
#include <VornType/vorntypes_string.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_List, xvo_PanelItem)

namespace {
// More rows than this are refused: a wild row number must not allocate without bound.
constexpr int MaxRows = 1 << 20;
}

xvo_List::xvo_List() = default;
xvo_List::~xvo_List() = default;

void xvo_List::CreateWidget(RavlinObject* owner) {
    auto* list = new QListWidget;
    // Single selection matches the default of i_chooseOne.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* window = NewItemWindow(owner, list);
    i_window = window;
    i_list = list;
    // The list widget is the connection's context, so the connection ends with the widget.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this] { OnSelectionChanged(); });
    AttachItemWindow(window, PANEL_LIST, owner);
    // With the defaults the list is sized for five rows.
    FitRows();
}

void xvo_List::DestroyWidget() {
    // Disconnecting first stops taking the rows and window down from reporting selections.
    if (i_list)
        i_list->disconnect();
    for (t_Row& row : i_rows)
        if (RavlinObject* glyph = std::exchange(row.glyph, nullptr))
            glyph->ReleaseReference(this);
    if (RavlinObject* menu = std::exchange(i_menu, nullptr))
        menu->ReleaseReference(this);
    i_rows.clear();
    ReleaseItemWindow(i_window);
}

void xvo_List::ReferenceDestroyed(RavlinObject* source) {
    xvo_PanelItem::ReferenceDestroyed(source);
    if (i_menu == source)
        i_menu = nullptr;
    // One image can be the glyph of several rows, so every row is checked and each match loses its
    // icon.
    for (int row = 0; row < RowCount(); ++row) {
        if (i_rows[row].glyph != source)
            continue;
        i_rows[row].glyph = nullptr;
        if (i_list && i_list->item(row))
            i_list->item(row)->setIcon(QIcon());
    }
}

xvo_List::t_Row* xvo_List::RowAt(int row, bool make) {
    // Example: with 3 rows, -1 becomes row 3, the next new row.
    if (row == -1 && make)
        row = RowCount();
    // Negative rows other than -1, and rows at or beyond MaxRows, give null.
    if (row < 0 || row >= MaxRows)
        return nullptr;
    if (row >= RowCount()) {
        if (!make)
            return nullptr;
        // Signals are blocked while filling. Example: with 2 rows, RowAt(4, true) adds rows 2, 3
        // and 4.
        const QSignalBlocker block(i_list);
        while (RowCount() <= row) {
            i_rows.emplace_back();
            if (i_list)
                i_list->addItem(QString());
        }
    }
    return &i_rows[row];
}

void xvo_List::SetString(int row, const char* text) {
    // -1 is resolved against the count before RowAt adds the row, so index names the row that was
    // just made.
    const int index = row == -1 ? RowCount() : row;
    t_Row* entry = RowAt(row, true);
    if (!entry)
        return;
    const std::string value = text ? text : "";
    // Unchanged text in both the row and the widget item is not set again.
    if (value == entry->text && i_list && i_list->item(index)->text() == StringToQString(value))
        return;
    entry->text = value;
    if (i_list)
        i_list->item(index)->setText(StringToQString(value));
}

void xvo_List::SetGlyph(int row, void* handle) {
    const int index = row == -1 ? RowCount() : row;
    t_Row* entry = RowAt(row, true);
    if (!entry)
        return;
    auto* image = dynamic_cast<xvo_Image*>(RavlinObject::FromHandle(handle));
    // Setting the same image again changes no reference; the old glyph is released before the new
    // one is referenced.
    if (entry->glyph == image)
        return;
    if (entry->glyph)
        entry->glyph->ReleaseReference(this);
    entry->glyph = image;
    if (image)
        image->AddReference(this);
    if (i_list)
        i_list->item(index)->setIcon(image && image->Image() ? QIcon(QPixmap::fromImage(*image->Image())) : QIcon());
}

void xvo_List::SetSelected(int row, bool selected) {
    // A row past the end is not made, and the row's mark is left for the selection handler to
    // update.
    if (!RowAt(row, false) || !i_list)
        return;
    i_list->item(row)->setSelected(selected); // the selection signal marks and reports it
}

void xvo_List::DeleteRows(int first, int count) {
    // NOTE: `count` rows from `first` on; reaching one row further would delete a row the caller kept.
    const int last = std::min(first + count - 1, RowCount() - 1);
    if (first < 0 || last < first)
        return;
    // Deleting from the end keeps the lower indices valid in both the vector and the widget.
    for (int row = last; row >= first; --row) {
        if (i_rows[row].glyph)
            i_rows[row].glyph->ReleaseReference(this);
        i_rows.erase(i_rows.begin() + row);
        if (i_list) {
            // Blocked so that taking out a selected item reports nothing.
            const QSignalBlocker block(i_list);
            delete i_list->takeItem(row);
        }
    }
}

void xvo_List::Report(int row, int op) {
    // Without a notify procedure, changes are recorded but not reported.
    auto proc = Notify<xv_list_notify_proc>();
    if (!proc)
        return;
    const t_Row& entry = i_rows[row];
    proc(this, entry.text.c_str(), reinterpret_cast<void*>(entry.data), op, nullptr, row);
}

// Deselections first, so that in a single-selection list the row that lost the mark is reported before
// the one that took it.
void xvo_List::OnSelectionChanged() {
    // i_notifying stops a procedure that changes the selection from starting this check again
    // inside itself.
    if (i_notifying || !i_list || !Alive())
        return;
    i_notifying = true;
    // Pass 0 reports deselections and pass 1 reports selections.
    for (int op : {0, 1}) {
        // FromHandle(this) is checked before each row, so the loop stops if a procedure has freed
        // the list.
        for (int row = 0; row < RowCount() && RavlinObject::FromHandle(this); ++row) {
            const bool now = i_list->item(row) && i_list->item(row)->isSelected();
            // Example: a row marked selected that the widget now shows deselected is reported in
            // pass 0 with op 0; unchanged rows are skipped.
            if (now == i_rows[row].selected || now != bool(op))
                continue;
            i_rows[row].selected = now;
            Report(row, op);
        }
    }
    // The flag is cleared only while the object still exists, so a freed list is never written to.
    if (RavlinObject::FromHandle(this))
        i_notifying = false;
}

void xvo_List::FitRows() {
    if (!i_list || !i_window)
        return;
    // Example: a 14-pixel font and a frame width of 1 give rows of 16 pixels, so five rows make a
    // height of 5 × 16 + 2 = 82.
    const int rowHeight = i_rowHeight > 0 ? i_rowHeight : i_list->fontMetrics().height() + 2;
    i_list->setFixedHeight(i_shownRows * rowHeight + 2 * i_list->frameWidth());
    ResizeToOptimal();
}

bool xvo_List::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::SetAttr(attribute, cursor))
        return true;
    // The base class is tried first, then the row attributes, then the list-wide ones.
    return SetRowAttr(attribute, cursor) || SetListAttr(attribute, cursor);
}

bool xvo_List::SetRowAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case PANEL_LIST_STRINGS:
        // Rows are written from 0 until a null string; rows after the last one given are kept.
        for (int row = 0; const char* text = cursor.NextString(); ++row)
            SetString(row, text);
        return true;
    case PANEL_LIST_GLYPHS:
        // A null handle ends the list, so this attribute cannot clear a glyph.
        for (int row = 0; void* image = cursor.NextHandle(); ++row)
            SetGlyph(row, image);
        return true;
    case PANEL_LIST_STRING: {
        const int row = cursor.NextInt();
        SetString(row, cursor.NextString());
        return true;
    }
    case PANEL_LIST_GLYPH: {
        const int row = cursor.NextInt();
        SetGlyph(row, cursor.NextHandle());
        return true;
    }
    case PANEL_LIST_SELECT: {
        const int row = cursor.NextInt();
        SetSelected(row, cursor.NextBool());
        return true;
    }
    case PANEL_LIST_DELETE: DeleteRows(cursor.NextInt(), 1); return true;
    case PANEL_LIST_DELETE_ROWS: {
        const int row = cursor.NextInt();
        DeleteRows(row, cursor.NextInt());
        return true;
    }
    case PANEL_LIST_INSERT: SetString(cursor.NextInt(), ""); return true;
    case PANEL_LIST_CLIENT_DATA: {
        const int row = cursor.NextInt();
        const std::intptr_t data = cursor.NextWord();
        // The row is made if it lies past the end, so data can be set before the row has text.
        if (t_Row* entry = RowAt(row, true))
            entry->data = data;
        return true;
    }
    default: return false;
    }
}

bool xvo_List::SetListAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case PANEL_ITEM_MENU: {
        RavlinObject* menu = RavlinObject::FromHandle(cursor.NextHandle());
        // The old menu is released before the new one is referenced.
        if (i_menu)
            i_menu->ReleaseReference(this);
        i_menu = menu;
        if (menu)
            menu->AddReference(this);
        return true;
    }
    // At least one row is shown; a row height of 0 means the font-based height.
    case PANEL_LIST_DISPLAY_ROWS: i_shownRows = std::max(cursor.NextInt(), 1); FitRows(); return true;
    case PANEL_LIST_ROW_HEIGHT: i_rowHeight = std::max(cursor.NextInt(), 0); FitRows(); return true;
    case PANEL_READ_ONLY: cursor.NextWord(); RavlinInfo("List property: 'PANEL_READ_ONLY' ignored.\n"); return true;
    case PANEL_LIST_TITLE: cursor.NextWord(); RavlinInfo("List property: 'PANEL_LIST_TITLE' ignored.\n"); return true;
    case PANEL_ITEM_VALUE: i_itemValue = cursor.NextWord(); return true;
    case PANEL_CHOOSE_NONE: i_noneAllowed = cursor.NextBool(); return true;
    case PANEL_CHOOSE_ONE:
        i_chooseOne = cursor.NextBool();
        // Switching to multiple selection leaves the rows' marks as they are.
        if (i_list)
            i_list->setSelectionMode(i_chooseOne ? QAbstractItemView::SingleSelection
                                                 : QAbstractItemView::MultiSelection);
        return true;
    default: return false;
    }
}

bool xvo_List::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (xvo_PanelItem::GetAttr(value, attribute, cursor))
        return true;
    if (GetRowAttr(value, attribute, cursor))
        return true;
    switch (attribute) {
    case PANEL_LIST_NROWS: value = RowCount(); return true;
    case PANEL_LIST_TITLE:
        RavlinInfo("List property (get): 'PANEL_LIST_TITLE' ignored.\n");
        value = 0;
        return true;
    case PANEL_LIST_SCROLLBAR:
        RavlinInfo("List property (get): 'PANEL_LIST_SCROLLBAR' ignored.\n");
        value = 0;
        return true;
    case PANEL_LIST_FIRST_SELECTED:
    case PANEL_LIST_NEXT_SELECTED: {
        // The search uses the rows' marks. Example: with rows 1 and 3 selected, FIRST gives 1,
        // NEXT gives 3, then -1; a further NEXT starts again at row 0 and gives 1.
        const int start = attribute == PANEL_LIST_FIRST_SELECTED ? 0 : i_cursor + 1;
        i_cursor = -1;
        for (int row = std::max(start, 0); row < RowCount() && i_cursor < 0; ++row)
            if (i_rows[row].selected)
                i_cursor = row;
        value = i_cursor;
        return true;
    }
    case PANEL_ITEM_VALUE: value = i_itemValue; return true;
    case PANEL_CHOOSE_NONE: value = i_noneAllowed; return true;
    case PANEL_CHOOSE_ONE: value = i_chooseOne; return true;
    default: return false;
    }
}

bool xvo_List::GetRowAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    // Only these four attributes read a row number from the cursor.
    if (attribute != PANEL_LIST_SELECTED && attribute != PANEL_LIST_STRING && attribute != PANEL_LIST_GLYPH &&
        attribute != PANEL_LIST_CLIENT_DATA)
        return false;
    if (attribute == PANEL_LIST_GLYPH)
        RavlinInfo("List property (get): 'PANEL_LIST_GLYPH' ignored.\n");
    const t_Row* row = RowAt(cursor.NextInt(), false);
    // A missing row gives 0 for every one of the four.
    if (!row)
        value = 0;
    else if (attribute == PANEL_LIST_SELECTED)
        value = row->selected;
    else if (attribute == PANEL_LIST_STRING)
        value = reinterpret_cast<std::intptr_t>(row->text.c_str());
    else if (attribute == PANEL_LIST_GLYPH)
        value = reinterpret_cast<std::intptr_t>(row->glyph);
    else
        value = row->data;
    return true;
}
