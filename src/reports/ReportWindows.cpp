#include "ReportWindows.h"

#include "app/WindowRegistry.h"

namespace reports {

void registerReportWindows()
{
}

}  // namespace reports
