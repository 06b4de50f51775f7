// Damaged files: every cut and every single-byte change of a small file with nested records, links
// and resources must end in a reported error or a clean load, never a crash, hang or leak.
#include "counted_branch.h"
#include <Ondrel/registry.h>
#include "stream_support.h"

#include <cstdlib>
#include <fstream>

namespace {

using t_Tree = std::unique_ptr<s_DataBranch, t_FreeObject>;

// Registers t_CountedBranch so a reader can create it from the file's type tree. Every write and
// load in a test uses the one temp path.
class StreamDamage : public StreamTest {
protected:
    void SetUp() override {
        StreamTest::SetUp();
        Ondrel_RegisterType(t_CountedBranch::SMetaType_t_CountedBranch(), nullptr);
        path = TempFile("damage");
    }

    // Two top-level trees with references within and across them, and two resources.
    t_Bytes SampleFile() {
        t_Tree first(NewLinked("first"));
        t_LinkedBranch* a = NewLinked("a", first.get());
        first->Add(NewCounted("counted"));
        t_LinkedBranch* b = NewLinked("b", a);
        t_Tree second(NewCounted("second"));
        t_LinkedBranch* c = NewLinked("c", second.get());
        // The three references cross the trees: a points forward into the second tree, b points
        // back to the first root, and c points back into the first tree.
        a->ref = c;
        b->ref = first.get();
        c->ref = b;
        s_ObjectStream* stream = NewStream();
        stream->Open(path.c_str(), 1);
        stream->WriteObject(first->SMetaType(), first.get(), nullptr);
        stream->WriteObject(second->SMetaType(), second.get(), nullptr);
        stream->AddResource(t_LinkedBranch::SMetaType_t_LinkedBranch(), 1, 10, "icon");
        // The second resource has an empty name, so the resource section holds both a named and an
        // unnamed entry.
        stream->AddResource(s_DataBranch::SMetaType_s_DataBranch(), 2, 20, "");
        stream->Close();
        return ReadFile(path);
    }

    // Opens, reads both records, links and closes; every error is caught. Returns whether it all loaded.
    bool Load(const t_Bytes& bytes, bool acceptAll) {
        WriteFile(path, bytes);
        // Each load gets a fresh stream, so no state from an earlier damaged file carries into it.
        t_Stream stream(static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr)));
        t_ErrorLog log;
        // With acceptAll the log takes every error and reading goes on past it; without it the
        // first error throws out of the try.
        log.acceptAll = acceptAll;
        log.Attach(stream.get());
        bool loaded = false;
        try {
            // The trees are freed when the vector leaves scope, and also when a throw leaves the
            // try.
            const std::vector<t_Tree> trees = ReadAndLink(stream.get(), path, 2);
            stream->Close();
            // A load counts as clean only when the log took no error, even if nothing was thrown.
            loaded = log.codes.empty();
        } catch (e_ObjectStream* error) {
            // Errors thrown as heap pointers belong to the catcher, which deletes them; the catch
            // by reference covers errors thrown by value.
            delete error;
        } catch (const e_ObjectStream&) {
        }
        return loaded;
    }

    std::string path;
};

TEST_F(StreamDamage, TheSampleLoadsCleanly) {
    const t_Bytes bytes = SampleFile();
    t_CountedBranch::Reset();
    EXPECT_TRUE(Load(bytes, false));
    // The sample holds two counted branches, "counted" and "second", and both are freed again
    // after the load.
    EXPECT_EQ(t_CountedBranch::constructed, 2);
    EXPECT_EQ(t_CountedBranch::Alive(), 0);
}

TEST_F(StreamDamage, EveryCutIsRefused) {
    const t_Bytes bytes = SampleFile();
    t_CountedBranch::Reset();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        // Every prefix, from the empty file up to one byte short of the whole, is tried.
        const t_Bytes cut(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_FALSE(Load(cut, false));
        // The result of the accepting load is not checked: it only has to end and leave no counted
        // object alive.
        Load(cut, true);
        ASSERT_EQ(t_CountedBranch::Alive(), 0);
    }
}

TEST_F(StreamDamage, EverySingleByteChangeEndsCleanly) {
    const t_Bytes bytes = SampleFile();
    t_CountedBranch::Reset();
    for (std::size_t at = 0; at < bytes.size(); ++at)
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            SCOPED_TRACE(testing::Message() << "byte " << at << " ^ " << int(flip));
            t_Bytes changed = bytes;
            changed[at] ^= flip;
            // The results are not checked, since a change inside a name, for example, may still
            // load; only a crash, hang or leak would fail here.
            Load(changed, false);
            Load(changed, true);
            ASSERT_EQ(t_CountedBranch::Alive(), 0);
        }
}

TEST_F(StreamDamage, NestingDeeperThanAReaderFollowsIsRefused) {
    t_Tree root(NewCounted("0"));
    s_DataBranch* last = root.get();
    // Builds a chain of counted branches ten levels deeper than Ondrel_StreamMaxDepth.
    for (int depth = 1; depth <= Ondrel_StreamMaxDepth + 10; ++depth) {
        s_DataBranch* next = NewCounted("deeper");
        last->Add(next);
        last = next;
    }
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    stream->WriteObject(root->SMetaType(), root.get(), nullptr);
    stream->Close();
    // The written tree is freed before reading, so the counters see only the objects the reader
    // makes.
    root.reset();

    t_CountedBranch::Reset();
    stream->Open(path.c_str(), 2);
    void* object = nullptr;
    EXPECT_EQ(ThrownCode([&] { stream->ReadObject(nullptr, &object, nullptr); }), Ondrel_seLoadException);
    EXPECT_EQ(object, nullptr);
    // The reader makes exactly Ondrel_StreamMaxDepth objects before refusing, and frees all of
    // them on the way out.
    EXPECT_EQ(t_CountedBranch::constructed, Ondrel_StreamMaxDepth);
    EXPECT_EQ(t_CountedBranch::Alive(), 0);
}

// With VORN_STREAM_SEEDS set to a folder, writes the sample there as a seed for the fuzzer.
TEST_F(StreamDamage, WritesTheSampleAsAFuzzSeed) {
    const char* folder = std::getenv("VORN_STREAM_SEEDS");
    if (!folder)
        GTEST_SKIP() << "VORN_STREAM_SEEDS not set";
    WriteFile(std::string(folder) + "/sample.bzo", SampleFile());
}

} // namespace
