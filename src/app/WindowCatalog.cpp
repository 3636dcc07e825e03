#include "WindowRegistry.h"

#include "employees/EmployeeWindows.h"

namespace app {

// Each subsystem adds its windows here as they are built.
void registerAllWindows()
{
    employees::registerEmployeeWindows();
}

}  // namespace app
