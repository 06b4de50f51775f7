// How nodes and data branches save, load and link themselves.
#include "stream_support.h"

#include <cstring>
#include <string>
#include <vector>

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

// Enough branches of one size for the kernel's object chunks, whose stamps the stream keeps per
// chunk and session: every session must start from unnamed objects, also in slots freed and used
// again, and references must name the same objects as the records.
TEST_F(StreamTree, ManyLinkedBranchesWriteTheSameBytesInEverySession) {
    constexpr int count = 12000;
    t_Tree root(NewLinked("root"));
    std::vector<t_LinkedBranch*> nodes{static_cast<t_LinkedBranch*>(root.get())};
    for (int i = 1; i < count; ++i)
        nodes.push_back(NewLinked(std::to_string(i).c_str(), nodes[static_cast<std::size_t>(i - 1) / 4]));
    for (int i = 0; i < count; ++i)
        nodes[static_cast<std::size_t>(i)]->ref = nodes[static_cast<std::size_t>(i) * 7919 % count];
    std::string path;
    auto write = [&](s_Object* top = nullptr) {
        top = top ? top : root.get();
        path = TempFile("graph");
        s_ObjectStream* stream = NewStream();
        stream->Open(path.c_str(), 1);
        stream->WriteObject(top->SMetaType(), top, nullptr);
        stream->Close();
        return ReadFile(path);
    };
    const t_Bytes first = write();
    // A session that numbers a part of the tree otherwise leaves stamps the next must not take.
    write(nodes[3]);
    // A branch freed and made again takes a slot that the last session stamped; the branches that
    // referred to the old one refer to the new one.
    std::vector<t_LinkedBranch*> referrers;
    for (t_LinkedBranch* node : nodes)
        if (node->ref == nodes.back())
            referrers.push_back(node);
    nodes.back()->ref = nullptr;
    nodes.back()->Free();
    nodes.back() = NewLinked(std::to_string(count - 1).c_str(), nodes[static_cast<std::size_t>(count - 2) / 4]);
    nodes.back()->ref = nodes[static_cast<std::size_t>(count - 1) * 7919 % count];
    for (t_LinkedBranch* node : referrers)
        node->ref = nodes.back();
    EXPECT_EQ(write(), first);
    EXPECT_EQ(write(), first);

    std::vector<t_LoadedTree> loaded = ReadAndLink(NewStream(), path, 1);
    ASSERT_EQ(loaded.size(), 1u);
    std::vector<s_DataBranch*> pending{loaded[0].get()};
    // Breadth first, as the tree was made.
    for (std::size_t at = 0; at < pending.size(); ++at)
        for (int c = 0; c < pending[at]->Count(); ++c)
            pending.push_back(Ondrel_AsDataBranch(pending[at]->Child(c)));
    ASSERT_EQ(pending.size(), static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < pending.size(); ++i)
        EXPECT_EQ(static_cast<t_LinkedBranch*>(pending[i])->ref, pending[i * 7919 % count]) << "branch " << i;
}

} // namespace
