// The reader and writer of object-stream files: a header, then tagged sections holding the object
// records, the tree of the types they use and a table of named resources.
#pragma once

#include <Ondrel/e_objectstream.h>
#include <Ondrel/s_object.h>
#include <Ondrel/stream_format.h>
#include <Ondrel/t_streamobjectlinks.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Saves, loads, creates and links the objects of one type (and of its subtypes that have none of
/// their own); stored as meta data Ondrel_mdStreamManager. Operations: t_StreamOperation.
using t_StreamManager = long (*)(void* object, s_ObjectStream* stream, int operation, void* param);
/// Returns true when it has dealt with the error; the operation then takes its fallback path.
using t_StreamIntercepter = bool (*)(s_ObjectStream* stream, int code, t_SMetaType* type, void* object, void* data);

/// A record of the parameter chain handed to the managers; each type finds its own with
/// s_ObjectStream::FindObjectParamsByType.
struct t_StreamObjectParams {
    t_SMetaType* type;
    void* next;
};

/// One stream object is reused: Open starts a file (mode 1 writes, mode 2 reads), Close finishes it.
/// Every failure goes through DoError, which offers it to the interceptors and otherwise throws a
/// heap-allocated e_ObjectStream (warnings are ignored). Objects and meta types are written as 32-bit
/// identities unique within one file (Identity); reading translates them back (LinkData).
class ONDREL_EXPORT s_ObjectStream : public s_Object {
public:
    /// A record being written or read; also the header of the next record (GetNextObjectInfo).
    struct t_ObjectStackItem {
        t_SMetaType* type;
        void* object;
        std::int32_t version;
        std::int32_t position;
        std::int32_t level;
    };

    struct t_Resource {
        t_SMetaType* type;
        std::int32_t id;
        std::int32_t value;
        std::string name;
    };

    s_ObjectStream();
    ~s_ObjectStream() override;

    void* Create(void* param) override;
    /// Closes (an error there is reported but never leaves Destroy) and drops the interceptors.
    void Destroy() override;
    t_SMetaType* SMetaType() override;

protected:
    /// Interceptors from the last added to the first; unhandled, warnings return, codes 0x..00
    /// re-throw the exception being handled, others throw a new e_ObjectStream (a wrapped caught
    /// error, code 0x..0A, gives its code as data and is deleted).
    virtual void DoError(int code, t_SMetaType* type, void* object, void* data);

public:
    /// Reports damage that class code finds in its own saved data (1296 for a count the rest of the
    /// file cannot hold) the way the stream reports its own failures: through DoError and the
    /// interceptors, thrown as a heap-allocated e_ObjectStream unless one accepts it. Returns only when
    /// accepted; the caller then reads nothing more of that data.
    void ReportDataError(int code, t_SMetaType* type, void* object);

    /// n, or 0 after 769 (no file) or 770 (fewer bytes).
    virtual long Read(void* buffer, long n);
    /// n, or 0 after 513 (no file) or 514 (not written).
    virtual long Write(const void* buffer, long n);
    /// The new position, or 0 after 513 (no file) or 514 (bad origin or negative position).
    virtual long Seek(long offset, int origin);
    /// Writes one record; returns its size + 4.
    virtual long WriteObject(t_SMetaType* type, void* object, void* param);
    /// Reads one record into `*object`, creating it when null; returns the record size + 4, or 0 for an
    /// inconsistent header. A null `object` skips the record.
    virtual long ReadObject(t_SMetaType* expected, void** object, void* param);
    /// Skips one record; 0 after 1284 for an inconsistent header.
    virtual long IgnoreObject();
    /// The manager's Link result; 0 for a null type or object or no manager.
    virtual long LinkObject(t_SMetaType* type, void* object, void* param);
    /// Records that `oldAddress` now lives at `newAddress`; nothing for null addresses or while locked.
    virtual void AddLink(t_SMetaType* type, void* newAddress, void* oldAddress);
    /// The new address of `oldAddress`: the first match among the links of exactly `type`, or with
    /// `inherited` of every type that inherits from it (of every type for a null `type`); null if none.
    virtual void* LinkData(t_SMetaType* type, void* oldAddress, bool inherited);

    /// Closes first; a mode other than 1 or 2 does nothing. Reports 1 when the file cannot be opened.
    void Open(const char* name, int mode);
    /// Writes the trailing sections of a written file (unless it failed) and releases everything
    /// Open made; the interceptors stay. An error is reported after the release.
    void Close();
    int Mode() const { return i_mode; }
    const std::string& FileName() const { return i_fileName; }
    /// The file name stored in the header of a file opened for reading.
    const std::string& HeaderName() const { return i_headerName; }
    /// Set when the first record or the trailing sections failed; Close then writes nothing more.
    bool Failed() const { return i_failed; }
    /// Whether the file was written in the other byte order.
    bool Swapped() const { return i_swap; }

    /// The current offset; 0 without a file.
    long Position();
    void SetPosition(long position);
    /// Bytes between the position and the end of the file; 0 without a file.
    long Remaining();

    // Primitive values; each returns the bytes it consumed or produced. Multi-byte readers return
    // count x size even when a read failed (the failure has been reported).
    long ReadBool(bool& value);
    long WriteBool(bool value);
    long ReadByte(void* p, int count);
    long WriteByte(const void* p, int count);
    long ReadWord(void* p, int count);
    long ReadDWord(void* p, int count);
    long ReadQWord(void* p, int count);
    long WriteWord(const void* p, int count);
    long WriteDWord(const void* p, int count);
    long WriteQWord(const void* p, int count);
    /// A length outside 0..2^28 or beyond the end of the file reports 267 before anything is
    /// allocated; intercepted, the string is left empty and 4 is returned.
    long ReadString(std::string* s);
    /// A string longer than 2^28 reports 523 (ignored by default) and only its first 2^28 bytes are written.
    long WriteString(const std::string& s);

    /// The identity that stands for `pointer` in this file: 0 for null, otherwise a number from 1 up,
    /// the same for the same pointer for as long as the stream is open. Class code writes references
    /// with it; the record of the object carries the same number, whenever it is written.
    std::uint32_t Identity(const void* pointer);
    /// The same for a kernel object (a typed pointer picks this overload). The writing stream stamps
    /// the number on the object, so naming it again costs no table lookup; an object named both
    /// ways keeps one number.
    std::uint32_t Identity(const s_Object* object);
    std::uint32_t Identity(std::nullptr_t) { return 0; }
    /// Starts fetching the stamp Identity(object) will read, so that naming objects all over a
    /// large graph does not wait for memory each time. Changes no identity; null does nothing.
    void ForeseeIdentity(const s_Object* object);
    /// An identity read from a file in the form LinkData and t_StreamObjectLinks take.
    static void* IdentityAddress(std::uint32_t identity) {
        return reinterpret_cast<void*>(static_cast<std::uintptr_t>(identity));
    }

    /// The next record's header, read without moving: the type translated when possible (1285
    /// otherwise), the raw object identity, the version, the record's offset and the current level.
    t_ObjectStackItem GetNextObjectInfo();
    void LockLinks() { ++i_linkLock; }
    /// Never goes below the lock taken outside the record being read.
    void UnlockLinks();
    bool BlockingLinks() const { return i_linkLock > 0; }
    /// Takes ownership of `links` (nothing for null).
    void AddObjectLinks(t_SMetaType* type, t_StreamObjectLinks* links);
    /// The first links registered under exactly `type` for `object`, or null.
    t_StreamObjectLinks* GetObjectLinks(t_SMetaType* type, void* object);

    int StackCount() const { return static_cast<int>(i_stack.size()); }
    /// The item `depth` from the top (0 = most recent); all zero when out of range.
    t_ObjectStackItem StackItem(int depth) const;
    /// Depth of the topmost item with `object`; -1 if none.
    int FindStackObject(void* object) const;
    /// Depth of the record enclosing the item at `depth`; -1 for a top-level item or out of range.
    int FindStackObjectParent(int depth) const;
    t_ObjectStackItem GetStackItemByObject(void* object) const;
    int ObjectLevel() const { return i_objectLevel; }

    /// Stores the manager on the type unless it has one already.
    static void RegisterManager(t_SMetaType* type, t_StreamManager manager);
    static void UnRegisterManager(t_SMetaType* type);
    /// The manager of `type` or of its nearest ancestor that has one; null if none.
    static t_StreamManager GetManagerByType(t_SMetaType* type);
    /// The result of the manager found for `type`'s parent; 0 when there is none.
    static long CallInheritedManager(t_SMetaType* type, void* object, s_ObjectStream* stream, int operation,
                                     void* param);
    /// The first record of the chain whose type is `type`, or null.
    static t_StreamObjectParams* FindObjectParamsByType(t_SMetaType* type, void* params);
    /// The kernel's manager for s_Object: routes the operations to the object's stream hooks.
    static long DefaultManager(void* object, s_ObjectStream* stream, int operation, void* param);

    /// -1 for a null type, -2 when the ID exists; otherwise the new entry's index.
    int AddResource(t_SMetaType* type, long id, long value, const std::string& name);
    void DelResource(int index);
    int GetResourceByID(long id) const;
    /// The first entry at or after `from` with this exact name whose type inherits from `type`
    /// (any entry for a null `type`); -1 if none.
    int GetResourceByName(t_SMetaType* type, const std::string& name, int from) const;
    /// A copy; null type, zeros and an empty name for an invalid index.
    t_Resource Resource(int index) const;
    int ResourceCount() const { return static_cast<int>(i_resources.size()); }

    /// Appends an entry; the same pair may be added twice.
    void AddIntercepter(void* owner, t_StreamIntercepter intercepter);
    /// Removes the last entry with this owner and function.
    void RemoveIntercepter(void* owner, t_StreamIntercepter intercepter);

    /// Always true: the flag word of a file this system writes says "least significant byte first".
    static bool GetNonIntelByteOrder();
    static bool FileExists(const std::string& name);
    static t_SMetaType* SMetaType_s_ObjectStream();

private:
    struct t_OpenFile;
    struct t_RecordHeader;

    // Opening and closing.
    void WriteHeader();
    void ReadHeader();
    void ScanSections();
    void SkipSection();
    void FinishFile();
    void Release();
    /// Stores bytes an error hands out as data, valid until the next such error or Close.
    void* KeepErrorData(const void* bytes, std::size_t n);

    /// Writes a placeholder size word; returns its offset.
    long BeginSizeWord();
    /// Stores `size` in the word at `start` and positions after the `size` bytes that follow it;
    /// returns size + 4.
    long EndSizeWord(long start, long size);

    /// GetManagerByType, remembered per type while the file is open.
    t_StreamManager ManagerOf(t_SMetaType* type);

    // Identities.
    std::uint32_t TypeIdentity(const t_SMetaType* type);
    std::uint32_t RecordIdentity(t_SMetaType* type, const void* object);
    std::uint32_t NewIdentity();
    std::uint32_t StampIdentity(const s_Object* object);
    void TableStamps();
    /// Writes at `position` without moving; 514 when the bytes could not be written.
    void Patch(long position, const void* bytes, long n);

    // Records.
    int AddItem(t_SMetaType* type, void* object, long position);
    void DelItems(int count);
    long SaveItems(int index);
    long WriteRecord(int index, t_SMetaType* type, void* object, void* param);
    bool SaveData(t_StreamManager manager, t_SMetaType* type, void* object, void* param, long dataStart, long& size);
    t_RecordHeader ReadRecordHeader();
    bool HeaderFits(const t_RecordHeader& header, long start);
    void LoadRecord(int index, t_SMetaType* expected, void** object, void* param, const t_RecordHeader& header,
                    int lockOnEntry);
    void LoadData(int index, t_StreamManager manager, t_SMetaType* type, void** object, void* param,
                  const t_RecordHeader& header);
    void EndRecord(int index, long end, bool failed);
    bool TypeFits(t_SMetaType* type, t_SMetaType* expected);
    long VersionOf(t_StreamManager manager, t_SMetaType* type, void* object, void* param);
    void NoteTypeUse(t_SMetaType* type);

    // Type tree.
    s_DataBranch* AddTypeToTree(t_SMetaType* type, int uses);
    long WriteTreeType();
    long ReadTreeType();
    long WriteTypeBranch(s_DataBranch* branch);
    long ReadTypeBranch(s_DataBranch* branch);
    bool LinkTypeBranch(s_DataBranch* branch, std::string& id, std::string& name);
    long WriteChildBranch(s_DataBranch* child, int index, int& written);
    void ReadChildBranch(s_DataBranch* branch, std::uint32_t size, int index);

    // Resources.
    long WriteResources();
    long ReadResources();
    void ReadResourceEntries();
    void ClearResources() { i_resources.clear(); }

    std::string i_fileName;
    std::string i_headerName;
    std::unique_ptr<t_OpenFile> i_open; // owned; the file, tables and type tree of the open file
    int i_mode = 0;
    std::vector<t_ObjectStackItem> i_stack;
    std::vector<t_Resource> i_resources;
    std::vector<std::pair<void*, t_StreamIntercepter>> i_intercepters;
    std::vector<char> i_errorData;
    int i_linkLock = 0;
    int i_linkLockBase = 0;
    int i_objectLevel = 0;
    long i_dataStart = 0;
    bool i_swap = false;
    bool i_failed = false;
};
