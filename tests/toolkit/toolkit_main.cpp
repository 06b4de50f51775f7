// Runs the toolkit tests inside one QApplication with the whole compatibility layer started.
#include "toolkit_support.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // CTest sets the offscreen platform; test discovery runs the binary without it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ravlin::ravlin_Initialization();
    RegisterTestTypes();
    const int result = RUN_ALL_TESTS();
    ravlin::ravlin_Finalization();
    return result;
}
