#include "EmployeeHistory.h"

#include "data/ExecuteSQL.h"
#include "data/SqlText.h"

#include <QHash>
#include <QSet>

namespace events {
namespace {

QString key(const QString& number)
{
    return number.trimmed().toCaseFolded();
}

// Every row of a query as text (table, rowid, each value with its type), to compare two readings.
QStringList rowTexts(const db::Recordset& rows)
{
    QStringList out;
    for (int r = 0; r < rows.recordCount(); ++r) {
        QString text = rows.table() + QLatin1Char('#') + QString::number(rows.rowId(r));
        for (int c = 0; c < rows.columnCount(); ++c) {
            const QVariant v = rows.rawValue(r, c);
            text += QLatin1Char('\x1f') + QString::number(v.isNull() ? -1 : v.typeId()) + QLatin1Char(':') + v.toString();
        }
        out << text;
    }
    return out;
}

QString conflictText(const QString& number)
{
    return QStringLiteral("工號") + number + QStringLiteral("的資料無法確定屬於同一員工,不能刪除!請核查!");
}

}  // namespace

EmployeeHistory EmployeeHistory::read(const QString& number)
{
    EmployeeHistory h;
    QString status;
    // the numbers linked to this one by transfers, either way; "union" keeps each once, so a
    // chain that comes back to a number ends there
    const db::RecordsetPtr linked = db::ExecuteSQL(
        QStringLiteral("with recursive linked(id) as (select ") + db::sqlText(number)
            + QStringLiteral(" collate nocase union select case when m.YgId = linked.id then m.YgIdS else m.YgId end "
                             "from LYYgJobMove m join linked on m.YgId = linked.id or m.YgIdS = linked.id "
                             "where ifnull(m.YgId, '') <> '' and ifnull(m.YgIdS, '') <> '') select id from linked"),
        status);
    if (!linked) {
        h.m_failure = status;
        return h;
    }
    QStringList quoted;
    QSet<QString> byKey;  // each number once, as first read
    for (int r = 0; r < linked->recordCount(); ++r) {
        const QString n = linked->text(r, 0);
        if (byKey.contains(key(n))) continue;
        byKey.insert(key(n));
        h.m_numbers << n;
        quoted << db::sqlText(n);
    }
    const QString in = QStringLiteral(" in (") + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
    const db::RecordsetPtr moves =
        db::ExecuteSQL(QStringLiteral("select * from LYYgJobMove where YgId") + in + QStringLiteral(" or YgIdS") + in, status);
    const db::RecordsetPtr people = moves ? db::ExecuteSQL(QStringLiteral("select * from LYYgBase where YgId") + in, status) : nullptr;
    if (!people) {
        h.m_failure = status;
        return h;
    }
    h.m_rows = rowTexts(*moves) + rowTexts(*people);
    h.m_rows.sort();

    // one path: each number left by one transfer at most and reached by one at most
    QHash<QString, int> left, reached;
    const int from = moves->columnIndex(QStringLiteral("YgId")), to = moves->columnIndex(QStringLiteral("YgIdS"));
    for (int r = 0; r < moves->recordCount(); ++r) {
        const QString oldNumber = moves->text(r, from), newNumber = moves->text(r, to);
        if (byKey.contains(key(oldNumber)) && ++left[key(oldNumber)] > 1) h.m_conflict = conflictText(oldNumber);
        if (byKey.contains(key(newNumber)) && ++reached[key(newNumber)] > 1) h.m_conflict = conflictText(newNumber);
    }
    // his register row, under the number he holds now: none he moved on from is anyone's
    const int id = people->columnIndex(QStringLiteral("YgId"));
    for (int r = 0; r < people->recordCount(); ++r) {
        const QString held = people->text(r, id);
        if (people->recordCount() > 1 || left.contains(key(held))) h.m_conflict = conflictText(held);
    }
    if (people->recordCount() == 1) h.m_name = people->text(0, people->columnIndex(QStringLiteral("Ygname")));
    return h;
}

}  // namespace events
