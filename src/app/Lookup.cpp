#include "Lookup.h"

#include "Platform.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SqlText.h"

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

Refusal employeeAsRead(const QString& number, const db::LoadedRow& read, QWidget* box)
{
    QString status;
    const db::RecordsetPtr now = db::ExecuteSQL(QStringLiteral("select * from LYYgBase where YgId = ") + db::sqlText(number), status);
    if (!now) return queryFailed(status);
    if (now->recordCount() == 0) return refuse(QStringLiteral("沒有與之相關的記錄!"), box, true);
    now->moveFirst();
    for (const char* column : {"YgId", "Ygname", "Ygunit"}) {
        const QString name = QString::fromLatin1(column);
        if (read.isEmpty() || now->field(name).compare(read.field(name), Qt::CaseSensitive) != 0) return refuse(db::staleRecordText());
    }
    return {};
}

}  // namespace app
