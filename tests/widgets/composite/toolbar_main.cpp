// Runs the toolbar and splitter tests inside one QApplication with both units started.
#include <VornType/vorntypes_splitter.h>
#include <VornType/vorntypes_toolbar.h>

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // CTest sets the offscreen platform; test discovery runs the binary without it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VornTypes_ToolBar::i_Initialization();
    VornTypes_Splitter::i_Initialization();
    const int result = RUN_ALL_TESTS();
    VornTypes_Splitter::i_Finalization();
    VornTypes_ToolBar::i_Finalization();
    return result;
}
