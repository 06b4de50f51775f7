/*
 * Implements a text window whose content is the byte string i_text, shown by an SQ_MultiLineEdit
 * that fills a VornWindow. Program calls such as SetText, Insert, Erase and LoadFile edit i_text,
 * then redraw the whole editor through ShowText, which mutes EditorChanged while it sets the text.
 * User edits flow the other way, through EditorChanged, into i_text. The insertion point is a byte
 * offset into i_text, or TextswNoInsertion for the end, and is turned into an editor character
 * position whenever the cursor is placed. StoreFile writes i_text out.
 */
#include <Ravlin/xvo_textsw.h>

#include "ravlin_diag_p.h"
#include "vplat_replacefile_p.h"
#include "vplat_textfile_p.h"
#include <Ondrel/metatype_macros.h>
#include <VornType/sq_multilineedit.h>
#include <VornType/vornwindow.h>
#include <VornType/vornwindow_msg.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cstring>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Textsw, xvo_Visual)

namespace {

constexpr std::size_t readChunk = 64 * 1024;

// Byte positions of the library's copy become character positions of the editor.
int CharacterPosition(const std::string& text, std::size_t bytes) {
    // Decodes the leading bytes as UTF-8 and counts characters: in a text that starts with a
    // two-byte letter, byte 2 becomes position 1. Offsets past the end are clipped to the size of
    // the text.
    return int(QString::fromUtf8(text.data(), qsizetype(std::min(bytes, text.size()))).size());
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    vplat::t_File file = vplat::OpenTextFile(path.c_str());
    if (!file)
        return false;
    // Reads 64 KiB at a time until a short read: a 150 KiB file takes three reads, and an empty
    // file takes one.
    std::string chunk(readChunk, '\0');
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file.get());
        bytes.append(chunk.data(), got);
        if (got < chunk.size())
            break;
    }
    // An open failure or a read error gives false, and the caller then drops what was read.
    return !std::ferror(file.get());
}

} // namespace

xvo_Textsw::xvo_Textsw() = default;

xvo_Textsw::~xvo_Textsw() = default;

void xvo_Textsw::CreateWidget(RavlinObject* owner) {
    auto* window = static_cast<VornWindow*>(VornWindow::SMetaType_VornWindow()->New(owner ? owner->Window() : nullptr));
    i_window = window;
    if (window) {
        // A window made without a parent window is made borderless.
        if (!owner || !owner->Window())
            window->SetBorderStyle(0);
        i_editor = new SQ_MultiLineEdit(window);
        i_editor->setObjectName(QStringLiteral("i_Textsw"));
        // Lines of any length stay whole.
        i_editor->setLineWrapMode(QPlainTextEdit::NoWrap);
        i_editor->show();
        QObject::connect(i_editor, &QPlainTextEdit::textChanged, i_editor, [this] { EditorChanged(); });
        // The window is bound only when it was made; the base part and PlaceEditor run either way.
        AttachWidget(window, window->SMetaType(), TEXTSW);
    }
    xvo_Visual::CreateWidget(owner);
    // The editor fills the client area now, and again on each size change.
    PlaceEditor();
}

void xvo_Textsw::DestroyWidget() {
    ReleaseOwnWindow(i_window);
}

bool xvo_Textsw::WindowMessage(VornWindow* window, int code, void* data) {
    const bool handled = xvo_Visual::WindowMessage(window, code, data);
    // The base handling runs first; only a state change that includes a size refits the editor.
    if (code == VWE_StateChanged && (reinterpret_cast<std::intptr_t>(data) & VWS_Size))
        PlaceEditor();
    return handled;
}

SQ_MultiLineEdit* xvo_Textsw::Editor() const {
    return i_editor;
}

void xvo_Textsw::PlaceEditor() {
    if (i_window && i_editor)
        i_editor->setGeometry(0, 0, std::max(i_window->ClientWidth(), 0), std::max(i_window->ClientHeight(), 0));
}

void xvo_Textsw::EditorChanged() {
    // i_updating is set while ShowText fills the editor, so the program's own text is not copied
    // back.
    if (i_updating || !i_editor)
        return;
    // Whatever the user leaves, an empty text included, is what a save writes.
    i_text = i_editor->toPlainText().toStdString();
}

void xvo_Textsw::ShowText() {
    if (!i_editor)
        return;
    // setPlainText emits textChanged, so the flag is set around it.
    i_updating = true;
    i_editor->setPlainText(QString::fromUtf8(i_text.data(), qsizetype(i_text.size())));
    i_updating = false;
    // After the whole text is replaced, the cursor is placed at the insertion point again.
    MoveEditorCursor();
}

void xvo_Textsw::SetText(const std::string& text) {
    i_text = text;
    ShowText();
}

void xvo_Textsw::MoveEditorCursor() {
    if (!i_editor)
        return;
    QTextCursor cursor = i_editor->textCursor();
    // With no insertion point the cursor goes to the end; otherwise the byte offset is converted
    // and capped at characterCount() - 1, the last position before the document's final paragraph
    // mark.
    if (i_insertion == TextswNoInsertion)
        cursor.movePosition(QTextCursor::End);
    else
        cursor.setPosition(
            std::min(CharacterPosition(i_text, i_insertion), i_editor->document()->characterCount() - 1));
    i_editor->setTextCursor(cursor);
}

void xvo_Textsw::SetInsertionPoint(std::uint32_t position) {
    // An unchanged point leaves the editor's cursor where the user put it.
    if (position == i_insertion)
        return;
    i_insertion = position;
    MoveEditorCursor();
}

long xvo_Textsw::Insert(const char* bytes, long length) {
    // Null or empty input changes nothing and returns the current length.
    if (!bytes || length <= 0)
        return long(i_text.size());
    // Bytes go in at the insertion point, capped at the end of the text, or at the end when no
    // point is set.
    const std::size_t at =
        i_insertion == TextswNoInsertion ? i_text.size() : std::min<std::size_t>(i_insertion, i_text.size());
    i_text.insert(at, bytes, std::size_t(length));
    // The point moves past the new bytes: point 5 and 3 inserted bytes give 8. Without a point,
    // inserting appends and no point is set.
    if (i_insertion != TextswNoInsertion)
        i_insertion = std::uint32_t(at + std::size_t(length));
    ShowText();
    return long(i_text.size());
}

long xvo_Textsw::Erase(long first, long last) {
    const long size = long(i_text.size());
    // first must lie inside the text, and last is clipped to its end, so erasing 3..50 of a
    // 10-byte text removes 7 bytes.
    if (first < 0 || first >= size)
        return 0;
    last = std::min(last, size);
    if (last <= first)
        return 0;
    const long removed = last - first;
    i_text.erase(std::size_t(first), std::size_t(removed));
    // The point moves back by the number of bytes removed, floored at 0: point 9 after removing 7
    // bytes becomes 2.
    if (i_insertion != TextswNoInsertion)
        i_insertion = std::uint32_t(std::max<long>(long(i_insertion) - removed, 0));
    // Emptying the text sets any insertion point to 0.
    if (i_text.empty() && i_insertion != TextswNoInsertion)
        i_insertion = 0;
    ShowText();
    return removed;
}

void xvo_Textsw::Normalize(long position) {
    // Negative positions are ignored.
    if (!i_editor || position < 0)
        return;
    // Unlike MoveEditorCursor, this leaves i_insertion alone; it only moves the editor's cursor
    // and scrolls it into view.
    QTextCursor cursor(i_editor->document());
    cursor.setPosition(
        std::min(CharacterPosition(i_text, std::size_t(position)), i_editor->document()->characterCount() - 1));
    i_editor->setTextCursor(cursor);
    i_editor->ensureCursorVisible();
}

bool xvo_Textsw::LoadFile(const std::string& path) {
    std::string bytes;
    // An empty path or a failed read leaves both the text and the file name unchanged.
    if (path.empty() || !ReadWholeFile(path, bytes))
        return false;
    i_fileName = path;
    // Like appending lines to the editor: the file starts on a line of its own.
    if (!i_text.empty() && i_text.back() != '\n')
        i_text += '\n';
    // The file's bytes are appended to the current text.
    i_text += bytes;
    ShowText();
    return true;
}

bool xvo_Textsw::StoreFile(const char* path) const {
    vplat::t_ReplaceFile output;
    // A null or empty path, or a failed open, writes nothing and gives false.
    if (!path || !*path || !output.Open(path))
        return false;
    std::fwrite(i_text.data(), 1, i_text.size(), output.File());
    // The result is whatever Commit reports.
    return output.Commit();
}

bool xvo_Textsw::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    // The base attributes are tried first; the text window's own are tried only when the base does
    // not take the attribute.
    return xvo_Visual::SetAttr(attribute, cursor) || SetTextAttr(attribute, cursor);
}

bool xvo_Textsw::SetTextAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case TEXTSW_FILE: {
        const char* path = cursor.NextString();
        // A file is loaded only when an editor exists and the path differs from the current file
        // name, and loading appends to the text.
        if (path && i_fileName != path && i_editor)
            LoadFile(path);
        return true;
    }
    case TEXTSW_ATTR_8307C002: i_flags[0] = cursor.NextBool(); return true;
    case TEXTSW_ATTR_8307C003: i_flags[1] = cursor.NextBool(); return true;
    case TEXTSW_CONTENTS: {
        const char* text = cursor.NextString();
        // Replaces the whole text; a null string counts as empty.
        SetText(text ? text : "");
        return true;
    }
    case TEXTSW_READ_ONLY: {
        const bool readOnly = cursor.NextBool();
        // Read-only is recorded only when the editor exists.
        if (readOnly != i_readOnly && i_editor) {
            i_readOnly = readOnly;
            i_editor->setReadOnly(readOnly);
        }
        return true;
    }
    // The word is cut to 32 bits before it becomes the insertion point.
    case TEXTSW_INSERTION_POINT: SetInsertionPoint(std::uint32_t(cursor.NextWord())); return true;
    case TEXTSW_ATTR_8307C00B: i_stored = cursor.NextInt(); return true;
    case OPENWIN_SHOW_BORDERS:
        // The argument is consumed so the attributes that follow stay in step.
        cursor.NextWord();
        RavlinInfo("Menu property: 'OPENWIN_SHOW_BORDERS' ignored.\n");
        return true;
    default: return false;
    }
}

bool xvo_Textsw::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    return xvo_Visual::GetAttr(value, attribute, cursor) || GetTextAttr(value, attribute, cursor);
}

bool xvo_Textsw::GetTextAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    switch (attribute) {
    case TEXTSW_FILE: value = reinterpret_cast<std::intptr_t>(i_fileName.c_str()); return true;
    case TEXTSW_ATTR_8307C002: value = i_flags[0]; return true;
    case TEXTSW_ATTR_8307C003: value = i_flags[1]; return true;
    case TEXTSW_CONTENTS: {
        // Reading the contents takes three more words from the cursor: a byte position, a
        // destination buffer and a count; the buffer pointer is what gets returned.
        const long position = long(cursor.NextWord());
        auto* buffer = static_cast<char*>(cursor.NextPointer());
        const long count = long(cursor.NextWord());
        value = reinterpret_cast<std::intptr_t>(buffer);
        if (!buffer || count <= 0)
            return true;
        // strncpy from the position: NUL bytes of the text end the copy, the rest is padded.
        const char* from = position >= 0 && std::size_t(position) < i_text.size() ? i_text.c_str() + position : "";
        // With the text "hello", position 1 and count 8, the buffer gets "ello" and four NULs;
        // with count 3 it gets "ell" and no terminating NUL. A position outside the text fills the
        // buffer with NULs.
        std::strncpy(buffer, from, std::size_t(count));
        return true;
    }
    case TEXTSW_READ_ONLY: value = i_readOnly; return true;
    // The length is in bytes, not characters.
    case TEXTSW_LENGTH: value = std::intptr_t(i_text.size()); return true;
    case TEXTSW_ATTR_8307C008: value = i_group; return true;
    // When no point is set, TextswNoInsertion is returned as it is.
    case TEXTSW_INSERTION_POINT: value = std::intptr_t(i_insertion); return true;
    case TEXTSW_ATTR_8307C00B: value = i_stored; return true;
    case OPENWIN_SHOW_BORDERS:
        RavlinInfo("Menu property: 'OPENWIN_SHOW_BORDERS' ignored.\n");
        value = 0;
        return true;
    default: return false;
    }
}
