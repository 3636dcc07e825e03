/*
 * Keeps one process-wide SQLCipher connection and the bookkeeping around it, all held in the
 * single State that state() returns. sharedConnection opens the file through openKeyed, which
 * never creates it, proves the key by reading the table names, and registers the month, isodate
 * and exact sum functions. The connection is reused until the path changes, or until a read-only
 * one can be reopened writable. Engine errors pass through engineError and describeEngineError to
 * become Chinese operator texts. noteFailure records each failed call, dooms an open Transaction
 * and fills the FailureWatch chain, and Transaction counts nesting so that only the outermost unit
 * reaches the engine.
 */
#include "Database.h"

#include "ExactSum.h"
#include "Schema.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace db {
namespace {

// The key that ConnectString hands to sqlite3_key for every connection openKeyed makes.
const char kDatabasePassword[] = "KARVMolt@3158";

// All mutable state of the data layer. closeConnection resets only the connection-bound fields
// (conn, connPath, sawEmptied, txDepth, txPoisoned). The path override, the timeout, the hook, the
// last outcome and the watch chain survive it.
struct State {
    QString overridePath;
    sqlite3* conn = nullptr;
    QString connPath;
    bool sawEmptied = false;  // the connection found its file emptied
    int busyTimeoutMs = kDefaultBusyTimeoutMs;
    int noWaits = 0;  // live NoLockWait scopes
    WriteFailureHook failHook;
    // Counts open Transaction objects: only the one that raises it from 0 issues BEGIN, and only
    // the one that brings it back to 0 issues COMMIT or ROLLBACK.
    int txDepth = 0;
    // Set by any noted failure or inner rollback while txDepth is above 0; it turns the outermost
    // commit into a rollback.
    bool txPoisoned = false;
    // Outcome of the most recent data call, read by runInTransaction and runStatement.
    bool lastFailed = false;
    QString lastStatus;
    FailureWatch* watch = nullptr;  // the innermost one
};

State& state()
{
    static State s;
    return s;
}

void applyBusyTimeout(sqlite3* conn)
{
    // A live NoLockWait sets the wait to 0 ms, so a locked file fails at once with SQLITE_BUSY;
    // otherwise the configured wait applies (5000 ms by default).
    sqlite3_busy_timeout(conn, state().noWaits > 0 ? 0 : state().busyTimeoutMs);
}

bool accessDenied(int systemErrno)
{
    // Permission refused, operation not permitted, or a read-only file system: the system errors
    // that mean missing rights rather than damage.
    return systemErrno == EACCES || systemErrno == EPERM || systemErrno == EROFS;
}

QString sqliteError(sqlite3* conn)
{
    return conn ? engineError(conn) : QStringLiteral("沒有資料庫連線");
}

// The stored date an SQL function is given, read as the date boxes read it (null for none).
QDate storedDateOf(int argc, sqlite3_value** argv)
{
    // sqlite3_value_text gives the text form of any value, so a number reaches dateOfText as its
    // digits.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) return QDate();
    return dateOfText(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))));
}

void dateResult(sqlite3_context* ctx, const QDate& date, const QString& format)
{
    // A value that reads as no date gives SQL NULL, so month() and isodate() of it compare as
    // unknown.
    if (!date.isValid()) return sqlite3_result_null(ctx);
    const QByteArray text = date.toString(format).toUtf8();
    // SQLITE_TRANSIENT makes the engine copy the bytes, which is needed because text is freed when
    // this function returns.
    sqlite3_result_text(ctx, text.constData(), text.size(), SQLITE_TRANSIENT);
}

// month(text): the month of a stored date without a leading zero, NULL otherwise.
void monthFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // For a stored date in March the format "M" gives "3", not "03".
    dateResult(ctx, storedDateOf(argc, argv), QStringLiteral("M"));
}

// isodate(text): a stored date as "yyyy-MM-dd", to compare as text; NULL otherwise.
void isoDateFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    dateResult(ctx, storedDateOf(argc, argv), QStringLiteral("yyyy-MM-dd"));
}

// Only Other appends the engine's own description; None gives an empty string.
QString openFailureText(OpenFailure failure, const QString& engineText)
{
    switch (failure) {
    case OpenFailure::Missing: return QStringLiteral("找不到資料庫檔案");
    case OpenFailure::NotOurs: return QStringLiteral("資料庫檔案已損壞,或不是本系統的資料庫");
    case OpenFailure::Locked: return QStringLiteral("資料庫檔案正被其他程式鎖定,請稍後再試");
    case OpenFailure::Unreadable: return QStringLiteral("沒有讀取資料庫檔案的權限");
    case OpenFailure::Other: return QStringLiteral("無法開啟資料庫檔案:") + engineText;
    case OpenFailure::None: break;
    }
    return QString();
}

// The names of the database's tables, in lower case; the first read of a new connection.
int readTableNames(sqlite3* conn, QStringList* names)
{
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(conn, "select name from sqlite_master where type = 'table'", -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        // Any step result other than another row ends the loop and is returned. DONE is turned
        // into OK so that callers test a single value.
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            *names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower();
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    // Reached even when prepare failed; st is then null, which sqlite3_finalize accepts.
    sqlite3_finalize(st);
    return rc;
}

// Opens and keys the file without creating or writing anything; checks that it is ours.
sqlite3* openKeyed(const QString& path, OpenFailure* failure, QString* error)
{
    // Records the failure kind and builds the text from the engine's codes when a handle exists.
    // It then closes that handle, so a failed open keeps nothing; closing null does nothing.
    const auto fail = [&](sqlite3* conn, OpenFailure kind) -> sqlite3* {
        *failure = kind;
        if (error)
            *error = openFailureText(kind, conn ? describeEngineError(sqlite3_extended_errcode(conn), QString::fromUtf8(sqlite3_errmsg(conn)),
                                                                      sqlite3_system_errno(conn))
                                                : QString());
        sqlite3_close(conn);
        return nullptr;
    };
    const QFileInfo info(path);
    // Checked before opening so that a missing path and a folder get their own kinds rather than
    // the engine's generic cannot-open.
    if (!info.exists()) return fail(nullptr, OpenFailure::Missing);
    if (!info.isFile()) return fail(nullptr, OpenFailure::NotOurs);
    sqlite3* conn = nullptr;
    const QByteArray p = path.toUtf8();
    // Read-write without SQLITE_OPEN_CREATE, so nothing new is made. A write-protected file still
    // opens read-only, which sharedConnection later watches for.
    if (sqlite3_open_v2(p.constData(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return fail(conn, conn && accessDenied(sqlite3_system_errno(conn)) ? OpenFailure::Unreadable : OpenFailure::Other);
    const DbConfig cfg = ConnectString();
    sqlite3_key(conn, cfg.key.constData(), static_cast<int>(cfg.key.size()));
    // The first read waits for a lock like every later statement; a wrong key shows only here.
    applyBusyTimeout(conn);
    QStringList tables;
    // The mask keeps the primary result code, so extended busy, locked or corrupt codes land in
    // the same cases.
    switch (readTableNames(conn, &tables) & 0xff) {
    case SQLITE_OK: break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return fail(conn, OpenFailure::Locked);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return fail(conn, OpenFailure::NotOurs);
    default: return fail(conn, OpenFailure::Other);
    }
    // Both sides are compared in lower case. A readable database lacking any one required table is
    // rejected as NotOurs.
    for (const QString& table : requiredTables())
        if (!tables.contains(table.toLower())) return fail(conn, OpenFailure::NotOurs);
    // Functions belong to a connection, so each reopened connection gets them again here, and only
    // after every check has passed.
    sqlite3_create_function(conn, "month", 1, SQLITE_UTF8, nullptr, monthFunction, nullptr, nullptr);
    sqlite3_create_function(conn, "isodate", 1, SQLITE_UTF8, nullptr, isoDateFunction, nullptr, nullptr);
    registerExactSum(conn);
    createLookupIndexes(conn);
    *failure = OpenFailure::None;
    return conn;
}

// Asked of the system, not by opening the file: closing a descriptor of it would drop the
// process's locks on it.
bool canWrite(const QString& path)
{
    // AT_EACCESS asks with the effective user and group IDs rather than the real ones.
    return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

// The cached connection for the current path, opened when there is none. One opened read-only
// (the file was so when it opened) is opened again, between units of work, once the file can be
// written.
sqlite3* sharedConnection(QString* error, OpenFailure* failure)
{
    State& s = state();
    const QString path = databasePath();
    // Reused when the path is unchanged and a unit of work is open (reopening would lose it), or
    // the connection is writable, or the file still cannot be written. Example: opened read-only,
    // the file is later made writable, and txDepth is 0: all three tests fail, so the connection
    // is closed and reopened read-write.
    if (s.conn && s.connPath == path
        && (s.txDepth > 0 || sqlite3_db_readonly(s.conn, "main") != 1 || !canWrite(path)))
        return s.conn;
    // Closing also resets txDepth and sawEmptied. After a failed open s.conn stays null, so the
    // next call tries again.
    closeConnection();
    s.conn = openKeyed(path, failure, error);
    if (s.conn) s.connPath = path;
    return s.conn;
}

bool bindAll(sqlite3_stmt* st, const QVariantList& params)
{
    // Parameters bind from position 1, the engine's first index; the first binding that fails
    // stops the loop.
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc;
        // Null or invalid variants bind SQL NULL, doubles and floats bind as reals, the four
        // integer types bind as 64-bit integers, and byte arrays bind as blobs. Anything else,
        // dates and booleans included, binds as the UTF-8 of its toString().
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            rc = sqlite3_bind_double(st, i + 1, v.toDouble());
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                   || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong) {
            rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            rc = sqlite3_bind_blob(st, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, i + 1, t.constData(), t.size(), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

}  // namespace

DbConfig ConnectString()
{
    DbConfig cfg;
    // The path is looked up on each call, so it follows setDatabasePath.
    cfg.path = databasePath();
    cfg.key = QByteArray(kDatabasePassword);
    return cfg;
}

void setDatabasePath(const QString& path)
{
    // The old connection is closed before the path changes, so no later statement runs on the
    // previous file. An empty path falls back to the program folder in databasePath.
    closeConnection();
    state().overridePath = path;
}

QString databasePath()
{
    if (!state().overridePath.isEmpty()) return state().overridePath;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/TolvaneDB.mdb");
}

sqlite3* connection(QString* error)
{
    OpenFailure failure = OpenFailure::None;
    return sharedConnection(error, &failure);
}

// Same lookup as connection(), but it returns the kind of failure instead of the handle: None when
// the connection is open, whether newly or already.
OpenFailure openDatabase(QString* cause)
{
    OpenFailure failure = OpenFailure::None;
    sharedConnection(cause, &failure);
    return failure;
}

void setBusyTimeout(int milliseconds)
{
    State& s = state();
    s.busyTimeoutMs = milliseconds;
    // applyBusyTimeout reads noWaits, so a live NoLockWait keeps the wait at 0 even after this
    // call.
    if (s.conn) applyBusyTimeout(s.conn);
}

NoLockWait::NoLockWait()
{
    // Only the first of nested scopes and the last one to end change the wait; scopes between them
    // only move the count. A connection opened while a scope lives gets 0 from openKeyed.
    if (++state().noWaits == 1 && state().conn) applyBusyTimeout(state().conn);
}

NoLockWait::~NoLockWait()
{
    if (--state().noWaits == 0 && state().conn) applyBusyTimeout(state().conn);
}

namespace {

// The engine's own text of a statement it could not run, in Chinese; the names it quotes kept.
QString statementError(const QString& engineText)
{
    // Each pattern is tried in order against the engine's English text, and the first match fills
    // %1 and %2 with the captured names. Example: "no such column: amt" gives 欄位amt不存在. Text that
    // no pattern matches gets the generic message.
    static const struct {
        const char* pattern;
        const char* text;
    } known[] = {
        {"^no such table: (.+)$", "資料表%1不存在"},
        {"^no such column: (.+)$", "欄位%1不存在"},
        {"^table (\\S+) has no column named (.+)$", "資料表%1沒有欄位%2"},
        {"^ambiguous column name: (.+)$", "欄位名稱%1不明確"},
        {"^no such function: (.+)$", "函數%1不存在"},
        {"^near \"(.*)\": syntax error$", "查詢語句在「%1」附近有語法錯誤"},
        {"^incomplete input$", "查詢語句不完整"},
        {"^unrecognized token: (.+)$", "查詢語句有無法識別的字元%1"},
    };
    for (const auto& k : known) {
        const QRegularExpression re(QString::fromLatin1(k.pattern));
        const QRegularExpressionMatch m = re.match(engineText);
        if (!m.hasMatch()) continue;
        QString text = QString::fromUtf8(k.text);
        // arg() fills the lowest-numbered marker left, so each capture goes into the next marker
        // in turn.
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) text = text.arg(m.captured(i));
        return text;
    }
    return QStringLiteral("查詢語句無法執行");
}

}  // namespace

// The exact code is tested first because SQLITE_READONLY_DBMOVED is an extended form of
// SQLITE_READONLY and would otherwise get the read-only-folder text. Every other case goes by the
// primary code in the low byte.
QString describeEngineError(int code, const QString& engineText, int systemErrno)
{
    // the file was deleted, renamed or replaced since it was opened: this connection cannot write to it
    if (code == SQLITE_READONLY_DBMOVED) return QStringLiteral("資料庫檔案已被移動、刪除或替換,無法寫入,請重新啟動程式");
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("資料庫正被其他使用者鎖定,請稍後再試");
    case SQLITE_FULL: return QStringLiteral("磁碟已滿,無法寫入資料庫");
    // a folder that is not writable shows as a journal that cannot be made
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: return QStringLiteral("資料庫檔案或其所在資料夾為唯讀,無法寫入");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return QStringLiteral("資料庫檔案已損壞");
    // a journal the folder no longer lets go: every later statement fails so until it is writable again
    case SQLITE_IOERR:
        if (accessDenied(systemErrno)) return QStringLiteral("資料庫檔案或其所在資料夾為唯讀,無法寫入");
        return QStringLiteral("資料庫檔案讀寫錯誤,請檢查磁碟及資料庫所在的資料夾");
    case SQLITE_ERROR: return statementError(engineText);
    case SQLITE_PERM:
    case SQLITE_AUTH: return QStringLiteral("沒有存取資料庫的權限");
    case SQLITE_NOMEM: return QStringLiteral("記憶體不足,無法完成資料庫操作");
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT: return QStringLiteral("資料庫操作已中止");
    case SQLITE_NOTFOUND: return QStringLiteral("找不到資料庫檔案");
    case SQLITE_PROTOCOL: return QStringLiteral("資料庫檔案的鎖定失敗,請稍後再試");
    case SQLITE_SCHEMA: return QStringLiteral("資料庫的結構已變更,請重試");
    case SQLITE_TOOBIG: return QStringLiteral("資料過大,無法寫入資料庫");
    case SQLITE_CONSTRAINT: return QStringLiteral("資料與已有的記錄重複或不符合資料庫的約束");
    case SQLITE_MISMATCH: return QStringLiteral("資料類型不符");
    case SQLITE_RANGE: return QStringLiteral("查詢參數超出範圍");
    case SQLITE_NOLFS: return QStringLiteral("系統不支援這樣大的資料庫檔案");
    case SQLITE_FORMAT: return QStringLiteral("資料庫檔案的格式錯誤");
    // Unlisted codes show the full extended code number.
    default: return QStringLiteral("資料庫錯誤(代碼%1)").arg(code);
    }
}

QString engineError(sqlite3* conn)
{
    State& s = state();
    const int code = sqlite3_extended_errcode(conn);
    // emptied while open: the engine finds no tables and names the first one missing
    const QFileInfo file(QString::fromUtf8(sqlite3_db_filename(conn, "main")));
    // An emptied file is recognised by size 0 when a statement fails with plain SQLITE_ERROR; the
    // shared connection remembers this in sawEmptied until it is closed.
    if (code == SQLITE_ERROR && file.exists() && file.size() == 0) {
        if (conn == s.conn) s.sawEmptied = true;
        return QStringLiteral("資料庫檔案已被清空,請還原該檔案後重新啟動程式");
    }
    // filled again since: the connection, keyed for the empty file, reads none of it
    if (conn == s.conn && s.sawEmptied && code != SQLITE_READONLY_DBMOVED)
        return QStringLiteral("資料庫檔案曾被清空,請重新啟動程式");
    // A moved file keeps its own message even after emptying was seen.
    return describeEngineError(code, QString::fromUtf8(sqlite3_errmsg(conn)), sqlite3_system_errno(conn));
}

void closeConnection()
{
    State& s = state();
    // sqlite3_close_v2 defers the close while statements are unfinalized instead of failing with
    // BUSY. The transaction counters reset because an engine transaction ends with its connection.
    if (s.conn) sqlite3_close_v2(s.conn);
    s.conn = nullptr;
    s.connPath.clear();
    s.sawEmptied = false;
    s.txDepth = 0;
    s.txPoisoned = false;
}

void setWriteFailureHook(WriteFailureHook hook)
{
    state().failHook = std::move(hook);
}

bool writeShouldFail(const QString& sql)
{
    // With no hook installed, no write is forced to fail.
    return state().failHook && state().failHook(sql);
}

sqlite3_stmt* prepareOne(const QString& sql, QString* error)
{
    sqlite3* conn = connection(error);
    if (!conn) return nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(conn, text.constData(), text.size(), &st, &tail) != SQLITE_OK || !st) {
        // Text that is blank or holds only comments prepares to OK with a null statement. That
        // case gets the empty-query text; a real error gets the engine's.
        if (error) *error = st || !sql.trimmed().isEmpty() ? sqliteError(conn) : QStringLiteral("查詢語句是空的");
        sqlite3_finalize(st);
        return nullptr;
    }
    if (tail && !QString::fromUtf8(tail).trimmed().isEmpty()) {
        sqlite3_finalize(st);
        if (error) *error = QStringLiteral("查詢語句之後另有語句");
        return nullptr;
    }
    return st;
}

bool execBound(const QString& sql, const QVariantList& params, QString* error, qint64* lastRowId, int* changes)
{
    // Unlike prepareOne it accepts a tail and skips the write hook, and any rows the statement
    // returns are stepped through and dropped.
    sqlite3* conn = connection(error);
    if (!conn) return false;
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(conn, text.constData(), text.size(), &st, nullptr) != SQLITE_OK) {
        if (error) *error = sqliteError(conn);
        return false;
    }
    bool ok = bindAll(st, params);
    if (ok) {
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        ok = rc == SQLITE_DONE;
    }
    // The error is read before finalize, while the connection's last error is still this
    // statement's.
    if (!ok && error) *error = sqliteError(conn);
    sqlite3_finalize(st);
    // Both values are read from the connection after success, so they describe this statement.
    if (ok && lastRowId) *lastRowId = sqlite3_last_insert_rowid(conn);
    if (ok && changes) *changes = sqlite3_changes(conn);
    return ok;
}

bool lastCallFailed()
{
    return state().lastFailed;
}

QString lastFailureStatus()
{
    return state().lastFailed ? state().lastStatus : QString();
}

void noteSuccess()
{
    state().lastFailed = false;
    state().lastStatus.clear();
}

void noteFailure(const QString& status)
{
    State& s = state();
    s.lastFailed = true;
    s.lastStatus = status;
    if (s.txDepth > 0) s.txPoisoned = true;
    // Walks the watch chain from the innermost outward. Each watch that has no first failure yet
    // takes this status and a NoLockWait, so its later statements stop waiting for locks. Example:
    // with two nested watches, failure "A" fills both, and a later "B" fills neither.
    for (FailureWatch* w = s.watch; w; w = w->m_outer)
        if (w->m_first.isEmpty()) {
            w->m_first = status;
            w->m_noWait.emplace();
        }
}

FailureWatch::FailureWatch() : m_outer(state().watch)
{
    // Watches form a stack through m_outer, so they must end in reverse order of creation, which
    // nested scopes give.
    state().watch = this;
}

bool FailureWatch::active()
{
    return state().watch != nullptr;
}

FailureWatch::~FailureWatch()
{
    state().watch = m_outer;
}

Transaction::Transaction()
{
    State& s = state();
    // Only the outermost unit begins, clearing any poison left from an earlier unit. BEGIN
    // IMMEDIATE takes the write lock at once, so a lock conflict shows here rather than at the
    // first write. If BEGIN fails, txDepth is unchanged and the closed object's destructor does
    // nothing.
    if (s.txDepth == 0) {
        s.txPoisoned = false;
        if (!execBound(QStringLiteral("BEGIN IMMEDIATE"), {}, &m_error)) return;
    }
    ++s.txDepth;
    m_open = true;
}

Transaction::~Transaction()
{
    if (m_open && !m_done) rollback();
}

bool Transaction::commit()
{
    if (!m_open || m_done) return false;
    m_done = true;
    State& s = state();
    if (--s.txDepth > 0) return true;  // the outermost unit decides
    // A failure noted inside, or an inner rollback, turns the outermost commit into a rollback. It
    // then reports the last noted status, or a generic text when none was noted.
    if (s.txPoisoned) {
        execBound(QStringLiteral("ROLLBACK"), {}, nullptr);
        s.txPoisoned = false;
        m_error = s.lastStatus.isEmpty() ? QStringLiteral("寫入未完成,所有變更已還原") : s.lastStatus;
        return false;
    }
    if (!execBound(QStringLiteral("COMMIT"), {}, &m_error)) {
        // A failed COMMIT can leave the engine's transaction open, so ROLLBACK ends it; the
        // rollback's own error is ignored.
        execBound(QStringLiteral("ROLLBACK"), {}, nullptr);
        return false;
    }
    return true;
}

void Transaction::rollback()
{
    if (!m_open || m_done) return;
    m_done = true;
    State& s = state();
    // An inner unit cannot undo only its own writes, so it marks the whole unit to be rolled back
    // by the outermost one.
    if (--s.txDepth > 0) {
        s.txPoisoned = true;
        return;
    }
    s.txPoisoned = false;
    execBound(QStringLiteral("ROLLBACK"), {}, nullptr);
}

bool runInTransaction(const std::function<bool()>& body, QString* status)
{
    // Example: body runs a write that fails, so noteFailure sets lastFailed and poisons the unit.
    // Body returns false and tx rolls back, and status receives that write's own status. If body
    // returns false with no failure noted, status gets 查詢錯誤 and the generic restored message.
    noteSuccess();  // a failure reported below is one of this unit's
    QString error;
    bool ok = false;
    {
        // tx ends at the closing brace, so nothing of this unit is still open when status is
        // filled.
        Transaction tx;
        if (!tx.isOpen()) {
            error = tx.error();
        } else if (!body()) {
            tx.rollback();
        } else {
            ok = tx.commit();
            if (!ok) error = tx.error();
        }
    }
    if (!ok && status) {
        if (lastCallFailed()) *status = lastFailureStatus();
        else *status = QStringLiteral("查詢錯誤") + (error.isEmpty() ? QStringLiteral("寫入未完成,所有變更已還原") : error);
    }
    return ok;
}

}  // namespace db
