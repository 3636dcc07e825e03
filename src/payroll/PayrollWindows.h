#pragma once

namespace payroll {

// Registers the payroll windows by name.
void registerPayrollWindows();

}  // namespace payroll
