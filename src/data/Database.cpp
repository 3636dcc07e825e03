#include "Database.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlcipher/sqlite3.h>

namespace db {
namespace {

const char kDatabasePassword[] = "KARVMolt@3158";

struct State {
    QString overridePath;
    sqlite3* conn = nullptr;
    QString connPath;
    WriteFailureHook failHook;
    int txDepth = 0;
    bool txPoisoned = false;
    bool lastFailed = false;
    QString lastStatus;
};

State& state()
{
    static State s;
    return s;
}

QString sqliteError(sqlite3* conn)
{
    return conn ? QString::fromUtf8(sqlite3_errmsg(conn)) : QStringLiteral("no database connection");
}

// month(text): the month of a "yyyy-mm-dd" text without a leading zero, NULL otherwise.
void monthFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))).trimmed();
    static const QRegularExpression re(QStringLiteral("^(\\d{4})[-/](\\d{1,2})[-/](\\d{1,2})"));
    const auto m = re.match(text);
    if (!m.hasMatch() || !QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray month = QByteArray::number(m.captured(2).toInt());
    sqlite3_result_text(ctx, month.constData(), month.size(), SQLITE_TRANSIENT);
}

// Indexes of the month lists and record lookups of the event tables. A database made before
// they were in the schema gets them when it is first opened; failures are left alone (a table
// that is missing, a file that cannot be written).
void addLaterIndexes(sqlite3* conn)
{
    static const char* const indexes[] = {
        "LYXensat_month ON LYXensat (Ygyear, Ygmonth)",
        "LYXensat_key ON LYXensat (YgId, Ygstartday)",
        "LYYgAddOrOut_month ON LYYgAddOrOut (Ygyear, Ygmonth)",
        "LYYgAddOrOut_key ON LYYgAddOrOut (YgId, Ygaddoroutdate)",
        "LYYghospital_month ON LYYghospital (Ygyear, Ygmonth)",
        "LYYghospital_key ON LYYghospital (YgId, Yghosdata)",
        "LYYgotherCost_month ON LYYgotherCost (Ygyear, Ygmonth)",
        "LYYgotherCost_key ON LYYgotherCost (YgId, Ygcostday)",
    };
    for (const char* index : indexes)
        sqlite3_exec(conn, (QByteArray("create index if not exists ") + index).constData(), nullptr, nullptr, nullptr);
}

sqlite3* openKeyed(const QString& path, QString* error)
{
    if (!QFileInfo(path).isFile()) {
        if (error) *error = QStringLiteral("找不到資料庫檔案 %1").arg(path);
        return nullptr;
    }
    sqlite3* conn = nullptr;
    const QByteArray p = path.toUtf8();
    int rc = sqlite3_open_v2(p.constData(), &conn, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        if (error) *error = sqliteError(conn);
        sqlite3_close(conn);
        return nullptr;
    }
    const DbConfig cfg = ConnectString();
    sqlite3_key(conn, cfg.key.constData(), static_cast<int>(cfg.key.size()));
    // A wrong key only shows at the first read.
    rc = sqlite3_exec(conn, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        if (error) *error = sqliteError(conn);
        sqlite3_close(conn);
        return nullptr;
    }
    sqlite3_busy_timeout(conn, 5000);
    sqlite3_create_function(conn, "month", 1, SQLITE_UTF8, nullptr, monthFunction, nullptr, nullptr);
    addLaterIndexes(conn);
    return conn;
}

bool bindAll(sqlite3_stmt* st, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant& v = params.at(i);
        int rc;
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(st, i + 1);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            rc = sqlite3_bind_double(st, i + 1, v.toDouble());
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                   || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong) {
            rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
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
    cfg.path = databasePath();
    cfg.key = QByteArray(kDatabasePassword);
    return cfg;
}

void setDatabasePath(const QString& path)
{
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
    State& s = state();
    const QString path = databasePath();
    if (s.conn && s.connPath == path) return s.conn;
    closeConnection();
    s.conn = openKeyed(path, error);
    if (s.conn) s.connPath = path;
    return s.conn;
}

void closeConnection()
{
    State& s = state();
    if (s.conn) sqlite3_close_v2(s.conn);
    s.conn = nullptr;
    s.connPath.clear();
    s.txDepth = 0;
    s.txPoisoned = false;
}

void setWriteFailureHook(WriteFailureHook hook)
{
    state().failHook = std::move(hook);
}

bool writeShouldFail(const QString& sql)
{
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
        if (error) *error = st || !sql.trimmed().isEmpty() ? sqliteError(conn) : QStringLiteral("empty statement");
        sqlite3_finalize(st);
        return nullptr;
    }
    if (tail && !QString::fromUtf8(tail).trimmed().isEmpty()) {
        sqlite3_finalize(st);
        if (error) *error = QStringLiteral("characters found after end of SQL statement");
        return nullptr;
    }
    return st;
}

bool execBound(const QString& sql, const QVariantList& params, QString* error, qint64* lastRowId)
{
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
    if (!ok && error) *error = sqliteError(conn);
    sqlite3_finalize(st);
    if (ok && lastRowId) *lastRowId = sqlite3_last_insert_rowid(conn);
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
}

Transaction::Transaction()
{
    State& s = state();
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
    if (s.txPoisoned) {
        execBound(QStringLiteral("ROLLBACK"), {}, nullptr);
        s.txPoisoned = false;
        m_error = s.lastStatus.isEmpty() ? QStringLiteral("transaction rolled back") : s.lastStatus;
        return false;
    }
    if (!execBound(QStringLiteral("COMMIT"), {}, &m_error)) {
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
    if (--s.txDepth > 0) {
        s.txPoisoned = true;
        return;
    }
    s.txPoisoned = false;
    execBound(QStringLiteral("ROLLBACK"), {}, nullptr);
}

bool runInTransaction(const std::function<bool()>& body, QString* error)
{
    Transaction tx;
    if (!tx.isOpen()) {
        if (error) *error = tx.error();
        return false;
    }
    if (!body()) {
        tx.rollback();
        if (error && error->isEmpty()) *error = QStringLiteral("transaction rolled back");
        return false;
    }
    if (!tx.commit()) {
        if (error) *error = tx.error();
        return false;
    }
    return true;
}

}  // namespace db
