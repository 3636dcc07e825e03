#pragma once

namespace app {

// Registers the user, data initialisation and About windows.
void registerMaintenanceWindows();

}  // namespace app
