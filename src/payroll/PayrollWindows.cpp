#include "PayrollWindows.h"

#include "FrmXenpay.h"
#include "app/WindowRegistry.h"

namespace payroll {

void registerPayrollWindows()
{
    app::registerWindow(QStringLiteral("frmxenpay"), [] { return new FrmXenpay; });
}

}  // namespace payroll
