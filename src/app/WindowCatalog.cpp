#include "WindowRegistry.h"

#include "MaintenanceWindows.h"

namespace app {

// Each subsystem adds its windows here as they are built.
void registerAllWindows()
{
    registerMaintenanceWindows();
}

}  // namespace app
