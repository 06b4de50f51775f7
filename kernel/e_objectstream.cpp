/*
 * Keeps the stream, code, type, object and data given at construction, and formats a fixed message
 * from the code into its own buffer, which what() returns.
 */
#include <Ondrel/e_objectstream.h>

#include <cstdio>

e_ObjectStream::e_ObjectStream(s_ObjectStream* stream, int code, t_SMetaType* type, void* object, void* data)
    : i_stream(stream), i_code(code), i_type(type), i_object(object), i_data(data) {
    // Copy and assignment call Describe again, so the text always matches the code that was
    // copied.
    Describe();
}

e_ObjectStream::e_ObjectStream(const e_ObjectStream& other)
    : std::exception(other), i_stream(other.i_stream), i_code(other.i_code), i_type(other.i_type),
      i_object(other.i_object), i_data(other.i_data) {
    Describe();
}

e_ObjectStream& e_ObjectStream::operator=(const e_ObjectStream& other) {
    std::exception::operator=(other);
    i_stream = other.i_stream;
    i_code = other.i_code;
    i_type = other.i_type;
    i_object = other.i_object;
    i_data = other.i_data;
    Describe();
    return *this;
}

e_ObjectStream::~e_ObjectStream() = default;

const char* e_ObjectStream::what() const noexcept {
    return i_what;
}

void e_ObjectStream::Describe() {
    // The longest int, -2147483648, makes 31 characters plus the terminator, so every message fits
    // whole in the 40-byte buffer.
    std::snprintf(i_what, sizeof i_what, "object stream error %d", i_code);
}
