#include "WindowRegistry.h"

#include "codetables/CodeTables.h"

namespace app {

// Each subsystem adds its windows here as they are built.
void registerAllWindows()
{
    codetables::registerCodeTableWindows();
}

}  // namespace app
