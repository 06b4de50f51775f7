// Where the toolbar places its items, and the insertion bar that shows where a dragged widget goes.
#include <VornType/vorntoolbar.h>

#include <QScopedValueRollback>

#include <algorithm>

namespace {

// Sizes measured along the bar (width of a row) and across it.
int Along(QSize size, bool columns) {
    return columns ? size.height() : size.width();
}
int Across(QSize size, bool columns) {
    return columns ? size.width() : size.height();
}

// The share of each item's stretch room the bar can give.
double Stretch(long long length, long long sumMin, long long sumMax) {
    if (sumMax - length < 1) return 1.0;
    if (length - sumMin < 1) return 0.0;
    return double(length - sumMin) / double(sumMax - sumMin);
}

int AcrossSize(int minimum, int maximum, int space) {
    if (minimum == maximum || minimum >= space) return minimum;
    return std::clamp(space, minimum, maximum);
}

int AcrossPosition(int justify, int space, int size) {
    if (justify == 1) return space - size;
    if (justify == 2) return 0;
    return int((space - size) * 0.5);
}

// A rectangle from positions and sizes measured along and across the bar.
QRect Oriented(int along, int across, int alongSize, int acrossSize, bool columns) {
    return columns ? QRect(across, along, acrossSize, alongSize)
                   : QRect(along, across, alongSize, acrossSize);
}

} // namespace

QRect VornToolBar::rectByIndex(int i) const {
    const int count = getNumAllWidgets();
    if (i < 0 || i >= count) return QRect(0, 0, 0, 0);
    const bool columns = i_orientation;
    const long long length = Along(size(), columns);
    const int space = Across(size(), columns);
    long long sumMin = 0, sumMax = 0;
    for (const t_ToolBarItem& item : i_items) {
        sumMin += Along(item.widget->minimumSize(), columns);
        sumMax += Along(item.widget->maximumSize(), columns);
    }
    const double k = Stretch(length, sumMin, sumMax);
    const t_ToolBarItem& item = i_items[std::size_t(i)];
    const int minAlong = Along(item.widget->minimumSize(), columns);
    const int maxAlong = Along(item.widget->maximumSize(), columns);
    const int alongSize = minAlong == maxAlong ? minAlong : minAlong + int((maxAlong - minAlong) * k);
    const int acrossSize = AcrossSize(Across(item.widget->minimumSize(), columns),
                                      Across(item.widget->maximumSize(), columns), space);
    const int across = AcrossPosition(item.justify, space, acrossSize);

    long long gap = 0;
    if (sumMax <= length) {
        if (i_justify == 3 && i > 0) gap = (length - sumMax) / (count - 1);
        if (i_justify == 2 && i == 0) gap = length - sumMax;
    }
    long long along = gap;
    if (i > 0) {
        const QRect previous = i_items[std::size_t(i - 1)].widget->geometry();
        along = (columns ? previous.bottom() : previous.right()) + gap + 1;
    }
    return Oriented(int(along), across, alongSize, acrossSize, columns);
}

void VornToolBar::setGeometryWidgets() {
    for (int i = 0; i < getNumAllWidgets(); ++i)
        i_items[std::size_t(i)].widget->setGeometry(rectByIndex(i));
}

void VornToolBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    setGeometryWidgets();
}

int VornToolBar::indexMoveBar(QPoint point) const {
    std::vector<QRect> visible;
    for (const t_ToolBarItem& item : i_items)
        if (item.widget->isVisible()) visible.push_back(item.widget->geometry());
    if (visible.empty()) return 0;
    const bool columns = i_orientation;
    const int along = columns ? point.y() : point.x();
    const int across = columns ? point.x() : point.y();
    const int acrossEnd = (columns ? width() : height()) - 2;
    if (across < 0 || across > acrossEnd) return -1;
    const auto start = [columns](const QRect& r) { return columns ? r.top() : r.left(); };
    const auto end = [columns](const QRect& r) { return columns ? r.bottom() : r.right(); };
    const int n = int(visible.size());
    for (int a = 0; a <= n; ++a) {
        const QRect* previous = a > 0 ? &visible[std::size_t(a - 1)] : nullptr;
        const int from = previous ? int((start(*previous) + end(*previous)) * 0.5) : 0;
        const QRect& current = visible[std::size_t(std::min(a, n - 1))];
        const int to = a == n ? end(*previous) : int((start(current) + end(current)) * 0.5);
        if (along >= from && along <= to) return a;
    }
    return -1;
}

QPoint VornToolBar::positionMoveBar(int i) const {
    const int count = getNumAllWidgets();
    if (i < 0 || i > count || count == 0) return QPoint(-1, -1);
    const bool columns = i_orientation;
    const auto start = [columns](const QWidget* w) {
        return columns ? w->geometry().top() : w->geometry().left();
    };
    const auto end = [columns](const QWidget* w) {
        return columns ? w->geometry().bottom() : w->geometry().right();
    };
    int along = 0;
    if (i == 0)
        along = start(i_items.front().widget);
    else if (i == count)
        along = end(i_items.back().widget);
    else
        along = int((end(i_items[std::size_t(i - 1)].widget) + start(i_items[std::size_t(i)].widget)) * 0.5);
    return columns ? QPoint(width() / 2, along) : QPoint(along, height() / 2);
}

QRect VornToolBar::moveBarRect(int i) const {
    const QPoint at = positionMoveBar(i);
    if (at == QPoint(-1, -1)) return {};
    const bool columns = i_orientation;
    const int t = i_barThickness;
    const int along = columns ? at.y() : at.x();
    int from = along - t / 2;
    if (i == 0) from = along;
    if (i == getNumAllWidgets()) from = along - t;
    return columns ? QRect(0, from, width(), t + 1) : QRect(from, 0, t + 1, height());
}

void VornToolBar::paintMoveBar(int, int index) {
    const QRect bar = moveBarRect(index);
    if (bar.isEmpty()) return;
    // Qt 6 paints only inside paint events: the bar is a black child above the items instead of
    // pixels drawn over them. It is internal, so saved forms never carry it.
    if (!i_insertionBar) {
        QScopedValueRollback<bool> quiet(i_autoManage, false);
        i_insertionBar = new QWidget(this);
        i_insertionBar->setProperty("sq_internal", true);
        i_insertionBar->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette look = i_insertionBar->palette();
        look.setColor(QPalette::Window, Qt::black);
        i_insertionBar->setPalette(look);
        i_insertionBar->setAutoFillBackground(true);
    }
    i_insertionBar->setGeometry(bar);
    i_insertionBar->raise();
    i_insertionBar->show();
}

void VornToolBar::eraseMoveBar(int, int) {
    if (i_insertionBar) i_insertionBar->hide();
}
