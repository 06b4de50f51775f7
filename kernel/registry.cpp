/*
 * Keeps one tree of s_DataBranch nodes: an empty-named global root owning a "Library" and a "Type"
 * branch, each built on first request. Registering a type registers its parents first, so the Type
 * branch mirrors inheritance, and stores the branch and the library in the type's meta data. Those
 * records are removed before any branch is freed. The kernel starts the meta-type unit and then
 * the registry, and stops them in reverse order.
 */
#include <Ondrel/registry.h>

#include <Ondrel/ondrel_type.h>
#include <Ondrel/s_databranch.h>
#include <Ondrel/s_objectstream.h>
#include <Ondrel/t_sobjectmetatype.h>
#include <Ondrel/unit_state.h>

namespace {

constinit s_DataBranch* globalRoot = nullptr; // owned; frees the other two roots with it
constinit s_DataBranch* libraryRoot = nullptr;
constinit s_DataBranch* typeRoot = nullptr;
constinit t_UnitState resUnit;
constinit t_UnitState kernelUnit;

s_DataBranch* NewBranch(const char* name) {
    auto* branch = static_cast<s_DataBranch*>((new s_DataBranch)->Create(nullptr));
    branch->SetName(name);
    return branch;
}

// The root is passed by reference, so the static is set once and the new branch joins the global
// root, which then owns it.
s_DataBranch* ChildRoot(s_DataBranch*& root, const char* name) {
    if (!root) {
        root = NewBranch(name);
        static_cast<s_DataBranch*>(Ondrel_GetGlobalRoot())->Add(root);
    }
    return root;
}

// The type's branch when it is registered in the current tree. The branch is kept in the type's
// meta data, which is removed whenever the branch goes, so it never points at a freed branch.
s_DataBranch* RegisteredBranch(t_SMetaType* type) {
    return typeRoot ? static_cast<s_DataBranch*>(type->GetMetaDataByType(Ondrel_mdTypeBranch)) : nullptr;
}

s_DataBranch* RegisterAlongParents(t_SMetaType* type, void* library) {
    if (s_DataBranch* known = RegisteredBranch(type))
        return known;
    t_SMetaType* const parentType = type->Parent();
    // Recursion reaches the topmost ancestor first, and a type with no parent hangs directly under
    // the type root. For s_DataBranch the chain runs s_Node, s_Branch, s_DataBranch, each one
    // under the one before.
    s_DataBranch* const parent = parentType ? RegisterAlongParents(parentType, library) : typeRoot;
    if (!parent)
        return nullptr;
    // A branch that already holds this type but lacks the meta-data record is reused, not
    // duplicated.
    if (s_DataBranch* existing = parent->FindChildBranchByData(type))
        return existing;
    s_DataBranch* const branch = NewBranch(type->Name());
    branch->SetData(type);
    parent->Add(branch);
    // Every ancestor registered in this walk gets the same library, and the branch record lets
    // RegisteredBranch answer later calls without a search.
    type->AddMetaData(Ondrel_mdLibraryBranch, library);
    type->AddMetaData(Ondrel_mdTypeBranch, branch);
    return branch;
}

// Removes the registry keys of every type registered in `branch`'s subtree, before the branches go.
void ForgetRegistrations(s_DataBranch* branch) {
    if (auto* type = static_cast<t_SMetaType*>(branch->Data())) {
        type->DeleteMetaData(Ondrel_mdLibraryBranch, type->GetMetaDataByType(Ondrel_mdLibraryBranch));
        type->DeleteMetaData(Ondrel_mdTypeBranch, branch);
    }
    for (int i = 0; i < branch->Count(); ++i)
        if (s_DataBranch* child = Ondrel_AsDataBranch(branch->Child(i)))
            ForgetRegistrations(child);
}

} // namespace

void* Ondrel_GetGlobalRoot() {
    if (!globalRoot)
        globalRoot = NewBranch("");
    return globalRoot;
}

void* Ondrel_GetLibraryRoot() {
    return ChildRoot(libraryRoot, "Library");
}

void* Ondrel_GetTypeRoot() {
    return ChildRoot(typeRoot, "Type");
}

void* Ondrel_RegisterLibrary(const char* name) {
    auto* root = static_cast<s_DataBranch*>(Ondrel_GetLibraryRoot());
    return root->CreateChildBranchByName(name ? name : "", false, nullptr);
}

void* Ondrel_RegisterType(t_SMetaType* type, void* library) {
    if (!type)
        return nullptr;
    // Makes sure the type root exists, so RegisterAlongParents always finds a parent for top-level
    // types.
    Ondrel_GetTypeRoot();
    return RegisterAlongParents(type, library);
}

void Ondrel_UnRegisterType(t_SMetaType* type) {
    if (!type || !typeRoot)
        return;
    s_DataBranch* const branch = typeRoot->FindBranchByData(type);
    if (!branch || branch == typeRoot)
        return;
    // The records go first, so no type keeps a pointer to a branch that Free is about to delete
    // with its subtree.
    ForgetRegistrations(branch);
    branch->Free();
}

void* Ondrel_GetLibraryByType(t_SMetaType* type) {
    return type ? type->GetMetaDataByType(Ondrel_mdLibraryBranch) : nullptr;
}

void Ondrel_res::i_Initialization() {
    resUnit.Initialize([] {
        // Registering s_DataBranch also registers s_Branch and s_Node, because RegisterType walks
        // the parents.
        Ondrel_RegisterType(s_Object::SMetaType_s_Object(), nullptr);
        Ondrel_RegisterType(s_DataBranch::SMetaType_s_DataBranch(), nullptr);
        s_ObjectStream::RegisterManager(s_Object::SMetaType_s_Object(), &s_ObjectStream::DefaultManager);
    });
}

void Ondrel_res::i_Finalization() {
    resUnit.Finalize([] {
        s_ObjectStream::UnRegisterManager(s_Object::SMetaType_s_Object());
        if (typeRoot)
            ForgetRegistrations(typeRoot);
        // The statics are cleared before the free, so RegisteredBranch returns null from here on
        // and later Get calls build fresh roots. Freeing the global root frees the Library and
        // Type branches with it.
        s_DataBranch* const root = globalRoot;
        globalRoot = libraryRoot = typeRoot = nullptr;
        if (root)
            root->Free();
    });
}

void Ondrel::i_Initialization() {
    kernelUnit.Initialize([] {
        Ondrel_type::i_Initialization();
        Ondrel_res::i_Initialization();
    });
}

void Ondrel::i_Finalization() {
    kernelUnit.Finalize([] {
        Ondrel_res::i_Finalization();
        Ondrel_type::i_Finalization();
    });
}
