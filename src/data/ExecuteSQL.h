#pragma once

#include "Recordset.h"

#include <QString>

namespace db {

// The one database routine. A query gives a recordset ("查找到" + count + "條記錄");
// a statement whose first word (blanks before it skipped) is insert, delete or update is
// executed (first word + "query successful") and gives none. Any error gives
// "查詢錯誤" + description and none; nothing is raised. lastCallFailed() tells the outcome.
RecordsetPtr ExecuteSQL(const QString& sql, QString& status);

// Runs one statement through ExecuteSQL; false when it failed (lastFailureStatus tells why).
bool runStatement(const QString& sql);

// The record count that ExecuteSQL would give for a query, without fetching its values (for a
// caller that reads nothing else); the same status texts. -1 on failure.
int CountSQL(const QString& sql, QString& status);

}  // namespace db
