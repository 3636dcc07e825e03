#include "WindowRegistry.h"

#include "payroll/PayrollWindows.h"

namespace app {

// Each subsystem adds its windows here as they are built.
void registerAllWindows()
{
    payroll::registerPayrollWindows();
}

}  // namespace app
