/*
 * Starts the application: names it, keeps it running with no window open, applies the style,
 * registers the windows and starts the shell once the event loop runs.
 */
#include "app/AppStyle.h"
#include "shell/FrmLogin.h"
#include "shell/WindowCatalog.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TolvaneSystem"));
    QApplication::setOrganizationName(QStringLiteral("TolvaneSystem"));
    QApplication::setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
    // Re-login closes the main window while the login window is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    app::installAppStyle();
    shell::registerAllWindows();
    // The zero-delay timer makes Start run only after exec() has begun the event loop.
    QTimer::singleShot(0, [] { shell::Start(); });
    return QApplication::exec();
}
