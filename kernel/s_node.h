// The abstract ordered tree node: every tree operation, written once on a few virtual primitives.
#pragma once

#include <Ondrel/s_object.h>

/// Compares two nodes like a C string comparison (negative, zero, positive).
using t_NodeCompare = int (*)(s_Node* a, s_Node* b);

/// A parent owns its children: shrinking the child list or destroying a node frees the children that
/// fall out; SetParent(null) and Easy_SetChild only detach. Every change that would make a node its
/// own ancestor is refused and changes nothing. Invalid indexes are ignored.
class ONDREL_EXPORT s_Node : public s_Object {
public:
    t_SMetaType* SMetaType() override;
    /// Replaces the children with clones of a node source's children.
    void Assign(s_Object* source) override;

    /// No children.
    long Stream_Init(s_ObjectStream* stream, void* param) override;
    /// The slot count, then one record per slot (an empty record for an empty slot).
    long Stream_Save(s_ObjectStream* stream, void* param) override;
    /// Reads what Stream_Save wrote; a negative count, or one the rest of the file cannot hold, is
    /// reported as 1296 through the stream's ReportDataError and loads no child.
    long Stream_Load(s_ObjectStream* stream, void* param) override;
    /// Links every child; returns the sum of their results.
    long Stream_Link(s_ObjectStream* stream, void* param) override;

    /// Replaces the children with clones of `source`'s children (empty slots stay empty).
    virtual void AssignChilds(s_Node* source);
    /// Whether `node` may become a child of this node; a hook for derived classes.
    virtual bool CanBeChild(s_Node* node);
    /// Swaps two slots; nothing unless both are valid and differ.
    virtual void ExChange(int a, int b);
    /// Moves the slot `from` to `to`, shifting the slots between; nothing unless both valid and differ.
    virtual void Move(int from, int to);
    /// Index of the first slot holding `node`; -1 for null or absent.
    virtual int FindChild(s_Node* node);
    virtual s_Node* Parent();
    /// Leaves the old parent and joins `parent` at its end; refused (nothing happens) for the current
    /// parent, this node, a node of this node's own subtree, or a parent whose CanBeChild says no.
    virtual void SetParent(s_Node* parent);
    /// Number of child slots, empty ones included.
    virtual int Count();
    virtual void SetCount(int count);
    /// Null outside 0..Count()-1.
    virtual s_Node* Child(int index);
    /// Places `node` in slot `index` (see the rules in the implementation); frees a child it replaces.
    virtual void SetChild(int index, s_Node* node);

    /// Appends `node`, or one empty slot when `node` is null.
    void Add(s_Node* node);
    /// Moves `node` here at `index` (at the end for an index outside the slots); a refused move
    /// leaves `node` where it was.
    void Insert(int index, s_Node* node);
    /// Removes and frees the child in slot `index`.
    void Delete(int index);
    int Index();
    void SetIndex(int index);
    s_Node* Root();
    /// Whether `node` is the parent or any further ancestor of this node.
    bool IsParent(s_Node* node);
    /// Whether `node` lies in this node's subtree.
    bool IsChild(s_Node* node);
    /// Number of slots in the whole subtree, empty ones included, this node excluded.
    int GlobalCount();
    /// The node at `index` in the pre-order listing of the subtree (this node excluded); null when out of range.
    s_Node* GlobalChild(int index);
    /// This node's position in `ancestor`'s pre-order listing; with null, in the whole tree counting the
    /// root as 0; -1 when `ancestor` is not an ancestor.
    int GlobalIndex(s_Node* ancestor);
    /// Children whose class inherits from `type`; 0 unless `type` is a node type.
    int TypeCount(t_SMetaType* type);
    /// The `index`-th child whose class inherits from `type`, or null.
    s_Node* TypeChild(t_SMetaType* type, int index);
    /// Sorts the slots (not stable); when recursive, every child's children first.
    void SortNodes(t_NodeCompare compare, bool recursive);

    static t_SMetaType* SMetaType_s_Node();

protected:
    /// Stores the parent pointer, nothing else.
    virtual void Easy_SetParent(s_Node* parent);
    /// Stores `node` in slot `index` without checks and returns what was there.
    virtual s_Node* Easy_SetChild(int index, s_Node* node);
    virtual void QuickSort(int low, int high, t_NodeCompare compare);
    /// Empties the slot and frees the child that was there.
    void FreeChild(int index);

private:
    void FreeAllChilds();
    void ReplaceSlot(int index, s_Node* node);
};
