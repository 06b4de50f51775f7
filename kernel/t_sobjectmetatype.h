// The concrete meta type that nearly every class uses, built from a constant record.
#pragma once

#include <Ondrel/t_smetatype.h>

#include <memory>

/// Meta-data keys the kernel itself uses; every non-negative key is free for applications.
enum : int {
    Ondrel_mdLibraryBranch = -1, ///< the library branch the type was registered under
    Ondrel_mdTypeBranch = -2,    ///< the type's own branch in the registry tree
    Ondrel_mdStreamManager = -3, ///< the type's stream manager function
};

/// The constant description of one class; static data, never owned by its meta type.
struct t_Ondrel_omt_Info {
    const char* ID;
    const char* Name;
    t_SMetaType* (*Parent)();
    void* (*New)(void* param);
    void (*Delete)(void* object);
};

class ONDREL_EXPORT t_SObjectMetaType : public t_SMetaType {
public:
    explicit t_SObjectMetaType(const t_Ondrel_omt_Info* info);
    ~t_SObjectMetaType() override;

    const char* ID() override;
    const char* Name() override;
    t_SMetaType* Parent() override;
    void* New(void* param) override;
    /// Uses the nearest ancestor's Delete when the record has none.
    void Delete(void* object) override;
    bool AddMetaData(int key, void* data) override;
    bool DeleteMetaData(int key, void* data) override;
    void* GetMetaDataByType(int key) override;

    /// A copy of the record; all fields null when there is none.
    t_Ondrel_omt_Info TypeInfo() const;
    int MetaDataCount() const { return i_count; }
    /// Entries the table has room for: the smallest multiple of 32 that holds the count.
    int MetaDataCapacity() const { return i_capacity; }

protected:
    /// Index of the first entry with `key`, or -1.
    int GetMetaDataIndex(int key) const;

private:
    struct t_Entry {
        int key;
        void* data;
    };

    void SetCount(int count);
    friend ONDREL_EXPORT t_SMetaType* Ondrel_ObtainMetaType(t_SMetaType*& slot, const t_Ondrel_omt_Info& info);

    const t_Ondrel_omt_Info* i_info; // static data, not owned
    std::unique_ptr<t_Entry[]> i_entries;
    int i_count = 0;
    int i_capacity = 0;
    // The class's static pointer to this meta type, cleared when the table deletes it, so the class's
    // access function builds a fresh meta type instead of handing out a freed one.
    t_SMetaType** i_holder = nullptr;
};

/// The body of every `SMetaType_<Class>()` function: returns `slot`, first creating the base class's
/// meta type (through the record's Parent function) and then this class's from `info`.
ONDREL_EXPORT t_SMetaType* Ondrel_ObtainMetaType(t_SMetaType*& slot, const t_Ondrel_omt_Info& info);
