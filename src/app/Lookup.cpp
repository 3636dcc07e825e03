/*
 * Runs a lookup's reads under a failure watch, remembering the key read and whether every read in
 * them worked; ensure and reread build on run, and forget clears what it remembered.
 */
#include "Lookup.h"

#include "Platform.h"
#include "data/Database.h"

#include <optional>

namespace app {

bool Lookup::run(const QString& key, const std::function<void()>& reads)
{
    const bool toldByOuter = db::FailureWatch::active();  // a window's opening tells its own failure
    QString failure;
    {
        std::optional<db::NoLockWait> noWait;
        if (m_quiet) noWait.emplace();
        const db::FailureWatch watch;
        reads();
        failure = watch.firstFailure();
    }
    m_key = key;
    m_read = failure.isEmpty();
    if (!m_read && !m_quiet && !toldByOuter) queryErrorNotice(failure);
    // A failure makes the next run skip the lock wait and stay silent, and a successful read
    // restores both.
    m_quiet = !m_read;
    return m_read;
}

bool Lookup::ensure(const QString& key, const std::function<void()>& reads)
{
    if (holds(key)) return true;
    m_quiet = false;
    return run(key, reads);
}

void Lookup::forget()
{
    m_key = QString();
    m_read = false;
}

}  // namespace app
