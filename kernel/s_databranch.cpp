/*
 * Adds a name, a data pointer, a value and an expanded flag to s_Branch and builds lookups on
 * them. Single-level searches scan the children, pre-order searches scan the subtree, and path
 * walks split a full name on a separator and find or create one level per name. Every walk goes
 * through Ondrel_AsDataBranch, so children of other node classes are passed over rather than cast.
 * Sorting hands one of four name comparators to SortNodes.
 */
#include <Ondrel/s_databranch.h>

#include <Ondrel/metatype_macros.h>
#include <Ondrel/utility.h>

#include <string_view>

ONDREL_DEFINE_METATYPE(Ondrel, s_DataBranch, s_Branch)

s_DataBranch* Ondrel_AsDataBranch(s_Node* node) {
    if (!node)
        return nullptr;
    // Most nodes are plain data branches: answer them without walking the parent chain.
    t_SMetaType* const type = node->SMetaType();
    t_SMetaType* const branchType = s_DataBranch::SMetaType_s_DataBranch();
    // Any other type falls back to InheritsFrom, so subclasses are accepted too.
    return type == branchType || type->InheritsFrom(branchType) ? static_cast<s_DataBranch*>(node) : nullptr;
}

void* s_DataBranch::Create(void* param) {
    // The base is reset first, then this class's own fields.
    void* const self = s_Branch::Create(param);
    i_name.clear();
    i_data = nullptr;
    i_value = 0;
    i_expanded = false;
    return self;
}

void s_DataBranch::Assign(s_Object* source) {
    // The own fields are copied only from a data branch other than this one; the base Assign runs
    // in every case.
    if (source && source != this && source->InheritsFrom(SMetaType_s_DataBranch())) {
        const auto* branch = static_cast<s_DataBranch*>(source);
        i_name = branch->i_name;
        i_data = branch->i_data;
        i_value = branch->i_value;
        i_expanded = branch->i_expanded;
    }
    s_Branch::Assign(source);
}

s_DataBranch* s_DataBranch::ChildBranch(int index) {
    return Ondrel_AsDataBranch(Child(index));
}

s_DataBranch* s_DataBranch::FindChildBranchByName(const std::string& name, bool caseSensitive) {
    for (int i = 0; i < Count(); ++i)
        if (s_DataBranch* child = ChildBranch(i); child && CompareStrings(child->i_name, name, caseSensitive) == 0)
            return child;
    return nullptr;
}

s_DataBranch* s_DataBranch::FindChildBranchByData(void* data) {
    if (!data)
        return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (s_DataBranch* child = ChildBranch(i); child && child->i_data == data)
            return child;
    return nullptr;
}

s_DataBranch* s_DataBranch::FindChildBranchByValue(int value) {
    if (value == 0)
        return nullptr;
    for (int i = 0; i < Count(); ++i)
        if (s_DataBranch* child = ChildBranch(i); child && child->i_value == value)
            return child;
    return nullptr;
}

s_DataBranch* s_DataBranch::FindBranchByData(void* data) {
    if (!data)
        return nullptr;
    if (i_data == data)
        return this;
    for (int i = 0; i < Count(); ++i)
        if (s_DataBranch* child = ChildBranch(i))
            if (s_DataBranch* found = child->FindBranchByData(data))
                return found;
    return nullptr;
}

s_DataBranch* s_DataBranch::FindBranchByValue(int value) {
    // Returns this branch whenever its own value is still 0, as it is in a fresh branch.
    if (i_value == value)
        return this;
    for (int i = 0; i < Count(); ++i)
        if (s_DataBranch* child = ChildBranch(i))
            if (s_DataBranch* found = child->FindBranchByValue(value))
                return found;
    return nullptr;
}

namespace {

// Calls `step(name, isLast)` for each name of the path, until it returns false. A separator at the
// very end adds no name; the name before it then does not count as the last.
template <class Step> void ForEachName(const std::string& path, char separator, Step&& step) {
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t cut = rest.find(separator);
        // Examples with '/': "a//b" yields "a", "" and "b" (last); "a/b/" yields "a" and "b",
        // neither one last; an empty path yields nothing.
        const std::string name(rest.substr(0, cut));
        const bool last = cut == std::string_view::npos;
        rest = last ? std::string_view() : rest.substr(cut + 1);
        if (!step(name, last))
            return;
    }
}

} // namespace

s_DataBranch* s_DataBranch::FindBranchByFullName(const std::string& fullName, bool caseSensitive, char separator) {
    s_DataBranch* branch = this;
    // Each name goes down one level, and a missing name stops the walk with null, which is then
    // returned.
    ForEachName(fullName, separator, [&](const std::string& name, bool) {
        branch = branch->FindChildBranchByName(name, caseSensitive);
        return branch != nullptr;
    });
    return branch;
}

std::string s_DataBranch::GetSelfFullName(s_Node* stop, char separator) {
    if (stop == this)
        return {};
    std::string fullName = i_name;
    for (s_Node* up = Parent(); up && up != stop; up = up->Parent()) {
        const s_DataBranch* branch = Ondrel_AsDataBranch(up);
        // Example: a branch "s_Object" under "Type" under the empty-named global root gives
        // "/Type/s_Object" when stop is null, and "Type/s_Object" when stop is the global root.
        // Ancestors of other classes add an empty name.
        fullName = (branch ? branch->i_name : std::string()) + separator + fullName;
    }
    return fullName;
}

s_DataBranch* s_DataBranch::CreateChildBranchByName(const std::string& name, bool caseSensitive, t_SMetaType* type) {
    if (s_DataBranch* existing = FindChildBranchByName(name, caseSensitive))
        return existing;
    s_DataBranch* branch = nullptr;
    // A type's New can return null, as an abstract type's does; a plain data branch is then made
    // instead.
    if (type && type->InheritsFrom(SMetaType_s_DataBranch()))
        branch = static_cast<s_DataBranch*>(type->New(nullptr));
    if (!branch)
        branch = static_cast<s_DataBranch*>((new s_DataBranch)->Create(nullptr));
    branch->SetName(name);
    Add(branch);
    return branch;
}

s_DataBranch* s_DataBranch::CreateBranchByFullName(const std::string& fullName, bool caseSensitive, char separator,
                                                   t_SMetaType* type) {
    if (fullName.empty())
        return nullptr;
    s_DataBranch* branch = this;
    ForEachName(fullName, separator, [&](const std::string& name, bool last) {
        // Only a name flagged last gets `type`, so the path "a/" creates "a" as a plain branch.
        // Existing branches on the path are reused whatever their class.
        branch = branch->CreateChildBranchByName(name, caseSensitive, last ? type : nullptr);
        return true;
    });
    return branch;
}

namespace {

int CompareByName(s_Node* a, s_Node* b, bool caseSensitive) {
    // Null or identical nodes, and pairs where either node is not a data branch, compare equal.
    if (!a || !b || a == b)
        return 0;
    const s_DataBranch* x = Ondrel_AsDataBranch(a);
    const s_DataBranch* y = Ondrel_AsDataBranch(b);
    return x && y ? CompareStrings(x->Name(), y->Name(), caseSensitive) : 0;
}

int AscendingCase(s_Node* a, s_Node* b) { return CompareByName(a, b, true); }
int AscendingNoCase(s_Node* a, s_Node* b) { return CompareByName(a, b, false); }
// Descending order swaps the operands rather than negating the result.
int DescendingCase(s_Node* a, s_Node* b) { return CompareByName(b, a, true); }
int DescendingNoCase(s_Node* a, s_Node* b) { return CompareByName(b, a, false); }

} // namespace

void s_DataBranch::SortChildsByName(bool ascending, bool recursive, bool caseSensitive) {
    const t_NodeCompare compare = ascending ? (caseSensitive ? AscendingCase : AscendingNoCase)
                                            : (caseSensitive ? DescendingCase : DescendingNoCase);
    SortNodes(compare, recursive);
}

void s_DataBranch::ExpandAllUpBranches(bool expanded) {
    // Ancestors that are not data branches are skipped, but the walk goes on above them.
    for (s_Node* node = this; node; node = node->Parent())
        if (s_DataBranch* branch = Ondrel_AsDataBranch(node))
            branch->i_expanded = expanded;
}

void s_DataBranch::ExpandAllChildBranches(bool expanded) {
    i_expanded = expanded;
    // Recursion stops at children that are not data branches, so their subtrees are left as they
    // were.
    for (int i = 0; i < Count(); ++i)
        if (s_DataBranch* child = ChildBranch(i))
            child->ExpandAllChildBranches(expanded);
}
