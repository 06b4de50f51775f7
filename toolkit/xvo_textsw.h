// A text subwindow: a multi-line editor holding a byte-exact copy of its text, edited at an insertion
// point, loaded from and saved to files.
#pragma once

#include <Ravlin/xvo_visual.h>

#include <QPointer>

#include <cstdint>
#include <string>

class SQ_MultiLineEdit;

/// No insertion point: insertions go to the end.
inline constexpr std::uint32_t TextswNoInsertion = 0xFFFFFFFFu;

/// The library's copy is the text in UTF-8 bytes exactly as loaded or set; the editor shows it and
/// hands back what the user types.
class RAVLIN_EXPORT xvo_Textsw : public xvo_Visual {
public:
    xvo_Textsw();
    ~xvo_Textsw() override;

    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool WindowMessage(VornWindow* window, int code, void* data) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Textsw();

    SQ_MultiLineEdit* Editor() const;
    const std::string& Text() const { return i_text; }
    /// Stores the text and gives it to the editor.
    void SetText(const std::string& text);
    std::uint32_t InsertionPoint() const { return i_insertion; }
    /// Moves the editor's cursor there when it changed (the end for TextswNoInsertion).
    void SetInsertionPoint(std::uint32_t position);
    /// Inserts at the insertion point (appends without one, or past the end); the new length.
    long Insert(const char* bytes, long length);
    /// Removes [first, last) with last clamped to the length; the count removed, 0 when first is not
    /// inside the text.
    long Erase(long first, long last);
    /// Scrolls the editor so that the character at the byte position is visible.
    void Normalize(long position);
    /// Appends the file's bytes as a new line; false (nothing changed) when it cannot be read.
    bool LoadFile(const std::string& path);
    /// Writes the text to `path` through a temporary file, so a failure leaves the old file; false then.
    bool StoreFile(const char* path) const;
    const std::string& FileName() const { return i_fileName; }

private:
    void EditorChanged();
    void ShowText();
    void PlaceEditor();
    void MoveEditorCursor();
    bool SetTextAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetTextAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor);

    std::string i_fileName;
    std::string i_text;
    bool i_flags[2] = {false, false};
    bool i_readOnly = false;
    int i_group = 0;
    std::uint32_t i_insertion = TextswNoInsertion;
    int i_stored = 0;
    bool i_updating = false;             // the editor is being given the text: its change is ours
    QPointer<VornWindow> i_window;       // owned
    QPointer<SQ_MultiLineEdit> i_editor; // owned by the window
};
