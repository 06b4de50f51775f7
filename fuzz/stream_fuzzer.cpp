// Opens arbitrary bytes as an object-stream file, reads every top-level record, links and closes.
// Errors are expected; crashes, hangs and leaks are not.
#include <testing/linked_branch.h>
#include <Ondrel/registry.h>
#include <Ondrel/s_objectstream.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using t_Tree = std::unique_ptr<s_Object, t_FreeObject>;

// The process id in the name keeps parallel fuzzing processes from writing over each other's file.
// The static builds the path once.
const std::string& FilePath() {
    static const std::string path = "/tmp/vorn_stream_fuzz_" + std::to_string(getpid()) + ".bzo";
    return path;
}

// Removes any earlier file first. A failed open, a short write or a failed close gives false, and
// the caller then skips the input.
bool WriteInput(const std::uint8_t* data, std::size_t size) {
    std::remove(FilePath().c_str());
    std::FILE* file = std::fopen(FilePath().c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// Every refusal of the stream's fallback paths is taken, so those paths are fuzzed as well.
bool AcceptEverything(s_ObjectStream*, int, t_SMetaType*, void*, void*) {
    return true;
}

// Reading stops when nothing remains or a read returns 0. Linking runs only after that, over every
// tree in the order it was read.
void ReadAll(s_ObjectStream* stream, std::vector<t_Tree>& trees) {
    stream->Open(FilePath().c_str(), 2);
    while (stream->Remaining() > 0) {
        void* object = nullptr;
        if (stream->ReadObject(nullptr, &object, nullptr) == 0)
            break;
        // A null object still gets an entry. The linking loop skips it.
        trees.emplace_back(static_cast<s_Object*>(object));
    }
    for (t_Tree& tree : trees)
        if (tree)
            stream->LinkObject(tree->SMetaType(), tree.get(), nullptr);
    stream->Close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Runs once per process. It registers the linked-branch type so records of that type can be
    // read.
    static const bool started = [] {
        Ondrel::i_Initialization();
        Ondrel_RegisterType(t_LinkedBranch::SMetaType_t_LinkedBranch(), nullptr);
        return true;
    }();
    if (!started || !WriteInput(data, size))
        return 0;
    // Each input is read twice: first without an intercepter, then with AcceptEverything.
    for (bool accept : {false, true}) {
        std::unique_ptr<s_ObjectStream, t_FreeObject> stream(
            static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr)));
        if (accept)
            stream->AddIntercepter(nullptr, &AcceptEverything);
        // trees is declared after stream, so at the end of each pass the objects are freed before
        // the stream, even after an exception thrown in the middle of a read.
        std::vector<t_Tree> trees;
        try {
            ReadAll(stream.get(), trees);
        } catch (e_ObjectStream* error) {
            delete error;
        } catch (const e_ObjectStream&) {
        }
    }
    return 0;
}
