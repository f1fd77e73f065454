#include <gtest/gtest.h>

#include <QStandardPaths>

#include "kelvor_application.h"

// The window tests run on Qt's offscreen platform inside the program's own application object,
// so that its error handling is the one under test.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings the tests change (the label zoom) stay out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    TKelvorApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
