// A test-only data branch with its own meta type that counts how often it is created and destroyed.
#pragma once

#include <Ondrel/s_databranch.h>

class t_CountedBranch : public s_DataBranch {
public:
    t_CountedBranch() { ++constructed; }
    ~t_CountedBranch() override { ++destructed; }
    void* Create(void* param) override;
    void Destroy() override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_t_CountedBranch();

    static inline int constructed = 0;
    static inline int destructed = 0;
    static inline int creates = 0; // Clone runs Create twice on its one new object
    static inline int destroys = 0;
    static void Reset() { constructed = destructed = creates = destroys = 0; }
    static int Alive() { return constructed - destructed; }
};

/// A counted branch named `name`, made through its meta type.
t_CountedBranch* NewCounted(const char* name);
