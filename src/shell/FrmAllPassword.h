#pragma once

#include <QStringList>

namespace app {
class PasswordQuestion;
}

namespace shell {


// The password question in front of data initialisation (window "frmAllPassword"): a right
// password closes it and hands over to runDataInitialisation.
app::PasswordQuestion* newFrmAllPassword();

// The queries through which the tables are emptied, in order. users and LYYearmonth stay.
const QStringList& initialisationQueries();

// Deletes every row of those tables, row by row, as one unit of work: on failure nothing is
// emptied and *status holds the "查詢錯誤" text.
bool emptyAllTables(QString* status);

// The question, the emptying under the busy pointer and its outcome. Runs after the
// password window has closed.
void runDataInitialisation();

}  // namespace shell
