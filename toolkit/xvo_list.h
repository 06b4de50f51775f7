// A scrolling list item: rows of a string, a glyph, client data and a selected mark, mirrored in a Qt
// list. Each selection and deselection is reported with the row's text, data and number.
#pragma once

#include <Ravlin/xvo_panelitem.h>

#include <QListWidget>
#include <QPointer>

#include <string>
#include <vector>

class RavlinItemWindow;

/// proc(item, string, client data, op (1 selected, 0 deselected), null, row)
using xv_list_notify_proc = void (*)(void* item, const char* string, void* data, int op, void* event, int row);

class RAVLIN_EXPORT xvo_List : public xvo_PanelItem {
public:
    xvo_List();
    ~xvo_List() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void ReferenceDestroyed(RavlinObject* source) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_List();

    QListWidget* ListBox() const { return i_list; }
    int RowCount() const { return int(i_rows.size()); }

private:
    struct t_Row {
        std::string text;
        RavlinObject* glyph = nullptr; // referenced
        std::intptr_t data = 0;
        bool selected = false;
    };

    /// The row, made (with empty rows before it) when it lies past the end; -1 is the row after the last.
    t_Row* RowAt(int row, bool make);
    void SetString(int row, const char* text);
    void SetGlyph(int row, void* image);
    void SetSelected(int row, bool selected);
    /// Deletes `count` rows from `first` on; rows past the end are ignored.
    void DeleteRows(int first, int count);
    /// Compares the list box's selection with the rows' marks and reports every difference.
    void OnSelectionChanged();
    void Report(int row, int op);
    void FitRows();
    bool SetRowAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool SetListAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetRowAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor);

    QPointer<RavlinItemWindow> i_window;
    QPointer<QListWidget> i_list; // a child of the window
    std::vector<t_Row> i_rows;
    RavlinObject* i_menu = nullptr; // referenced
    std::intptr_t i_itemValue = 0;
    int i_shownRows = 5;
    int i_rowHeight = 0;
    int i_cursor = -1; // the row the last first/next-selected question answered
    bool i_chooseOne = true;
    bool i_noneAllowed = true;
    bool i_notifying = false;
};
