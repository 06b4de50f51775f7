// The type tree a file carries, its matching against the registry, and the resource table.
#include <Ondrel/registry.h>
#include "stream_support.h"

#include <cstring>

namespace {

using t_Tree = std::unique_ptr<s_DataBranch, t_FreeObject>;

// The type-tree section of a written file as nested "Name:uses" entries.
std::string Shape(const t_Bytes& bytes, std::size_t& at) {
    // Each entry starts with a four-byte word that is skipped, then a length-prefixed identifier
    // that is skipped, then a length-prefixed name that the shape keeps.
    at += 4; // identity
    const std::uint32_t idLength = Word(bytes, at);
    // Moves past the length word and the identifier bytes together.
    at += 4 + idLength;
    const std::uint32_t nameLength = Word(bytes, at);
    const std::string name(bytes.begin() + static_cast<long>(at + 4),
                           bytes.begin() + static_cast<long>(at + 4 + nameLength));
    at += 4 + nameLength;
    // Two words follow the name: the number of records counted on this type, then the number of
    // child entries.
    const std::uint32_t uses = Word(bytes, at);
    const std::uint32_t count = Word(bytes, at + 4);
    at += 8;
    // An entry with an empty name adds no text of its own, so only its children appear.
    std::string shape = name.empty() ? "" : name + ":" + std::to_string(uses);
    std::string children;
    for (std::uint32_t i = 0; i < count; ++i) {
        at += 4; // child size
        // Each child is parsed by recursion, which moves `at` past its whole subtree; siblings are
        // joined by commas.
        children += (i ? "," : "") + Shape(bytes, at);
    }
    if (!children.empty())
        shape += name.empty() ? children : "(" + children + ")";
    return shape;
}

std::string TypeTreeShape(const t_Bytes& bytes) {
    const std::size_t sizeAt = ObjectsSizeAt(bytes);
    // The type-tree section follows the objects section: skip that section's size word and the
    // number of bytes it gives.
    std::size_t at = sizeAt + 4 + Word(bytes, sizeAt);
    EXPECT_EQ(Word(bytes, at), std::uint32_t{Ondrel_tagTypeTree});
    // Skips the tag checked above and the word that follows it.
    at += 8;
    return Shape(bytes, at);
}

class StreamTypeTree : public StreamTest {
protected:
    void SetUp() override {
        StreamTest::SetUp();
        // Each test writes and rereads its own temporary file.
        path = TempFile("types");
    }

    t_Tree NewBranch(const char* name) {
        // Made through the registered meta type and owned by t_Tree, which frees it through
        // t_FreeObject.
        auto* branch = static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr));
        branch->SetName(name);
        return t_Tree(branch);
    }

    std::string path;
};

// Three records each count on their own type and on every ancestor: a and b give s_DataBranch 2
// and s_Branch 2, and the null s_Node record adds one to s_Node and s_Object, giving 3.
TEST_F(StreamTypeTree, CountsEveryRecordOnItsTypeAndItsAncestors) {
    t_Tree a = NewBranch("a");
    t_Tree b = NewBranch("b");
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    stream->WriteObject(a->SMetaType(), a.get(), nullptr);
    stream->WriteObject(b->SMetaType(), b.get(), nullptr);
    // A null object written under s_Node still counts as one record of that type.
    stream->WriteObject(s_Node::SMetaType_s_Node(), nullptr, nullptr);
    stream->Close();
    EXPECT_EQ(TypeTreeShape(ReadFile(path)), "s_Object:3(s_Node:3(s_Branch:2(s_DataBranch:2)))");
}

TEST_F(StreamTypeTree, ATypeWhoseIDChangedStillMatchesByName) {
    t_Tree root(NewLinked("root"));
    NewLinked("child", root.get());
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    stream->WriteObject(root->SMetaType(), root.get(), nullptr);
    stream->Close();
    t_Bytes bytes = ReadFile(path);
    const std::string id = "Test::t_LinkedBranch";
    // Only the first occurrence of the identifier is altered, so the identifier stored in the file
    // no longer matches the registered one.
    auto at = std::search(bytes.begin(), bytes.end(), id.begin(), id.end());
    ASSERT_NE(at, bytes.end());
    *at = 'X';
    WriteFile(path, bytes);

    // The same stream is reopened with mode 2 to read the file back.
    stream->Open(path.c_str(), 2);
    void* object = nullptr;
    stream->ReadObject(nullptr, &object, nullptr);
    t_Tree loaded(static_cast<s_DataBranch*>(object));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->SMetaType(), t_LinkedBranch::SMetaType_t_LinkedBranch());
    // The linked child is read too, so the whole record was matched through the name alone.
    EXPECT_EQ(loaded->Count(), 1);
}

TEST_F(StreamTypeTree, AnUnregisteredTypeIsReportedAndItsRecordsSkippedWhenIntercepted) {
    t_Tree linked(NewLinked("linked"));
    t_Tree plain = NewBranch("plain");
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    stream->WriteObject(linked->SMetaType(), linked.get(), nullptr);
    stream->WriteObject(plain->SMetaType(), plain.get(), nullptr);
    stream->Close();
    // From here on the written file names a type that the registry no longer holds.
    Ondrel_UnRegisterType(t_LinkedBranch::SMetaType_t_LinkedBranch());

    try {
        stream->Open(path.c_str(), 2);
        FAIL() << "no error";
    } catch (e_ObjectStream* error) {
        // The caught error belongs to the test and is freed when `owned` goes out of scope.
        std::unique_ptr<e_ObjectStream> owned(error);
        EXPECT_EQ(error->Code(), Ondrel_seTypeTreeException) << "wrapped by the type tree";
        EXPECT_EQ(reinterpret_cast<std::intptr_t>(error->Data()), Ondrel_seTypeUnknown);
    }

    // A second reader whose log accepts seTypeUnknown: opening then succeeds and reports only that
    // code.
    s_ObjectStream* reader = NewStream();
    t_ErrorLog log;
    log.accept = {Ondrel_seTypeUnknown};
    log.Attach(reader);
    reader->Open(path.c_str(), 2);
    EXPECT_EQ(log.codes, std::vector<int>{Ondrel_seTypeUnknown});
    void* first = nullptr;
    void* second = nullptr;
    reader->ReadObject(nullptr, &first, nullptr);
    reader->ReadObject(nullptr, &second, nullptr);
    t_Tree loaded(static_cast<s_DataBranch*>(second));
    // The record of the unknown type comes back null and logs seTypeUnresolved, yet the reader
    // stays in step and still reads the next record.
    EXPECT_EQ(first, nullptr) << "skipped";
    EXPECT_TRUE(log.Saw(Ondrel_seTypeUnresolved));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "plain");
}

TEST_F(StreamTypeTree, ResourcesKeepTheirTypesEvenWithoutRecords) {
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    t_SMetaType* linked = t_LinkedBranch::SMetaType_t_LinkedBranch();
    // AddResource returns the new index; a second resource with id 7 returns -2 and a null type
    // returns -1, and neither is stored.
    EXPECT_EQ(stream->AddResource(linked, 7, -3, "seven"), 0);
    EXPECT_EQ(stream->AddResource(s_DataBranch::SMetaType_s_DataBranch(), 8, 80, ""), 1);
    EXPECT_EQ(stream->AddResource(linked, 7, 0, "again"), -2);
    EXPECT_EQ(stream->AddResource(nullptr, 9, 0, "none"), -1);
    stream->Close();
    // Resource types enter the type tree with zero uses, since no record was written.
    EXPECT_EQ(TypeTreeShape(ReadFile(path)), "s_Object:0(s_Node:0(s_Branch:0(s_DataBranch:0(t_LinkedBranch:0))))");

    stream->Open(path.c_str(), 2);
    ASSERT_EQ(stream->ResourceCount(), 2);
    const s_ObjectStream::t_Resource first = stream->Resource(0);
    EXPECT_EQ(first.type, linked);
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.value, -3);
    EXPECT_EQ(first.name, "seven");
    EXPECT_EQ(stream->GetResourceByID(8), 1);
    // A null type matches any resource; a base type such as s_DataBranch or s_Node matches
    // resources of its descendants.
    EXPECT_EQ(stream->GetResourceByName(nullptr, "seven", 0), 0);
    EXPECT_EQ(stream->GetResourceByName(s_DataBranch::SMetaType_s_DataBranch(), "seven", 0), 0);
    EXPECT_EQ(stream->GetResourceByName(s_Node::SMetaType_s_Node(), "", 0), 1);
    // The last argument is the index the search starts from, so starting at 1 passes the only
    // "seven".
    EXPECT_EQ(stream->GetResourceByName(nullptr, "seven", 1), -1);
    // An index out of range gives an empty resource with a null type.
    EXPECT_EQ(stream->Resource(5).type, nullptr);
    stream->DelResource(0);
    // Deleting index 0 shifts the later resources down, so id 8 moves from 1 to 0.
    EXPECT_EQ(stream->GetResourceByID(8), 0);
}

TEST_F(StreamTypeTree, AResourceOfAnUnknownTypeReadsBackWithoutIt) {
    s_ObjectStream* stream = NewStream();
    stream->Open(path.c_str(), 1);
    stream->AddResource(t_LinkedBranch::SMetaType_t_LinkedBranch(), 1, 2, "kept");
    stream->Close();
    Ondrel_UnRegisterType(t_LinkedBranch::SMetaType_t_LinkedBranch());
    t_ErrorLog log;
    log.accept = {Ondrel_seTypeUnknown};
    log.Attach(stream);
    stream->Open(path.c_str(), 2);
    // At open the unknown type is reported first, then the resource that uses it is reported as
    // unresolved.
    EXPECT_EQ(log.codes, (std::vector<int>{Ondrel_seTypeUnknown, Ondrel_seTypeUnresolved}));
    const s_ObjectStream::t_Resource resource = stream->Resource(0);
    // The resource is kept with a null type; its id, value and name survive.
    EXPECT_EQ(resource.type, nullptr);
    EXPECT_EQ(resource.id, 1);
    EXPECT_EQ(resource.value, 2);
    EXPECT_EQ(resource.name, "kept");
}

} // namespace
