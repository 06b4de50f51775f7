// Loads arbitrary bytes as a form file: one record of any Qt class, created by its own type, placed,
// linked and then freed. Errors are expected; crashes, hangs, leaks and widgets left behind are not.
#include "memory_file.h"

#include <Ondrel/s_objectstream.h>
#include <VornType/sq_access.h>
#include <VornType/vorntypes.h>
#include <VornType/vornwindow.h>

#include <QApplication>
#include <QPointer>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct t_FreeStream {
    void operator()(s_ObjectStream* stream) const { stream->Free(); }
};

// Every refusal of the stream's fallback paths is taken, so those paths are fuzzed as well.
bool AcceptEverything(s_ObjectStream*, int, t_SMetaType*, void*, void*) {
    return true;
}

// The library's windows are ended through Free, as they must be; the rest goes with the object.
void FreeLoaded(QObject* object) {
    if (!object) return;
    std::vector<QPointer<VornWindow>> windows;
    for (VornWindow* window : object->findChildren<VornWindow*>())
        windows.emplace_back(window);
    for (QPointer<VornWindow>& window : windows)
        if (window && !window->Parent()) window->Free();
    if (auto* window = qobject_cast<VornWindow*>(object))
        window->Free();
    else
        delete object;
}

void LoadOnce(const char* path, bool accept) {
    std::unique_ptr<s_ObjectStream, t_FreeStream> stream(
        static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr)));
    if (accept) stream->AddIntercepter(nullptr, &AcceptEverything);
    void* object = nullptr;
    try {
        stream->Open(path, 2);
        stream->ReadObject(SMetaType_QObject(), &object, nullptr);
        stream->LinkObject(GetTypeByQObject(static_cast<QObject*>(object)), object, nullptr);
        stream->Close();
    } catch (e_ObjectStream* error) {
        delete error;
    } catch (const e_ObjectStream&) {
    }
    FreeLoaded(static_cast<QObject*>(object));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Widgets need an application; the offscreen platform needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication application(*argc, *argv);
    VornTypes::i_Initialization();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const t_MemoryFile file(data, size);
    const int before = int(QApplication::allWidgets().size());
    for (const bool accept : {false, true})
        LoadOnce(file.Path(), accept);
    // A load that failed or was refused leaves no widget behind.
    if (int(QApplication::allWidgets().size()) != before) std::abort();
    return 0;
}
