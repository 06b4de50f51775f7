// The object-stream file as a whole: header, sections, byte order, primitive values and errors.
#include "stream_support.h"

#include <sys/stat.h>

#include <cstring>

namespace {

// Type chain entries for s_DataBranch and its ancestors, each with a qualified and a plain name,
// numbered 11 to 14 so that a record's type word 14 names s_DataBranch.
const std::vector<t_TypeEntry> DataBranchChain = {{11, "Ondrel::s_Object", "s_Object"},
                                                  {12, "Ondrel::s_Node", "s_Node"},
                                                  {13, "Ondrel::s_Branch", "s_Branch"},
                                                  {14, "Ondrel::s_DataBranch", "s_DataBranch"}};

class StreamFile : public StreamTest {
protected:
    // A valid file with no objects, built by hand the way the stream must write it.
    t_Bytes EmptyFile(const std::string& name) {
        // Layout of an empty file: the header carrying the name, the objects tag with a section
        // size of zero, an empty type tree, then the empty resources and the end.
        t_FileBuilder file;
        file.Header(name);
        file.U32(Ondrel_tagObjects);
        file.U32(0);
        file.TypeChain({}, 0);
        file.EmptyResourcesAndEnd();
        return file.bytes;
    }

    // Opens `bytes` for reading and returns the code thrown (0 when none).
    int OpenCode(const t_Bytes& bytes, s_ObjectStream* stream) {
        const std::string path = TempFile("damaged");
        WriteFile(path, bytes);
        // Mode 2 opens for reading; the header and sections are checked inside Open, so that is
        // where damage throws.
        return ThrownCode([&] { stream->Open(path.c_str(), 2); });
    }
};

TEST_F(StreamFile, AWriterWithoutObjectsWritesExactlyTheEmptyLayout) {
    const std::string path = TempFile("empty");
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    EXPECT_EQ(stream->Mode(), 1);
    stream->Close();
    EXPECT_EQ(stream->Mode(), 0);
    // Compared byte for byte with the hand-built layout, so any change to what Close writes fails
    // here; the path is passed as the name because the writer puts the name given to Open into the
    // header.
    EXPECT_EQ(ReadFile(path), EmptyFile(path));
}

TEST_F(StreamFile, AFileOfTheOtherByteOrderReadsBack) {
    // Builds the file in the byte order opposite to the host's, which Swapped() confirms after
    // Open.
    t_FileBuilder file{true, {}};
    file.Header("big.dat");
    file.U32(Ondrel_tagObjects);
    // Remembers where the objects section size goes, so it can be patched once the section is
    // complete.
    const std::size_t sizeAt = file.Here();
    file.U32(0);
    // Four primitive values come before the record and are read back first, each swapped into host
    // order.
    file.U16(0x1234);
    file.U32(0x89ABCDEF);
    file.U64(0x0102030405060708);
    file.Str("text");
    const std::size_t record = file.Here();
    file.U32(16 + 27 + 8); // record size: header words, data, offset index of one entry
    file.U32(14);          // s_DataBranch as the type tree names it
    // 7 is the object's identity in the file; the reader addresses it as IdentityAddress(7).
    file.U32(7);
    file.U32(3);  // version
    file.U32(27); // data size
    // The data is 27 bytes: child count 4, the name as 4 plus 7, the data word 4, the value 4 and
    // the expanded flag 4.
    file.U32(0);  // no children
    file.Str("swapped");
    file.U32(0x55);
    file.U32(static_cast<std::uint32_t>(-5));
    // The expanded flag, which comes back as Expanded() true.
    file.U32(1);
    // The offset index holds one entry, the record's own start.
    file.U32(1);
    file.U32(static_cast<std::uint32_t>(record));
    // The section size counts everything after the size word itself, hence Here() - sizeAt - 4.
    file.Patch32(sizeAt, static_cast<std::uint32_t>(file.Here() - sizeAt - 4));
    // The type chain follows the objects section; Open reads it, so the type word 14 already
    // resolves when the record is peeked.
    file.TypeChain(DataBranchChain, 1);
    file.EmptyResourcesAndEnd();
    const std::string path = TempFile("big");
    WriteFile(path, file.bytes);

    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 2);
    EXPECT_TRUE(stream->Swapped());
    EXPECT_EQ(stream->HeaderName(), "big.dat");
    std::uint16_t word = 0;
    std::uint32_t dword = 0;
    std::uint64_t qword = 0;
    std::string text;
    EXPECT_EQ(stream->ReadWord(&word, 1), 2);
    EXPECT_EQ(stream->ReadDWord(&dword, 1), 4);
    EXPECT_EQ(stream->ReadQWord(&qword, 1), 8);
    // A string takes four bytes for its length plus its characters: 4 + 4 = 8 for "text".
    EXPECT_EQ(stream->ReadString(&text), 8);
    EXPECT_EQ(word, 0x1234);
    EXPECT_EQ(dword, 0x89ABCDEFu);
    EXPECT_EQ(qword, 0x0102030405060708u);
    EXPECT_EQ(text, "text");
    const long at = stream->Position();
    const s_ObjectStream::t_ObjectStackItem next = stream->GetNextObjectInfo();
    EXPECT_EQ(stream->Position(), at) << "the header is read without moving";
    EXPECT_EQ(next.type, s_DataBranch::SMetaType_s_DataBranch());
    // The reported object is the identity address for id word 7, not a live pointer.
    EXPECT_EQ(next.object, s_ObjectStream::IdentityAddress(7));
    EXPECT_EQ(next.version, 3);
    EXPECT_EQ(next.position, at);
    void* object = nullptr;
    // 55 bytes: the record's size word plus the 51 bytes it counts.
    EXPECT_EQ(stream->ReadObject(nullptr, &object, nullptr), 16 + 27 + 8 + 4);
    std::unique_ptr<s_DataBranch, t_FreeObject> branch(static_cast<s_DataBranch*>(object));
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->SMetaType(), s_DataBranch::SMetaType_s_DataBranch());
    EXPECT_EQ(branch->Name(), "swapped");
    // The data pointer is stored as a 32-bit word and comes back as the pointer value 0x55.
    EXPECT_EQ(branch->Data(), reinterpret_cast<void*>(0x55));
    EXPECT_EQ(branch->Value(), -5);
    EXPECT_TRUE(branch->Expanded());
    // Reading the record entered the new branch under identity 7, so a lookup with a null type and
    // inherited matching finds it.
    EXPECT_EQ(stream->LinkData(nullptr, s_ObjectStream::IdentityAddress(7), true), branch.get());
}

TEST_F(StreamFile, PrimitivesRoundTripInTheWritersOrder) {
    const std::string path = TempFile("values");
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    const std::int16_t words[2] = {-2, 300};
    const std::int64_t qword = -40000000000;
    // Each write returns the bytes it wrote: 1 for the bool, 4 for two words, 8 for the qword, 7
    // for the string (4 for its length plus 3 bytes with the embedded zero) and 3 for raw bytes.
    EXPECT_EQ(stream->WriteBool(true), 1);
    EXPECT_EQ(stream->WriteWord(words, 2), 4);
    EXPECT_EQ(stream->WriteQWord(&qword, 1), 8);
    EXPECT_EQ(stream->WriteString(std::string("a\0b", 3)), 7);
    EXPECT_EQ(stream->WriteByte("xyz", 3), 3);
    stream->Close();

    stream->Open(path.c_str(), 2);
    // Written and read on the same host, so nothing is swapped.
    EXPECT_FALSE(stream->Swapped());
    bool flag = false;
    std::int16_t readWords[2] = {};
    std::int64_t readQword = 0;
    std::string text;
    char bytes[3] = {};
    stream->ReadBool(flag);
    stream->ReadWord(readWords, 2);
    stream->ReadQWord(&readQword, 1);
    stream->ReadString(&text);
    stream->ReadByte(bytes, 3);
    EXPECT_TRUE(flag);
    EXPECT_EQ(readWords[0], -2);
    EXPECT_EQ(readWords[1], 300);
    EXPECT_EQ(readQword, qword);
    EXPECT_EQ(text, std::string("a\0b", 3));
    EXPECT_EQ(std::string(bytes, 3), "xyz");
}

struct t_HeaderCase {
    const char* name;
    std::function<void(t_Bytes&)> damage;
    int code;
};

TEST_F(StreamFile, DamagedHeadersAndSectionsReportTheirCodes) {
    // Each row damages one spot of the empty file named "x". The magic takes the first eight
    // bytes, the flags end at byte 11, and the name length sits at bytes 12 to 15. ObjectsSizeAt
    // gives the offset of the objects section's size word, so four bytes before it is the section
    // tag and five before it is the last byte of the class name. Sixteen bytes from the end is the
    // resources tag.
    const t_HeaderCase cases[] = {
        {"wrong magic", [](t_Bytes& b) { b[0] = 'X'; }, Ondrel_seMagic},
        {"flag bit 1", [](t_Bytes& b) { b[11] = 2; }, Ondrel_seFlags},
        {"other class", [](t_Bytes& b) { b[ObjectsSizeAt(b) - 5] = 'X'; }, Ondrel_seClassID},
        {"name length -1", [](t_Bytes& b) { std::memset(&b[12], 0xFF, 4); }, Ondrel_seStringLength},
        {"cut after the header", [](t_Bytes& b) { b.resize(ObjectsSizeAt(b) - 4); }, Ondrel_seShortRead},
        {"no objects section", [](t_Bytes& b) { b[ObjectsSizeAt(b) - 4] = 9; }, Ondrel_seSectionMissing},
        {"no type tree", [](t_Bytes& b) { b[ObjectsSizeAt(b) + 4] = 9; }, Ondrel_seSectionMissing},
        {"no resources", [](t_Bytes& b) { b[b.size() - 16] = 9; }, Ondrel_seResourcesMissing},
    };
    for (const t_HeaderCase& row : cases) {
        SCOPED_TRACE(row.name);
        t_Bytes bytes = EmptyFile("x");
        row.damage(bytes);
        s_ObjectStream* stream = NewStream();
        EXPECT_EQ(OpenCode(bytes, stream), row.code);
        // The stream stays marked as failed after the throw, and Close still runs on it.
        EXPECT_TRUE(stream->Failed());
        stream->Close();
    }
}

TEST_F(StreamFile, ErrorDataStaysValidAfterTheCatch) {
    t_Bytes bytes = EmptyFile("x");
    std::memcpy(bytes.data(), "NOTOURS!", 8);
    const std::string path = TempFile("magic");
    WriteFile(path, bytes);
    s_ObjectStream* stream = NewStream();
    try {
        stream->Open(path.c_str(), 2);
        FAIL() << "no error";
    } catch (e_ObjectStream* error) {
        // The catcher owns the error; its Data holds the eight bytes read as magic and stays
        // readable after Open has returned.
        std::unique_ptr<e_ObjectStream> owned(error);
        EXPECT_EQ(error->Code(), Ondrel_seMagic);
        EXPECT_EQ(error->Stream(), stream);
        EXPECT_EQ(std::memcmp(error->Data(), "NOTOURS!", 8), 0);
    }
    bytes = EmptyFile("x");
    // Changes the last byte of the class name, so Data carries the class name as it was read.
    bytes[ObjectsSizeAt(bytes) - 5] = 'Z';
    WriteFile(path, bytes);
    try {
        stream->Open(path.c_str(), 2);
        FAIL() << "no error";
    } catch (e_ObjectStream* error) {
        std::unique_ptr<e_ObjectStream> owned(error);
        EXPECT_EQ(error->Code(), Ondrel_seClassID);
        EXPECT_STREQ(static_cast<const char*>(error->Data()), "Ondrel::s_ObjectStreaZ");
    }
}

TEST_F(StreamFile, AnInterceptedMagicEndsTheHeader) {
    t_Bytes bytes = EmptyFile("x");
    bytes[0] = 'X';
    s_ObjectStream* stream = NewStream();
    t_ErrorLog log;
    log.acceptAll = true;
    log.Attach(stream);
    // Accepting the magic error lets Open return without throwing, but the header is abandoned:
    // the flags, which are intact, are never checked and no name is read.
    EXPECT_EQ(OpenCode(bytes, stream), 0);
    ASSERT_FALSE(log.codes.empty());
    EXPECT_EQ(log.codes.front(), Ondrel_seMagic);
    EXPECT_FALSE(log.Saw(Ondrel_seFlags));
    EXPECT_EQ(stream->HeaderName(), "");
}

TEST_F(StreamFile, ExtraSectionsAreSkippedOrReported) {
    t_Bytes bytes = EmptyFile("x");
    // Built without a header: a section with the unknown tag 9 and twelve bytes of payload, a
    // second empty objects section, and a second resources section of four bytes holding a zero.
    t_FileBuilder extra;
    extra.U32(9);
    extra.U32(12);
    extra.Raw("twelve bytes");
    extra.U32(Ondrel_tagObjects);
    extra.U32(0);
    extra.U32(Ondrel_tagResources);
    extra.U32(4);
    extra.U32(0);
    // Goes in before the file's last four bytes, so the extra sections follow the first resources
    // section.
    bytes.insert(bytes.end() - 4, extra.bytes.begin(), extra.bytes.end());
    s_ObjectStream* stream = NewStream();
    t_ErrorLog log;
    log.Attach(stream);
    // The log accepts nothing, yet Open does not throw: the unknown section is skipped without a
    // code and the two repeated sections are only reported.
    EXPECT_EQ(OpenCode(bytes, stream), 0);
    EXPECT_EQ(log.codes, (std::vector<int>{Ondrel_seSecondSection, Ondrel_seSecondResources}));
    // After Open the position is just past the objects size word, so the extra sections did not
    // move it.
    EXPECT_EQ(stream->Position(), static_cast<long>(ObjectsSizeAt(bytes) + 4)) << "at the first object record";
}

TEST_F(StreamFile, ReadingPastTheEndAndBadLengthsAreRefused) {
    t_Bytes bytes = EmptyFile("x");
    const std::string path = TempFile("tail");
    WriteFile(path, bytes);
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 2);
    // Two bytes before the end, so a four-byte read runs short.
    stream->SetPosition(static_cast<long>(bytes.size()) - 2);
    char buffer[4];
    EXPECT_EQ(ThrownCode([&] { stream->Read(buffer, 4); }), Ondrel_seShortRead);

    // A length of -1 and one larger than the rest of the file: refused, nothing allocated.
    for (std::uint32_t length : {0xFFFFFFFFu, 1000000u}) {
        SCOPED_TRACE(length);
        t_FileBuilder file;
        file.Header("x");
        file.U32(Ondrel_tagObjects);
        // An objects section of four bytes that holds only the string length word.
        file.U32(4);
        file.U32(length);
        file.TypeChain({}, 0);
        file.EmptyResourcesAndEnd();
        WriteFile(path, file.bytes);
        s_ObjectStream* reader = NewStream();
        reader->Open(path.c_str(), 2);
        t_ErrorLog log;
        log.acceptAll = true;
        log.Attach(reader);
        std::string text = "old";
        // The length word is still consumed, and the accepted error leaves the string empty
        // instead of "old".
        EXPECT_EQ(reader->ReadString(&text), 4);
        EXPECT_EQ(log.codes, std::vector<int>{Ondrel_seStringLength});
        EXPECT_EQ(text, "");
    }
}

TEST_F(StreamFile, WithoutAFileEveryAccessReports) {
    s_ObjectStream* stream = NewStream();
    char byte = 0;
    EXPECT_EQ(ThrownCode([&] { stream->Read(&byte, 1); }), Ondrel_seReadNoFile);
    EXPECT_EQ(ThrownCode([&] { stream->Write(&byte, 1); }), Ondrel_seWriteNoFile);
    // Seek on a stream with no file reports the write code, not a read code.
    EXPECT_EQ(ThrownCode([&] { stream->Seek(0, 0); }), Ondrel_seWriteNoFile);
    EXPECT_EQ(stream->Position(), 0);
    EXPECT_EQ(ThrownCode([&] { stream->Open("/nonexistent/folder/file", 2); }), Ondrel_seOpen);
    // Mode 7 neither throws nor opens anything.
    stream->Open("/nonexistent/folder/file", 7);
    EXPECT_EQ(stream->Mode(), 0) << "an unknown mode does nothing";
}

TEST_F(StreamFile, AReadOnlyFileLoads) {
    const std::string path = TempFile("readonly");
    WriteFile(path, EmptyFile(path));
    // The file is made read-only: reading opens it, and a write then fails with seWriteFailed
    // rather than failing at Open.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 2);
    EXPECT_EQ(stream->Mode(), 2);
    EXPECT_TRUE(s_ObjectStream::FileExists(path));
    EXPECT_FALSE(s_ObjectStream::FileExists(path + ".missing"));
    char byte = 0;
    EXPECT_EQ(ThrownCode([&] { stream->Write(&byte, 1); }), Ondrel_seWriteFailed);
}

TEST_F(StreamFile, InterceptersRunFromTheLastAddedAndAreRemovedFromTheEnd) {
    // Static, so the capture-less lambdas can reach it; only capture-less lambdas convert to the
    // function pointers the stream takes.
    static std::vector<int> calls;
    calls.clear();
    auto first = [](s_ObjectStream*, int, t_SMetaType*, void*, void*) { calls.push_back(1); return true; };
    auto second = [](s_ObjectStream*, int, t_SMetaType*, void*, void*) { calls.push_back(2); return false; };
    s_ObjectStream* stream = NewStream();
    int owner = 0;
    stream->AddIntercepter(&owner, first);
    stream->AddIntercepter(&owner, second);
    // second is added twice and runs twice.
    stream->AddIntercepter(&owner, second);
    char byte = 0;
    // The stream has no file, so Read raises seReadNoFile. Both copies of second answer false and
    // pass the error on; first, added earliest, runs last and answers true, so Read returns
    // instead of throwing.
    stream->Read(&byte, 1);
    EXPECT_EQ(calls, (std::vector<int>{2, 2, 1}));
    // Removes only the copy added last, so one second remains and the next Read gives 2, 1.
    stream->RemoveIntercepter(&owner, second);
    stream->RemoveIntercepter(nullptr, first); // another owner: nothing
    calls.clear();
    stream->Read(&byte, 1);
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
}

TEST_F(StreamFile, DestroyReportsAFailingCloseButLetsNothingOut) {
    s_ObjectStream* stream = NewStream();
    t_ErrorLog log;
    log.Attach(stream);
    // On /dev/full the open succeeds but writes fail, so the failure shows when Destroy closes the
    // stream.
    stream->Open("/dev/full", 1);
    ASSERT_EQ(stream->Mode(), 1);
    streams.clear(); // Free: Destroy, then delete
    // Destroy's failing close reached the log and did not escape as an exception.
    EXPECT_TRUE(log.Saw(Ondrel_seWriteFailed));
}

} // namespace
