#pragma once

#include "data/Database.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <utility>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

inline void damage(const QString& path, qint64 offset)
{
    QFile f(path);
    if (f.open(QFile::ReadWrite) && f.seek(offset)) f.write(QByteArray(32, 'X'));
}

inline QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QFile::ReadOnly) ? f.readAll() : QByteArray();
}

// A second clerk's program on the same database: its own keyed connection.
struct OtherClerk {
    explicit OtherClerk(const QString& path)
    {
        sqlite3_open(path.toUtf8().constData(), &conn);
        sqlite3_key(conn, db::ConnectString().key.constData(), int(db::ConnectString().key.size()));
        sqlite3_busy_timeout(conn, 2000);
    }
    ~OtherClerk() { release(); }
    OtherClerk(const OtherClerk&) = delete;
    OtherClerk& operator=(const OtherClerk&) = delete;
    // Runs SQL text (several statements allowed); false with the engine's text in error.
    bool exec(const QString& sql)
    {
        char* message = nullptr;
        const bool ok = sqlite3_exec(conn, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK;
        error = message ? QString::fromUtf8(message) : QString();
        sqlite3_free(message);
        return ok;
    }
    void release() { sqlite3_close_v2(std::exchange(conn, nullptr)); }  // a transaction rolls back
    sqlite3* conn = nullptr;
    QString error;
};

// Another program holding an exclusive lock on the database until it lets go.
struct LockHolder : OtherClerk {
    explicit LockHolder(const QString& path) : OtherClerk(path), locked(exec("BEGIN EXCLUSIVE")) {}
    bool locked;
};

// While it lives, `path` has only `permissions`, and they hold for this thread even when it runs
// as root (the capabilities that pass them by are lowered); both are restored after.
class RestrictedAccess {
public:
    RestrictedAccess(const QString& path, QFile::Permissions permissions) : m_path(path), m_was(QFile::permissions(path))
    {
        syscall(SYS_capget, &m_header, m_caps);
        __user_cap_data_struct lowered[2] = {m_caps[0], m_caps[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &m_header, lowered);
        QFile::setPermissions(path, permissions);
    }
    ~RestrictedAccess()
    {
        QFile::setPermissions(m_path, m_was);
        syscall(SYS_capset, &m_header, m_caps);
    }
    RestrictedAccess(const RestrictedAccess&) = delete;
    RestrictedAccess& operator=(const RestrictedAccess&) = delete;

private:
    QString m_path;
    QFile::Permissions m_was;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_caps[2] = {};
};

}  // namespace testing_support
