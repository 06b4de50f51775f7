// The root of every object the framework creates by type, copies, frees or streams.
#pragma once

#include <Ondrel/ondrel_export.h>
#include <Ondrel/ondrel_forward.h>
#include <Ondrel/t_smetatype.h>

#include <cstddef>
#include <cstdint>

/// Life cycle: the meta type's New constructs and calls Create; Free calls Destroy and deletes.
/// Derived classes set their fields in Create and release what they hold in Destroy.
class ONDREL_EXPORT s_Object {
public:
    s_Object();
    s_Object(const s_Object&) = delete;
    s_Object& operator=(const s_Object&) = delete;
    s_Object(s_Object&&) = delete;
    s_Object& operator=(s_Object&&) = delete;
    virtual ~s_Object();

    /// Kernel objects come from the kernel's object pool, which keeps objects of one size together.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;

    /// Initialises a newly constructed object and returns the object to use (normally this).
    virtual void* Create(void* param);
    /// Releases what the object holds, before deletion.
    virtual void Destroy();
    virtual t_SMetaType* SMetaType();
    /// Copies the state of `source` into this object; the base copies nothing.
    virtual void Assign(s_Object* source);

    /// Puts the object into its freshly created, empty state.
    virtual long Stream_Init(s_ObjectStream* stream, void* param);
    /// The version number stored in the object's record header.
    virtual long Stream_Version(s_ObjectStream* stream, void* param);
    /// Writes the object's data, base-class data first; returns the exact number of bytes written.
    virtual long Stream_Save(s_ObjectStream* stream, void* param);
    /// Called a little before Stream_Save (a parent calls it for the child it writes next), so that an
    /// object can ask the stream to fetch what it will name (ForeseeIdentity) while other records are
    /// written. Writes nothing; the base does nothing.
    virtual void Stream_Prepare(s_ObjectStream* stream);
    /// Reads back what Stream_Save wrote; returns the number of bytes read.
    virtual long Stream_Load(s_ObjectStream* stream, void* param);
    /// Resolves saved identities into pointers after loading; returns a count.
    virtual long Stream_Link(s_ObjectStream* stream, void* param);

    const char* ClassName();
    const t_SMetaType* ClassParent();
    bool InheritsFrom(t_SMetaType* type);
    /// A new instance of this object's class, created with `param` and assigned from this object.
    s_Object* Clone(void* param);
    /// Destroy, then delete: the one way objects are disposed of.
    void Free();

    static t_SMetaType* SMetaType_s_Object();

private:
    friend class s_ObjectStream;
    // The identity a writing stream gave this object, when the object pool keeps no stamp for it;
    // valid while that stream's session lasts. A stamp of an earlier session is simply stale.
    mutable std::uint32_t i_streamSession = 0;
    mutable std::uint32_t i_streamIdentity = 0;
};

/// The New function of a class's record: construct, then Create.
template <class T> void* Ondrel_NewObject(void* param) {
    return (new T)->Create(param);
}

/// The Delete function of a class's record: Free.
ONDREL_EXPORT void Ondrel_FreeObject(void* object);

/// Calls Free() when a kernel object held in a std::unique_ptr goes out of scope.
struct t_FreeObject {
    void operator()(s_Object* object) const {
        if (object)
            object->Free();
    }
};
