#include "Schema.h"

#include <QHash>

#include <sqlcipher/sqlite3.h>

namespace db {

QString LookupIndex::name() const
{
    QString cols = QString::fromLatin1(columns);
    // For {"LYYgPay", "YgId, Ygyear, Ygmonth"} the name is "LYYgPay_YgId_Ygyear_Ygmonth": blanks
    // are removed and commas become underscores, so two entries with the same table and columns
    // would share one name.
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

const QStringList& recordKey(const QString& table)
{
    // An immediately invoked lambda fills the static map once, on first use. Keys are lower case,
    // so the lookup below ignores the letter case of the table name.
    static const QHash<QString, QStringList> keys = [] {
        const QStringList employee = {QStringLiteral("YgId")};
        const auto dated = [](const char* date) {
            return QStringList{QStringLiteral("YgId"), QString::fromLatin1(date), QStringLiteral("Ygyear"), QStringLiteral("Ygmonth")};
        };
        QHash<QString, QStringList> k;
        k.insert(QStringLiteral("users"), {QStringLiteral("username")});
        k.insert(QStringLiteral("factoryname"), {QStringLiteral("Factoryname"), QStringLiteral("facatorynames")});
        // Each code splits at ':' into a table and its single key column. Only the table part is
        // lower-cased; the column keeps its case.
        for (const char* code : {"LYGuang:YgGuang", "LYPart:YgPart", "LYUnit:Ygunit", "LYMing:YgMing", "LYClass:Ygclass",
                                 "LYZu:Ygzu", "LYLeave:YgLeave", "LYGandF:YgG", "LYStudy:Ygstudy"}) {
            const QStringList parts = QString::fromLatin1(code).split(QLatin1Char(':'));
            k.insert(parts[0].toLower(), {parts[1]});
        }
        k.insert(QStringLiteral("lyygbase"), employee);
        k.insert(QStringLiteral("lyygouttable"), employee);
        k.insert(QStringLiteral("lyygjobmove"), {QStringLiteral("YgId"), QStringLiteral("YgIdS")});
        k.insert(QStringLiteral("lyygpay"), {QStringLiteral("YgId"), QStringLiteral("Ygyear"), QStringLiteral("Ygmonth")});
        // This table's key has five columns: YgId, Ygstartday, Ygyear, Ygmonth and then Ygendday.
        k.insert(QStringLiteral("lyxensat"), dated("Ygstartday") << QStringLiteral("Ygendday"));
        k.insert(QStringLiteral("lyygaddorout"), dated("Ygaddoroutdate"));
        k.insert(QStringLiteral("lyyghospital"), dated("Yghosdata"));
        k.insert(QStringLiteral("lyygothercost"), dated("Ygcostday"));
        k.insert(QStringLiteral("lyyearmonth"), {QStringLiteral("Ygyear"), QStringLiteral("Ygmonth")});
        return k;
    }();
    // An unknown table gets a reference to a static empty list, so the returned reference stays
    // valid for callers.
    static const QStringList none;
    const auto it = keys.constFind(table.toLower());
    return it == keys.constEnd() ? none : *it;
}

QStringList requiredTables()
{
    // users has no lookup index, so it is listed by hand. Other tables follow in first-appearance
    // order without repeats: LYYgBase appears three times in the list but is added once.
    QStringList tables = {QStringLiteral("users")};
    for (const LookupIndex& index : lookupIndexes()) {
        const QString table = QString::fromLatin1(index.table);
        if (!tables.contains(table)) tables << table;
    }
    return tables;
}

namespace {

// An index the database holds: its name, table and columns (lower case, comma-separated, in order).
struct ExistingIndex {
    QString name;
    QString table;
    QString columns;
};

QString normalizedColumns(const QString& columns)
{
    // Lower-cases the text and trims each part, so "YgId, Ygyear" from the list and "ygid,ygyear"
    // from the database compare equal.
    QStringList cols = columns.toLower().split(QLatin1Char(','));
    for (QString& c : cols) c = c.trimmed();
    return cols.join(QLatin1Char(','));
}

QList<ExistingIndex> existingIndexes(sqlite3* conn)
{
    QList<ExistingIndex> found;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(conn, "select name, tbl_name from sqlite_master where type = 'index'", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            found.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                          QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))), QString()});
    // If prepare failed, st is still null and found is empty; finalizing a null statement is a
    // harmless no-op in SQLite.
    sqlite3_finalize(st);
    for (ExistingIndex& index : found) {
        QStringList cols;
        const QByteArray info = "pragma index_info(\"" + index.name.toUtf8() + "\")";
        if (sqlite3_prepare_v2(conn, info.constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                cols << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
        sqlite3_finalize(st);
        // Name and table are lower-cased because SQLite identifiers ignore case and indexChanges
        // compares them as plain strings.
        index.name = index.name.toLower();
        index.table = index.table.toLower();
        index.columns = normalizedColumns(cols.join(QLatin1Char(',')));
    }
    return found;
}

}  // namespace

QStringList indexChanges(sqlite3* conn)
{
    const QList<ExistingIndex> existing = existingIndexes(conn);
    QStringList changes;
    for (const LookupIndex& index : lookupIndexes()) {
        const QString ours = index.name().toLower();
        const QString table = QString::fromLatin1(index.table).toLower();
        const QString columns = normalizedColumns(QString::fromLatin1(index.columns));
        bool haveOurs = false, haveOther = false;
        for (const ExistingIndex& e : existing) {
            // haveOurs is any index with our name, whatever its columns. haveOther is a
            // differently named index on the same table with the same columns in the same order.
            if (e.name == ours) haveOurs = true;
            else if (e.table == table && e.columns == columns) haveOther = true;
        }
        // With neither present the index is created. With both present ours is dropped, because
        // the other already serves. With only one present nothing changes.
        if (!haveOurs && !haveOther) changes << index.createStatement();
        else if (haveOurs && haveOther) changes << QStringLiteral("drop index \"%1\"").arg(index.name());
    }
    return changes;
}

void createLookupIndexes(sqlite3* conn)
{
    const QStringList changes = indexChanges(conn);
    // Returning here avoids taking the write lock at all on a database that already matches.
    if (changes.isEmpty()) return;  // the usual case: no write at all
    // BEGIN IMMEDIATE takes the write lock before any change; when another connection holds it,
    // the function gives up and leaves the file untouched.
    if (sqlite3_exec(conn, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
    for (const QString& sql : changes) {
        if (sqlite3_exec(conn, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            // A failing statement rolls back the earlier ones in the list as well, so the changes
            // land all together or not at all.
            sqlite3_exec(conn, "ROLLBACK", nullptr, nullptr, nullptr);
            return;
        }
    }
    if (sqlite3_exec(conn, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(conn, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace db
