#include <QApplication>

#include <gtest/gtest.h>

// Every test executable shares one Qt application object, made before the first test, on Qt's
// offscreen platform unless another is asked for.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
