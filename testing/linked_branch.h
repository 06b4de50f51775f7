// A test-only data branch with a cross-reference, saved as the referred branch's identity.
#pragma once

#include <Ondrel/s_databranch.h>

/// A data branch that refers to another branch; the reference is saved as the other branch's
/// identity and resolved in Stream_Link.
class t_LinkedBranch : public s_DataBranch {
public:
    void* Create(void* param) override;
    t_SMetaType* SMetaType() override;
    long Stream_Init(s_ObjectStream* stream, void* param) override;
    long Stream_Save(s_ObjectStream* stream, void* param) override;
    long Stream_Load(s_ObjectStream* stream, void* param) override;
    long Stream_Link(s_ObjectStream* stream, void* param) override;
    static t_SMetaType* SMetaType_t_LinkedBranch();

    s_DataBranch* ref = nullptr; // not owned
};

/// A linked branch named `name` made through its meta type, appended to `parent` when given.
t_LinkedBranch* NewLinked(const char* name, s_Node* parent = nullptr);
