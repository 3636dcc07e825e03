#include "WindowRegistry.h"

namespace app {

// Each subsystem adds its windows here as they are built.
void registerAllWindows()
{
}

}  // namespace app
