/*
 * A draggable bar keeps the edges of partner widgets against it along one axis: x and width when
 * i_vertical is set, else y and height, with i_position and i_size as the bar's offset and
 * thickness. Each partner's kind is a bit set: bit 1 resizes the partner instead of moving it, bit
 * 2 puts it before the bar so its end meets the bar's start (otherwise its start meets the bar's
 * end), and bit 4 lets its own moves drag the bar. Partner events, mouse drags and setGeometry
 * feed back through DoWidgetChange, SetPosition and SetSize, and i_updating keeps the moves these
 * cause from feeding back again.
 */
#include <VornType/vornsplitter.h>

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include <algorithm>
#include <climits>

VornSplitter::VornSplitter(QWidget* parent, const char* name, Qt::WindowFlags f) : QWidget(parent, f) {
    if (name) setObjectName(QLatin1StringView(name));
    setMouseTracking(true);
    setCursor(Qt::SplitVCursor);
}

// Partners lose the filter and the connection, so they no longer call a destroyed splitter.
VornSplitter::~VornSplitter() {
    Clear();
}

void VornSplitter::Watch(QWidget* widget) {
    widget->installEventFilter(this);
    // Qt 6 tells no filter about a destroyed object; destroyed() still reaches us in time.
    connect(widget, &QObject::destroyed, this, &VornSplitter::PartnerDestroyed, Qt::UniqueConnection);
}

void VornSplitter::Unwatch(QWidget* widget) {
    widget->removeEventFilter(this);
    disconnect(widget, &QObject::destroyed, this, &VornSplitter::PartnerDestroyed);
}

void VornSplitter::PartnerDestroyed(QObject* object) {
    // Compared by address only: the widget part of the object is already gone.
    std::erase_if(i_widgets, [object](const t_Partner& partner) { return partner.widget == object; });
}

// A widget already present only gets its new kind; either way it is aligned to the bar at once if
// the bar is active.
void VornSplitter::Add(QWidget* widget, int kind) {
    if (!widget) return;
    const int at = Find(widget);
    if (at >= 0) {
        i_widgets[std::size_t(at)].kind = kind;
    } else {
        i_widgets.push_back({widget, kind, 0});
        Watch(widget);
    }
    UpdateWidget(widget);
}

void VornSplitter::Remove(QWidget* widget) {
    const int at = Find(widget);
    if (at < 0) return;
    Unwatch(widget);
    i_widgets.erase(i_widgets.begin() + at);
}

void VornSplitter::Clear() {
    for (const t_Partner& partner : i_widgets)
        if (partner.widget) Unwatch(partner.widget);
    i_widgets.clear();
}

int VornSplitter::Find(const QWidget* widget) const {
    if (!widget) return -1;
    for (int at = 0; at < Count(); ++at)
        if (i_widgets[std::size_t(at)].widget == widget) return at;
    return -1;
}

QWidget* VornSplitter::Widget(int index) const {
    return index >= 0 && index < Count() ? i_widgets[std::size_t(index)].widget : nullptr;
}

int VornSplitter::WidgetKind(int index) const {
    return index >= 0 && index < Count() ? i_widgets[std::size_t(index)].kind : 0;
}

void VornSplitter::GetWidgetPos(const QWidget* widget, int& start, int& end) const {
    const QRect place = widget->geometry();
    start = i_vertical ? place.x() : place.y();
    // With i_vertical set, geometry x 10 and width 50 give start 10 and end 60.
    end = start + (i_vertical ? place.width() : place.height());
}

void VornSplitter::SetWidgetPos(QWidget* widget, int start, int end) {
    const QRect place = widget->geometry();
    if (i_vertical)
        widget->setGeometry(start, place.y(), end - start, place.height());
    else
        widget->setGeometry(place.x(), start, place.width(), end - start);
}

void VornSplitter::UpdateWidgetPos(QWidget* widget, int kind, int position) {
    int start = 0, end = 0;
    GetWidgetPos(widget, start, end);
    const bool before = kind & 2;
    // Kind 3 with the bar at 100 and a widget from 10 to 60 gives delta 40 and stretches the
    // widget to 10..100. Kind 1 with size 4 and a widget from 80 to 200 gives delta 24 and moves
    // its start to 104. Without bit 1, both edges shift by delta.
    const int delta = before ? position - end : position + i_size - start;
    if (delta == 0) return;
    if (!(kind & 1))
        SetWidgetPos(widget, start + delta, end + delta);
    else if (before)
        SetWidgetPos(widget, start, end + delta);
    else
        SetWidgetPos(widget, start + delta, end);
}

void VornSplitter::UpdateWidget(QWidget* widget) {
    const int at = Find(widget);
    if (!i_active || at < 0) return;
    // Held while the partner moves, so eventFilter ignores the move this causes.
    QScopedValueRollback<bool> updating(i_updating, true);
    UpdateWidgetPos(widget, i_widgets[std::size_t(at)].kind, i_position);
}

void VornSplitter::UpdateWidgets() {
    if (!i_active) return;
    QScopedValueRollback<bool> updating(i_updating, true);
    // Iterates a copy, so a change to i_widgets during a move cannot disturb the loop.
    for (const t_Partner& partner : std::vector<t_Partner>(i_widgets))
        if (partner.widget) UpdateWidgetPos(partner.widget, partner.kind, i_position);
}

void VornSplitter::UpdateGeometry() {
    // Places the bar itself from position and size; while i_updating is held, the splitter's
    // setGeometry and eventFilter leave position and partners alone.
    QScopedValueRollback<bool> updating(i_updating, true);
    QRect place = geometry();
    if (i_vertical) {
        place.moveLeft(i_position);
        place.setWidth(i_size);
    } else {
        place.moveTop(i_position);
        place.setHeight(i_size);
    }
    QWidget::setGeometry(place);
}

// Narrows min and max by the global limits and, for a resized partner, by its own minimum and
// maximum size; long long keeps s + M + i_size from overflowing when M is a huge maximum. A
// partner before the bar, starting at 10 with sizes 20 to 100 and i_size 4, limits the bar to
// 30..114.
void VornSplitter::GetMinMaxByWidget(const QWidget* widget, int kind, long long& min, long long& max) const {
    min = std::max<long long>(min, i_minPosition);
    max = std::min<long long>(max, i_maxPosition);
    if (!(kind & 1)) return;
    const long long m = std::max(0, i_vertical ? widget->minimumWidth() : widget->minimumHeight());
    const long long M = i_vertical ? widget->maximumWidth() : widget->maximumHeight();
    int start = 0, end = 0;
    GetWidgetPos(widget, start, end);
    const long long s = start, e = end - start;
    if (kind & 2) {
        min = std::max(min, s + m);
        max = std::min(max, s + M + i_size);
    } else {
        min = std::max(min, s + e - i_size - M);
        max = std::min(max, s + e - m);
    }
}

void VornSplitter::CalculateMinMax(long long& min, long long& max) const {
    min = 0;
    max = INT_MAX;
    for (const t_Partner& partner : i_widgets)
        if (partner.widget) GetMinMaxByWidget(partner.widget, partner.kind, min, max);
}

// Clamping applies only while active, and the upper limit leaves room for the bar: with min 30,
// max 114 and size 4, a request of 200 becomes 109. The geometry and the partners follow, and then
// OnPositionChanged is emitted.
void VornSplitter::SetPosition(int position) {
    long long p = position;
    if (i_active) {
        long long min = 0, max = 0;
        CalculateMinMax(min, max);
        if (p < min)
            p = min;
        else if (p > max - i_size - 1)
            p = max - i_size - 1;
    }
    const int limited = int(std::clamp<long long>(p, INT_MIN, INT_MAX));
    if (limited == i_position) return;
    i_position = limited;
    UpdateGeometry();
    UpdateWidgets();
    emit OnPositionChanged();
}

void VornSplitter::SetSize(int size) {
    size = std::max(size, 0);
    if (size == i_size) return;
    i_size = size;
    UpdateGeometry();
    UpdateWidgets();
}

void VornSplitter::SetSplitCursor() {
    setCursor(i_vertical ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void VornSplitter::SetVertical(bool vertical) {
    if (vertical == i_vertical) return;
    i_vertical = vertical;
    UpdateGeometry();
    UpdateWidgets();
    SetSplitCursor();
}

void VornSplitter::SetActive(bool active) {
    if (active == i_active) return;
    i_active = active;
    // An inactive bar shows the arrow cursor and leaves partners alone; activating it realigns
    // them.
    if (!active) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    SetSplitCursor();
    UpdateWidgets();
}

void VornSplitter::SetBevelType(int type) {
    i_bevelType = type;
    repaint();
}

void VornSplitter::setGeometry(int x, int y, int w, int h) {
    QWidget::setGeometry(x, y, w, h);
    // A placement from outside becomes the bar's position and size, unless the splitter itself is
    // placing it.
    if (i_updating) return;
    SetPosition(i_vertical ? x : y);
    SetSize(i_vertical ? w : h);
}

// Never consumes an event; only a partner's moves and resizes from outside count.
bool VornSplitter::eventFilter(QObject* watched, QEvent* event) {
    if (i_updating) return false;
    if (event->type() != QEvent::Move && event->type() != QEvent::Resize) return false;
    const int at = Find(qobject_cast<QWidget*>(watched));
    if (at >= 0) DoWidgetChange(i_widgets[std::size_t(at)].widget);
    return false;
}

void VornSplitter::DoWidgetChange(QWidget* widget) {
    if (!i_active) return;
    const int kind = WidgetKind(Find(widget));
    // A partner without bit 4 is put back against the bar. With bit 4 the bar follows instead: a
    // partner before the bar sets the position to its end, and one after sets it to its start
    // minus the bar size.
    if (!(kind & 4)) {
        UpdateWidget(widget);
        return;
    }
    int start = 0, end = 0;
    GetWidgetPos(widget, start, end);
    SetPosition(kind & 2 ? end : start - i_size);
}

int VornSplitter::CursorAlong(const QMouseEvent* event) const {
    const QPoint global = event->globalPosition().toPoint();
    // Global coordinates, because the bar itself moves while it is dragged.
    return i_vertical ? global.x() : global.y();
}

void VornSplitter::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    i_dragging = true;
    i_dragStartPosition = i_position;
    i_dragStartCursor = CursorAlong(event);
}

void VornSplitter::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    // A press at position 100 with the cursor moved from 500 to 520 gives 120.
    if (i_dragging) SetPosition(i_dragStartPosition + CursorAlong(event) - i_dragStartCursor);
}

void VornSplitter::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    i_dragging = false;
}

void VornSplitter::paintEvent(QPaintEvent*) {
    // Type 0 draws nothing; type 2 puts the light line first and other types put the dark line
    // first, on the two long edges.
    if (i_bevelType == 0) return;
    const QPalette& look = palette();
    const QColor first = i_bevelType == 2 ? look.color(QPalette::Light) : look.color(QPalette::Dark);
    const QColor second = i_bevelType == 2 ? look.color(QPalette::Dark) : look.color(QPalette::Light);
    QPainter painter(this);
    const int w = width(), h = height();
    if (i_vertical) {
        painter.setPen(first);
        painter.drawLine(0, 0, 0, h);
        painter.setPen(second);
        painter.drawLine(w - 1, 0, w - 1, h);
        return;
    }
    painter.setPen(first);
    painter.drawLine(0, 0, w, 0);
    painter.setPen(second);
    painter.drawLine(0, h - 1, w, h - 1);
}
