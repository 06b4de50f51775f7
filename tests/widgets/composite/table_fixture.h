// A table with its protected selection operations opened for tests, and real mouse input on its viewport.
#pragma once

#include <VornType/vorntable.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>

class t_TestTable : public VornTable {
public:
    using VornTable::ClearSelectedAll;
    using VornTable::ClearSelectedCell;
    using VornTable::ClearSelectedCol;
    using VornTable::ClearSelectedRow;
    using VornTable::SetCopedCell;
    using VornTable::SetCopedCol;
    using VornTable::SetSelectedAll;
    using VornTable::SetSelectedCell;
    using VornTable::SetSelectedCol;
    using VornTable::SetSelectedColFromTo;
    using VornTable::SetSelectedRegion;
    using VornTable::SetSelectedRow;
    using VornTable::SetSelectedRowFromTo;

    int editedPaints = 0;

protected:
    void DrawEditedCell(QPainter*, int, int, int, int) override { ++editedPaints; }
};

/// A shown 415 x 315 table (a 400 x 300 viewport) of `columns` x `rows` default cells.
inline std::unique_ptr<t_TestTable> ShownTable(int columns, int rows) {
    auto table = std::make_unique<t_TestTable>();
    table->resize(415, 315);
    table->CreateTable(columns, rows);
    table->show();
    table->grab(); // lays the grid out through a real paint event
    return table;
}

/// Sends one mouse event to the table's viewport as the platform would.
inline void SendMouse(VornTable& table, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* viewport = table.Viewport();
    Qt::MouseButtons buttons = Qt::NoButton;
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove)
        buttons = button;
    if (type == QEvent::MouseMove && button == Qt::NoButton) buttons = Qt::NoButton;
    QMouseEvent event(type, at, viewport->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      buttons, modifiers);
    QApplication::sendEvent(viewport, &event);
}

/// Press and release at one point.
inline void Click(VornTable& table, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    SendMouse(table, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    SendMouse(table, QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
}

/// The centre of a cell on the viewport.
inline QPoint CentreOf(const VornTable& table, int column, int row) {
    return table.GetCellRect(column, row).center();
}
