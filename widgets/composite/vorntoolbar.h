// A row or column of widgets, sized between their limits and spread by a justification; in docking
// mode (a right click) the user drags widgets within the bar, onto other bars, or drops one beside
// itself to toggle a separator there.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class VornToolBarDrag;
class VornWidgetDrag;
class QMouseEvent;

/// One listed child: kind 0 widget, 1 separator, 2 spacer; justify places it across the bar
/// (1 far side, 2 near side, other values centred).
struct t_ToolBarItem {
    QWidget* widget; ///< a child of the bar; it leaves the list when it leaves the bar
    int justify;
    int kind;
};

VORNTYPE_EXPORT t_SMetaType* SMetaType_VornToolBar();
VORNTYPE_EXPORT t_SMetaType* SMetaType_VornSeparator();

class VORNTYPE_EXPORT VornToolBar : public QWidget {
    Q_OBJECT
public:
    explicit VornToolBar(QWidget* parent = nullptr, const char* name = nullptr);
    ~VornToolBar() override;

    /// false: left to right; true: top to bottom. Does not lay out again.
    void setOrientation(bool columns) { i_orientation = columns; }
    bool orientation() const { return i_orientation; }
    /// 1 packed at the start, 2 packed at the end, 3 spread with equal gaps; lays out.
    void setJustify(int justify);
    int getJustify() const { return i_justify; }
    /// The justify of the i-th widget of kind 0; 0 / nothing when there is none.
    int getJustifyByIndex(int i) const;
    void setJustifyByIndex(int i, int justify);

    int getNumWidgets() const;
    /// The i-th widget of kind 0, or null.
    QWidget* widgetByIndex(int i) const;
    /// Position among the kind-0 widgets, or -1.
    int indexByWidget(const QWidget* widget) const;
    /// Appends an item: the widget (reparented to the bar, hidden, unless the bar is its parent) or,
    /// without one, a new separator (kind 1) or spacer (kind 2). A widget already listed is not added again.
    void addWidget(QWidget* widget, int kind = 0);
    /// Gives every item its place, each after the previous one as just placed.
    void setGeometryWidgets();
    int currentIndex() const { return i_currentIndex; }
    int insertIndex() const { return i_insertIndex; }
    bool dockingMode() const { return i_docking; }
    /// All items, of every kind.
    int getNumAllWidgets() const { return int(i_items.size()); }
    /// The item's place; (0, 0, 0, 0) for an index at or beyond the count.
    QRect rectByIndex(int i) const;
    /// The drag data of the drag running from this bar; null between drags.
    VornWidgetDrag* dragObject() const;

signals:
    void modeDocking();
    /// Qt 6 emits only declared signals, so the change signals are declared.
    void onChangeToolBar();
    void moveWidgetToolBar();
    void addWidgetToolBar();
    void deleteWidgetToolBar();

public slots:
    void setModeDocking();

protected:
    void childEvent(QChildEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void signalMoveWidget();
    void signalAddWidget();
    void signalDeleteWidget();

private:
    // Items (vorntoolbar.cpp).
    bool moveWidget(int from, int to);
    int indexByAnyWidget(const QObject* widget) const;
    void delWidgetByIndex(int i);
    int kindAt(int i) const;
    bool separatorAt(int i) const { return kindAt(i) == 1; }
    void addSeparatorAt(int i);
    void tidySeparators();
    /// Keeps the Qt child order equal to the item order, so a saved bar comes back in its order.
    void syncChildOrder();

    // Layout (vorntoolbar_layout.cpp).
    int indexMoveBar(QPoint point) const;
    QPoint positionMoveBar(int i) const;
    QRect moveBarRect(int i) const;
    void paintMoveBar(int unused, int index);
    void eraseMoveBar(int unused, int index);

    // Docking (vorntoolbar_dock.cpp).
    void setDocking(bool on);
    void startDrag(QPoint point);
    void endDrag(QPoint global);
    void dropFromThisBar(int i);
    void dropFromOtherBar(QDropEvent* event, int i);
    void placeInsertionBar(int index);
    QMouseEvent mappedMouse(const QMouseEvent* event, const QWidget* from) const;

    std::vector<t_ToolBarItem> i_items;
    std::unique_ptr<VornToolBarDrag> i_drag; ///< the drag running from this bar, null between drags
    int i_justify = 3;
    int i_barThickness = 4;
    int i_currentIndex = -1;
    int i_insertIndex = -1;
    int i_barIndex = -1;
    bool i_autoManage = true;
    bool i_docking = false;
    bool i_orientation = false;
    QPoint i_enterPoint{-1, -1};
    QPointer<QWidget> i_insertionBar; ///< child drawn above the items while a drag is over the bar
};
