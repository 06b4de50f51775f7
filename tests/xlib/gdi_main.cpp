// Runs the drawing-layer tests inside one QApplication with the widget library and the Xlib layer
// started.
#include <Ravlin/xlib_gdi.h>
#include <VornType/vorntypes.h>

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class t_AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        app = std::make_unique<QApplication>(argc, argv);
        VornTypes::i_Initialization();
        xlib_InitGDI();
    }
    void TearDown() override {
        xlib_FinalGDI();
        VornTypes::i_Finalization();
        app.reset();
    }

private:
    int argc = 1;
    char name[16] = "xlib_gdi_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new t_AppEnvironment);
    return RUN_ALL_TESTS();
}
