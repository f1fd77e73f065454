#include <gtest/gtest.h>

#include <QStandardPaths>

#include "kelvor_application.h"
#include "own_settings.h"

// The window tests run on Qt's offscreen platform inside the program's own application object,
// so that its error handling is the one under test.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    const TOwnSettings Settings;
    if (!Settings.valid()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    TKelvorApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
