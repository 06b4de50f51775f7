// Test-only toolkit classes and helpers shared by the toolkit tests.
#pragma once

#include <Ravlin/ravlin_toolkit.h>
#include <Ravlin/ravlinobject.h>
#include <Ravlin/xvo_visual.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <string>
#include <vector>

class QWidget;
class VornWindow;

/// xvtypes under which the test classes are registered.
enum : unsigned int {
    TEST_COUNTED = 0x83FF0001,
    TEST_WINDOW = 0x83FF0002,
    TEST_PLAIN = 0x83FF0003,
    TEST_VISUAL = 0x83FF0004,
    TEST_VISUAL_PLAIN = 0x83FF0005,
};

/// Registers the test classes' xvtypes (after ravlin_Initialization).
void RegisterTestTypes();

/// Collects the toolkit's debug lines while it lives.
class t_DebugCapture {
public:
    t_DebugCapture();
    ~t_DebugCapture();
    const std::vector<std::string>& Lines() const;
    int Count(const std::string& line) const;
    void Clear();
};

/// A plain object that may own children and records what the core tells it; counts lifetimes.
class t_CountedObject : public RavlinObject {
public:
    static inline int creates = 0;
    static inline int destroys = 0;
    std::vector<std::string> calls;
    int changes = 0;
    std::intptr_t changeBits = 0;
    bool adopt = true;

    void CreateWidget(RavlinObject* owner) override;
    void Destroy() override;
    void ChildAdded(RavlinObject* child) override;
    void ChildRemoved(RavlinObject* child) override;
    void ReferenceDestroyed(RavlinObject* source) override;
    void ReferenceChanged(RavlinObject* source, int code, std::intptr_t arg) override;
    void OwnerNotify(RavlinObject* owner, int code, std::intptr_t arg) override;
    void MarginsChanged() override;
    void NotifyDone(void* first, void* second, Notify_value result) override;
    bool CanAdopt(RavlinObject* child) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_t_CountedObject();
    int CallCount(const std::string& call) const;
};

/// An object whose widget is a VornWindow (hooked messages), shown at (40, 40) 200 x 150.
class t_WindowObject : public RavlinObject {
public:
    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_t_WindowObject();

private:
    QPointer<VornWindow> i_window;
};

/// An object whose widget is a plain QWidget watched through the shared widget filter, shown at (40, 40) 200 x 150.
class t_PlainObject : public RavlinObject {
public:
    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_t_PlainObject();

private:
    QPointer<QWidget> i_widget;
};

/// A visible object on a RecordingWindow (a child of the owner's window), recording its change codes.
class t_VisualWindow : public xvo_Visual {
public:
    std::vector<int> changes;
    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void Changed(int code) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_t_VisualWindow();

private:
    QPointer<VornWindow> i_window;
};

/// A visible object on a plain QWidget (a child of the owner's widget).
class t_VisualPlain : public xvo_Visual {
public:
    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_t_VisualPlain();

private:
    QPointer<QWidget> i_widget;
};

/// Runs the event loop until `done` or the time is up; answers `done()`.
template <class Condition> bool WaitUntil(Condition done, int milliseconds = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}
