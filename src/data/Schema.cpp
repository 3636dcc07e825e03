#include "Schema.h"

#include <QSet>

#include <sqlcipher/sqlite3.h>

namespace db {

QString LookupIndex::name() const
{
    QString cols = QString::fromLatin1(columns);
    cols.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('_'));
    return QString::fromLatin1(table) + QLatin1Char('_') + cols;
}

QString LookupIndex::createStatement() const
{
    return QStringLiteral("create index if not exists %1 on %2 (%3)")
        .arg(name(), QString::fromLatin1(table), QString::fromLatin1(columns));
}

const QVector<LookupIndex>& lookupIndexes()
{
    static const QVector<LookupIndex> list = {
        // the register: department tree and head counts (covering: number in department order), search by name
        {"LYYgBase", "YgPart, YgYesOrNo, YgId"},
        {"LYYgBase", "Ygname, YgYesOrNo"},
        // employees still employed or gone, in number order (the wage entry's number list and counts)
        {"LYYgBase", "YgYesOrNo, YgId"},
        // wage rows: a month's rows in number order with their unit (grid, tree, counts), one employee's month
        {"LYYgPay", "Ygyear, Ygmonth, YgYesOrNo, YgId, Ygunit"},
        {"LYYgPay", "YgId, Ygyear, Ygmonth"},
        // the dated event tables: a month's records, one employee's record of a day
        {"LYXensat", "Ygyear, Ygmonth"},
        {"LYXensat", "YgId, Ygstartday"},
        {"LYYgAddOrOut", "Ygyear, Ygmonth"},
        {"LYYgAddOrOut", "YgId, Ygaddoroutdate"},
        {"LYYghospital", "Ygyear, Ygmonth"},
        {"LYYghospital", "YgId, Yghosdata"},
        {"LYYgotherCost", "Ygyear, Ygmonth"},
        {"LYYgotherCost", "YgId, Ygcostday"},
        // leaving and transfer records by employee
        {"LYYgOutTable", "YgId"},
        {"LYYgJobMove", "YgId"},
    };
    return list;
}

QStringList requiredTables()
{
    QStringList tables = {QStringLiteral("users")};
    for (const LookupIndex& index : lookupIndexes()) {
        const QString table = QString::fromLatin1(index.table);
        if (!tables.contains(table)) tables << table;
    }
    return tables;
}

namespace {

QSet<QString> existingIndexes(sqlite3* conn)
{
    QSet<QString> names;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(conn, "select name from sqlite_master where type = 'index'", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            names.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))).toLower());
    sqlite3_finalize(st);
    return names;
}

}  // namespace

void createLookupIndexes(sqlite3* conn)
{
    const QSet<QString> existing = existingIndexes(conn);
    QStringList missing;
    for (const LookupIndex& index : lookupIndexes())
        if (!existing.contains(index.name().toLower())) missing << index.createStatement();
    if (missing.isEmpty()) return;  // the usual case: no write at all
    if (sqlite3_exec(conn, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    for (const QString& sql : std::as_const(missing)) {
        if (sqlite3_exec(conn, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(conn, "ROLLBACK", nullptr, nullptr, nullptr);
            return;
        }
    }
    if (sqlite3_exec(conn, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(conn, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace db
