/*
 * Group boxes that collect child buttons into a numbered list. New children are held pending until
 * they are fully built, then inserted if they turn out to be buttons. Each member's click, press
 * and release signals are re-emitted with its identifier, and toggling enforces exclusivity.
 * Queries first take in pending children, so answers include children that have finished building.
 */
#include <VornType/sq_buttongroup.h>

#include <QAbstractButton>
#include <QChildEvent>
#include <QRadioButton>

SQ_ButtonGroup::SQ_ButtonGroup(QWidget* parent) : QGroupBox(parent) {}

SQ_ButtonGroup::SQ_ButtonGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

SQ_ButtonGroup::SQ_ButtonGroup(QWidget* parent, QBoxLayout::Direction direction) : QGroupBox(parent) {
    i_box.emplace(this, direction);
}

SQ_ButtonGroup::~SQ_ButtonGroup() = default;

void SQ_ButtonGroup::childEvent(QChildEvent* event) {
    // The base handles the event first; in the H and V forms the auto box then lays the child out.
    QGroupBox::childEvent(event);
    if (i_box) i_box->ChildEvent(event);
    // A removed child may already be partly destroyed, so Forget only compares pointers.
    if (event->type() == QEvent::ChildRemoved) {
        Forget(event->child());
        return;
    }
    if (event->type() != QEvent::ChildAdded || !event->child()->isWidgetType()) return;
    // Not yet fully built: only its QWidget part may be touched until its first polish.
    auto* const child = static_cast<QWidget*>(event->child());
    i_pending.append(child);
    // The filter reports the polish events that show construction has finished.
    child->installEventFilter(this);
}

bool SQ_ButtonGroup::eventFilter(QObject* watched, QEvent* event) {
    // These arrive once the child's constructors have run.
    if (event->type() == QEvent::PolishRequest || event->type() == QEvent::Polish) TakeInPending();
    return QGroupBox::eventFilter(watched, event);
}

void SQ_ButtonGroup::TakeInPending() {
    // The list is cleared before the loop, so insert's removeAll and any nested call see an empty
    // list. Children that are not buttons are dropped here.
    const QList<QPointer<QWidget>> pending = std::exchange(i_pending, {});
    for (const QPointer<QWidget>& child : pending) {
        if (!child) continue;
        child->removeEventFilter(this);
        if (auto* button = qobject_cast<QAbstractButton*>(child.data())) insert(button);
    }
}

// A child that leaves (or dies) leaves the group. One that dies has cleared its QPointers already.
void SQ_ButtonGroup::Forget(QObject* child) {
    // Removes only this group's connections on the leaving button.
    for (const t_Member& member : std::as_const(i_members))
        if (member.button && member.button.data() == child) disconnect(member.button, nullptr, this, nullptr);
    for (const QPointer<QWidget>& pending : std::as_const(i_pending))
        if (pending && pending.data() == child) pending->removeEventFilter(this);
    // Dead pointers go too.
    i_pending.removeIf([child](const QPointer<QWidget>& p) { return !p || p.data() == child; });
    i_members.removeIf([child](const t_Member& m) { return !m.button || m.button.data() == child; });
}

int SQ_ButtonGroup::IndexOf(const QAbstractButton* button) const {
    for (int i = 0; i < i_members.size(); ++i)
        if (i_members[i].button == button) return i;
    return -1;
}

int SQ_ButtonGroup::insert(QAbstractButton* button, int id) {
    if (!button) return -1;
    // A button already in keeps its identifier, whatever `id` is passed.
    if (const int index = IndexOf(button); index >= 0) return i_members[index].id;
    // A pending child inserted directly must not be taken in a second time.
    i_pending.removeAll(button);
    // The default is the position: the third button gets 2.
    if (id == -1) id = int(i_members.size());
    i_members.append({button, id});
    connect(button, &QAbstractButton::toggled, this, [this, button](bool on) { Toggled(button, on); });
    // The identifier is looked up at emission time, not fixed at connect time.
    connect(button, &QAbstractButton::clicked, this, [this, button] { emit clicked(this->id(button)); });
    connect(button, &QAbstractButton::pressed, this, [this, button] { emit pressed(this->id(button)); });
    connect(button, &QAbstractButton::released, this, [this, button] { emit released(this->id(button)); });
    return id;
}

void SQ_ButtonGroup::remove(QAbstractButton* button) {
    const int index = IndexOf(button);
    if (index < 0) return;
    i_members.removeAt(index);
    disconnect(button, nullptr, this, nullptr);
}

int SQ_ButtonGroup::count() const {
    // Const queries still take in pending children so the answer counts finished ones.
    const_cast<SQ_ButtonGroup*>(this)->TakeInPending(); // the answer must include finished children
    return int(i_members.size());
}

QAbstractButton* SQ_ButtonGroup::find(int id) const {
    const_cast<SQ_ButtonGroup*>(this)->TakeInPending();
    for (const t_Member& member : i_members)
        if (member.id == id) return member.button;
    return nullptr;
}

int SQ_ButtonGroup::id(QAbstractButton* button) const {
    const_cast<SQ_ButtonGroup*>(this)->TakeInPending();
    const int index = IndexOf(button);
    return index >= 0 ? i_members[index].id : -1;
}

QAbstractButton* SQ_ButtonGroup::buttonAt(int index) const {
    const_cast<SQ_ButtonGroup*>(this)->TakeInPending();
    return index >= 0 && index < i_members.size() ? i_members[index].button.data() : nullptr;
}

int SQ_ButtonGroup::selectedId() const {
    const_cast<SQ_ButtonGroup*>(this)->TakeInPending();
    for (const t_Member& member : i_members)
        if (member.button && member.button->isChecked()) return member.id;
    return -1;
}

void SQ_ButtonGroup::setButton(int id) {
    QAbstractButton* const button = find(id);
    if (!button) return;
    button->setChecked(true);
    // The button may already be checked, in which case setChecked emits no toggled signal, so the
    // exclusivity pass runs here as well.
    Toggled(button, true); // also when it was on already, so an exclusive group ends with it alone
}

void SQ_ButtonGroup::Toggled(QAbstractButton* button, bool on) {
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    // Only turning on matters. An exclusive group unchecks every other button. Otherwise a radio
    // button with radio-exclusive on unchecks only the other radio buttons; check boxes stay as
    // they are.
    if (!on || !(i_exclusive || (radio && i_radioExclusive))) return;
    for (const t_Member& member : i_members) {
        QAbstractButton* const other = member.button;
        if (!other || other == button || !other->isChecked()) continue;
        if (i_exclusive || qobject_cast<QRadioButton*>(other)) other->setChecked(false);
    }
}

// Children are laid out left to right.
SQ_HButtonGroup::SQ_HButtonGroup(QWidget* parent) : SQ_ButtonGroup(parent, QBoxLayout::LeftToRight) {}

SQ_HButtonGroup::~SQ_HButtonGroup() = default;

// Children are laid out top to bottom.
SQ_VButtonGroup::SQ_VButtonGroup(QWidget* parent) : SQ_ButtonGroup(parent, QBoxLayout::TopToBottom) {}

SQ_VButtonGroup::~SQ_VButtonGroup() = default;
