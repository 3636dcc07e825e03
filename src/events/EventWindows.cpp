#include "EventWindows.h"

#include "RegisterForm.h"
#include "app/WindowRegistry.h"

namespace events {

void registerEventWindows()
{
    // The dated registration windows: leave, rewards and punishments, medical costs, deductions.
    for (const RegisterKind& kind : RegisterForm::kinds())
        app::registerWindow(kind.name, [kind] { return new RegisterForm(kind); });
}

}  // namespace events
