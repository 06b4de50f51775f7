// Runs the table tests inside one QApplication with the table unit started.
#include <VornType/vorntypes_table.h>

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // CTest sets the offscreen platform; test discovery runs the binary without it.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    VornTypes_Table::i_Initialization();
    const int result = RUN_ALL_TESTS();
    VornTypes_Table::i_Finalization();
    return result;
}
