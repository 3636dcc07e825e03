#pragma once

#include <QString>
#include <functional>

namespace app {

// The reads a lookup makes as the clerk types a number or leaves its box, filling boxes that a
// write then stores. Under a lock they wait once: after a lookup failed, the next ones neither
// wait nor tell until one reads again. A failure is told once.
class Lookup {
public:
    // Runs reads for key; true when every read in them worked.
    bool run(const QString& key, const std::function<void()>& reads);
    // A command's: unless the last lookup read key, reads again, waiting for a lock as a command
    // does; false, with the failure told, when it still cannot be read.
    bool ensure(const QString& key, const std::function<void()>& reads);
    // A command's read of key now (a pick, or what a refusal found changed): as ensure(), though
    // the last lookup read key.
    bool reread(const QString& key, const std::function<void()>& reads)
    {
        forget();
        return ensure(key, reads);
    }
    // The last lookup read key.
    bool holds(const QString& key) const { return m_read && m_key == key; }
    // The last lookup was of key and failed.
    bool failed(const QString& key) const { return !m_read && m_key == key && !key.isNull(); }
    // Nothing read any more (the boxes filled otherwise).
    void forget();

private:
    QString m_key;
    bool m_read = false;
    bool m_quiet = false;  // a failure told: the next ones neither wait nor tell
};

}  // namespace app
