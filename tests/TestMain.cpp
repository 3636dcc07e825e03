// Runs the whole suite headless.
#include "app/AppStyle.h"

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, because the platform plugin is chosen when it is
    // built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TolvaneSystem"));
    QApplication::setOrganizationName(QStringLiteral("TolvaneSystem"));
    // Closing a test's last window must not quit the application partway through the suite.
    QApplication::setQuitOnLastWindowClosed(false);
    app::installAppStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
