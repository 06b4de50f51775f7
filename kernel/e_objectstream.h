// The exception of the object stream, thrown by pointer: whoever finally catches it deletes it.
#pragma once

#include <Ondrel/ondrel_export.h>
#include <Ondrel/ondrel_forward.h>

#include <exception>

class ONDREL_EXPORT e_ObjectStream : public std::exception {
public:
    e_ObjectStream(s_ObjectStream* stream, int code, t_SMetaType* type, void* object, void* data);
    e_ObjectStream(const e_ObjectStream& other);
    e_ObjectStream& operator=(const e_ObjectStream& other);
    ~e_ObjectStream() override;

    /// "object stream error <code>".
    const char* what() const noexcept override;

    s_ObjectStream* Stream() const { return i_stream; }
    int Code() const { return i_code; }
    t_SMetaType* Type() const { return i_type; }
    void* Object() const { return i_object; }
    /// What the code names as data: a value, a caught exception's code, or stream-owned bytes that
    /// stay valid until the stream's next error or Close.
    void* Data() const { return i_data; }

private:
    void Describe();

    s_ObjectStream* i_stream; // not owned
    int i_code;
    t_SMetaType* i_type;
    void* i_object;
    void* i_data;
    char i_what[40];
};
