#pragma once

namespace reports {

// The headcount statistics command: after a question, LYYgRenTotal is rebuilt with
// the head count of every department beside that of every unit, and shown as a report.
void headcountStatistics();

}  // namespace reports
