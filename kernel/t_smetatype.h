// The abstract run-time type descriptor and the process-wide table that owns every descriptor.
#pragma once

#include <Ondrel/ondrel_export.h>

/// A run-time type: textual ID, short name, single parent, factory pair and integer-keyed meta data.
/// Every instance enters the global meta-type table when constructed; the table deletes what is
/// left of it when the type unit finalises for the last time.
class ONDREL_EXPORT t_SMetaType {
public:
    t_SMetaType();
    t_SMetaType(const t_SMetaType&) = delete;
    t_SMetaType& operator=(const t_SMetaType&) = delete;
    virtual ~t_SMetaType();

    /// The unique textual ID ("Library::Class"); the empty string in the base.
    virtual const char* ID();
    /// The short class name; the empty string in the base.
    virtual const char* Name();
    /// The base class's meta type, or null for a root type.
    virtual t_SMetaType* Parent();
    /// Creates an instance and passes `param` to its Create; null in the base.
    virtual void* New(void* param);
    /// Ends an instance made by New; does nothing in the base.
    virtual void Delete(void* object);
    /// False when the key is already present (the first value stays).
    virtual bool AddMetaData(int key, void* data);
    /// False when the key is absent or holds another pointer than `data`.
    virtual bool DeleteMetaData(int key, void* data);
    /// The data of the first entry with `key`, or null.
    virtual void* GetMetaDataByType(int key);
    /// Deletes this meta type.
    virtual void FreeSelf();

    /// True when `other` is null, this type, or any type reached through Parent().
    bool InheritsFrom(t_SMetaType* other);
    /// The slot in the global table (block * 256 + slot), -1 once destroyed.
    int TableIndex() const { return i_index; }

private:
    static int i_mtga_AddType(t_SMetaType* type);
    static void i_mtga_DeleteType(t_SMetaType* type);
    friend void Ondrel_DeleteAllMetaTypes();

    int i_index;
};

/// Number of meta types currently entered in the global table.
ONDREL_EXPORT int Ondrel_MetaTypeCount();
