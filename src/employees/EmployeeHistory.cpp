#include "EmployeeHistory.h"

#include "EmployeeNumber.h"

#include "data/ExecuteSQL.h"
#include "data/Recordset.h"
#include "data/SqlText.h"

#include <QHash>
#include <QSet>

namespace employees {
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

// The refusal's text: the number, then a line for each row that causes it.
QString conflictText(const QString& number, const QStringList& causes)
{
    return QStringLiteral("工號") + number + QStringLiteral("的資料無法確定屬於同一員工,不能刪除!請核查!\n") + causes.join(QLatin1Char('\n'));
}

QString transferText(const QString& oldNumber, const QString& newNumber, const QString& day)
{
    return QStringLiteral("調動記錄:") + oldNumber + QStringLiteral("→") + newNumber
           + (day.isEmpty() ? QString() : QLatin1Char('(') + day + QLatin1Char(')'));
}

}  // namespace

EmployeeHistory EmployeeHistory::read(const QString& number)
{
    EmployeeHistory h;
    h.m_number = number;
    QString status;
    // the numbers linked to this one by transfers, either way; "union" keeps each once, so a
    // chain that comes back to a number ends there
    const db::RecordsetPtr linked = db::ExecuteSQL(
        QStringLiteral("with recursive linked(id) as (select ") + db::sqlText(number.trimmed())
            + QStringLiteral(" union select case when trim(m.YgId) = linked.id collate nocase "
                             "then trim(m.YgIdS) else trim(m.YgId) end "
                             "from LYYgJobMove m join linked on trim(m.YgId) = linked.id collate nocase "
                             "or trim(m.YgIdS) = linked.id collate nocase "
                             "where trim(ifnull(m.YgId, '')) <> '' and trim(ifnull(m.YgIdS, '')) <> '') select id from linked"),
        status);
    if (!linked) {
        h.m_failure = status;
        return h;
    }
    QSet<QString> byKey;  // each number once, as first read
    for (int r = 0; r < linked->recordCount(); ++r) {
        const QString n = linked->text(r, 0);
        if (byKey.contains(key(n))) continue;
        byKey.insert(key(n));
        h.m_numbers << n;
    }
    const auto holds = [&h](const char* column) { return db::sqlIsAnyNumber(QString::fromLatin1(column), h.m_numbers); };
    const db::RecordsetPtr moves = db::ExecuteSQL(
        QStringLiteral("select * from LYYgJobMove where ") + holds("YgId") + QStringLiteral(" or ") + holds("YgIdS"), status);
    const db::RecordsetPtr people =
        moves ? db::ExecuteSQL(QStringLiteral("select * from LYYgBase where ") + holds("YgId"), status) : nullptr;
    if (!people) {
        h.m_failure = status;
        return h;
    }
    h.m_rows = rowTexts(*moves) + rowTexts(*people);
    h.m_rows.sort();

    // one path: each number left by one transfer at most and reached by one at most (a record
    // without either number links none)
    QHash<QString, QStringList> left, reached;  // the transfers, as told, by number
    const int from = moves->columnIndex(QStringLiteral("YgId")), to = moves->columnIndex(QStringLiteral("YgIdS"));
    const int day = moves->columnIndex(QStringLiteral("Ygmoveday"));
    for (int r = 0; r < moves->recordCount(); ++r) {
        const QString oldNumber = moves->text(r, from), newNumber = moves->text(r, to);
        if (oldNumber.isEmpty() || newNumber.isEmpty()) continue;
        const QString told = transferText(oldNumber, newNumber, moves->text(r, day));
        if (byKey.contains(key(oldNumber))) left[key(oldNumber)] << told;
        if (byKey.contains(key(newNumber))) reached[key(newNumber)] << told;
    }
    // his register row, under the number he holds now: a row under one he moved on from (or a
    // second row) is told with the transfer that left it
    const int id = people->columnIndex(QStringLiteral("YgId")), name = people->columnIndex(QStringLiteral("Ygname"));
    int held = people->recordCount() > 1 ? 0 : -1;
    for (int r = 0; r < people->recordCount(); ++r)
        if (left.contains(key(people->text(r, id)))) held = r;
    if (held >= 0) {
        const QString n = people->text(held, id);
        h.m_conflict = conflictText(n, QStringList{(QStringLiteral("員工資料:") + n + QLatin1Char(' ') + people->text(held, name)).trimmed()}
                                           + left.value(key(n)));
    }
    for (const QString& n : h.m_numbers)
        for (const QHash<QString, QStringList>* ends : {&left, &reached})
            if (h.m_conflict.isEmpty() && ends->value(key(n)).size() > 1) h.m_conflict = conflictText(n, ends->value(key(n)));
    if (people->recordCount() == 1) h.m_name = people->text(0, name);
    return h;
}

app::Refusal EmployeeHistory::refusal(QWidget* box) const
{
    if (!m_failure.isEmpty()) return app::queryFailed(m_failure);
    return m_conflict.isEmpty() ? app::Refusal() : app::refuse(m_conflict, box);
}

app::Refusal EmployeeHistory::stillHolds(bool* changed) const
{
    const EmployeeHistory now = read(m_number);
    if (!now.failure().isEmpty()) return app::queryFailed(now.failure());
    if (changed) *changed = !now.sameAs(*this);
    return now.sameAs(*this) ? app::Refusal() : app::refuse(db::staleRecordText());
}

bool EmployeeHistory::removeAll() const
{
    const QString his = db::sqlIsAnyNumber(QStringLiteral("YgId"), m_numbers);
    for (const QString& table : numberTables())
        if (!db::runStatement(QStringLiteral("delete from ") + table + QStringLiteral(" where ") + his)) return false;
    return true;
}

}  // namespace employees
