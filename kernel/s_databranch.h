// The named tree node: a branch with a name, a data pointer, a value and an expanded flag.
#pragma once

#include <Ondrel/s_branch.h>

#include <string>

/// Lookups among children pass over children that are not data branches.
class ONDREL_EXPORT s_DataBranch : public s_Branch {
public:
    void* Create(void* param) override;
    t_SMetaType* SMetaType() override;
    /// Copies name, data, value and flag from a data branch, then the children of any node.
    void Assign(s_Object* source) override;

    /// No children, empty name, null data, value 0, collapsed.
    long Stream_Init(s_ObjectStream* stream, void* param) override;
    /// The node's slots, then name, data (its low 32 bits, as a number), value and expanded flag.
    long Stream_Save(s_ObjectStream* stream, void* param) override;
    /// Fetches the name's bytes, which a long name keeps apart from the branch.
    void Stream_Prepare(s_ObjectStream* stream) override;
    long Stream_Load(s_ObjectStream* stream, void* param) override;

    const std::string& Name() const { return i_name; }
    void SetName(const std::string& name) { i_name = name; }
    /// The caller's pointer; never owned or freed by the branch.
    void* Data() const { return i_data; }
    void SetData(void* data) { i_data = data; }
    int Value() const { return i_value; }
    void SetValue(int value) { i_value = value; }
    bool Expanded() const { return i_expanded; }
    void SetExpanded(bool expanded) { i_expanded = expanded; }

    /// The first child whose name compares equal under the case rule, or null.
    s_DataBranch* FindChildBranchByName(const std::string& name, bool caseSensitive);
    /// The first child with this data pointer; null for null data.
    s_DataBranch* FindChildBranchByData(void* data);
    /// The first child with this value; null for 0 (0 never matches here).
    s_DataBranch* FindChildBranchByValue(int value);
    /// Pre-order from this branch; null for null data.
    s_DataBranch* FindBranchByData(void* data);
    /// Pre-order from this branch; 0 matches too.
    s_DataBranch* FindBranchByValue(int value);

    /// Follows the names of `fullName` from this branch; an empty path gives this branch, a trailing
    /// separator is ignored, two separators in a row give an empty name.
    s_DataBranch* FindBranchByFullName(const std::string& fullName, bool caseSensitive, char separator);
    /// This branch's path below `stop` (the whole path up to the root for null); empty for stop == this.
    std::string GetSelfFullName(s_Node* stop, char separator);
    /// The existing child of that name, or a new one of `type` (a plain data branch unless `type`
    /// inherits from s_DataBranch and its New gives an object) appended at the end.
    s_DataBranch* CreateChildBranchByName(const std::string& name, bool caseSensitive, t_SMetaType* type);
    /// Walks the path creating what is missing (intermediate branches plain, the last of `type`);
    /// null for an empty path.
    s_DataBranch* CreateBranchByFullName(const std::string& fullName, bool caseSensitive, char separator,
                                         t_SMetaType* type);

    void SortChildsByName(bool ascending, bool recursive, bool caseSensitive);
    /// Sets the flag on this branch and every data-branch ancestor.
    void ExpandAllUpBranches(bool expanded);
    /// Sets the flag on this branch and every data branch below it reached through data branches.
    void ExpandAllChildBranches(bool expanded);

    static t_SMetaType* SMetaType_s_DataBranch();

private:
    s_DataBranch* ChildBranch(int index);

    std::string i_name;
    void* i_data = nullptr; // not owned
    int i_value = 0;
    bool i_expanded = false;
};

/// `node` as a data branch, or null when it is null or of another class.
ONDREL_EXPORT s_DataBranch* Ondrel_AsDataBranch(s_Node* node);
