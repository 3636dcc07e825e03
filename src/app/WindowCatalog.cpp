#include "WindowRegistry.h"

#include "MaintenanceWindows.h"
#include "payroll/PayrollWindows.h"

namespace app {

// Each subsystem adds its windows here as they are built.
void registerAllWindows()
{
    registerMaintenanceWindows();
    payroll::registerPayrollWindows();
}

}  // namespace app
