/*
 * Checks the type and library registry that hangs under the global root. The fixture initialises
 * the registry before each test and finalises it after, so each test starts from the kernel chain
 * alone. Shape turns the type tree into one string of nested names, so a whole tree is compared at
 * once. Registering a type also adds any of its ancestors that are missing. Unregistering removes
 * a whole subtree and clears the branch pointer each meta type keeps as meta data.
 */
#include <Ondrel/registry.h>

#include "counted_branch.h"
#include <Ondrel/s_eventlist.h>
#include <Ondrel/t_sobjectmetatype.h>

#include <gtest/gtest.h>

#include <string>

namespace {

s_DataBranch* Branch(void* p) {
    return static_cast<s_DataBranch*>(p);
}

// The type tree as nested names: "s_Object(s_Node(s_Branch(s_DataBranch)))".
std::string Shape(s_DataBranch* branch) {
    std::string shape;
    for (int i = 0; i < branch->Count(); ++i) {
        // Every child of a type branch is read as a data branch whose Name is the class name.
        s_DataBranch* child = Ondrel_AsDataBranch(branch->Child(i));
        // The comma goes before every child but the first, so children a and b give "a,b".
        shape += (i ? "," : "") + child->Name();
        // Only a child that has children of its own recurses, so leaves get no empty parentheses.
        if (child->Count())
            shape += "(" + Shape(child) + ")";
    }
    return shape;
}

class Registry : public ::testing::Test {
protected:
    void SetUp() override { Ondrel_res::i_Initialization(); }
    void TearDown() override { Ondrel_res::i_Finalization(); }
    s_DataBranch* TypeRoot() { return Branch(Ondrel_GetTypeRoot()); }
};

TEST_F(Registry, StartsWithTheKernelChainOnly) {
    EXPECT_EQ(Shape(TypeRoot()), "s_Object(s_Node(s_Branch(s_DataBranch)))");
    EXPECT_EQ(Branch(Ondrel_GetLibraryRoot())->Name(), "Library");
    EXPECT_EQ(TypeRoot()->Name(), "Type");
    EXPECT_EQ(TypeRoot()->Parent(), Ondrel_GetGlobalRoot());
}

TEST_F(Registry, RegisteringASubclassRegistersItsAncestorsOnce) {
    void* library = Ondrel_RegisterLibrary("Test");
    t_SMetaType* counted = t_CountedBranch::SMetaType_t_CountedBranch();
    void* branch = Ondrel_RegisterType(counted, library);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(Branch(branch)->Data(), counted);
    // Registering the same type again returns the branch it already has instead of adding a second
    // one.
    EXPECT_EQ(Ondrel_RegisterType(counted, nullptr), branch);
    EXPECT_EQ(Ondrel_GetLibraryByType(counted), library) << "a second registration keeps the library";
    EXPECT_EQ(Shape(TypeRoot()), "s_Object(s_Node(s_Branch(s_DataBranch(t_CountedBranch))))");
    EXPECT_EQ(Ondrel_RegisterType(nullptr, library), nullptr);
    EXPECT_EQ(Ondrel_GetLibraryByType(nullptr), nullptr);
}

TEST_F(Registry, LibrariesAreFoundWithoutCase) {
    void* library = Ondrel_RegisterLibrary("VornTypes");
    EXPECT_EQ(Ondrel_RegisterLibrary("VORNTYPES"), library);
    EXPECT_NE(Ondrel_RegisterLibrary("Ravlin"), library);
}

TEST_F(Registry, UnRegisterRemovesTheSubtreeAndItsMetaData) {
    t_SMetaType* node = s_Node::SMetaType_s_Node();
    t_SMetaType* data = s_DataBranch::SMetaType_s_DataBranch();
    // Removing s_Node takes s_Branch and s_DataBranch with it, leaving s_Object alone in the tree.
    Ondrel_UnRegisterType(node);
    EXPECT_EQ(Shape(TypeRoot()), "s_Object");
    EXPECT_EQ(data->GetMetaDataByType(Ondrel_mdTypeBranch), nullptr) << "no pointer into freed branches";
    // Registering s_DataBranch by itself brings its missing ancestors back as well, as the shape
    // check below shows.
    void* again = Ondrel_RegisterType(data, nullptr);
    EXPECT_EQ(data->GetMetaDataByType(Ondrel_mdTypeBranch), again);
    EXPECT_EQ(Shape(TypeRoot()), "s_Object(s_Node(s_Branch(s_DataBranch)))");
    Ondrel_UnRegisterType(s_EventList::SMetaType_s_EventList()); // never registered: nothing
    EXPECT_EQ(Shape(TypeRoot()), "s_Object(s_Node(s_Branch(s_DataBranch)))");
}

// Uses no fixture, because it drives Initialization and Finalization itself and checks the meta
// data in between.
TEST(RegistryLifetime, RebuildingTheRegistryClearsOldBranchPointers) {
    Ondrel_res::i_Initialization();
    t_SMetaType* data = s_DataBranch::SMetaType_s_DataBranch();
    void* first = data->GetMetaDataByType(Ondrel_mdTypeBranch);
    EXPECT_NE(first, nullptr);
    Ondrel_res::i_Finalization();
    EXPECT_EQ(data->GetMetaDataByType(Ondrel_mdTypeBranch), nullptr);
    EXPECT_EQ(data->GetMetaDataByType(Ondrel_mdLibraryBranch), nullptr);
    Ondrel_res::i_Finalization(); // unmatched: changes nothing
    Ondrel_res::i_Initialization();
    EXPECT_EQ(Shape(Branch(Ondrel_GetTypeRoot())), "s_Object(s_Node(s_Branch(s_DataBranch)))");
    Ondrel_res::i_Finalization();
}

} // namespace
