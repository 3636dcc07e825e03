#include "Headcount.h"

#include "ReportView.h"
#include "app/Platform.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SqlText.h"

namespace reports {
namespace {

// A value of the i-th entry of a list, quoted; NULL past the list's end.
QString valueAt(const db::RecordsetPtr& list, int row, const QString& column)
{
    if (row >= list->recordCount()) return QStringLiteral("null");
    return db::sqlText(list->text(row, list->columnIndex(column)));
}

// Empties the table and writes the two lists side by side, row i pairing the i-th department
// with the i-th unit, until both lists end. False (with the status) at the first failure.
bool rebuild(QString* status)
{
    db::ExecuteSQL(QStringLiteral("delete LYYgRenTotal"), *status);
    if (db::lastCallFailed()) return false;
    const db::RecordsetPtr parts =
        db::ExecuteSQL(QStringLiteral("select YgPart,count(YgId) as NumP from LYYgBase group by YgPart"), *status);
    if (!parts) return false;
    const db::RecordsetPtr units =
        db::ExecuteSQL(QStringLiteral("select Ygunit,count(YgId) as NumU from LYYgBase group by Ygunit"), *status);
    if (!units) return false;
    const int rows = qMax(parts->recordCount(), units->recordCount());
    for (int i = 0; i < rows; ++i) {
        db::ExecuteSQL(QStringLiteral("insert into LYYgRenTotal(YgPart,YgPartR,Ygunit,YgunitR) values(")
                           + valueAt(parts, i, QStringLiteral("YgPart")) + QLatin1Char(',')
                           + valueAt(parts, i, QStringLiteral("NumP")) + QLatin1Char(',')
                           + valueAt(units, i, QStringLiteral("Ygunit")) + QLatin1Char(',')
                           + valueAt(units, i, QStringLiteral("NumU")) + QLatin1Char(')'),
                       *status);
        if (db::lastCallFailed()) return false;
    }
    return true;
}

}  // namespace

void headcountStatistics()
{
    if (!app::ask(QStringLiteral("真的要進行職員統計明細嗎?"))) return;
    QString status;
    if (!db::runInTransaction([&] { return rebuild(&status); }, &status)) {
        app::queryErrorNotice(status);
        return;
    }
    app::msgBox(app::MsgIcon::None, QString(), QStringLiteral("成功!"));
    QString msg;
    const db::RecordsetPtr rs = db::ExecuteSQL(QStringLiteral("select * from LYYgRenTotal"), msg);
    if (!rs) {
        app::queryErrorNotice(msg);
        return;
    }
    showReport({QStringLiteral("rptTotalPeople"), rs, {}});
}

}  // namespace reports
