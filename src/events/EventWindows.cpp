#include "EventWindows.h"

#include "FrmAddwork.h"
#include "FrmJobmove.h"
#include "FrmYgLeave.h"
#include "app/WindowRegistry.h"

namespace events {

void registerEventWindows()
{
    app::registerWindow(QStringLiteral("frmJobmove"), [] { return new FrmJobmove; });
    app::registerWindow(QStringLiteral("frmYgLeave"), [] { return new FrmYgLeave; });
    app::registerWindow(QStringLiteral("frmaddwork"), [] { return new FrmAddwork; });
}

}  // namespace events
