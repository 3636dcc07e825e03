#pragma once

namespace employees {

// Registers the employee register window by name.
void registerEmployeeWindows();

}  // namespace employees
