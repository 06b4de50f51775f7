/*
 * Fills in the date and time field's definition strings and converts between its text and a
 * QDate/QTime pair. Create sets the names, offsets, mask and value lists before the base Create
 * builds the item table that the other methods look items up in. SetString walks the mask and
 * replaces each slot with the text GetValueByName makes from a t_DateTimePair. CheckString cuts
 * the slots back out of a text, parses them and, on success, keeps owned copies that GetString
 * hands out.
 */
#include <VornType/stringformatdatetime.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

/// A number padded to two characters, so that a one-digit value fills its slot.
std::string TwoPlaces(int value) {
    // 7 gives "7 ", a digit and a space; values already two or more characters long, such as 12 or
    // -5, come back unchanged.
    std::string text = std::to_string(value);
    if (text.size() == 1) text += ' ';
    return text;
}

/// The part of text that the slot covers; shorter or empty where the text ends early.
std::string Cut(const std::string& text, int pos, int length) {
    // An unknown item's -1 position, or a position at or past the end, gives empty; substr
    // shortens a length that runs past the end, so Cut("May 1", 4, 2) gives "1".
    if (pos < 0 || length < 0 || std::size_t(pos) >= text.size()) return {};
    return text.substr(std::size_t(pos), std::size_t(length));
}

} // namespace

StringFormatDateTime::StringFormatDateTime() = default;

StringFormatDateTime::~StringFormatDateTime() = default;

// The strings must be in place before StringFormat::Create, which reads them to build the item
// table.
void StringFormatDateTime::Create() {
    i_Names = "DateTime:Month_Day_Year_Hour_Minute_Second";
    i_Defaults = "DateTime:0_0_0_0_0";
    i_Mask = "DateTime:Month _______Day __Year ____Hour __Minute __Second __";
    i_ValueLists = {
        "Year:",
        "Month:January_February_Marth_April_May_June_July_Augest_September_October_November_December",
        "Day:",
        "Hour:",
        "Minute:",
        "Second:"};
    StringFormat::Create();
}

// Each slot is found by the item's index in this format but the position and length in layout, so
// text whose slots were moved is still read at the right places.
bool StringFormatDateTime::CheckString(const std::string& text, const StringFormat* layout) {
    if (!layout) layout = this;
    const auto slot = [&](const char* name) {
        const int i = ItemIndex(name);
        return Cut(text, layout->ItemPos(i), layout->ItemLength(i));
    };
    // A month that matches no list value gives -1 and a day that atoi reads as 0 makes the QDate
    // invalid; blank hour, minute or second slots read as 0, which QTime accepts.
    const QDate date(GetValueYear(slot("Year")), GetValueMonth(slot("Month")),
                     std::atoi(slot("Day").c_str()));
    const QTime time(std::atoi(slot("Hour").c_str()), std::atoi(slot("Minute").c_str()),
                     std::atoi(slot("Second").c_str()));
    if (!date.isValid() || !time.isValid()) return false;
    // New objects replace the old ones, so pointers that GetString handed out earlier are
    // destroyed with them.
    i_Date = std::make_unique<QDate>(date);
    i_Time = std::make_unique<QTime>(time);
    return true;
}

void StringFormatDateTime::SetString(void* data) {
    const std::string mask = MaskContent();
    std::string text;
    // The loop walks the mask one character at a time; at a slot start it emits the item's value
    // in place of the underscores.
    for (std::size_t at = 0; at < mask.size();) {
        const int item = ItemStartingAt(int(at));
        if (item < 0) {
            text += mask[at++];
            continue;
        }
        const std::string value = GetValueByName(i_Items[item].name, data);
        const std::size_t length = std::size_t(i_Items[item].length);
        text += value;
        // A shorter value is padded to fill its slot; a longer one covers the mask characters after it.
        if (value.size() < length) text.append(length - value.size(), ' ');
        // Example: "May" in the 7-wide Month slot gets 4 spaces and at advances 7; a year of 12345
        // in the 4-wide Year slot advances 5, dropping the space after it.
        at += std::max(value.size(), length);
    }
    i_Text = text;
}

std::string StringFormatDateTime::GetString(void* data) {
    // Writes only when data is given; the returned text is the one the last SetString built, not
    // rebuilt from the stored date and time.
    if (data) *static_cast<t_DateTimePair*>(data) = {i_Date.get(), i_Time.get()};
    return i_Text;
}

std::string StringFormatDateTime::GetValueByName(const std::string& name, void* data) {
    const auto* pair = static_cast<const t_DateTimePair*>(data);
    // With a null data or a null member the matching names fall through to the empty string, which
    // SetString pads into a blank slot.
    const QDate* date = pair ? pair->first : nullptr;
    const QTime* time = pair ? pair->second : nullptr;
    if (date && name == "Year") return GetYear(date->year());
    if (date && name == "Month") return GetMonth(date->month());
    if (date && name == "Day") return GetDay(date->day());
    if (time && name == "Hour") return GetHour(time->hour());
    if (time && name == "Minute") return GetMinute(time->minute());
    if (time && name == "Second") return GetSecond(time->second());
    return {};
}

std::string StringFormatDateTime::GetYear(int year) {
    return std::to_string(year);
}

std::string StringFormatDateTime::GetMonth(int month) const {
    const int item = ItemIndex("Month");
    // Month 3 maps to list index 2; a month outside 1 to the list size, or a missing Month item,
    // gives an empty value and so a blank slot.
    if (item < 0 || month < 1 || month > int(i_Items[item].values.size())) return {};
    return ShownValue(item, month - 1);
}

std::string StringFormatDateTime::GetDay(int day) {
    return TwoPlaces(day);
}

std::string StringFormatDateTime::GetHour(int hour) {
    return TwoPlaces(hour);
}

std::string StringFormatDateTime::GetMinute(int minute) {
    return TwoPlaces(minute);
}

std::string StringFormatDateTime::GetSecond(int second) {
    return TwoPlaces(second);
}

int StringFormatDateTime::GetValueYear(const std::string& text) {
    // atoi skips leading spaces and stops at the first non-digit; text without digits gives 0.
    return std::atoi(text.c_str());
}

int StringFormatDateTime::GetValueMonth(const std::string& text) const {
    // CheckValue gives the 0-based list index, so a match on the third name returns 3; no match or
    // an ambiguous one stays -1.
    const int index = CheckValue(text, ItemIndex("Month"));
    return index < 0 ? -1 : index + 1;
}
