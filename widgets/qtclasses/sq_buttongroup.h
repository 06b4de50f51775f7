// A group box that takes in its child buttons, numbers them and keeps them exclusive when asked.
#pragma once

#include <VornType/sq_autobox.h>
#include <VornType/vorntype_export.h>

#include <QGroupBox>
#include <QList>
#include <QPointer>

#include <optional>

class QAbstractButton;

/// A child widget is not yet a button when it is added, so each new child is kept pending and taken in
/// (in the order children were added) once it has become a button: at its first event, or when the
/// group is asked about its buttons. Exclusive groups and radio buttons (unless radio-exclusive is
/// off) keep one button checked, done as buttons are toggled.
class VORNTYPE_EXPORT SQ_ButtonGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit SQ_ButtonGroup(QWidget* parent = nullptr);
    explicit SQ_ButtonGroup(const QString& title, QWidget* parent = nullptr);
    ~SQ_ButtonGroup() override;

    /// Returns the identifier: `id`, or the button's position when -1. A button already in is left as it is.
    int insert(QAbstractButton* button, int id = -1);
    void remove(QAbstractButton* button);
    int count() const;
    /// Null for an unknown identifier.
    QAbstractButton* find(int id) const;
    /// -1 for a button not in the group.
    int id(QAbstractButton* button) const;
    /// In insertion order; null out of range.
    QAbstractButton* buttonAt(int index) const;
    /// The checked button's identifier; -1 when none is checked.
    int selectedId() const;
    /// Turns the button on; in an exclusive group every other button goes off.
    void setButton(int id);

    void setExclusive(bool on) { i_exclusive = on; }
    bool isExclusive() const { return i_exclusive; }
    void setRadioButtonExclusive(bool on) { i_radioExclusive = on; }
    bool isRadioButtonExclusive() const { return i_radioExclusive; }

signals:
    void clicked(int id);
    void pressed(int id);
    void released(int id);

protected:
    SQ_ButtonGroup(QWidget* parent, QBoxLayout::Direction direction);
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct t_Member {
        QPointer<QAbstractButton> button;
        int id;
    };

    /// Takes in the pending children that have become buttons; forgets the others.
    void TakeInPending();
    void Forget(QObject* child);
    void Toggled(QAbstractButton* button, bool on);
    int IndexOf(const QAbstractButton* button) const;

    std::optional<SQ_AutoBox> i_box; // the H and V forms only
    QList<QPointer<QWidget>> i_pending;
    QList<t_Member> i_members;
    bool i_exclusive = false;
    bool i_radioExclusive = true;
};

class VORNTYPE_EXPORT SQ_HButtonGroup : public SQ_ButtonGroup {
    Q_OBJECT
public:
    explicit SQ_HButtonGroup(QWidget* parent = nullptr);
    ~SQ_HButtonGroup() override;
};

class VORNTYPE_EXPORT SQ_VButtonGroup : public SQ_ButtonGroup {
    Q_OBJECT
public:
    explicit SQ_VButtonGroup(QWidget* parent = nullptr);
    ~SQ_VButtonGroup() override;
};
