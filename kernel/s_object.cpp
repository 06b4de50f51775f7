/*
 * Gives every kernel object its meta type record, pool allocation and life cycle. The record is
 * built on the first call to SMetaType_s_Object, which each constructor makes, and is cached in a
 * static pointer. Objects are disposed of only through Free, which runs Destroy before delete
 * returns the memory to the pool by size.
 */
#include <Ondrel/s_object.h>

#include <Ondrel/t_sobjectmetatype.h>

#include "t_objectpool_p.h"

namespace {
constexpr t_Ondrel_omt_Info s_Object_omt_Info = {"Ondrel::s_Object", "s_Object", nullptr,
                                                 &Ondrel_NewObject<s_Object>, &Ondrel_FreeObject};
constinit t_SMetaType* s_Object_metaType = nullptr;
} // namespace

t_SMetaType* s_Object::SMetaType_s_Object() {
    return Ondrel_ObtainMetaType(s_Object_metaType, s_Object_omt_Info);
}

s_Object::s_Object() {
    SMetaType_s_Object();
}

s_Object::~s_Object() = default;

void* s_Object::operator new(std::size_t size) {
    return Ondrel_PoolAllocate(size);
}

void s_Object::operator delete(void* object, std::size_t size) noexcept {
    Ondrel_PoolRelease(object, size);
}

void* s_Object::Create(void*) { return this; }
void s_Object::Destroy() {}
t_SMetaType* s_Object::SMetaType() { return SMetaType_s_Object(); }
void s_Object::Assign(s_Object*) {}
long s_Object::Stream_Init(s_ObjectStream*, void*) { return 0; }
long s_Object::Stream_Version(s_ObjectStream*, void*) { return 0; }
long s_Object::Stream_Save(s_ObjectStream*, void*) { return 0; }
void s_Object::Stream_Prepare(s_ObjectStream*) {}
long s_Object::Stream_Load(s_ObjectStream*, void*) { return 0; }
long s_Object::Stream_Link(s_ObjectStream*, void*) { return 0; }

const char* s_Object::ClassName() {
    return SMetaType()->Name();
}

const t_SMetaType* s_Object::ClassParent() {
    return SMetaType()->Parent();
}

bool s_Object::InheritsFrom(t_SMetaType* type) {
    return SMetaType()->InheritsFrom(type);
}

s_Object* s_Object::Clone(void* param) {
    // A null from the meta type's New yields null; Create's return value replaces the copy before
    // Assign copies this object's state into it.
    auto* copy = static_cast<s_Object*>(SMetaType()->New(nullptr));
    if (!copy)
        return nullptr;
    copy = static_cast<s_Object*>(copy->Create(param));
    copy->Assign(this);
    return copy;
}

void s_Object::Free() {
    Destroy();
    delete this;
}

void Ondrel_FreeObject(void* object) {
    if (object)
        static_cast<s_Object*>(object)->Free();
}
