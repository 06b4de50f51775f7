/*
 * Wraps QPlainTextEdit so each text block is a line, with line-based insert and remove and the
 * table-access answers taken from the scroll bars, viewport and font. Every text change runs
 * Enforce, which trims the document to the line-count and line-length limits; setting either limit
 * also enforces it at once. Enforce's own removals fire textChanged again, which the i_enforcing
 * flag turns away.
 */
#include <VornType/sq_multilineedit.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

SQ_MultiLineEdit::SQ_MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, &SQ_MultiLineEdit::Enforce);
}

SQ_MultiLineEdit::~SQ_MultiLineEdit() = default;

QString SQ_MultiLineEdit::textLine(int line) const {
    const QTextBlock block = document()->findBlockByNumber(line);
    return line >= 0 && block.isValid() ? block.text() : QString();
}

void SQ_MultiLineEdit::insertLine(const QString& text, int line) {
    if (line < 0 || line >= numLines()) {
        appendPlainText(text);
        return;
    }
    QTextCursor cursor(document()->findBlockByNumber(line));
    // Inserting at the start of the block with a break after the text pushes the old line down, so
    // the new text becomes line `line`.
    cursor.insertText(text + QChar(u'\n'));
}

// Takes the line with one of its line breaks: the following one, or for the last line the one before.
void SQ_MultiLineEdit::removeLine(int line) {
    if (line < 0 || line >= numLines()) return;
    const QTextBlock block = document()->findBlockByNumber(line);
    // Position just before the line's break; a block's length counts the break.
    const int end = block.position() + block.length() - 1;
    QTextCursor cursor(block);
    if (block.next().isValid()) {
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        // For the last of several lines the selection starts at the break before it, so the
        // previous line becomes the last one.
        cursor.setPosition(block.position() - 1);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
}

void SQ_MultiLineEdit::setMaxLines(int lines) {
    // Negative limits become 0, meaning no limit.
    i_maxLines = std::max(lines, 0);
    Enforce();
}

void SQ_MultiLineEdit::setMaxLineLength(int length) {
    i_maxLineLength = std::max(length, 0);
    Enforce();
}

// Cuts lines beyond the limit and characters beyond the line length; its own edits do not re-enter.
void SQ_MultiLineEdit::Enforce() {
    if (i_enforcing) return;
    i_enforcing = true;
    if (i_maxLines > 0 && numLines() > i_maxLines) {
        QTextCursor cursor(document()->findBlockByNumber(i_maxLines - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (i_maxLineLength > 0)
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            if (block.length() - 1 > i_maxLineLength) {
                QTextCursor cursor(block);
                cursor.setPosition(block.position() + i_maxLineLength);
                cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
    i_enforcing = false;
}

int SQ_MultiLineEdit::TopCell() const {
    return firstVisibleBlock().blockNumber();
}

int SQ_MultiLineEdit::XOffset() const {
    return horizontalScrollBar()->value();
}

int SQ_MultiLineEdit::YOffset() const {
    return verticalScrollBar()->value();
}

int SQ_MultiLineEdit::CellWidth() const {
    return viewport()->width();
}

int SQ_MultiLineEdit::CellHeight() const {
    return fontMetrics().lineSpacing();
}

QScrollBar* SQ_MultiLineEdit::VerticalScrollBar() const {
    return verticalScrollBar();
}

QScrollBar* SQ_MultiLineEdit::HorizontalScrollBar() const {
    return horizontalScrollBar();
}

void SQ_MultiLineEdit::SetTopLeftCell(int top, int) {
    if (top >= 0) verticalScrollBar()->setValue(top);
}

void SQ_MultiLineEdit::SetOffset(int x, int y) {
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}
