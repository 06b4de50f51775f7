// The child list of a window against a plain vector: removals from the front, the middle and the back
// in long runs keep the same entries in the same order.
#include <VornType/t_windowlist.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

VornWindow* Fake(int n) {
    // Never dereferenced: the list only stores and compares pointers.
    return reinterpret_cast<VornWindow*>(static_cast<std::uintptr_t>(16 * (n + 1)));
}

void ExpectSame(const t_WindowList& list, const std::vector<VornWindow*>& model, const char* step) {
    ASSERT_EQ(list.size(), model.size()) << step;
    EXPECT_TRUE(std::equal(list.begin(), list.end(), model.begin())) << step;
    for (std::size_t i = 0; i < model.size(); ++i)
        EXPECT_EQ(list[i], model[i]) << step << " at " << i;
}

TEST(WindowChildren, RemovalsFromEveryEndKeepTheOrder) {
    struct t_Case {
        const char* name;
        std::size_t (*pick)(std::size_t size, int step);
    };
    const t_Case cases[] = {
        {"first each time", [](std::size_t, int) -> std::size_t { return 0; }},
        {"last each time", [](std::size_t size, int) { return size - 1; }},
        {"middle each time", [](std::size_t size, int) { return size / 2; }},
        {"front and back in turn", [](std::size_t size, int step) -> std::size_t { return step % 2 ? size - 1 : 0; }},
    };
    for (const t_Case& c : cases) {
        t_WindowList list;
        std::vector<VornWindow*> model;
        for (int i = 0; i < 300; ++i) {
            list.push_back(Fake(i));
            model.push_back(Fake(i));
        }
        for (int step = 0; !model.empty(); ++step) {
            const std::size_t at = c.pick(model.size(), step);
            list.erase(list.begin() + at);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            // Windows keep arriving while others go.
            if (step % 7 == 0 && step < 200) {
                list.push_back(Fake(1000 + step));
                model.push_back(Fake(1000 + step));
            }
            ExpectSame(list, model, c.name);
            if (testing::Test::HasFailure()) return;
        }
        EXPECT_TRUE(list.empty()) << c.name;
        list.erase(list.end()); // nothing to remove
        EXPECT_TRUE(list.empty()) << c.name;
    }
}

} // namespace
