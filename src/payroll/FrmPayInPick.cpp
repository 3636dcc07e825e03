#include "FrmPayIn.h"

#include "app/Platform.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <optional>

namespace payroll {
namespace {

// The sum of a column over the rows; nullopt while no row had a value.
std::optional<db::Money> total(const db::RecordsetPtr& rows, const char* column)
{
    std::optional<db::Money> sum;
    const int c = rows ? rows->columnIndex(QString::fromLatin1(column)) : -1;
    for (int r = 0; c >= 0 && r < rows->recordCount(); ++r) {
        const QString value = rows->text(r, c);
        if (!value.trimmed().isEmpty()) sum = sum.value_or(db::Money()) + db::Money::leading(value);
    }
    return sum;
}

// A money box of the month: "0" without rows.
QString amountText(const db::RecordsetPtr& rows, const char* column, bool negated = false)
{
    if (!db::hasRows(rows)) return QStringLiteral("0");
    const auto sum = total(rows, column);
    return sum ? (negated ? -*sum : *sum).text() : QString();
}

// One leave row gives its kind; several give 事假 when any is 事假, else 病假.
QString leaveKind(const db::RecordsetPtr& leave)
{
    const int rows = db::countOf(leave);
    if (rows == 0) return QString();
    const int c = leave->columnIndex(QStringLiteral("ygsatwhat"));
    if (rows == 1) return c < 0 ? QString() : leave->text(0, c);
    for (int r = 0; c >= 0 && r < rows; ++r)
        if (leave->text(r, c) == QStringLiteral("事假")) return QStringLiteral("事假");
    return QStringLiteral("病假");
}

// The filter on an employee's numbers for the event tables: the number itself and every number it
// replaced, followed back through the transfers (LYYgJobMove: YgId the old number, YgIdS the new
// one). The events keep the number they were registered under.
QString numbersFilter(const QString& number)
{
    QStringList numbers = {number};
    if (!number.trimmed().isEmpty()) {
        // "union" keeps each number once, so a chain that comes back to a number ends there.
        QString status;
        const db::RecordsetPtr earlier = db::ExecuteSQL(
            QStringLiteral("with recursive earlier(id) as (select ") + db::sqlText(number.trimmed())
                + QStringLiteral(" union select trim(m.YgId) from LYYgJobMove m join earlier on trim(m.YgIdS) = earlier.id "
                                 "collate nocase where trim(m.YgId) <> '') select id from earlier"),
            status);
        for (int r = 0; r < db::countOf(earlier); ++r) numbers << earlier->text(r, 0);
    }
    return db::sqlIsAnyNumber(QStringLiteral("YgId"), numbers);
}

}  // namespace

void FrmPayIn::DataCombo1_Change()
{
    // Only a new number is picked: picking the shown one again would put the punishments,
    // already taken off the assessment bonus, back into the deductions.
    const QString number = DataCombo1->currentText().trimmed();
    if (number == m_lastPicked) return;
    pick(number);
}

void FrmPayIn::setNumberQuietly(const QString& number)
{
    const QSignalBlocker blocker(DataCombo1);
    DataCombo1->setEditText(number);
    m_lastPicked = number.trimmed();
}

void FrmPayIn::emptyFigures()
{
    for (int n : {4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 18, 20, 21}) text(n)->clear();
}

// The employee's month: name, unit and sex, leave, the proposed attendance, rewards,
// punishments, medical costs and other deductions, counted under his present and earlier numbers.
void FrmPayIn::pick(const QString& number)
{
    m_lastPicked = number;
    m_typed.clear();
    if (year().isEmpty() || month().isEmpty()) {
        app::notice(QStringLiteral("請選擇年月份!"));
        Combo3->setFocus(Qt::OtherFocusReason);
        setNumberQuietly(QString());
        return;
    }
    if (!m_lookup.run(number, [&] { pickReads(number); })) forgetPick();
}

void FrmPayIn::forgetPick()
{
    emptyFigures();
    for (int n : {1, 2, 3, 9, 16, 17, 19}) text(n)->clear();
    for (QComboBox* c : {DataCombo5, Combo1, Combo2}) c->setEditText(QString());
    m_held.clear();
    m_picked = m_loaded = db::LoadedRow();
}

bool FrmPayIn::pickHolds()
{
    const QString number = DataCombo1->currentText().trimmed();
    if (!m_lookup.failed(number)) return true;
    // what was typed since stays: only the figures read are shown
    if (m_lookup.ensure(number, [&] { pickReads(number, true); })) return true;
    forgetPick();
    return false;
}

void FrmPayIn::pickReads(const QString& number, bool keepTyped)
{
    runSql(db::registerRowSql(number));
    const bool known = db::hasRows(rs);
    if (known) rs->moveFirst();
    // The boxes show one employee's month. Picked again, he keeps it as it stands (a bonus already net
    // of the punishments is not given them again); anyone else, or no one, starts from empty figures.
    const QString id = known ? rs->field(QStringLiteral("YgId")) : QString();
    if (known && !m_held.isEmpty() && nocaseKey(id) == nocaseKey(m_held)) return;
    if (!keepTyped) emptyFigures();
    // what the clerk typed since the pick is never replaced unseen
    const auto fill = [&](QLineEdit* box, const QString& value) {
        if (!keepTyped || !m_typed.contains(box)) box->setText(value);
    };
    m_held = id;
    m_picked = known ? rs->loadedRow() : db::LoadedRow();
    m_loaded = db::LoadedRow();
    // An unknown number shows no one's name, so nothing of another employee is stored under it.
    fill(text(2), known ? rs->field(QStringLiteral("Ygname")) : QString());
    fill(DataCombo5->lineEdit(), known ? rs->field(QStringLiteral("Ygunit")) : QString());
    fill(Combo2->lineEdit(), known ? rs->field(QStringLiteral("Ygsex")) : QString());
    const QString hired = known ? rs->field(QStringLiteral("YgInFactory")) : QString();
    fill(Combo1->lineEdit(), QString());

    const QString events = numbersFilter(number) + QStringLiteral(" and Ygyear = '") + db::sqlQuote(year())
                           + QStringLiteral("' and Ygmonth = '") + db::sqlQuote(month()) + QLatin1Char('\'');
    const db::RecordsetPtr leave = runSql(QStringLiteral("select * from LYXensat where ") + events);
    const auto leaveDays = total(leave, "Ygnumday");
    fill(text(1), leaveDays ? leaveDays->text() : QString());

    runSql(QStringLiteral("select * from LYYgOutTable where ") + db::sqlIsNumber(QStringLiteral("YgId"), number));
    const QString left = db::hasRows(rs) ? rs->text(0, rs->columnIndex(QStringLiteral("YgDataOut"))) : QString();
    fill(text(3), proposedAttendance(year(), month(), text(34)->text(), leaveDays.value_or(db::Money()), hired, left));
    fill(Combo1->lineEdit(), leaveKind(leave));

    const QString addOrOut = QStringLiteral("select * from LYYgAddOrOut where ") + events + QStringLiteral("and YgAddorout ='");
    fill(text(9), amountText(runSql(addOrOut + QStringLiteral("T'")), "Ygmoney"));
    fill(text(16), amountText(runSql(addOrOut + QStringLiteral("F'")), "Ygmoney", true));
    fill(text(17), amountText(runSql(QStringLiteral("select * from LYYghospital where ") + events), "Ygmoney"));
    fill(text(19), amountText(runSql(QStringLiteral("select * from LYYgotherCost where ") + events), "Ygcostmoney"));
}

}  // namespace payroll
