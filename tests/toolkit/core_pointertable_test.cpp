// The flat table behind the live-object registry and the widget routes: against a node-based map
// through long runs of adds and removals, including runs that wrap past the end of the storage.
#include "t_pointertable_p.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Turns a number into a pointer key that is only compared and never dereferenced.
const void* Key(std::uintptr_t n) {
    return reinterpret_cast<const void*>(n);
}

// Checks that the table and the map agree: the same count, and for every candidate key the same
// presence and value, with nullptr when the key is absent.
void ExpectSame(const t_PointerTable& table, const std::unordered_map<const void*, void*>& model,
                const std::vector<const void*>& keys) {
    ASSERT_EQ(table.Count(), model.size());
    for (const void* key : keys) {
        const auto found = model.find(key);
        EXPECT_EQ(table.Contains(key), found != model.end());
        EXPECT_EQ(table.Find(key), found == model.end() ? nullptr : found->second);
    }
}

struct Case {
    const char* name;
    std::uintptr_t stride; // distance between keys
    int keys;
};

class PointerTable : public testing::TestWithParam<Case> {};

TEST_P(PointerTable, AgreesWithAMapThroughRandomAddsAndRemovals) {
    const Case& c = GetParam();
    std::vector<const void*> keys;
    // Keys start at 0x10000 and step by stride; stride 48 gives 0x10030, 0x10060 and so on, so
    // none is null.
    for (int i = 1; i <= c.keys; ++i)
        keys.push_back(Key(0x10000 + std::uintptr_t(i) * c.stride));
    t_PointerTable table;
    std::unordered_map<const void*, void*> model;
    // A fixed seed makes every run repeat the same sequence.
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const void* key = keys[random() % keys.size()];
        // About one step in three removes a key and the rest set one, so keys are often
        // overwritten and re-added.
        if (random() % 3 == 0) {
            table.Remove(key);
            model.erase(key);
        } else {
            void* value = reinterpret_cast<void*>(std::uintptr_t(step));
            table.Set(key, value);
            model[key] = value;
        }
        // A full comparison every 997 steps, plus one at the end, keeps the check cheap.
        if (step % 997 == 0)
            ExpectSame(table, model, keys);
    }
    ExpectSame(table, model, keys);
    // Emptying the table releases it; it works again afterwards.
    for (const void* key : keys)
        table.Remove(key);
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_EQ(table.Find(keys[0]), nullptr);
    // A null value still counts as an entry: Contains sees it although Find answers nullptr.
    table.Set(keys[0], nullptr);
    EXPECT_TRUE(table.Contains(keys[0]));
}

INSTANTIATE_TEST_SUITE_P(Core, PointerTable,
                         testing::Values(Case{"ObjectSized", 48, 3000}, Case{"Adjacent", 16, 200},
                                         Case{"ManyGrowths", 4096, 30000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointerTableEdges, NullKeysAreNeverStoredOrFound) {
    t_PointerTable table;
    // A null key is ignored, and removing null or an absent key leaves the count at 0.
    table.Set(nullptr, reinterpret_cast<void*>(std::uintptr_t(1)));
    EXPECT_EQ(table.Count(), 0u);
    EXPECT_FALSE(table.Contains(nullptr));
    EXPECT_EQ(table.Find(nullptr), nullptr);
    table.Remove(nullptr);
    table.Remove(Key(64));
    EXPECT_EQ(table.Count(), 0u);
}

} // namespace
