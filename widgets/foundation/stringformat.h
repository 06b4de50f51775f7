// A template of literal text and named slots ("items") for fixed-layout text fields.
#pragma once

#include <VornType/vorntype_export.h>

#include <string>
#include <vector>

/// One slot of a format.
struct t_StringFormatItem {
    std::string name;
    std::vector<std::string> values; ///< the item's list of allowed values, empty without a list
    int valueCount = 0;
    int pos = 0;    ///< position of the slot in the displayed text
    int length = 0; ///< length of the slot
    int offset = 0; ///< first character of a list value that is shown
};

/// The definition strings read "Header:content". The names content lists the item names separated by
/// underscores; the mask content is the displayed text with each slot written as a run of underscores; the
/// defaults content gives each item's offset; each value list is headed by its item's name.
class VORNTYPE_EXPORT StringFormat {
public:
    StringFormat() = default;
    StringFormat(const StringFormat&) = default;
    StringFormat& operator=(const StringFormat&) = default;
    virtual ~StringFormat();

    /// Builds the item table from the definition strings (a derived class sets them first).
    virtual void Create();
    int Count() const { return int(i_Items.size()); }
    /// -1 for an index outside 0..Count-1.
    int ItemPos(int i) const;
    /// -1 for an index outside 0..Count-1.
    int ItemLength(int i) const;
    /// Empty for an index outside 0..Count-1.
    std::string ItemName(int i) const;
    /// The index of the item with exactly this name; -1 when there is none.
    int ItemIndex(const std::string& name) const;

    /// Validates text cut into slots by layout's items (this format's own when layout is null).
    virtual bool CheckString(const std::string& text, const StringFormat* layout);
    /// Renders the values in data into the template; the base does nothing.
    virtual void SetString(void* data);
    /// The current text; the base ignores data.
    virtual std::string GetString(void* data);

    /// A plain format with this format's items, moved to the given slot positions and lengths (one pair per
    /// item; items without a pair keep theirs): the layout of a text whose slots were edited.
    StringFormat WithSlots(const std::vector<std::pair<int, int>>& places) const;

protected:
    /// The text of one item for the values in data; the base gives "".
    virtual std::string GetValueByName(const std::string& name, void* data);

    static int GetCount(const std::string& definition);
    /// The text before the first colon; the whole string without one.
    static std::string HeaderName(const std::string& definition);
    /// The index of the value list with this header name; -1 when there is none.
    int FindHeader(const std::string& name) const;
    static std::vector<std::string> SetListOfValues(const std::string& content);
    /// Position and length of the i-th underscore run of a mask content; -1 when there is no such run.
    static int GetItemPos(const std::string& mask, int i);
    static int GetItemLength(const std::string& mask, int i);
    /// The index of the list value of item that text shows; -1 when none or more than one fits.
    int CheckValue(const std::string& text, int item) const;
    /// The list value as the slot shows it: from the item's offset on, cut to the slot's length.
    std::string ShownValue(int item, int value) const;
    /// The index of the item whose slot starts at pos; -1 when none does.
    int ItemStartingAt(int pos) const;
    /// The mask content: the text as displayed, before any value is rendered.
    std::string MaskContent() const;

    std::string i_Names;
    std::string i_Mask;
    std::string i_Defaults;
    std::vector<std::string> i_ValueLists; ///< filled by the derived class
    std::string i_Text;
    std::vector<t_StringFormatItem> i_Items;
};
