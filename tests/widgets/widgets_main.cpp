// Runs the widget tests inside one QApplication and one initialisation of the meta-type unit, so
// meta types stay valid across tests and are all freed at the end.
#include <Ondrel/ondrel_type.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class t_AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Ondrel_type::i_Initialization();
        i_app = std::make_unique<QApplication>(i_argc, i_argv);
    }
    void TearDown() override {
        i_app.reset();
        Ondrel_type::i_Finalization();
    }

private:
    int i_argc = 1;
    char i_name[16] = "widgets_tests";
    char* i_argv[2] = {i_name, nullptr};
    std::unique_ptr<QApplication> i_app;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new t_AppEnvironment);
    return RUN_ALL_TESTS();
}
