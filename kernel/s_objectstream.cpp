/*
 * Opens, writes and reads object files: a header (magic, flag word, file name, stream class ID),
 * an objects section whose size word is patched when a written file closes, then the type tree and
 * resource sections and an end tag. Reading checks the header and scans every section once before
 * positioning at the first object record. Failures go through DoError, which lets interceptors,
 * newest first, absorb them and otherwise throws a heap-allocated e_ObjectStream pointer that the
 * catcher must delete. Release returns all state to closed.
 */
#include <Ondrel/s_objectstream.h>

#include <Ondrel/metatype_macros.h>
#include "s_objectstream_p.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>

// Writers never convert: values go out in this machine's order, which the flag word declares as
// "least significant byte first". Building for another order would mislabel every file.
static_assert(std::endian::native == std::endian::little, "the file format's writers are little-endian");

ONDREL_DEFINE_METATYPE(Ondrel, s_ObjectStream, s_Object)

s_ObjectStream::s_ObjectStream() = default;
s_ObjectStream::~s_ObjectStream() = default;

void* s_ObjectStream::Create(void* param) {
    void* const self = s_Object::Create(param);
    // Release puts every field into the closed state before first use.
    Release();
    i_intercepters.clear();
    return self;
}

void s_ObjectStream::Destroy() {
    // Close reports its errors through DoError and the interceptors; none may escape a teardown.
    try {
        Close();
    } catch (e_ObjectStream* error) {
        delete error;
    } catch (...) {
    }
    i_intercepters.clear();
    s_Object::Destroy();
}

bool s_ObjectStream::GetNonIntelByteOrder() {
    return true;
}

// Only tests that the file can be opened for reading.
bool s_ObjectStream::FileExists(const std::string& name) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// ---- Errors ----

void s_ObjectStream::AddIntercepter(void* owner, t_StreamIntercepter intercepter) {
    i_intercepters.emplace_back(owner, intercepter);
}

void s_ObjectStream::RemoveIntercepter(void* owner, t_StreamIntercepter intercepter) {
    for (auto it = i_intercepters.rbegin(); it != i_intercepters.rend(); ++it)
        if (it->first == owner && it->second == intercepter) {
            // std::next(it).base() is the forward iterator to the element it points at; searching
            // from the back removes only the most recently added match.
            i_intercepters.erase(std::next(it).base());
            return;
        }
}

void s_ObjectStream::ReportDataError(int code, t_SMetaType* type, void* object) {
    DoError(code, type, object, nullptr);
}

void* s_ObjectStream::KeepErrorData(const void* bytes, std::size_t n) {
    // A NUL is appended so the copy reads as a C string; the pointer lasts until the next call or
    // Release.
    i_errorData.assign(static_cast<const char*>(bytes), static_cast<const char*>(bytes) + n);
    i_errorData.push_back('\0');
    return i_errorData.data();
}

void s_ObjectStream::DoError(int code, t_SMetaType* type, void* object, void* data) {
    // The low byte selects the handling; kind 0x0A with data carries an e_ObjectStream already
    // caught, deleted once absorbed or replaced by its code.
    const int kind = code & 0xFF;
    const bool wrapsError = kind == 0x0A && data;
    // A snapshot, so that an interceptor may add or remove interceptors.
    const auto intercepters = i_intercepters;
    for (auto it = intercepters.rbegin(); it != intercepters.rend(); ++it)
        if (it->second && it->second(this, code, type, object, data)) {
            if (wrapsError)
                delete static_cast<e_ObjectStream*>(data);
            return;
        }
    // These kinds and codes are only reported: when no interceptor takes them, reading or writing
    // carries on.
    if (kind == 0x0C || kind == 0x0D || code == Ondrel_seStringTooLong || code == Ondrel_seTypeUnresolved)
        return;
    // Kind 0 raised inside a handler rethrows the exception being handled instead of wrapping it.
    if (kind == 0x00 && std::current_exception())
        throw;
    if (wrapsError) {
        auto* caught = static_cast<e_ObjectStream*>(data);
        data = StreamNumber(caught->Code());
        delete caught;
    }
    throw new e_ObjectStream(this, code, type, object, data);
}

// ---- Opening and closing ----

void s_ObjectStream::Open(const char* name, int mode) {
    Close();
    // Modes other than 1 (write) and 2 (read) leave the stream closed.
    if (mode != 1 && mode != 2)
        return;
    auto opened = std::make_unique<t_OpenFile>();
    if (!opened->file.Open(name, mode)) {
        // The name travels as the error's object and the mode as its data; if an interceptor
        // absorbs it, the stream stays closed.
        DoError(Ondrel_seOpen, nullptr, const_cast<char*>(name), StreamNumber(mode));
        return;
    }
    i_open = std::move(opened);
    i_open->typeTree.reset(static_cast<s_DataBranch*>((new s_DataBranch)->Create(nullptr)));
    i_fileName = name;
    i_mode = mode;
    if (mode == 1) {
        i_open->TakeStamps();
        WriteHeader();
        return;
    }
    try {
        ReadHeader();
        ScanSections();
    } catch (...) {
        // Marks the stream failed before the error leaves Open; the file stays open until Close.
        i_failed = true;
        throw;
    }
}

void s_ObjectStream::WriteHeader() {
    Write(Ondrel_StreamMagic, sizeof Ondrel_StreamMagic);
    // The four flag bytes go out most significant first, only the last one set from
    // GetNonIntelByteOrder.
    const unsigned char flag[4] = {0, 0, 0, static_cast<unsigned char>(GetNonIntelByteOrder() ? 1 : 0)};
    Write(flag, sizeof flag);
    WriteString(i_fileName);
    WriteString(SMetaType_s_ObjectStream()->ID());
    const std::uint32_t tag = Ondrel_tagObjects;
    WriteDWord(&tag, 1);
    // i_dataStart is the position of the objects section's size word, which FinishFile patches.
    i_dataStart = BeginSizeWord();
}

void s_ObjectStream::ReadHeader() {
    char magic[sizeof Ondrel_StreamMagic] = {};
    Read(magic, sizeof magic);
    if (std::memcmp(magic, Ondrel_StreamMagic, sizeof magic) != 0) {
        DoError(Ondrel_seMagic, nullptr, nullptr, KeepErrorData(magic, sizeof magic));
        // The returns matter when an interceptor absorbs the error and DoError comes back.
        return;
    }
    unsigned char bytes[4] = {};
    Read(bytes, sizeof bytes);
    // The flag word is always stored most significant byte first.
    const std::uint32_t flag = std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                               std::uint32_t{bytes[2]} << 8 | bytes[3];
    if (flag & ~Ondrel_StreamOrderBit) {
        DoError(Ondrel_seFlags, nullptr, nullptr, StreamNumber(flag));
        return;
    }
    // Swapping is needed only when the file's order bit disagrees with what GetNonIntelByteOrder
    // reports for this code.
    i_swap = ((flag & Ondrel_StreamOrderBit) != 0) != GetNonIntelByteOrder();
    ReadString(&i_headerName);
    std::string id;
    ReadString(&id);
    if (id != SMetaType_s_ObjectStream()->ID())
        DoError(Ondrel_seClassID, nullptr, nullptr, KeepErrorData(id.data(), id.size()));
}

void s_ObjectStream::SkipSection() {
    std::uint32_t size = 0;
    ReadDWord(&size, 1);
    SetPosition(Position() + static_cast<long>(size));
}

void s_ObjectStream::ScanSections() {
    // 0 means no objects section yet; the header precedes every section, so a real size word never
    // sits at 0.
    i_dataStart = 0;
    bool typeTree = false;
    bool resources = false;
    for (;;) {
        std::uint32_t tag = Ondrel_tagEnd;
        ReadDWord(&tag, 1);
        if (tag == Ondrel_tagEnd)
            break;
        // Only the first objects section is used; its start is recorded and its body skipped, so
        // the later sections are read before any object.
        if (tag == Ondrel_tagObjects && i_dataStart == 0) {
            i_dataStart = Position();
            SkipSection();
        } else if (tag == Ondrel_tagTypeTree && !typeTree) {
            typeTree = true;
            ReadTreeType();
        } else if (tag == Ondrel_tagResources && !resources) {
            resources = true;
            ReadResources();
        } else {
            // Repeated sections are reported and skipped, so one an interceptor lets through does
            // not end the scan.
            if (tag == Ondrel_tagObjects || tag == Ondrel_tagTypeTree)
                DoError(Ondrel_seSecondSection, nullptr, nullptr, nullptr);
            else if (tag == Ondrel_tagResources)
                DoError(Ondrel_seSecondResources, nullptr, nullptr, nullptr);
            SkipSection();
        }
    }
    // The + 4 steps over the size word onto the first record.
    if (i_dataStart != 0)
        SetPosition(i_dataStart + 4);
    else
        DoError(Ondrel_seSectionMissing, nullptr, nullptr, nullptr);
    if (!typeTree)
        DoError(Ondrel_seSectionMissing, nullptr, nullptr, nullptr);
    if (!resources)
        DoError(Ondrel_seResourcesMissing, nullptr, nullptr, nullptr);
}

void s_ObjectStream::Close() {
    if (!i_open) {
        Release();
        return;
    }
    std::exception_ptr failure;
    // Only a written file that has not failed is finished; a failure is held so that Release still
    // runs, then rethrown.
    if (i_mode == 1 && !i_failed) {
        try {
            FinishFile();
        } catch (...) {
            i_failed = true;
            failure = std::current_exception();
        }
    }
    Release();
    if (failure)
        std::rethrow_exception(failure);
}

void s_ObjectStream::FinishFile() {
    const long end = Position();
    // The size excludes its own word: with the size word at 100 and the end at 1104, 1000 is
    // patched in.
    const std::uint32_t size = static_cast<std::uint32_t>(end - i_dataStart - 4);
    Patch(i_dataStart, &size, sizeof size);
    // The trailing sections follow the last complete record; bytes of an abandoned record beyond it
    // are cut off below, so no reader meets them.
    const std::uint32_t tags[3] = {Ondrel_tagTypeTree, Ondrel_tagResources, Ondrel_tagEnd};
    WriteDWord(&tags[0], 1);
    WriteTreeType();
    WriteDWord(&tags[1], 1);
    WriteResources();
    WriteDWord(&tags[2], 1);
    // Truncation drops whatever the file held beyond the new end.
    if (!i_open->file.Truncate(Position()))
        DoError(Ondrel_seWriteFailed, nullptr, nullptr, nullptr);
}

void s_ObjectStream::Release() {
    i_open.reset();
    i_stack.clear();
    i_resources.clear();
    i_errorData.clear();
    i_fileName.clear();
    i_headerName.clear();
    // Link locks and object nesting reset along with the file.
    i_mode = i_linkLock = i_linkLockBase = i_objectLevel = 0;
    i_dataStart = 0;
    i_swap = i_failed = false;
}
