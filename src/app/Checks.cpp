/*
 * Builds Refusal closures for checks made inside a write transaction; the caller runs a closure
 * only after the transaction ends. An empty Refusal means the check passed. Queries that fail
 * become queryFailed and never count as a pass.
 */
#include "Checks.h"

#include "ChildWindow.h"
#include "Platform.h"
#include "data/ExecuteSQL.h"
#include "data/SqlText.h"

#include <QPointer>
#include <QWidget>

namespace app {

Refusal refuse(const QString& text, QWidget* box, bool select)
{
    // The QPointer turns null if the box is deleted before the closure runs; the notice is still
    // shown, but no focus is set.
    QPointer<QWidget> target(box);
    return [text, target, select] {
        notice(text);
        if (!target) return;
        if (select) ChildWindow::SelectAllText(target);
        else target->setFocus(Qt::OtherFocusReason);
    };
}

Refusal queryFailed(const QString& status)
{
    return [status] { queryErrorNotice(status); };
}

Refusal refuseWhen(const QString& sql, bool found, const QString& text, QWidget* box, bool select)
{
    QString status;
    const int rows = db::CountSQL(sql, status);
    if (rows < 0) return queryFailed(status);
    // Example: found true and 3 rows refuses; found false and 0 rows refuses; any other case
    // passes with an empty Refusal.
    return (rows > 0) == found ? refuse(text, box, select) : Refusal();
}

Refusal requireEmployee(const QString& id, QWidget* box)
{
    return refuseWhen(db::registerRowSql(id), false,
                      QStringLiteral("沒有與之相關的記錄!"), box);
}

Refusal employeeAsRead(const QString& number, const db::LoadedRow& read, QWidget* box, const std::function<void()>& reread)
{
    QString status;
    const db::RecordsetPtr now = db::ExecuteSQL(db::registerRowSql(number), status);
    if (!now) return queryFailed(status);
    // the next command acts on him as he now stands, not on what was read before
    const auto thenReread = [reread](const Refusal& told) -> Refusal {
        return [told, reread] {
            told();
            reread();
        };
    };
    if (now->recordCount() == 0) return thenReread(refuse(QStringLiteral("沒有與之相關的記錄!"), box, true));
    now->moveFirst();
    // Compares id, name and unit case-sensitively with the earlier read; an empty earlier read
    // against a row found now counts as changed.
    for (const char* column : {"YgId", "Ygname", "Ygunit"}) {
        const QString name = QString::fromLatin1(column);
        if (read.isEmpty() || now->field(name).compare(read.field(name), Qt::CaseSensitive) != 0)
            return thenReread(refuse(db::staleRecordText()));
    }
    return {};
}

Refusal missingRecord(bool picked)
{
    return refuse(picked ? db::staleRecordText() : QStringLiteral("沒有與之相關的記錄!"));
}

}  // namespace app
