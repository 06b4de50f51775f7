/*
 * Defines the root Qt meta types and maps a Qt object to its meta type. The map works through an
 * optional hook, then a table of registered metaobjects with a cache of answers per metaobject.
 * The table exists only between i_Initialization and i_Finalization; outside that window lookups
 * give QObject's type. The SQ_Access functions read and write widget state, guarding against null.
 */
#include <VornType/sq_access.h>

#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_buttongroup.h>
#include <VornType/sq_metatype.h>
#include <VornType/sq_tableaccess.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QTabBar>

#include <unordered_map>

SQTYPES_DEFINE_METATYPE(Qt, nullptr, nullptr, nullptr)
SQTYPES_DEFINE_METATYPE(QObject, &SMetaType_Qt, nullptr, &SQ_DeleteObject)

namespace {

// Metaobjects entered by the Qt class units, and every metaobject looked up so far with its answer.
// Any new entry clears the answers, as it may be nearer than what they found.
struct t_ObjectTable {
    // The metaobjects registered by the Qt class units, each with its meta type.
    std::unordered_map<const QMetaObject*, t_SMetaType*> entered;
    // A cache from every metaobject looked up so far to its resolved type.
    std::unordered_map<const QMetaObject*, t_SMetaType*> answers;

    t_SMetaType* Nearest(const QMetaObject* metaObject) const {
        // Walks up the superclass chain; nothing registered on the way gives QObject's type.
        for (; metaObject; metaObject = metaObject->superClass())
            if (const auto found = entered.find(metaObject); found != entered.end()) return found->second;
        return SMetaType_QObject();
    }
};

constinit t_UnitState unit;
constinit t_ObjectTable* table = nullptr; // owned
constinit t_SQObjectTypeHook objectTypeHook = nullptr;

} // namespace

void SQTypes_Tamblit::i_Initialization() {
    unit.Initialize([] {
        // Created before the registrations, since SQTypes_RegisterQtClass drops any entry made
        // while the table is null.
        table = new t_ObjectTable;
        SQ_RegisterType(SMetaType_Qt());
        SQ_RegisterType(SMetaType_QObject(), {&QObject::staticMetaObject});
    });
}

void SQTypes_Tamblit::i_Finalization() {
    unit.Finalize([] {
        delete table;
        table = nullptr;
    });
}

void SQTypes_RegisterQtClass(const QMetaObject* metaObject, t_SMetaType* type) {
    if (!table || !metaObject || !type) return;
    table->entered[metaObject] = type;
    // A new entry may be nearer than an answer cached before it. For example, a class cached as
    // QObject's type must find a base class registered later, so the cache restarts from the
    // registered entries alone.
    table->answers = table->entered;
}

void SQTypes_SetObjectTypeHook(t_SQObjectTypeHook hook) {
    objectTypeHook = hook;
}

t_SMetaType* GetTypeByQObject(const QObject* object) {
    if (!object) return nullptr;
    // A null answer from the hook falls through to the table.
    if (objectTypeHook)
        if (t_SMetaType* const own = objectTypeHook(object)) return own;
    // Before initialisation or after finalisation, every object gets QObject's type.
    if (!table) return SMetaType_QObject();
    const QMetaObject* const metaObject = object->metaObject();
    // metaObject() is the most-derived class, so subclasses are cached separately.
    if (const auto found = table->answers.find(metaObject); found != table->answers.end())
        return found->second;
    t_SMetaType* const type = table->Nearest(metaObject);
    table->answers.emplace(metaObject, type);
    return type;
}

int SQ_Access::WidgetState(const QWidget* widget) {
    if (!widget) return 0;
    const Qt::WindowStates state = widget->windowState();
    // Both flags together give 0x600; a normal or full-screen window gives 0.
    return (state & Qt::WindowMinimized ? 0x200 : 0) | (state & Qt::WindowMaximized ? 0x400 : 0);
}

QRect SQ_Access::NormalGeometry(const QWidget* widget) {
    if (!widget) return QRect();
    if (!widget->isWindow()) return widget->geometry();
    const QRect normal = widget->normalGeometry();
    // normalGeometry can be invalid, for example for a window never shown, so the current geometry
    // stands in.
    return normal.isValid() ? normal : widget->geometry();
}

int SQ_Access::TabCount(const QTabBar* bar) {
    return bar ? bar->count() : 0;
}

bool SQ_Access::ComboEditable(const QComboBox* combo) {
    return combo && combo->isEditable();
}

QLineEdit* SQ_Access::ComboLineEdit(const QComboBox* combo) {
    return combo ? combo->lineEdit() : nullptr;
}

QAbstractItemView* SQ_Access::ComboListBox(const QComboBox* combo) {
    return combo ? combo->view() : nullptr;
}

QAbstractButton* SQ_Access::GroupButton(SQ_ButtonGroup* group, int index) {
    return group ? group->buttonAt(index) : nullptr;
}

void SQ_Access::SetListBoxText(QListWidgetItem* item, const QString& text) {
    if (item) item->setText(text);
}

int SQ_Access::LineEditMinMark(const QLineEdit* edit) {
    if (!edit) return 0;
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int SQ_Access::LineEditMaxMark(const QLineEdit* edit) {
    if (!edit) return 0;
    return edit->hasSelectedText() ? edit->selectionEnd() : edit->cursorPosition();
}

SQ_TableAccess* SQ_Access::Table(QObject* object) {
    // Null for any object whose class does not derive from SQ_TableAccess.
    return dynamic_cast<SQ_TableAccess*>(object);
}
