#include "EventWindows.h"

#include "app/WindowRegistry.h"

namespace events {

void registerEventWindows()
{
}

}  // namespace events
