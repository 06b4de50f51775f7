/*
 * Table tests of the small helpers Round, CompareStrings, Min, Max, Swap and FormatStr, each case
 * naming its input and the expected result.
 */
#include <Ondrel/utility.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utility, RoundTakesHalvesTowardsPositiveInfinity) {
    // -2.5 gives -2 and -0.5 gives 0, so a half always rounds up, while -2.6 still rounds down to
    // -3.
    const std::pair<double, int> cases[] = {{2.5, 3}, {-2.5, -2}, {-2.6, -3}, {2.4999, 2}, {0.0, 0}, {-0.5, 0}};
    for (auto [x, expected] : cases)
        EXPECT_EQ(Round(x), expected) << x;
}

TEST(Utility, CompareStrings) {
    struct Case {
        const char *a, *b;
        bool caseSensitive;
        int expected;
    };
    // Results are -1, 0 or 1; case-insensitively "abc" equals "ABC", but case-sensitively it is
    // greater, and a prefix is less than the longer string.
    const Case cases[] = {{"abc", "ABD", false, -1}, {"abc", "ABC", false, 0}, {"abc", "ABC", true, 1},
                          {"ab", "abc", true, -1},   {"abc", "ab", false, 1},  {"", "", true, 0},
                          {"\xe9", "e", true, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(CompareStrings(c.a, c.b, c.caseSensitive), c.expected) << c.a << " vs " << c.b;
}

TEST(Utility, MinMaxSwap) {
    EXPECT_EQ(Min(3, -4), -4);
    EXPECT_EQ(Max(3, -4), 3);
    int a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(Utility, FormatStrGrowsToFitAnyLength) {
    EXPECT_EQ(FormatStr("%d-%s", 42, "x"), "42-x");
    EXPECT_EQ(FormatStr("%s", ""), "");
    // Lengths just below, at and above 4096, and one far larger, must come back whole.
    for (std::size_t length : {4095u, 4096u, 4097u, 100000u}) {
        const std::string big(length, 'q');
        EXPECT_EQ(FormatStr("<%s>", big.c_str()), "<" + big + ">") << length;
    }
}

} // namespace
