/*
 * Adds four name-to-factory entries to the window registry; each lambda builds a new window when
 * called, frmDelAsk through newFrmDelAsk() and the rest through new.
 */
#include "PayrollWindows.h"

#include "FrmPayDel.h"
#include "FrmPayIn.h"
#include "FrmXenpay.h"
#include "app/WindowRegistry.h"

namespace payroll {

void registerPayrollWindows()
{
    app::registerWindow(QStringLiteral("frmxenpay"), [] { return new FrmXenpay; });
    app::registerWindow(QStringLiteral("frmPayIn"), [] { return new FrmPayIn; });
    app::registerWindow(QStringLiteral("frmDelAsk"), [] { return newFrmDelAsk(); });
    app::registerWindow(QStringLiteral("frmPayDel"), [] { return new FrmPayDel; });
}

}  // namespace payroll
