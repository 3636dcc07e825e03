/*
 * Registers the user edit, data initialisation and About windows by name. Each factory builds a
 * new window every time its name is opened.
 */
#include "MaintenanceWindows.h"

#include "FrmAbout.h"
#include "FrmAllPassword.h"
#include "FrmUserEdit.h"
#include "app/PasswordQuestion.h"
#include "app/WindowRegistry.h"

namespace shell {

using namespace app;

void registerMaintenanceWindows()
{
    registerWindow(QStringLiteral("frmuseredit"), [] { return new FrmUserEdit; });
    registerWindow(QStringLiteral("frmAllPassword"), [] { return newFrmAllPassword(); });
    registerWindow(QStringLiteral("frmAbout"), [] { return new FrmAbout; });
}

}  // namespace shell
