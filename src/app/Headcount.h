#pragma once

namespace app {

// The headcount statistics of the main window: after a question, LYYgRenTotal is rebuilt with
// the head count of every department beside that of every unit, and shown as a report.
void headcountStatistics();

}  // namespace app
