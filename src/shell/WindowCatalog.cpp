/*
 * Fills the window registry by calling each area's registration function in turn. After
 * registerAllWindows has run, any window name of the program can be opened.
 */
#include "WindowCatalog.h"

#include "MaintenanceWindows.h"
#include "codetables/CodeTables.h"
#include "employees/EmployeeWindows.h"
#include "events/EventWindows.h"
#include "payroll/PayrollWindows.h"
#include "reports/ReportWindows.h"

namespace shell {

void registerAllWindows()
{
    registerMaintenanceWindows();
    codetables::registerCodeTableWindows();
    employees::registerEmployeeWindows();
    payroll::registerPayrollWindows();
    events::registerEventWindows();
    reports::registerReportWindows();
}

}  // namespace shell
