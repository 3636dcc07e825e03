/*
 * Makes the register window openable by its name, "frmPeopleBase", through a registered factory.
 */
#include "EmployeeWindows.h"

#include "FrmPeopleBase.h"
#include "app/WindowRegistry.h"

namespace employees {

void registerEmployeeWindows()
{
    app::registerWindow(QStringLiteral("frmPeopleBase"), [] { return new FrmPeopleBase; });
}

}  // namespace employees
