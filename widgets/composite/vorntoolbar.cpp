#include <VornType/vorntoolbar.h>

#include "vorntoolbardrag_p.h"

#include <VornType/vornseparator.h>

#include <QChildEvent>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

VornToolBar::VornToolBar(QWidget* parent, const char* name) : QWidget(parent) {
    if (name) setObjectName(QLatin1StringView(name));
    setAcceptDrops(true);
    setMouseTracking(true);
}

VornToolBar::~VornToolBar() {
    // A drag still running ends here, while the bar can still take the leave event.
    i_drag.reset();
    // The children die after this part of the bar: their removal must not touch the list any more.
    i_autoManage = false;
    i_items.clear();
}

void VornToolBar::setJustify(int justify) {
    i_justify = justify;
    setGeometryWidgets();
}

int VornToolBar::getNumWidgets() const {
    return int(std::count_if(i_items.begin(), i_items.end(),
                             [](const t_ToolBarItem& item) { return item.kind == 0; }));
}

// The item index of the i-th kind-0 widget, or -1.
static int ItemOfWidget(const std::vector<t_ToolBarItem>& items, int i) {
    if (i < 0) return -1;
    for (int at = 0; at < int(items.size()); ++at)
        if (items[std::size_t(at)].kind == 0 && i-- == 0) return at;
    return -1;
}

int VornToolBar::getJustifyByIndex(int i) const {
    const int at = ItemOfWidget(i_items, i);
    return at < 0 ? 0 : i_items[std::size_t(at)].justify;
}

void VornToolBar::setJustifyByIndex(int i, int justify) {
    const int at = ItemOfWidget(i_items, i);
    if (at >= 0) i_items[std::size_t(at)].justify = justify;
}

QWidget* VornToolBar::widgetByIndex(int i) const {
    const int at = ItemOfWidget(i_items, i);
    return at < 0 ? nullptr : i_items[std::size_t(at)].widget;
}

int VornToolBar::indexByWidget(const QWidget* widget) const {
    int index = 0;
    for (const t_ToolBarItem& item : i_items) {
        if (item.kind != 0) continue;
        if (item.widget == widget) return index;
        ++index;
    }
    return -1;
}

void VornToolBar::addWidget(QWidget* widget, int kind) {
    // The bar lists the child itself: the child-added report Qt sends while reparenting or creating
    // must not list it a second time.
    QScopedValueRollback<bool> quiet(i_autoManage, false);
    if (widget) {
        // Listed already, or a widget that holds this bar: a parent cycle Qt cannot survive.
        if (indexByAnyWidget(widget) >= 0 || widget == this || widget->isAncestorOf(this)) return;
        if (widget->parentWidget() != this) {
            widget->setParent(this);
            widget->move(0, 0);
            widget->hide();
        }
        i_items.push_back({widget, 3, 0});
        return;
    }
    if (kind == 1)
        widget = new VornSeparator(this, "noName");
    else if (kind == 2)
        widget = new QWidget(this);
    else
        return;
    i_items.push_back({widget, 3, kind});
}

bool VornToolBar::moveWidget(int from, int to) {
    const int count = getNumAllWidgets();
    if (from < 0 || to < 0 || from >= count || to >= count || from == to) return false;
    const auto first = i_items.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    syncChildOrder();
    return true;
}

void VornToolBar::syncChildOrder() {
    // raise() moves a widget to the end of its parent's children, so raising in item order leaves the
    // children in item order; the insertion bar stays on top.
    for (const t_ToolBarItem& item : i_items)
        item.widget->raise();
    if (i_insertionBar) i_insertionBar->raise();
}

int VornToolBar::indexByAnyWidget(const QObject* widget) const {
    // Compared by address only: the object may be half destroyed when it leaves.
    for (int at = 0; at < int(i_items.size()); ++at)
        if (i_items[std::size_t(at)].widget == widget) return at;
    return -1;
}

int VornToolBar::kindAt(int i) const {
    if (i < 0 || i >= getNumAllWidgets()) return -1;
    return i_items[std::size_t(i)].kind;
}

void VornToolBar::delWidgetByIndex(int i) {
    if (i < 0 || i >= getNumAllWidgets()) return;
    QScopedValueRollback<bool> quiet(i_autoManage, false);
    QWidget* const widget = i_items[std::size_t(i)].widget;
    i_items.erase(i_items.begin() + i);
    if (widget->parentWidget() == this) delete widget;
}

void VornToolBar::addSeparatorAt(int i) {
    addWidget(nullptr, 1);
    moveWidget(getNumAllWidgets() - 1, i);
    QScopedValueRollback<bool> quiet(i_autoManage, false);
    i_items[std::size_t(i)].widget->show();
}

void VornToolBar::tidySeparators() {
    const int c = i_currentIndex;
    if (c > 0 && separatorAt(c - 1) && separatorAt(c)) delWidgetByIndex(c);
    if (separatorAt(getNumAllWidgets() - 1)) delWidgetByIndex(getNumAllWidgets() - 1);
    if (separatorAt(0)) delWidgetByIndex(0);
}

void VornToolBar::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    QObject* const child = event->child();
    if (event->added() && i_autoManage && child->isWidgetType() && child != i_insertionBar) {
        auto* widget = static_cast<QWidget*>(child);
        if (indexByAnyWidget(widget) >= 0) return;
        // A separator that arrives fully built (loaded from a file, say) is listed as one.
        i_items.push_back({widget, 3, qobject_cast<VornSeparator*>(widget) ? 1 : 0});
        syncChildOrder();
        setGeometryWidgets();
        return;
    }
    if (!event->removed()) return;
    child->removeEventFilter(this);
    const int at = indexByAnyWidget(child);
    if (at < 0) return;
    // A child that left, or died, never stays listed, whatever the auto-manage state.
    i_items.erase(i_items.begin() + at);
    if (i_autoManage) setGeometryWidgets();
}

void VornToolBar::signalMoveWidget() {
    emit onChangeToolBar();
    emit moveWidgetToolBar();
}

void VornToolBar::signalAddWidget() {
    emit onChangeToolBar();
    emit addWidgetToolBar();
}

void VornToolBar::signalDeleteWidget() {
    emit onChangeToolBar();
    emit deleteWidgetToolBar();
}

void VornToolBar::setModeDocking() {}
