// Opens arbitrary bytes as an object-stream file and reads every top-level record with the image-list
// and QImage records registered, so damaged image lists and image records are explored. Errors are
// expected; crashes, hangs and leaks are not.
#include <Ondrel/registry.h>
#include <Ondrel/s_objectstream.h>
#include <VornType/s_qtimagelist.h>
#include <VornType/sqtypes_images.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string& FilePath() {
    static const std::string path = "/tmp/vorn_imagelist_fuzz_" + std::to_string(getpid()) + ".bzo";
    return path;
}

bool WriteInput(const std::uint8_t* data, std::size_t size) {
    std::remove(FilePath().c_str());
    std::FILE* file = std::fopen(FilePath().c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

bool AcceptEverything(s_ObjectStream*, int, t_SMetaType*, void*, void*) {
    return true;
}

// Reads image lists only: any other top-level type is refused by the stream as the wrong type.
void ReadAll(s_ObjectStream* stream) {
    stream->Open(FilePath().c_str(), 2);
    while (stream->Remaining() > 0) {
        void* object = nullptr;
        const long read = stream->ReadObject(s_QtImageList::SMetaType_s_QtImageList(), &object, nullptr);
        std::unique_ptr<s_QtImageList, t_FreeObject> list(static_cast<s_QtImageList*>(object));
        if (read == 0) break;
        // Whatever was loaded must be consistent enough to walk and copy.
        if (list) {
            for (int i = 0; i < list->Count(); ++i) list->GetGroupNameByImage(i);
            std::unique_ptr<s_QtImageList, t_FreeObject> copy(
                static_cast<s_QtImageList*>(s_QtImageList::SMetaType_s_QtImageList()->New(nullptr)));
            copy->Assign(list.get());
            // An entry whose image record was empty holds no image and stays.
            for (int i = copy->Count() - 1; i >= 0; --i)
                if (QImage* image = copy->Image(i)) {
                    copy->Detach(image);
                    delete image;
                }
        }
    }
    stream->Close();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = [] {
        Ondrel::i_Initialization();
        SQTypes_Images::i_Initialization();
        return true;
    }();
    if (!started || !WriteInput(data, size)) return 0;
    for (bool accept : {false, true}) {
        std::unique_ptr<s_ObjectStream, t_FreeObject> stream(
            static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr)));
        if (accept) stream->AddIntercepter(nullptr, &AcceptEverything);
        try {
            ReadAll(stream.get());
        } catch (e_ObjectStream* error) {
            delete error;
        } catch (const e_ObjectStream&) {
        }
    }
    return 0;
}
