// Runs a widget test program inside one QApplication with the widget library started.
#include <VornType/vorntypes.h>

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // CTest sets the offscreen platform; test discovery runs the binary without it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VornTypes::i_Initialization();
    const int result = RUN_ALL_TESTS();
    VornTypes::i_Finalization();
    return result;
}
