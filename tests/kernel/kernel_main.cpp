// Runs the kernel tests inside one initialisation of the type unit, so every meta type is freed at the end.
#include <Ondrel/ondrel_type.h>

#include <gtest/gtest.h>

namespace {
class KernelEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Ondrel_type::i_Initialization(); }
    void TearDown() override { Ondrel_type::i_Finalization(); }
};
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new KernelEnvironment);
    return RUN_ALL_TESTS();
}
