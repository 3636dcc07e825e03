#pragma once

namespace reports {

void registerReportWindows();

}  // namespace reports
