// A line edit that shows a StringFormat's text and lets the user change only the characters inside its slots.
#pragma once

#include <VornType/vorntype_export.h>

#include <QLineEdit>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class StringFormat;
class QValidator;

class VORNTYPE_EXPORT VornLineEdit : public QLineEdit {
    Q_OBJECT
public:
    /// One slot of the edited text: position and length, following every accepted edit.
    using t_Slot = std::pair<int, int>;

    explicit VornLineEdit(QWidget* parent = nullptr, const char* name = nullptr);
    ~VornLineEdit() override;

    /// Shows the format's text and takes its slots; the format is not owned and must outlive the line edit.
    /// Null makes the line edit a plain one again.
    void SetFormat(StringFormat* format);
    StringFormat* Format() const { return i_Format; }
    /// The format's verdict on the current text, cut at the current slots; false without a format.
    bool CheckString();
    const std::vector<t_Slot>& Slots() const { return i_Slots; }

private slots:
    void newText(const QString& text);

private:
    /// Clamps a new selection to the slot where it began, or drops it when it began outside every slot.
    void selectionMoved();
    /// Records where the cursor stands while nothing is selected: the place a selection then begins.
    void cursorMoved(int oldPos, int newPos);
    friend class t_SlotValidator;

    /// An edit that stays inside one slot: the slot and how many characters it lost (negative: gained).
    struct t_Edit {
        QString text;
        int slot = -1;
        int removed = 0;
    };

    /// What turned the last accepted text into text, the cursor standing at cursor after it; slot -1 when the
    /// edit touches characters outside every slot.
    t_Edit Classify(const QString& text, int cursor) const;
    /// The slot of a replacement or removal of more than one character, or of one that kept the length.
    int ReplacedSlot(int newLength, int oldLength, int cursor) const;
    void UpDateList(int item, int removed);
    /// The first slot with pos <= at < pos + length (+1 with includeEnd); -1 when none.
    int FindItemSelection(int at, bool includeEnd) const;
    /// Puts text into the line edit without treating it as an edit.
    void SetTextUnguarded(const QString& text, int cursor);

    std::vector<t_Slot> i_Slots;
    bool i_Guard = true;     ///< edits are checked only while set; cleared around our own setText
    bool i_Selected = false; ///< a selection, clamped to one slot, exists
    QString i_Accepted;      ///< the last accepted text
    int i_Cursor = -1;       ///< the cursor position recorded while no text was selected
    int i_SelStart = 0;      ///< the clamped selection
    int i_SelEnd = 0;
    t_Edit i_Pending;                 ///< the edit the validator let through, applied when the text arrives
    StringFormat* i_Format = nullptr; ///< not owned
    /// Owned; refuses edits outside the slots before Qt applies them.
    std::unique_ptr<QValidator> i_Validator;
};
