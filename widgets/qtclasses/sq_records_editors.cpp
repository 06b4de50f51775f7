// The records of the cell-grid table view and of the multi-line editor built on it.
#include "sq_records_p.h"

#include "sq_recordio_p.h"

#include <VornType/sq_access.h>
#include <VornType/sq_multilineedit.h>
#include <VornType/sq_params.h>
#include <VornType/sq_qt2.h>
#include <VornType/sq_tableaccess.h>
#include <VornType/sqtypes_widgetframe.h>

#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Positions in the ten-word table record, in the order SaveTable writes them.
enum : int { tRows, tCols, tTop, tLeft, tX, tY, tCellWidth, tCellHeight, tFlags, tAutoUpdate };

long SaveTable(QObject* object, s_ObjectStream* stream) {
    SQ_TableAccess* const t = SQ_Access::Table(object);
    // An object with no table access writes nothing and returns 0, and LoadTable then reads
    // nothing. Both sides must see the same access for the stream to stay aligned.
    if (!t) return 0;
    return SQ_Record::WriteInts(stream, {t->NumRows(), t->NumCols(), t->TopCell(), t->LeftCell(), t->XOffset(),
                                         t->YOffset(), t->CellWidth(), t->CellHeight(), t->TableFlags(),
                                         t->AutoUpdate() ? 1 : 0});
}

// The words are applied in the order they were saved.
long LoadTable(QObject* object, s_ObjectStream* stream) {
    SQ_TableAccess* const t = SQ_Access::Table(object);
    if (!t) return 0;
    int w[10] = {};
    const long bytes = SQ_Record::ReadInts(stream, w, 10);
    t->SetNumRows(w[tRows]);
    t->SetNumCols(w[tCols]);
    t->SetTopLeftCell(w[tTop], w[tLeft]);
    t->SetOffset(w[tX], w[tY]);
    t->SetCellWidth(w[tCellWidth]);
    t->SetCellHeight(w[tCellHeight]);
    t->SetTableFlags(w[tFlags]);
    t->SetAutoUpdate(w[tAutoUpdate] != 0);
    return bytes;
}

// Positions in the twelve-word editor record. mLines also counts the text records that follow it.
enum : int {
    mLines, mLine, mColumn, mAlignment, mEdited, mEcho, mMaxLineLength, mMaxLines, mMargin, mAutoUpdate, mReadOnly,
    mOverwrite
};

// Column within the line: position 17 in a block starting at 12 is column 5.
int CursorColumn(const QTextCursor& cursor) {
    return cursor.position() - cursor.block().position();
}

long SaveEditor(SQ_MultiLineEdit* edit, s_ObjectStream* stream) {
    // Children come first, then the twelve words, then one text per line. LoadEditor reads in the
    // same order.
    long bytes = SQ_WriteOwnChildren(stream, edit);
    const QTextCursor cursor = edit->textCursor();
    const int lines = edit->numLines();
    bytes += SQ_Record::WriteInts(stream, {lines, cursor.blockNumber(), CursorColumn(cursor),
                                           SQ_AlignmentToQt2(edit->document()->defaultTextOption().alignment()),
                                           edit->document()->isModified() ? 1 : 0, edit->echoMode(),
                                           edit->maxLineLength(), edit->maxLines(), edit->margin(),
                                           edit->updatesEnabled() ? 1 : 0, edit->isReadOnly() ? 1 : 0,
                                           edit->overwriteMode() ? 1 : 0});
    for (int i = 0; i < lines; ++i)
        bytes += SQ_Record::WriteText(stream, edit->textLine(i));
    return bytes;
}

void PlaceCursor(SQ_MultiLineEdit* edit, int line, int column) {
    const QTextBlock block = edit->document()->findBlockByNumber(std::max(line, 0));
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    // block.length() counts the block separator, so length - 1 is the end of the line: for "abc",
    // column 10 lands after the c. A negative line picks the first block, and a line past the end
    // leaves the cursor where it was.
    cursor.setPosition(block.position() + std::clamp(column, 0, block.length() - 1));
    edit->setTextCursor(cursor);
}

// The editor holds exactly the lines read: they replace its text rather than follow its empty line.
long LoadEditor(SQ_MultiLineEdit* edit, s_ObjectStream* stream) {
    long bytes = SQ_ReadOwnChildren(stream, edit);
    int w[12] = {};
    bytes += SQ_Record::ReadInts(stream, w, 12);
    // Each line is bounded as taking at least 4 bytes, so 40 bytes left allow at most 10 lines.
    // RefuseCount throws, so on failure no line is read.
    if (w[mLines] < 0 || w[mLines] > stream->Remaining() / 4)
        SQ_Record::RefuseCount(stream, SMetaType_QMultiLineEdit(), edit);
    QStringList lines;
    for (int i = 0; i < w[mLines]; ++i) {
        QString line;
        bytes += SQ_Record::ReadText(stream, line);
        lines << line;
    }
    // Negative saved limits become 0.
    edit->setMaxLineLength(std::max(w[mMaxLineLength], 0));
    edit->setMaxLines(std::max(w[mMaxLines], 0));
    // Lines are joined with newlines, so each saved line becomes one block; zero lines give an
    // empty text.
    edit->setPlainText(lines.join(QLatin1Char('\n')));
    // Placed after the text is set, because the cursor's block must exist by then.
    PlaceCursor(edit, w[mLine], w[mColumn]);
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(SQ_AlignmentFromQt2(w[mAlignment]));
    edit->document()->setDefaultTextOption(option);
    // Set after setPlainText, so the saved modified flag is the one that remains.
    edit->document()->setModified(w[mEdited] != 0);
    edit->setEchoMode(w[mEcho]);
    edit->setMargin(w[mMargin]);
    edit->setUpdatesEnabled(w[mAutoUpdate] != 0);
    edit->setReadOnly(w[mReadOnly] != 0);
    edit->setOverwriteMode(w[mOverwrite] != 0);
    return bytes;
}

} // namespace

long SQ_TableViewManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // Treated as a plain QWidget, because the table data is reached through SQ_Access::Table.
    return SQ_DerivedRecord<QWidget>(SMetaType_QTableView(), object, stream, operation, param, &SaveTable, &LoadTable);
}

// The editor writes its children itself; the widget record leaves them, and the layout, alone.
long SQ_MultiLineEditManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    // All four widget-parameter flags are set for the editor. Only the visibility reported by the
    // load is copied back to the caller's params.
    t_QWidgetParams own = SQ_WidgetParams(param, true, true, true, true);
    const long result = SQ_DerivedRecord<SQ_MultiLineEdit>(SMetaType_QMultiLineEdit(), object, stream, operation,
                                                           &own, &SaveEditor, &LoadEditor);
    if (t_QWidgetParams* const outer = SQ_FindWidgetParams(param)) outer->Visible = own.Visible;
    return result;
}
