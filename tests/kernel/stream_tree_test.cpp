// How nodes and data branches save, load and link themselves.
#include "stream_support.h"

#include <cstring>

namespace {

using t_Tree = std::unique_ptr<s_DataBranch, t_FreeObject>;

class StreamTree : public StreamTest {
protected:
    t_Tree NewBranch(const char* name, s_Node* parent = nullptr) {
        auto* branch = static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr));
        branch->SetName(name);
        if (parent)
            parent->Add(branch);
        return t_Tree(parent ? nullptr : branch);
    }

    t_Tree RoundTrip(s_DataBranch* tree) {
        const std::string path = TempFile("tree");
        s_ObjectStream* stream = NewStream();
        stream->Open(path.c_str(), 1);
        stream->WriteObject(tree->SMetaType(), tree, nullptr);
        stream->Close();
        stream->Open(path.c_str(), 2);
        void* object = nullptr;
        stream->ReadObject(s_Node::SMetaType_s_Node(), &object, nullptr);
        stream->Close();
        return t_Tree(static_cast<s_DataBranch*>(object));
    }
};

TEST_F(StreamTree, EmptySlotsLoadBackEmpty) {
    t_Tree root = NewBranch("root");
    NewBranch("A", root.get());
    root->Add(nullptr);
    NewBranch("C", root.get());
    t_Tree loaded = RoundTrip(root.get());
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_EQ(Ondrel_AsDataBranch(loaded->Child(0))->Name(), "A");
    EXPECT_EQ(loaded->Child(1), nullptr);
    EXPECT_EQ(Ondrel_AsDataBranch(loaded->Child(2))->Name(), "C");
    EXPECT_EQ(loaded->Child(2)->Parent(), loaded.get());
}

TEST_F(StreamTree, BranchFieldsLoadBack) {
    t_Tree root = NewBranch("fields");
    root->SetExpanded(true);
    root->SetValue(-5);
    root->SetData(reinterpret_cast<void*>(0x1234));
    t_Tree loaded = RoundTrip(root.get());
    EXPECT_EQ(loaded->Name(), "fields");
    EXPECT_TRUE(loaded->Expanded());
    EXPECT_EQ(loaded->Value(), -5);
    EXPECT_EQ(loaded->Data(), reinterpret_cast<void*>(0x1234));
}

TEST_F(StreamTree, ANegativeOrImpossibleChildCountIsReportedThroughTheInterceptors) {
    t_Tree root = NewBranch("root");
    const std::string path = TempFile("count");
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    const long start = stream->Position();
    stream->WriteObject(root->SMetaType(), root.get(), nullptr);
    stream->Close();
    t_Bytes bytes = ReadFile(path);
    for (std::uint32_t count : {0xFFFFFFFFu, 1000u}) {
        SCOPED_TRACE(count);
        std::memcpy(&bytes[start + 20], &count, 4);
        WriteFile(path, bytes);
        // Each read gets a stream of its own, so only this read's interceptor is attached.
        s_ObjectStream* refusing = NewStream();
        refusing->Open(path.c_str(), 2);
        t_ErrorLog log;
        log.Attach(refusing);
        void* object = nullptr;
        EXPECT_EQ(ThrownCode([&] { refusing->ReadObject(nullptr, &object, nullptr); }), Ondrel_seLoadException);
        EXPECT_EQ(log.codes, (std::vector<int>{Ondrel_seNegativeCount, Ondrel_seLoadException}))
            << "the count is reported through the interceptors before the record fails";
        EXPECT_EQ(object, nullptr) << "the half-read branch was freed";

        s_ObjectStream* accepting = NewStream();
        accepting->Open(path.c_str(), 2);
        t_ErrorLog acceptAll;
        acceptAll.acceptAll = true;
        acceptAll.Attach(accepting);
        accepting->ReadObject(nullptr, &object, nullptr);
        EXPECT_TRUE(acceptAll.Saw(Ondrel_seNegativeCount));
        ASSERT_NE(object, nullptr) << "an accepted error keeps the branch, without children";
        EXPECT_EQ(static_cast<s_DataBranch*>(object)->Count(), 0);
        static_cast<s_DataBranch*>(object)->Free();
        accepting->Close();
    }
}

} // namespace
