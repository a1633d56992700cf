// Test entry: runs GoogleTest inside a Qt application. Widget test programs
// get a QApplication on the offscreen platform unless a display is set.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#ifdef TQ58_WIDGET_TESTS
#include <QApplication>
#endif

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Stored settings (the main window's geometry) go to a folder of this test
    // program alone, so that tests running side by side never share them.
    QTemporaryDir config;
    if (config.isValid()) setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef TQ58_WIDGET_TESTS
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
