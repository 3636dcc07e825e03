/*
 * Runs the windows' SQL text and reports the outcome as a status line. ExecuteSQL sends insert,
 * delete and update through runAction, and any other statement to Recordset::open. CountSQL steps
 * a query only to count its rows, and runStatement reduces ExecuteSQL to a success flag. Every
 * path records its outcome with noteSuccess or noteFailure, which runInTransaction and
 * lastCallFailed later read.
 */
#include "ExecuteSQL.h"

#include "Database.h"

#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

namespace db {
namespace {

const QString kErrorPrefix = QStringLiteral("查詢錯誤");

// The windows' deletes may read "delete TABLE" or "delete * from TABLE"; both become
// "delete from TABLE", which the engine takes.
QString standardDelete(const QString& sql)
{
    // Example: "DELETE * FROM pay" becomes "DELETE FROM pay", and "delete pay where x" becomes
    // "delete from pay where x"; text already reading delete from is left as is.
    static const QRegularExpression star(QStringLiteral("^(\\s*delete)\\s+\\*\\s+(from\\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression bare(QStringLiteral("^(\\s*delete)\\s+(?!from\\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    if (star.match(out).hasMatch()) return out.replace(star, QStringLiteral("\\1 \\2"));
    if (bare.match(out).hasMatch()) return out.replace(bare, QStringLiteral("\\1 from "));
    return out;
}

QString foundStatus(int rows)
{
    return QStringLiteral("查找到") + QString::number(rows) + QStringLiteral("條記錄");
}

bool runAction(const QString& sql, QString* error)
{
    sqlite3_stmt* st = prepareOne(sql, error);
    if (!st) return false;
    // The hook is asked only after preparing, so a statement that does not prepare fails for its
    // own reason first.
    if (writeShouldFail(sql)) {
        sqlite3_finalize(st);
        *error = QStringLiteral("forced failure");
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    const bool ok = rc == SQLITE_DONE;
    if (!ok) *error = engineError(sqlite3_db_handle(st));
    sqlite3_finalize(st);
    return ok;
}

}  // namespace

RecordsetPtr ExecuteSQL(const QString& sql, QString& status)
{
    if (sql.isEmpty()) {
        status = kErrorPrefix + QStringLiteral("查詢語句是空的");
        noteFailure(status);
        return nullptr;
    }
    // the whole first word, blanks before it skipped
    static const QRegularExpression firstWordRe(QStringLiteral("^\\s*(\\S*)"));
    static const QStringList writes = {QStringLiteral("insert"), QStringLiteral("delete"), QStringLiteral("update")};
    // The first word decides the path: "select", "with" or any other word goes to the recordset.
    const QString firstWord = firstWordRe.match(sql).captured(1);
    QString error;
    if (writes.contains(firstWord, Qt::CaseInsensitive)) {
        if (!runAction(standardDelete(sql), &error)) {
            status = kErrorPrefix + error;
            noteFailure(status);
            return nullptr;
        }
        // The success text begins with the word as typed, for example "UPDATE".
        status = firstWord + QStringLiteral("query successful");
        noteSuccess();
        return nullptr;
    }
    RecordsetPtr rs = Recordset::open(sql.trimmed(), &error);
    if (!rs) {
        status = kErrorPrefix + error;
        noteFailure(status);
        return nullptr;
    }
    status = foundStatus(rs->recordCount());
    noteSuccess();
    return rs;
}

int CountSQL(const QString& sql, QString& status)
{
    QString error;
    // Takes any single statement and applies no write hook. It returns -1 on failure so that zero
    // rows stay distinct.
    sqlite3_stmt* st = prepareOne(sql.trimmed(), &error);
    int rows = 0;
    int rc = SQLITE_ERROR;
    if (st) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) ++rows;
        if (rc != SQLITE_DONE) error = engineError(sqlite3_db_handle(st));
        sqlite3_finalize(st);
    }
    if (rc != SQLITE_DONE) {
        status = kErrorPrefix + error;
        noteFailure(status);
        return -1;
    }
    status = foundStatus(rows);
    noteSuccess();
    return rows;
}

bool runStatement(const QString& sql)
{
    QString status;
    ExecuteSQL(sql, status);
    // Reads lastCallFailed rather than the returned recordset, because writes return null even
    // when they succeed.
    return !lastCallFailed();
}

}  // namespace db
