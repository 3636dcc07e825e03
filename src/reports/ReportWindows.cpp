/*
 * Registers the two report windows under their window names, each with a factory that builds a new
 * window on every call.
 */
#include "ReportWindows.h"

#include "FrmPayprint.h"
#include "FrmYgallthing.h"
#include "app/WindowRegistry.h"

namespace reports {

void registerReportWindows()
{
    app::registerWindow(QStringLiteral("frmpayprint"), [] { return new FrmPayprint; });
    app::registerWindow(QStringLiteral("frmYgallthing"), [] { return new FrmYgallthing; });
}

}  // namespace reports
