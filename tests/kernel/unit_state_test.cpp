/*
 * Checks that t_UnitState runs initialisation work and finalisation work only at the edges of a
 * count of calls. RunCalls drives one unit with a string of 'i' and 'f' calls and records which
 * calls ran their work. The cases show that only an Initialize taking the count from 0 runs its
 * work, only a Finalize bringing the count back to 0 runs its work, and a Finalize at 0 does
 * nothing. Calls made from inside running work return at once.
 */
#include <Ondrel/unit_state.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs a sequence of 'i' (initialise) and 'f' (finalise) calls and reports which did work.
std::string RunCalls(const std::string& calls) {
    t_UnitState unit;
    std::string work;
    for (char call : calls) {
        if (call == 'i')
            unit.Initialize([&] { work += 'I'; });
        else
            unit.Finalize([&] { work += 'F'; });
    }
    return work;
}

TEST(UnitState, OnlyTheFirstInitialisationAndTheLastFinalisationWork) {
    struct Case {
        const char* calls;
        const char* work;
    };
    // "iifif" steps the count 1, 2, 1, 2, 1, so only the first i does work; in "iff" the second f
    // finds 0 and does nothing.
    const Case cases[] = {
        {"if", "IF"},       {"iiff", "IF"},       {"iifif", "I"},
        {"f", ""},          {"fif", "IF"},        {"ififif", "IFIFIF"},
        {"iff", "IF"},      {"iffif", "IFIF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunCalls(c.calls), c.work) << c.calls;
}

TEST(UnitState, CallsWhileBusyReturnAtOnce) {
    t_UnitState unit;
    int inner = 0;
    // While the outer work runs, the nested Initialize and Finalize neither run their work nor
    // change the count, which ends at 1.
    unit.Initialize([&] {
        unit.Initialize([&] { ++inner; });
        unit.Finalize([&] { ++inner; });
    });
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(unit.count, 1);
    // An Initialize made from inside finalisation work is ignored too, so the count stays at 0.
    unit.Finalize([&] { unit.Initialize([&] { ++inner; }); });
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(unit.count, 0);
}

} // namespace
