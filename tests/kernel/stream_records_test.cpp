// Object records: their layout, the object stack, identities and links, and the fallbacks that
// interceptors choose.
#include "counted_branch.h"
#include <Ondrel/registry.h>
#include "stream_support.h"

#include <cstring>

namespace {

using t_Tree = std::unique_ptr<s_DataBranch, t_FreeObject>;

// What a branch sees of the stack while it is saved.
struct t_StackProbe {
    // The object on top of the stack during Save.
    void* topObject = nullptr;
    // Starts at -2 so a result of -1, meaning no parent, shows that the probe ran.
    int parentDepth = -2;
    int level = 0;
};

// A linked branch that probes the stack, saves a configurable extra word and, when told to, loads
// less than it saved, throws, or locks the links of its children.
class t_ProbeBranch : public t_LinkedBranch {
public:
    // Defined through ONDREL_DEFINE_METATYPE below, which names t_LinkedBranch as the parent.
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_t_ProbeBranch();

    long Stream_Save(s_ObjectStream* stream, void* param) override {
        // StackItem(0) is the top of the stack, the object being saved right now.
        probe.topObject = stream->StackItem(0).object;
        // The root gets -1, having no parent record; its child gets 1.
        probe.parentDepth = stream->FindStackObjectParent(0);
        probe.level = stream->ObjectLevel();
        // The extra word goes after the linked branch's own data, so each probe record's data is
        // two bytes longer.
        return t_LinkedBranch::Stream_Save(stream, param) + stream->WriteWord(&extra, 1);
    }

    long Stream_Load(s_ObjectStream* stream, void* param) override {
        // Locks before the base load, so the children that the base load creates are kept out of
        // the link table.
        if (lockChildren)
            stream->LockLinks();
        long bytes = t_LinkedBranch::Stream_Load(stream, param);
        // Thrown after the base load, so the children of this object already exist and are linked
        // when the load fails.
        if (Name() == failing && failByThrow)
            throw new e_ObjectStream(stream, 4242, SMetaType(), this, nullptr);
        // Returns without reading the extra word, two bytes short of what was saved, so the stream
        // reports seObjectSize.
        if (Name() == failing)
            return bytes;
        return bytes + stream->ReadWord(&extra, 1);
    }

    // Written by every Save and read back by every load that does not fail.
    std::uint16_t extra = 0xBEEF;
    t_StackProbe probe;
    // The three switches are shared by every probe and outlive a test, so SetUp clears them.
    static inline std::string failing;
    static inline bool failByThrow = false;
    static inline bool lockChildren = false;
};

} // namespace

#include <Ondrel/metatype_macros.h>
ONDREL_DEFINE_METATYPE(Test, t_ProbeBranch, t_LinkedBranch)

namespace {

class StreamRecords : public StreamTest {
protected:
    void SetUp() override {
        StreamTest::SetUp();
        // Both types are registered so that a reader can create them from the names in the file's
        // type tree.
        Ondrel_RegisterType(t_ProbeBranch::SMetaType_t_ProbeBranch(), nullptr);
        Ondrel_RegisterType(t_CountedBranch::SMetaType_t_CountedBranch(), nullptr);
        t_ProbeBranch::failing.clear();
        t_ProbeBranch::failByThrow = t_ProbeBranch::lockChildren = false;
        path = TempFile("records");
    }

    t_ProbeBranch* NewProbe(const char* name, s_Node* parent = nullptr) {
        auto* branch = static_cast<t_ProbeBranch*>(t_ProbeBranch::SMetaType_t_ProbeBranch()->New(nullptr));
        branch->SetName(name);
        if (parent)
            parent->Add(branch);
        return branch;
    }

    // Writes each tree as a top-level record.
    void Save(const std::vector<s_DataBranch*>& trees) {
        s_ObjectStream* stream = NewStream();
        stream->Open(path.c_str(), 1);
        for (s_DataBranch* tree : trees)
            stream->WriteObject(tree->SMetaType(), tree, nullptr);
        stream->Close();
    }

    std::vector<t_Tree> Load(s_ObjectStream* stream, int count) { return ReadAndLink(stream, path, count); }

    std::string path;
};

TEST_F(StreamRecords, ANullRecordIsTwentyBytesAndReadsAsNothing) {
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    const long start = stream->Position();
    // Twenty bytes: the size word holding 16, then four zero words.
    EXPECT_EQ(stream->WriteObject(nullptr, nullptr, nullptr), 20);
    stream->Close();
    const t_Bytes bytes = ReadFile(path);
    EXPECT_EQ(Word(bytes, start), 16u);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Word(bytes, start + 4 * i), 0u);

    stream->Open(path.c_str(), 2);
    int sentinel = 0;
    void* object = &sentinel;
    // The out pointer was set to the sentinel, and a null record leaves it as it was.
    EXPECT_EQ(stream->ReadObject(nullptr, &object, nullptr), 20);
    EXPECT_EQ(object, &sentinel);
}

TEST_F(StreamRecords, APlainObjectGivesAnEmptyRecordThatCreatesNothing) {
    std::unique_ptr<s_Object, t_FreeObject> plain(
        static_cast<s_Object*>(s_Object::SMetaType_s_Object()->New(nullptr)));
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    const long start = stream->Position();
    t_ErrorLog log;
    log.Attach(stream);
    // An s_Object has nothing to save: the writer reports seSaveEmpty, the log takes it, and a
    // 20-byte record with type and identity but no data is written.
    EXPECT_EQ(stream->WriteObject(plain->SMetaType(), plain.get(), nullptr), 20);
    EXPECT_TRUE(log.Saw(Ondrel_seSaveEmpty));
    // Identity asked after the write gives the numbers already in the record.
    const std::uint32_t typeID = stream->Identity(s_Object::SMetaType_s_Object());
    const std::uint32_t objectID = stream->Identity(plain.get());
    stream->Close();
    const t_Bytes bytes = ReadFile(path);
    EXPECT_EQ(Word(bytes, start + 4), typeID);
    EXPECT_EQ(Word(bytes, start + 8), objectID);
    EXPECT_NE(typeID, 0u);
    EXPECT_NE(objectID, typeID);

    log.codes.clear();
    stream->Open(path.c_str(), 2);
    void* object = nullptr;
    // Reading the empty record creates nothing, and the log takes seNoData.
    EXPECT_EQ(stream->ReadObject(nullptr, &object, nullptr), 20);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(log.codes, std::vector<int>{Ondrel_seNoData});
}

TEST_F(StreamRecords, AParentIndexesItselfAndItsDirectChildren) {
    t_Tree root(NewLinked("root"));
    s_DataBranch* a = NewLinked("a", root.get());
    NewLinked("a1", a);
    NewLinked("b", root.get());
    Save({root.get()});
    const t_Bytes bytes = ReadFile(path);
    // The first record starts just past the objects size word.
    const std::size_t start = ObjectsSizeAt(bytes) + 4;
    const std::uint32_t size = Word(bytes, start);
    const std::uint32_t dataSize = Word(bytes, start + 16);
    // The offset index follows the 20 header bytes (the size word included) and the data.
    const std::size_t index = start + 20 + dataSize;
    // Three entries: the root and its direct children a and b; the grandchild a1 has no entry
    // here.
    ASSERT_EQ(Word(bytes, index), 3u);
    // The size counts neither its own word nor anything before it: 16 header bytes, the data, the
    // entry count and three offsets of 4 bytes each.
    EXPECT_EQ(size, 16 + dataSize + 4 + 12);
    EXPECT_EQ(Word(bytes, index + 4), start);
    // The children follow the slot count inside the parent's data.
    const std::size_t first = start + 24;
    // The first child's record starts 24 bytes into the root's: 20 header bytes plus the four-byte
    // slot count.
    EXPECT_EQ(Word(bytes, index + 8), first);
    // The second child follows the first child's size word and the bytes that word counts.
    EXPECT_EQ(Word(bytes, index + 12), first + 4 + Word(bytes, first));
    EXPECT_EQ(Word(bytes, ObjectsSizeAt(bytes)), size + 4) << "the objects section holds the one record";
}

TEST_F(StreamRecords, ReferencesResolveWhicheverRecordComesFirst) {
    t_Tree first(NewLinked("first"));
    t_LinkedBranch* a = NewLinked("a", first.get());
    t_LinkedBranch* b = NewLinked("b", first.get());
    t_Tree second(NewLinked("second"));
    t_LinkedBranch* c = NewLinked("c", second.get());
    t_Tree outside(NewLinked("never written"));
    a->ref = c;            // forward, into a later top-level record
    b->ref = a;            // backward, to a sibling
    c->ref = b;            // backward, across records
    static_cast<t_LinkedBranch*>(second.get())->ref = second.get(); // itself
    static_cast<t_LinkedBranch*>(first.get())->ref = outside.get(); // an object not in the file
    Save({first.get(), second.get()});

    s_ObjectStream* stream = NewStream();
    // Reads both top-level records and resolves their links.
    std::vector<t_Tree> loaded = Load(stream, 2);
    auto* first2 = static_cast<t_LinkedBranch*>(loaded[0].get());
    auto* second2 = static_cast<t_LinkedBranch*>(loaded[1].get());
    auto* a2 = static_cast<t_LinkedBranch*>(first2->Child(0));
    auto* b2 = static_cast<t_LinkedBranch*>(first2->Child(1));
    auto* c2 = static_cast<t_LinkedBranch*>(second2->Child(0));
    ASSERT_TRUE(a2 && b2 && c2);
    EXPECT_EQ(a2->Name(), "a");
    EXPECT_EQ(a2->ref, c2);
    EXPECT_EQ(b2->ref, a2);
    EXPECT_EQ(c2->ref, b2);
    EXPECT_EQ(second2->ref, second2);
    // A reference to an object that was never written resolves to null.
    EXPECT_EQ(first2->ref, nullptr);
}

TEST_F(StreamRecords, TheStackShowsTheRecordBeingSaved) {
    std::unique_ptr<t_ProbeBranch, t_FreeObject> root(NewProbe("root"));
    t_ProbeBranch* child = NewProbe("child", root.get());
    Save({root.get()});
    // The root is saved at level 1 with no parent on the stack; its child at level 2, with
    // FindStackObjectParent giving 1.
    EXPECT_EQ(root->probe.topObject, root.get());
    EXPECT_EQ(root->probe.parentDepth, -1);
    EXPECT_EQ(root->probe.level, 1);
    EXPECT_EQ(child->probe.topObject, child);
    EXPECT_EQ(child->probe.parentDepth, 1);
    EXPECT_EQ(child->probe.level, 2);
}

TEST_F(StreamRecords, AShortLoadResetsTheObjectAndReadingGoesOn) {
    std::unique_ptr<t_ProbeBranch, t_FreeObject> root(NewProbe("root"));
    NewProbe("short", root.get());
    NewProbe("good", root.get());
    std::unique_ptr<t_ProbeBranch, t_FreeObject> next(NewProbe("next"));
    Save({root.get(), next.get()});

    t_ProbeBranch::failing = "short";
    s_ObjectStream* stream = NewStream();
    t_ErrorLog log;
    // Only seObjectSize is accepted, so the short load is reported and reading goes on; any other
    // error would throw.
    log.accept = {Ondrel_seObjectSize};
    log.Attach(stream);
    std::vector<t_Tree> loaded = Load(stream, 2);
    EXPECT_EQ(log.codes, std::vector<int>{Ondrel_seObjectSize});
    ASSERT_EQ(loaded[0]->Count(), 2);
    auto* reset = static_cast<s_DataBranch*>(loaded[0]->Child(0));
    EXPECT_EQ(reset->Name(), "") << "Init ran on the short object";
    // The sibling after the short record and the next top-level record both load whole, so reading
    // went on at the right place.
    EXPECT_EQ(static_cast<s_DataBranch*>(loaded[0]->Child(1))->Name(), "good");
    EXPECT_EQ(loaded[1]->Name(), "next");
}

TEST_F(StreamRecords, AFailedLoadTakesBackTheLinksOfWhatItFreed) {
    t_Tree root(NewLinked("root"));
    std::unique_ptr<t_ProbeBranch, t_FreeObject> parent(NewProbe("parent"));
    t_LinkedBranch* child = NewLinked("child", parent.get());
    // Released into the root, which owns it from here on.
    root->Add(parent.release());
    t_LinkedBranch* later = NewLinked("later", root.get());
    // later points into the failing parent's subtree.
    later->ref = child;
    Save({root.get()});

    t_ProbeBranch::failing = "parent";
    // The parent throws after its base load, so child has already been created and linked when the
    // load fails.
    t_ProbeBranch::failByThrow = true;
    s_ObjectStream* stream = NewStream();
    t_ErrorLog log;
    log.accept = {Ondrel_seLoadException};
    log.Attach(stream);
    std::vector<t_Tree> loaded = Load(stream, 1);
    EXPECT_EQ(log.codes, std::vector<int>{Ondrel_seLoadException});
    auto* failed = static_cast<s_DataBranch*>(loaded[0]->Child(0));
    EXPECT_EQ(failed->Count(), 0) << "the failed object was reset, its child freed";
    EXPECT_EQ(static_cast<t_LinkedBranch*>(loaded[0]->Child(1))->ref, nullptr)
        << "a reference to the freed child resolves to nothing";
}

TEST_F(StreamRecords, AnUncaughtFailureFreesWhatTheReadCreated) {
    t_Tree root(NewCounted("root"));
    root->Add(NewCounted("a"));
    t_ProbeBranch* bad = NewProbe("bad", root.get());
    bad->Add(NewCounted("a1"));
    Save({root.get()});
    // The written tree is freed and the counters reset, so the counts cover the reader alone.
    root.reset();
    t_CountedBranch::Reset();

    t_ProbeBranch::failing = "bad";
    t_ProbeBranch::failByThrow = true;
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 2);
    void* object = nullptr;
    EXPECT_EQ(ThrownCode([&] { stream->ReadObject(nullptr, &object, nullptr); }), Ondrel_seLoadException);
    EXPECT_EQ(object, nullptr);
    // Three counted branches: root, a, and a1, which the failing probe had loaded before it threw;
    // bad itself is a probe and is not counted.
    EXPECT_EQ(t_CountedBranch::constructed, 3);
    // The escaping error freed every object the read made, and the out pointer stayed null.
    EXPECT_EQ(t_CountedBranch::Alive(), 0);
    EXPECT_TRUE(stream->Failed());
}

TEST_F(StreamRecords, LockedLinksKeepNestedObjectsOutOfTheTable) {
    std::unique_ptr<t_ProbeBranch, t_FreeObject> root(NewProbe("root"));
    t_LinkedBranch* child = NewLinked("child", root.get());
    Save({root.get()});

    t_ProbeBranch::lockChildren = true;
    s_ObjectStream* stream = NewStream();
    std::vector<t_Tree> loaded = Load(stream, 1);
    EXPECT_FALSE(stream->BlockingLinks()) << "the lock ended with its record";
    // Identities count from 1 in writing order: root's type, root, child's type, child.
    EXPECT_EQ(stream->LinkData(nullptr, s_ObjectStream::IdentityAddress(4), true), nullptr);
    // The root, identity 2, was loaded before the lock and is in the table.
    EXPECT_EQ(stream->LinkData(nullptr, s_ObjectStream::IdentityAddress(2), true), loaded[0].get());
    // The child itself still loads; only its link entry is missing.
    EXPECT_EQ(static_cast<s_DataBranch*>(loaded[0]->Child(0))->Name(), child->Name());
}

TEST_F(StreamRecords, LinkDataMatchesExactOrInheritedTypes) {
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    int a = 0, b = 0;
    void* old = s_ObjectStream::IdentityAddress(5);
    t_SMetaType* linked = t_LinkedBranch::SMetaType_t_LinkedBranch();
    stream->AddLink(linked, &a, old);
    stream->AddLink(linked, &b, old); // the first pair stays
    // A pair whose new address is null.
    stream->AddLink(linked, nullptr, s_ObjectStream::IdentityAddress(6));
    EXPECT_EQ(stream->LinkData(linked, old, false), &a);
    // Without inherited matching, asking with s_DataBranch does not find an entry stored as
    // t_LinkedBranch.
    EXPECT_EQ(stream->LinkData(s_DataBranch::SMetaType_s_DataBranch(), old, false), nullptr);
    // With inherited matching, the stored t_LinkedBranch counts as an s_DataBranch, so the pair is
    // found.
    EXPECT_EQ(stream->LinkData(s_DataBranch::SMetaType_s_DataBranch(), old, true), &a);
    // A null type matches any entry when inherited matching is allowed, and none when it is not.
    EXPECT_EQ(stream->LinkData(nullptr, old, true), &a);
    EXPECT_EQ(stream->LinkData(nullptr, old, false), nullptr);
    // The pair stored with a null address gives null.
    EXPECT_EQ(stream->LinkData(nullptr, s_ObjectStream::IdentityAddress(6), true), nullptr);
    stream->LockLinks();
    stream->AddLink(linked, &b, s_ObjectStream::IdentityAddress(7));
    // Once the links are locked, AddLink enters nothing.
    EXPECT_EQ(stream->LinkData(linked, s_ObjectStream::IdentityAddress(7), false), nullptr);
}

TEST_F(StreamRecords, IdentitiesAreStablePerStreamAndNeverZero) {
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    int a = 0, b = 0;
    const std::uint32_t ia = stream->Identity(&a);
    EXPECT_NE(ia, 0u);
    EXPECT_NE(stream->Identity(&b), ia);
    EXPECT_EQ(stream->Identity(&a), ia);
    // Null always gets 0, so 0 never names a real object.
    EXPECT_EQ(stream->Identity(nullptr), 0u);
}

// A kernel object carries its number as a stamp; named through an untyped pointer as well, before or
// after, it keeps the one number, and its record carries it too.
TEST_F(StreamRecords, AKernelObjectKeepsOneIdentityWhicheverWayItIsNamed) {
    struct Case {
        const char* name;
        bool typedFirst;
    };
    // Both orders are tried: typed pointer first, then untyped pointer first.
    for (const Case c : {Case{"typed first", true}, Case{"untyped first", false}}) {
        SCOPED_TRACE(c.name);
        t_Tree a(NewLinked("a"));
        t_Tree b(NewLinked("b"));
        s_ObjectStream* stream = NewStream();
        stream->Open(path.c_str(), 1);
        const s_Object* typed = a.get();
        const void* untyped = a.get();
        const std::uint32_t first = c.typedFirst ? stream->Identity(typed) : stream->Identity(untyped);
        EXPECT_NE(stream->Identity(static_cast<const s_Object*>(b.get())), first);
        EXPECT_EQ(stream->Identity(typed), first);
        EXPECT_EQ(stream->Identity(untyped), first);
        const long start = stream->Position();
        stream->WriteObject(a->SMetaType(), a.get(), nullptr);
        stream->Close();
        // The record's identity word, eight bytes in, holds the same number.
        EXPECT_EQ(Word(ReadFile(path), start + 8), first);
    }
}

// Records far larger than the writer's window: their header words are patched after the window
// has gone to the file (some straddle its edge), and everything reads back and links whole.
TEST_F(StreamRecords, RecordsLargerThanTheWriteWindowReadBackWhole) {
    // 2500 children with names of about a thousand bytes give more than 2.5 MB, above the 2 MiB (2
    // << 20 = 2,097,152 bytes) that the test asserts.
    constexpr int count = 2500;
    const std::string filler(997, 'x');
    t_Tree root(NewLinked("root"));
    std::vector<t_LinkedBranch*> children;
    for (int i = 0; i < count; ++i) {
        children.push_back(NewLinked((std::to_string(i) + filler).c_str(), root.get()));
        // Each child gets a nested record of its own, so every child record has an offset index.
        NewLinked(std::to_string(i).c_str(), children.back()); // a nested record in every child
    }
    for (int i = 0; i < count; ++i)
        children[i]->ref = children[(i * 7 + 3) % count];
    Save({root.get()});
    ASSERT_GT(ReadFile(path).size(), std::size_t{2} << 20); // twice the window the writer keeps

    std::vector<t_Tree> loaded = Load(NewStream(), 1);
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_EQ(loaded[0]->Count(), count);
    for (int i = 0; i < count; ++i) {
        auto* child = static_cast<t_LinkedBranch*>(loaded[0]->Child(i));
        ASSERT_EQ(child->Name(), std::to_string(i) + filler);
        ASSERT_EQ(child->Count(), 1);
        EXPECT_EQ(static_cast<s_DataBranch*>(child->Child(0))->Name(), std::to_string(i));
        EXPECT_EQ(child->ref, loaded[0]->Child((i * 7 + 3) % count));
    }
}

// Only one open stream stamps objects; a second one open meanwhile names them from its own table,
// and neither disturbs the other's numbers.
TEST_F(StreamRecords, StreamsOpenAtOnceKeepTheirOwnIdentities) {
    t_Tree a(NewLinked("a"));
    t_Tree b(NewLinked("b"));
    const s_Object* objects[2] = {a.get(), b.get()};
    s_ObjectStream* first = NewStream();
    s_ObjectStream* second = NewStream();
    first->Open(path.c_str(), 1);
    second->Open(TempFile("second.bzo").c_str(), 1);
    // Asked in interleaved order, so each stream's numbering is checked while the other is also
    // handing out numbers.
    const std::uint32_t firstA = first->Identity(objects[0]);
    const std::uint32_t secondB = second->Identity(objects[1]);
    const std::uint32_t secondA = second->Identity(objects[0]);
    const std::uint32_t firstB = first->Identity(objects[1]);
    EXPECT_NE(firstA, firstB);
    EXPECT_NE(secondA, secondB);
    EXPECT_EQ(first->Identity(objects[0]), firstA);
    EXPECT_EQ(second->Identity(objects[0]), secondA);
    EXPECT_EQ(first->Identity(objects[1]), firstB);
    EXPECT_EQ(second->Identity(objects[1]), secondB);
    // A stream opened again starts a new numbering; old stamps do not leak into it.
    first->Close();
    first->Open(path.c_str(), 1);
    // After reopening, numbering starts again at 1 in the order asked: b gets 1 and a gets 2.
    EXPECT_EQ(first->Identity(objects[1]), 1u);
    EXPECT_EQ(first->Identity(objects[0]), 2u);
}

TEST_F(StreamRecords, ManagersAreFoundThroughAncestorsAndTheFirstStays) {
    auto first = [](void*, s_ObjectStream*, int, void*) -> long { return 1; };
    auto second = [](void*, s_ObjectStream*, int, void*) -> long { return 2; };
    t_SMetaType* probe = t_ProbeBranch::SMetaType_t_ProbeBranch();
    // With nothing registered, a type gets the default manager.
    EXPECT_EQ(s_ObjectStream::GetManagerByType(probe), &s_ObjectStream::DefaultManager);
    s_ObjectStream::RegisterManager(probe, first);
    // The second registration is ignored: the manager called afterwards answers 1.
    s_ObjectStream::RegisterManager(probe, second);
    EXPECT_EQ(s_ObjectStream::GetManagerByType(probe)(nullptr, nullptr, 1, nullptr), 1);
    // Goes to the manager above the probe's own, here the default one.
    EXPECT_EQ(s_ObjectStream::CallInheritedManager(probe, nullptr, nullptr, 2, nullptr), 0)
        << "the default manager answers 0 for a null object";
    s_ObjectStream::UnRegisterManager(probe);
    EXPECT_EQ(s_ObjectStream::GetManagerByType(probe), &s_ObjectStream::DefaultManager);
    // A null type has no manager at all.
    EXPECT_EQ(s_ObjectStream::GetManagerByType(nullptr), nullptr);

    t_SMetaType* node = s_Node::SMetaType_s_Node();
    t_StreamObjectParams tail{node, nullptr};
    t_StreamObjectParams head{probe, &tail};
    // The lookup passes over the probe entry, even though the probe descends from s_Node, and
    // returns the s_Node entry; s_Object matches neither entry.
    EXPECT_EQ(s_ObjectStream::FindObjectParamsByType(node, &head), &tail);
    EXPECT_EQ(s_ObjectStream::FindObjectParamsByType(s_Object::SMetaType_s_Object(), &head), nullptr);
}

TEST_F(StreamRecords, RecordErrorsOfTheWriterAndTheirFallbacks) {
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    int orphan = 0;
    // An object with no type throws seNoType and marks the stream as failed.
    EXPECT_EQ(ThrownCode([&] { stream->WriteObject(nullptr, &orphan, nullptr); }), Ondrel_seNoType);
    EXPECT_TRUE(stream->Failed()) << "the first record failed";
    t_ErrorLog log;
    log.accept = {Ondrel_seNoType};
    log.Attach(stream);
    // Once seNoType is accepted, the same call writes an empty 20-byte record instead of throwing.
    EXPECT_EQ(stream->WriteObject(nullptr, &orphan, nullptr), 20) << "intercepted: an empty record";
    // The failed record leaves the object level back at 0.
    EXPECT_EQ(stream->ObjectLevel(), 0);
}

} // namespace
