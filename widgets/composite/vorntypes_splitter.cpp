/*
 * Describes the splitter's meta type as a child of the QWidget type, with widget creation and
 * object deletion functions. It registers that type with the splitter's Qt meta-object and adds a
 * stream manager. The manager adds the splitter's own save, load and link data on top of the
 * inherited manager's result. The widget unit is started before registration and stopped at
 * finalization.
 */
#include <VornType/vorntypes_splitter.h>

#include <Ondrel/s_objectstream.h>
#include <Ondrel/unit_state.h>
#include <VornType/sq_metatype.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/vornsplitter.h>

namespace {

constinit t_UnitState unit;

constexpr t_Ondrel_omt_Info splitterInfo = {"VornTypes::VornSplitter", "VornSplitter", &SMetaType_QWidget,
                                            &SQ_NewWidget<VornSplitter>, &SQ_DeleteObject};
// Starts null and is passed with splitterInfo to Ondrel_ObtainMetaType each time the type is
// requested.
constinit t_SMetaType* splitterType = nullptr;

long SplitterManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    const long inherited =
        s_ObjectStream::CallInheritedManager(SMetaType_VornSplitter(), object, stream, operation, param);
    // Only these three hand over the object itself (Create hands over its type).
    const bool own = operation == Ondrel_smSave || operation == Ondrel_smLoad || operation == Ondrel_smLink;
    auto* const splitter =
        own && object ? qobject_cast<VornSplitter*>(static_cast<QObject*>(object)) : nullptr;
    // Null objects and objects that are not splitters get only the inherited result.
    if (!splitter) return inherited;
    switch (operation) {
    case Ondrel_smSave:
        return inherited + splitter->StreamSave(stream);
    case Ondrel_smLoad:
        return inherited + splitter->StreamLoad(stream);
    case Ondrel_smLink:
        return inherited + splitter->StreamLink(stream);
    default:
        return inherited;
    }
}

} // namespace

t_SMetaType* SMetaType_VornSplitter() {
    return Ondrel_ObtainMetaType(splitterType, splitterInfo);
}

void VornTypes_Splitter::i_Initialization() {
    unit.Initialize([] {
        SQTypes_Widget::i_Initialization();
        SQ_RegisterType(SMetaType_VornSplitter(), {&VornSplitter::staticMetaObject});
        // The manager is attached after the type is registered, and to the same meta type.
        s_ObjectStream::RegisterManager(SMetaType_VornSplitter(), &SplitterManager);
    });
}

void VornTypes_Splitter::i_Finalization() {
    // Only the widget unit is stopped; the splitter's registration and manager are not undone
    // here.
    unit.Finalize([] { SQTypes_Widget::i_Finalization(); });
}
