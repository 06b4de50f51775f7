// Kernel objects by the thousand: the pool hands out distinct memory, keeps every object's state while
// others of its size come and go, and serves sizes again after all their objects are gone.
#include <Ondrel/s_databranch.h>
#include <Ondrel/s_eventlist.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

// Past the point where a size leaves the general heap for chunks of its own.
constexpr int manyObjects = 30000;

s_DataBranch* NewBranch(int value) {
    auto* branch = static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr));
    branch->SetValue(value);
    return branch;
}

void ExpectValues(const std::vector<s_DataBranch*>& branches) {
    std::set<const void*> addresses;
    for (std::size_t i = 0; i < branches.size(); ++i) {
        if (!branches[i])
            continue;
        EXPECT_EQ(branches[i]->Value(), static_cast<int>(i)) << "object " << i;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(branches[i]) % alignof(std::max_align_t), 0u);
        EXPECT_TRUE(addresses.insert(branches[i]).second) << "two live objects share memory";
    }
}

void FreeAll(std::vector<s_DataBranch*>& branches) {
    for (s_DataBranch*& branch : branches)
        if (branch)
            branch->Free();
    branches.clear();
}

TEST(ObjectPool, ObjectsKeepTheirStateWhileOthersOfTheirSizeComeAndGo) {
    std::vector<s_DataBranch*> branches;
    for (int i = 0; i < manyObjects; ++i)
        branches.push_back(NewBranch(i));
    // Every third one goes, then its slot is used again by a new object with the same value.
    for (std::size_t i = 0; i < branches.size(); i += 3) {
        branches[i]->Free();
        branches[i] = nullptr;
    }
    ExpectValues(branches);
    for (std::size_t i = 0; i < branches.size(); i += 3)
        branches[i] = NewBranch(static_cast<int>(i));
    ExpectValues(branches);
    FreeAll(branches);
}

TEST(ObjectPool, SizesAreServedAgainAfterAllTheirObjectsWent) {
    for (int round = 0; round < 3; ++round) {
        std::vector<s_DataBranch*> branches;
        std::vector<s_EventList*> lists;
        // Two sizes interleaved, freed from the last made, so chunks empty out in another order.
        for (int i = 0; i < manyObjects; ++i) {
            branches.push_back(NewBranch(i));
            lists.push_back(static_cast<s_EventList*>(s_EventList::SMetaType_s_EventList()->New(nullptr)));
        }
        ExpectValues(branches);
        for (auto it = lists.rbegin(); it != lists.rend(); ++it)
            (*it)->Free();
        while (!branches.empty()) {
            branches.back()->Free();
            branches.pop_back();
        }
    }
    std::vector<s_DataBranch*> few{NewBranch(0), NewBranch(1)};
    ExpectValues(few);
    FreeAll(few);
}

} // namespace
