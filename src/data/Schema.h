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

// Every look-up index of the program, in one place. They are created when the database is
// opened, so a database made before an index was listed gets it too.
const QVector<LookupIndex>& lookupIndexes();

// The columns that identify a record of a table. An edit or delete by row reaches its row only
// while the row still holds the values read in them (a deleted row's id is reused by the next
// insert). Empty for a table without such a key.
const QStringList& recordKey(const QString& table);

// The tables without which a file is not this program's database.
QStringList requiredTables();

// Creates the listed indexes that the open database lacks, in one unit of work. A failure
// (a read-only file, a lock held too long) leaves the database as it was: the indexes only
// make look-ups faster.
void createLookupIndexes(sqlite3* conn);

}  // namespace db
