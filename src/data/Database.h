#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Where the database file lives and how it is keyed.
struct DbConfig {
    QString path;  // full path of TolvaneDB.mdb
    QByteArray key;
};

// The program folder + "/TolvaneDB.mdb", keyed with the program's database password.
DbConfig ConnectString();

// Tests point the data layer at a copy of the database; an empty path restores the default.
void setDatabasePath(const QString& path);
QString databasePath();

// The process-wide keyed connection, opened lazily (read-write, never created).
// Returns nullptr and fills *error with the cause when it cannot be opened.
sqlite3* connection(QString* error);

// Why the database could not be opened.
enum class OpenFailure {
    None,
    Missing,     // no such file
    NotOurs,     // damaged, not a database, keyed otherwise, or without this program's tables
    Locked,      // another program held a lock for longer than the busy wait
    Unreadable,  // the program may not read the file
    Other,
};
// Opens the connection now (or finds it open). On failure *cause describes it; the file is
// left untouched. Once open, the look-up indexes it lacks are created.
OpenFailure openDatabase(QString* cause = nullptr);

// How long a statement waits for another connection's lock (tests shorten it).
constexpr int kDefaultBusyTimeoutMs = 5000;
void setBusyTimeout(int milliseconds);

// The description of the connection's last error: a Chinese text for the causes an operator
// can act on (lock, full disk, read-only file or folder, file moved, replaced or emptied, damaged
// file), else the engine's text. systemErrno: the failing system call's error number.
QString engineError(sqlite3* conn);
QString describeEngineError(int code, const QString& engineText, int systemErrno = 0);

// Drops the cached connection (tests switching files; a later call reopens).
void closeConnection();

// Test hook: called with the SQL text of every write (statements and recordset writes);
// returning true makes that write fail with "forced failure". Pass nullptr to clear.
using WriteFailureHook = std::function<bool(const QString& sql)>;
void setWriteFailureHook(WriteFailureHook hook);
bool writeShouldFail(const QString& sql);

// Prepares exactly one statement on the shared connection: a second statement behind it
// (a non-blank tail) is refused, so a value pasted into a text can never add a statement.
sqlite3_stmt* prepareOne(const QString& sql, QString* error);

// Runs one statement with bound text/number parameters on the shared connection.
// Used by the data layer itself (recordset writes, transactions).
// *changes receives the number of rows the statement changed.
bool execBound(const QString& sql, const QVariantList& params, QString* error, qint64* lastRowId = nullptr,
               int* changes = nullptr);

// Outcome of the last data call, so that a handler never reports a failed write as success.
// A failure inside an open Transaction also dooms that transaction.
bool lastCallFailed();
QString lastFailureStatus();  // "查詢錯誤" + description
void noteSuccess();
void noteFailure(const QString& status);

// While one lives, statements do not wait for another connection's lock: under a lock they
// fail at once.
class NoLockWait {
public:
    NoLockWait();
    ~NoLockWait();
    NoLockWait(const NoLockWait&) = delete;
    NoLockWait& operator=(const NoLockWait&) = delete;
};

// Keeps the status of the first failure noted while it lives (a window's opening reads). From
// that failure on, its statements no longer wait for a lock: an opening under a lock costs one wait.
class FailureWatch {
public:
    FailureWatch();
    ~FailureWatch();
    FailureWatch(const FailureWatch&) = delete;
    FailureWatch& operator=(const FailureWatch&) = delete;

    QString firstFailure() const { return m_first; }
    // One is alive: whoever keeps it tells the failure.
    static bool active();

private:
    friend void noteFailure(const QString& status);
    FailureWatch* m_outer;
    QString m_first;
    std::optional<NoLockWait> m_noWait;
};

// One unit of work: every write made while it is open commits or rolls back together.
// Nested units join the outermost one; a failure in any of them rolls all back.
class Transaction {
public:
    Transaction();
    ~Transaction();  // rolls back unless committed
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool isOpen() const { return m_open; }
    QString error() const { return m_error; }
    bool commit();
    void rollback();

private:
    bool m_open = false;
    bool m_done = false;
    QString m_error;
};

// Runs body inside one Transaction; commits when body returns true, rolls back otherwise.
// On failure *status holds the "查詢錯誤…" text to show in place of a success message: the
// status of the data call that failed inside body, or why the unit itself failed.
bool runInTransaction(const std::function<bool()>& body, QString* status = nullptr);

}  // namespace db
