/*
 * Defines the counted branch's meta type and bumps the static create and destroy counters before
 * passing each call on to s_DataBranch.
 */
#include "counted_branch.h"

#include <Ondrel/metatype_macros.h>

ONDREL_DEFINE_METATYPE(Test, t_CountedBranch, s_DataBranch)

void* t_CountedBranch::Create(void* param) {
    ++creates;
    return s_DataBranch::Create(param);
}

void t_CountedBranch::Destroy() {
    ++destroys;
    s_DataBranch::Destroy();
}

t_CountedBranch* NewCounted(const char* name) {
    auto* branch = static_cast<t_CountedBranch*>(t_CountedBranch::SMetaType_t_CountedBranch()->New(nullptr));
    branch->SetName(name);
    return branch;
}
