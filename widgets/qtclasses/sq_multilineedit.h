// A plain multi-line text editor that also answers as the older table of lines.
#pragma once

#include <VornType/sq_tableaccess.h>
#include <VornType/vorntype_export.h>

#include <QPlainTextEdit>

/// Rows are lines, there is one column, the cell height is the line spacing and the offsets are the
/// scroll values. The line-count and line-length limits are enforced on every edit; the echo mode
/// and the margin are kept as properties.
class VORNTYPE_EXPORT SQ_MultiLineEdit : public QPlainTextEdit, public SQ_TableAccess {
    Q_OBJECT
public:
    explicit SQ_MultiLineEdit(QWidget* parent = nullptr);
    ~SQ_MultiLineEdit() override;

    int numLines() const { return blockCount(); }
    /// Empty out of range.
    QString textLine(int line) const;
    /// -1 or past the end appends.
    void insertLine(const QString& text, int line = -1);
    void removeLine(int line);
    void append(const QString& text) { appendPlainText(text); }

    /// 0 = no limit.
    void setMaxLines(int lines);
    int maxLines() const { return i_maxLines; }
    /// 0 = no limit.
    void setMaxLineLength(int length);
    int maxLineLength() const { return i_maxLineLength; }
    void setEchoMode(int mode) { setProperty("sq2_echoMode", mode); }
    int echoMode() const { return property("sq2_echoMode").toInt(); }
    void setMargin(int margin) { setProperty("sq2_margin", margin); }
    int margin() const { return property("sq2_margin").toInt(); }

    int NumRows() const override { return numLines(); }
    int NumCols() const override { return 1; }
    int TopCell() const override;
    int LeftCell() const override { return 0; }
    int XOffset() const override;
    int YOffset() const override;
    int CellWidth() const override;
    int CellHeight() const override;
    int TableFlags() const override { return property("sq2_tableFlags").toInt(); }
    bool AutoUpdate() const override { return updatesEnabled(); }
    QScrollBar* VerticalScrollBar() const override;
    QScrollBar* HorizontalScrollBar() const override;
    /// The grid follows the text: rows, columns and cell sizes cannot be set.
    void SetNumRows(int) override {}
    void SetNumCols(int) override {}
    void SetTopLeftCell(int top, int left) override;
    void SetOffset(int x, int y) override;
    void SetCellWidth(int) override {}
    void SetCellHeight(int) override {}
    void SetTableFlags(int flags) override { setProperty("sq2_tableFlags", flags); }
    void SetAutoUpdate(bool on) override { setUpdatesEnabled(on); }

private:
    void Enforce();

    int i_maxLines = 0;
    int i_maxLineLength = 0;
    bool i_enforcing = false;
};
