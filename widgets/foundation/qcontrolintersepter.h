// Hands every event of one watched Qt object to a plain callback.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

#include <QObject>
#include <QPointer>

/// The watched object may die first: it is held through a QPointer.
class VORNTYPE_EXPORT QControlIntersepter : public QObject {
    Q_OBJECT

public:
    /// Answers true to stop Qt's delivery of the event.
    using t_Callback = bool (*)(void* object, QObject* target, QEvent* event);

    QControlIntersepter();
    ~QControlIntersepter() override;

    /// Stores the user value and the callback; nothing else.
    void Initialize(void* object, t_Callback callback);
    /// Stops watching the current object and starts watching `target` (null: nothing).
    void SetControl(QObject* target);
    QObject* Control() const { return i_control; }
    t_SMetaType* ControlType() const { return i_control ? i_controlType : nullptr; }
    void* Object() const { return i_object; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    t_Callback i_callback = nullptr;
    void* i_object = nullptr;
    QPointer<QObject> i_control;
    t_SMetaType* i_controlType = nullptr;
};
