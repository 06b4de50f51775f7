// The concrete tree node: a parent pointer and an owned child array.
#pragma once

#include <Ondrel/s_node.h>

class ONDREL_EXPORT s_Branch : public s_Node {
public:
    ~s_Branch() override;

    void* Create(void* param) override;
    /// Leaves the parent, then frees every child, depth first.
    void Destroy() override;
    t_SMetaType* SMetaType() override;

    void ExChange(int a, int b) override;
    void Move(int from, int to) override;
    int FindChild(s_Node* node) override;
    s_Node* Parent() override;
    int Count() override;
    /// Frees the children in slots count..Count()-1 in ascending order, then resizes.
    void SetCount(int count) override;
    s_Node* Child(int index) override;

    /// Slots the child array has room for: 0, 1, a power of two below 16, then multiples of 16.
    int Capacity() const { return CapacityFor(i_count); }
    static int CapacityFor(int count);
    static t_SMetaType* SMetaType_s_Branch();

protected:
    void Easy_SetParent(s_Node* parent) override;
    s_Node* Easy_SetChild(int index, s_Node* node) override;

private:
    void Resize(int count);

    s_Node* i_parent = nullptr;   // not owned
    s_Node** i_childs = nullptr;  // owned, with the children it holds
    int i_count = 0;
};
