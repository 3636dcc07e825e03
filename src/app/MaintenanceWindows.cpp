/*
 * Adds the user, data initialisation and About windows to the window registry and builds the
 * picture buttons those windows share.
 */
#include "MaintenanceWindows.h"

#include "FrmAbout.h"
#include "FrmAllPassword.h"
#include "FrmUserEdit.h"
#include "PasswordQuestion.h"
#include "WindowRegistry.h"

#include <QApplication>
#include <QPushButton>

namespace app {

void registerMaintenanceWindows()
{
    registerWindow(QStringLiteral("frmuseredit"), [] { return new FrmUserEdit; });
    // The data initialisation window comes from newFrmAllPassword rather than a plain new of
    // FrmAllPassword.
    registerWindow(QStringLiteral("frmAllPassword"), [] { return newFrmAllPassword(); });
    registerWindow(QStringLiteral("frmAbout"), [] { return new FrmAbout; });
}

QPushButton* pictureButton(const QString& name, const QString& caption, QStyle::StandardPixmap picture, QWidget* parent)
{
    // The picture is the current style's standard icon, so its look follows the style in use.
    auto* b = new QPushButton(QApplication::style()->standardIcon(picture), caption, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace app
