#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

struct sqlite3;

namespace db {

// An index that the windows' look-ups rely on.
struct LookupIndex {
    const char* table;
    const char* columns;  // comma-separated, in index order
    QString name() const;
    QString createStatement() const;  // "create index if not exists ..."
};

// Every look-up index of the program, in one place: the shipped database is made with them, and
// a database opened without one gets it.
const QVector<LookupIndex>& lookupIndexes();

// The columns that identify a record of a table. An edit or delete by row reaches its row only
// while the row still holds the values read in them (a deleted row's id is reused by the next
// insert). Empty for a table without such a key.
const QStringList& recordKey(const QString& table);

// The tables without which a file is not this program's database.
QStringList requiredTables();

// What the open database needs to hold the listed indexes once: a "create index" for each one
// that no index on the same columns stands for, a "drop index" for ours where another index on
// the same columns stands beside it.
QStringList indexChanges(sqlite3* conn);

// Makes those changes in one unit of work (none at all when there are none). A failure
// (a read-only file, a lock held too long) leaves the database as it was: the indexes only
// make look-ups faster.
void createLookupIndexes(sqlite3* conn);

}  // namespace db
