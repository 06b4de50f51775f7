#include <VornType/vornlineedit.h>

#include <VornType/stringformat.h>
#include <VornType/vorntypes_string.h>

#include <QValidator>

#include <algorithm>
#include <string>

namespace {

// A format counts positions in bytes of its UTF-8 text, the line edit in characters.
int CharactersIn(const std::string& text, int bytes) {
    return int(StringToQString(text.substr(0, std::size_t(bytes))).size());
}

int BytesIn(const QString& text, int characters) {
    return int(QStringToString(text.left(characters)).size());
}

} // namespace

/// Lets Qt refuse an edit outside the slots before it takes effect, so that no listener of textChanged ever
/// sees a refused text and Qt's own undo puts the cursor back where it was.
class t_SlotValidator final : public QValidator {
public:
    explicit t_SlotValidator(VornLineEdit& edit) : i_Edit(edit) {}
    ~t_SlotValidator() override;

    State validate(QString& text, int& cursor) const override {
        VornLineEdit& edit = i_Edit;
        if (!edit.i_Guard || !edit.i_Format || text == edit.i_Accepted) return Acceptable;
        edit.i_Pending = edit.Classify(text, cursor);
        return edit.i_Pending.slot < 0 ? Invalid : Acceptable;
    }

private:
    VornLineEdit& i_Edit;
};

t_SlotValidator::~t_SlotValidator() = default;

VornLineEdit::VornLineEdit(QWidget* parent, const char* name)
    : QLineEdit(parent), i_Validator(std::make_unique<t_SlotValidator>(*this)) {
    if (name) setObjectName(QString::fromLatin1(name));
    connect(this, &QLineEdit::textChanged, this, &VornLineEdit::newText);
    connect(this, &QLineEdit::selectionChanged, this, &VornLineEdit::selectionMoved);
    connect(this, &QLineEdit::cursorPositionChanged, this, &VornLineEdit::cursorMoved);
}

VornLineEdit::~VornLineEdit() {
    // The validator goes before QLineEdit's destructor: stop Qt from asking it on the way out.
    setValidator(nullptr);
}

void VornLineEdit::SetFormat(StringFormat* format) {
    i_Format = format;
    i_Slots.clear();
    i_Pending = {};
    if (!format) {
        setValidator(nullptr);
        return;
    }
    const std::string text = format->GetString(nullptr);
    for (int i = 0; i < format->Count(); ++i) {
        const int pos = format->ItemPos(i);
        const int end = pos + format->ItemLength(i);
        if (pos < 0)
            i_Slots.emplace_back(-1, 0);
        else
            i_Slots.emplace_back(CharactersIn(text, pos), CharactersIn(text, end) - CharactersIn(text, pos));
    }
    setValidator(i_Validator.get());
    // Taken as the new starting point, not as an edit of the previous format's text.
    SetTextUnguarded(StringToQString(text), -1);
}

bool VornLineEdit::CheckString() {
    if (!i_Format) return false;
    const QString shown = text();
    std::vector<t_Slot> bytes;
    for (const auto& [pos, length] : i_Slots) {
        if (pos < 0)
            bytes.emplace_back(-1, 0);
        else
            bytes.emplace_back(BytesIn(shown, pos), BytesIn(shown, pos + length) - BytesIn(shown, pos));
    }
    const StringFormat layout = i_Format->WithSlots(bytes);
    return i_Format->CheckString(QStringToString(shown), &layout);
}

void VornLineEdit::newText(const QString& text) {
    if (!i_Guard || !i_Format) return;
    const int cursor = cursorPosition();
    // Text that did not pass the validator (set by the program or replayed by undo) is taken back.
    if (i_Pending.slot < 0 || text != i_Pending.text) {
        SetTextUnguarded(i_Accepted, cursor);
        return;
    }
    UpDateList(i_Pending.slot, i_Pending.removed);
    i_Pending = {};
    // Setting the text anew drops Qt's undo history, whose steps the slot list could not follow.
    SetTextUnguarded(text, cursor);
}

void VornLineEdit::selectionMoved() {
    if (!hasSelectedText()) {
        i_Selected = false;
        return;
    }
    if (!i_Format) return;
    const int slot = FindItemSelection(i_Cursor, true);
    const int start = selectionStart();
    const int end = start + int(selectedText().size());
    const int clampedStart = slot < 0 ? 0 : std::max(start, i_Slots[slot].first);
    const int clampedEnd = slot < 0 ? 0 : std::min(end, i_Slots[slot].first + i_Slots[slot].second);
    if (clampedEnd <= clampedStart) {
        i_Selected = false;
        deselect();
        return;
    }
    i_Selected = true;
    i_SelStart = clampedStart;
    i_SelEnd = clampedEnd;
    if (clampedStart == start && clampedEnd == end) return;
    // Keep the direction: the cursor stays at the end the user moves.
    const bool backwards = cursorPosition() == start;
    if (backwards)
        setSelection(clampedEnd, clampedStart - clampedEnd);
    else
        setSelection(clampedStart, clampedEnd - clampedStart);
}

void VornLineEdit::cursorMoved(int, int newPos) {
    if (!hasSelectedText()) i_Cursor = newPos;
}

VornLineEdit::t_Edit VornLineEdit::Classify(const QString& text, int cursor) const {
    const int n = int(text.size());
    const int o = int(i_Accepted.size());
    t_Edit edit{text, -1, o - n};
    if (n == o - 1)
        edit.slot = FindItemSelection(cursor, false);
    else if (n == o + 1)
        edit.slot = FindItemSelection(cursor - 1, true);
    else
        edit.slot = ReplacedSlot(n, o, cursor);
    return edit;
}

int VornLineEdit::ReplacedSlot(int newLength, int oldLength, int cursor) const {
    // Only a selection that exists now decides; an earlier one may have lain in another slot.
    if (i_Selected) return FindItemSelection(i_SelStart, false);
    if (newLength >= oldLength) return FindItemSelection(cursor - (newLength - oldLength), true);
    // Several characters removed after the cursor: all of them must lie in the slot.
    const int slot = FindItemSelection(cursor, false);
    if (slot < 0 || cursor + (oldLength - newLength) > i_Slots[slot].first + i_Slots[slot].second) return -1;
    return slot;
}

void VornLineEdit::UpDateList(int item, int removed) {
    const int pos = i_Slots[item].first;
    i_Slots[item].second -= removed;
    for (int i = 0; i < int(i_Slots.size()); ++i)
        if (i != item && i_Slots[i].first > pos) i_Slots[i].first -= removed;
}

int VornLineEdit::FindItemSelection(int at, bool includeEnd) const {
    for (int i = 0; i < int(i_Slots.size()); ++i) {
        const auto [pos, length] = i_Slots[i];
        if (pos <= at && at < pos + length + (includeEnd ? 1 : 0)) return i;
    }
    return -1;
}

void VornLineEdit::SetTextUnguarded(const QString& text, int cursor) {
    i_Accepted = text;
    i_Guard = false;
    setText(i_Accepted); // text may be the line edit's own, which setText replaces
    i_Guard = true;
    if (cursor >= 0) setCursorPosition(cursor);
}
