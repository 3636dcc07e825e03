#pragma once

namespace shell {

// Registers the user, data initialisation and About windows.
void registerMaintenanceWindows();

}  // namespace shell
