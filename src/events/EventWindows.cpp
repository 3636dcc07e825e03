#include "EventWindows.h"

#include "FrmAddwork.h"
#include "FrmJobmove.h"
#include "FrmYgLeave.h"
#include "RegisterForm.h"
#include "app/WindowRegistry.h"

namespace events {

void registerEventWindows()
{
    app::registerWindow(QStringLiteral("frmJobmove"), [] { return new FrmJobmove; });
    app::registerWindow(QStringLiteral("frmYgLeave"), [] { return new FrmYgLeave; });
    app::registerWindow(QStringLiteral("frmaddwork"), [] { return new FrmAddwork; });
    // The dated registration windows: leave, rewards and punishments, medical costs, deductions.
    for (const RegisterKind& kind : RegisterForm::kinds())
        app::registerWindow(kind.name, [kind] { return new RegisterForm(kind); });
}

}  // namespace events
