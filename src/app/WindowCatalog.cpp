#include "WindowRegistry.h"

#include "MaintenanceWindows.h"
#include "codetables/CodeTables.h"
#include "employees/EmployeeWindows.h"
#include "events/EventWindows.h"
#include "payroll/PayrollWindows.h"
#include "reports/ReportWindows.h"

namespace app {

// Each subsystem adds its windows here as they are built.
void registerAllWindows()
{
    registerMaintenanceWindows();
    codetables::registerCodeTableWindows();
    employees::registerEmployeeWindows();
    payroll::registerPayrollWindows();
    events::registerEventWindows();
    reports::registerReportWindows();
}

}  // namespace app
