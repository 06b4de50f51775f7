/*
 * Helpers that save a QObject tree into an object-stream file, read it back and compare the
 * results. SaveForm and LoadForm each make a stream with NewStream, which is freed when its
 * t_Stream goes out of scope. SaveForm opens with mode 1, writes one object and returns the file's
 * bytes. LoadForm opens with mode 2, reads one object, links it, closes, and turns a thrown stream
 * error into a code. t_AcceptAll::Attach stores itself in a file-level pointer that the Accept
 * interceptor appends to, so codes reach only the most recently attached recorder. DeleteForm
 * frees the library windows through Free before deleting the rest.
 */
#include "persistence_support.h"

#include <Ondrel/t_smetatype.h>
#include <VornType/sq_access.h>
#include <VornType/sq_classtest.h>
#include <VornType/sqtypes_widget.h>
#include <VornType/vornwindow.h>

#include <QApplication>
#include <QBoxLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

// Uses the process id and the test's name, so parallel runs and separate tests get separate files:
// test "Foo/0" with name "first" gives TempDir + "vorn_form_<pid>_Foo_0_first". Outside a running
// test the name is "x".
std::string FormPath(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have a slash in their names.
    std::string test = info ? info->name() : "x";
    std::replace(test.begin(), test.end(), '/', '_');
    return ::testing::TempDir() + "vorn_form_" + std::to_string(getpid()) + "_" + test + "_" + name;
}

t_Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
    return t_Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const t_Bytes& bytes) {
    // The old file is removed before the truncating open, so nothing of a longer earlier file
    // remains.
    std::remove(path.c_str());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Bytes 12 to 15 hold the name length as a little-endian 32-bit number, and the body starts 16
// bytes plus that length in: bytes 05 00 00 00 put the start at 21. Files shorter than 16 bytes
// come back whole, and min clamps a length past the end to an empty body.
t_Bytes FileBody(const t_Bytes& file) {
    if (file.size() < 16) return file;
    const std::size_t nameLength = std::size_t(file[12]) | std::size_t(file[13]) << 8 |
                                   std::size_t(file[14]) << 16 | std::size_t(file[15]) << 24;
    const std::size_t start = std::min(file.size(), 16 + nameLength);
    return t_Bytes(file.begin() + long(start), file.end());
}

// When one input is a prefix of the other, the result is the shorter length: "abc" against "abcd"
// gives 3.
long FirstDifference(const t_Bytes& a, const t_Bytes& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (a[i] != b[i]) return long(i);
    return a.size() == b.size() ? -1 : long(common);
}

t_Stream NewStream() {
    // Built through the stream's meta type rather than with new, because t_Stream releases it
    // through Free.
    return t_Stream(static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr)));
}

t_Bytes SaveForm(QObject* object, const std::string& path, t_SMetaType* type, void* param) {
    t_Stream stream = NewStream();
    stream->Open(path.c_str(), 1);
    // Without a type, the object's own meta type from GetTypeByQObject is written.
    stream->WriteObject(type ? type : GetTypeByQObject(object), object, param);
    stream->Close();
    return ReadBytes(path);
}

t_Loaded LoadForm(const std::string& path, QObject* into, t_SMetaType* expected, void* param, t_AcceptAll* accept) {
    t_Loaded loaded;
    // Starts as `into`, and ReadObject gets its address, so it fills the given object or stores a
    // newly created one here.
    void* object = into;
    t_Stream stream = NewStream();
    if (accept) accept->Attach(stream.get());
    try {
        stream->Open(path.c_str(), 2);
        stream->ReadObject(expected ? expected : SMetaType_QObject(), &object, param);
        loaded.object = static_cast<QObject*>(object);
        stream->LinkObject(GetTypeByQObject(loaded.object), object, param);
        stream->Close();
    } catch (e_ObjectStream* error) {
        loaded.code = error->Code();
        delete error;
    } catch (const e_ObjectStream& error) {
        loaded.code = error.Code();
    }
    // After a failed load, the caller receives whatever ReadObject left behind, which may be
    // `into`, a partly built object or null.
    if (loaded.code != 0) loaded.object = static_cast<QObject*>(object);
    return loaded;
}

namespace {
// One recorder for the whole process: each Attach redirects the codes of every stream it was
// attached to.
t_AcceptAll* attached = nullptr;

bool Accept(s_ObjectStream*, int code, t_SMetaType*, void*, void*) {
    attached->codes.push_back(code);
    return true;
}
} // namespace

void t_AcceptAll::Attach(s_ObjectStream* stream) {
    attached = this;
    stream->AddIntercepter(this, &Accept);
}

// QPointer entries become null when freeing an outer window also frees its window children, so
// those are skipped. Only windows with no library parent are freed directly.
void DeleteForm(QObject* object) {
    if (!object) return;
    // Outermost windows first; each frees its own window children.
    std::vector<QPointer<VornWindow>> windows;
    for (VornWindow* window : object->findChildren<VornWindow*>())
        windows.emplace_back(window);
    for (QPointer<VornWindow>& window : windows)
        if (window && window->Parent() == nullptr) window->Free();
    // The root itself goes through Free when it is a library window; otherwise delete also removes
    // its remaining Qt children.
    if (auto* window = qobject_cast<VornWindow*>(object))
        window->Free();
    else
        delete object;
}

std::string FirstDifferentLine(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool moreLeft = bool(std::getline(left, l));
        const bool moreRight = bool(std::getline(right, r));
        if (!moreLeft && !moreRight) return {};
        if (!moreLeft || !moreRight || l != r)
            return "line " + std::to_string(line) + ":\n  " + (moreLeft ? l : "<end>") + "\n  " + (moreRight ? r : "<end>");
    }
}

int LiveWidgets() {
    // Counts all widgets QApplication knows of, top-level and hidden ones included.
    return int(QApplication::allWidgets().size());
}
