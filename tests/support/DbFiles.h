#pragma once

#include "data/Database.h"

#include <sqlcipher/sqlite3.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testing_support {

// Writes a database file with the given key (none: a plain file) and runs sql in it.
inline void writeDatabase(const QString& path, const QByteArray& key, const char* sql)
{
    QFile::remove(path);
    sqlite3* c = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &c, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (!key.isEmpty()) sqlite3_key(c, key.constData(), int(key.size()));
    sqlite3_exec(c, sql, nullptr, nullptr, nullptr);
    sqlite3_close(c);
}

// Overwrites bytes of a file in place.
inline void damage(const QString& path, qint64 offset, int length = 32)
{
    QFile f(path);
    f.open(QFile::ReadWrite);
    f.seek(offset);
    f.write(QByteArray(length, 'X'));
}

inline QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QFile::ReadOnly) ? f.readAll() : QByteArray();
}

// Another program's connection holding an exclusive lock on the database until released.
class LockHolder {
public:
    explicit LockHolder(const QString& path)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &m_conn, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray key = db::ConnectString().key;
        sqlite3_key(m_conn, key.constData(), int(key.size()));
        m_locked = sqlite3_exec(m_conn, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool locked() const { return m_locked; }
    void release()
    {
        if (!m_conn) return;
        sqlite3_exec(m_conn, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_conn);
        m_conn = nullptr;
    }

private:
    sqlite3* m_conn = nullptr;
    bool m_locked = false;
};

}  // namespace testing_support
