// Payroll on a company of 5,000 employees with 60 months of wage history (300,000 LYYgPay rows),
// in a database of its own:
//  (g) a month's payroll for the 5,000 entered as the add button does it (employee lookup, checks,
//      calculation, key lookup, recordset add) against bare inserts of the same rows;
//  (h) opening frmPayIn on one month (grid, tree, counts, number list) against a bare fetch of
//      that month's rows.
#include "BenchData.h"
#include "StepAll.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"
#include "payroll/FrmPayIn.h"
#include "payroll/WageRecord.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

// Ids run from E00000 to E04999: prefix "E" with five digits.
constexpr int kEmployees = 5000;

QString employeeId(int i)
{
    return bench::employeeId("E", i, 5);
}

// The boxes of one employee's month as the operator leaves them before pressing 新增.
payroll::WageBoxes entryBoxes(int i)
{
    // The boxes are keyed by the window's control names. Every seventh employee (i % 7 == 0, i = 0
    // included) has 28.5 days with 1.5 in Text1 and "病假" in Combo1. Every eleventh has "30" in
    // Text16.
    return {{"DataCombo1", employeeId(i)},
            {"Text2", bench::employeeName(i)},
            {"DataCombo5", bench::unitOf(i)},
            {"Combo2", i % 2 ? QStringLiteral("男") : QStringLiteral("女")},
            {"Text34", "30"},
            {"Text3", i % 7 ? "30" : "28.5"},
            {"Text1", i % 7 ? "" : "1.5"},
            {"Combo1", i % 7 ? "" : "病假"},
            {"Text5", "100"},
            {"Text7", QString::number(i % 5)},
            {"Text9", "0"},
            {"Text16", i % 11 ? "0" : "30"},
            {"Text17", "0"},
            {"Text19", "0"}};
}

// Switches the data layer to the payroll database for the length of a benchmark.
class PayrollDatabase {
public:
    // The constructor saves the current path and switches to the payroll copy. The destructor
    // restores the saved path, so later benchmarks see main's 10,000-employee database again.
    PayrollDatabase() : m_saved(db::databasePath()) { db::setDatabasePath(path()); }
    ~PayrollDatabase() { db::setDatabasePath(m_saved); }

private:
    static QString path()
    {
        // Both statics live until the process exits, so the copy is made and filled only on first
        // use.
        static QTemporaryDir dir;
        static const QString file = [] {
            const QString p = bench::copyShippedDatabase(dir);
            // fill() writes through the data layer at its current path, so the path is switched
            // for the fill and then set back; the constructor switches it again.
            const QString saved = db::databasePath();
            db::setDatabasePath(p);
            fill();
            db::setDatabasePath(saved);
            return p;
        }();
        return file;
    }

    static void fill()
    {
        // All of this runs in one transaction: the units without codes, 5,000 employees sharing
        // the same rates, then 60 × 5,000 = 300,000 wage rows, all with YgYesOrNo 'T'.
        db::runInTransaction([] {
            bench::insertCompanyAndUnits(false);
            for (int i = 0; i < kEmployees; ++i)
                db::execBound(QStringLiteral("insert into LYYgBase (YgId, Ygname, Ygsex, Ygunit, Ygzu, Ygclass, YgInFactory, YgYesOrNo, "
                                             "Ygdaypay, Ygalldaypay, Ygxenpay, Ygzupay, Ygsopay, Ygaddpay) "
                                             "values (?,?,?,?,'作業員','甲班','2015-03-01','T',40,1200,3.5,300,80,12.5)"),
                              {employeeId(i), bench::employeeName(i), i % 2 ? QStringLiteral("男") : QStringLiteral("女"),
                               bench::unitOf(i)},
                              nullptr);
            for (int m = 0; m < bench::kHistoryMonths; ++m) {
                const QString year = QString::number(bench::historyMonth(m).year());
                const QString month = QString::number(bench::historyMonth(m).month());
                for (int i = 0; i < kEmployees; ++i)
                    db::execBound(QStringLiteral("insert into LYYgPay (YgId, Ygname, Ygunit, Ygworkday, Ygjobpay, Ygmustpay, "
                                                 "Ygyear, Ygmonth, Ygyearmonth, YgYesOrNo) values (?,?,?,30,1200,1500,?,?,?,'T')"),
                                  {employeeId(i), bench::employeeName(i), bench::unitOf(i), year, month,
                                   year + QLatin1Char('/') + month},
                                  nullptr);
            }
            return true;
        });
    }

    // This is the path the destructor restores.
    QString m_saved;
};

// The history ends with December 2025 (historyMonth(59)), so deleting year '2026' removes only the
// month the iteration just entered. The next iteration then adds to an unchanged table, and the
// delete is not timed.
void removeEnteredMonth(benchmark::State& state)
{
    state.PauseTiming();
    db::execBound(QStringLiteral("delete from LYYgPay where Ygyear = '2026'"), {}, nullptr);
    state.ResumeTiming();
}

// Each employee takes the add button's path: boxes become an entry, the entry is checked, the
// employee row supplies the rates, the calculated amounts go back into the boxes, and the row is
// added through a recordset.
void BM_Payroll_MonthThroughCalculation(benchmark::State& state)
{
    PayrollDatabase use;
    QString status;
    for (auto _ : state) {
        for (int i = 0; i < kEmployees; ++i) {
            const QString id = employeeId(i);
            payroll::WageBoxes boxes = entryBoxes(i);
            const payroll::WageEntry entry = payroll::FrmPayIn::entryOf(boxes);
            // A true result from checkWage ends the run with the error "refused".
            if (payroll::checkWage(QStringLiteral("2026"), QStringLiteral("1"), entry, false, true)) state.SkipWithError("refused");
            const db::RecordsetPtr employee =
                db::ExecuteSQL(QStringLiteral("select * from LYYgBase where YgId ='") + db::sqlQuote(id) + QStringLiteral("'"), status);
            employee->moveFirst();
            const payroll::WageRates rates = payroll::ratesFrom(*employee);
            const payroll::WageEntry calculated = payroll::calculateWage(entry, rates, false);
            boxes.insert(payroll::FrmPayIn::amountBoxes(calculated));
            // The row for 2026 month 1 has been removed, so this recordset is opened only to
            // receive addNew.
            const db::RecordsetPtr row = db::ExecuteSQL(
                QStringLiteral("select * from LYYgPay where YgId ='") + db::sqlQuote(id) + QStringLiteral("' and Ygyear ='2026'and Ygmonth='1'"),
                status);
            row->addNew();
            payroll::writeWage(*row, payroll::wageFields(boxes, {QStringLiteral("2026"), QStringLiteral("1"),
                                                                 employee->field(QStringLiteral("Ygzu")),
                                                                 employee->field(QStringLiteral("Ygclass")),
                                                                 payroll::overtimePay(calculated, rates), true}));
        }
        removeEnteredMonth(state);
    }
}

// The same rows are calculated before the loop, so only the inserts are timed.
void BM_Payroll_MonthBareInserts(benchmark::State& state)
{
    PayrollDatabase use;
    // the same rows, calculated beforehand
    QList<QVariantList> rows;
    QStringList columns;
    for (int i = 0; i < kEmployees; ++i) {
        // These are the same six rate numbers that fill() stores for every employee.
        const payroll::WageRates rates = {db::Money(40), db::Money(1200), db::Money::leading("3.5"), db::Money(300), db::Money(80),
                                          db::Money::leading("12.5")};
        payroll::WageBoxes boxes = entryBoxes(i);
        const payroll::WageEntry calculated = payroll::calculateWage(payroll::FrmPayIn::entryOf(boxes), rates, false);
        boxes.insert(payroll::FrmPayIn::amountBoxes(calculated));
        // The two values that the calculated path reads from the employee row are given here as
        // the ones fill() stored.
        const payroll::WageFields fields = payroll::wageFields(
            boxes, {QStringLiteral("2026"), QStringLiteral("1"), QStringLiteral("作業員"), QStringLiteral("甲班"),
                    payroll::overtimePay(calculated, rates), true});
        QVariantList values;
        // The insert is built from the last employee's column list, so every row's values line up
        // only while wageFields yields the same columns in the same order for each employee.
        columns.clear();
        for (const auto& [column, value] : fields) {
            columns << column;
            // Empty strings are bound as NULL.
            values << (value.isEmpty() ? QVariant() : QVariant(value));
        }
        rows << values;
    }
    // For example, three columns a, b and c give "insert into LYYgPay (a,b,c) values (?,?,?)".
    const QString insert = QStringLiteral("insert into LYYgPay (%1) values (%2)")
                               .arg(columns.join(QLatin1Char(',')), QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    for (auto _ : state) {
        for (const QVariantList& values : std::as_const(rows)) db::execBound(insert, values, nullptr);
        removeEnteredMonth(state);
    }
}

void BM_PayIn_OpenOnAMonth(benchmark::State& state)
{
    PayrollDatabase use;
    // June 2025 is the month the bare fetch below selects.
    db::setToday(QDate(2025, 6, 15));
    {  // the connection keyed and the window's resources loaded, as for the bare fetch
        payroll::FrmPayIn warm;
        warm.load();
    }
    for (auto _ : state) {
        auto* w = new payroll::FrmPayIn;
        w->load();
        w->show();
        QApplication::processEvents();
        // Reading the panel text makes the loaded window's result count as used.
        benchmark::DoNotOptimize(w->panelText());
        state.PauseTiming();  // closing is not part of opening
        delete w;
        state.ResumeTiming();
    }
    db::setToday(QDate());
}

void BM_PayIn_BareMonthFetch(benchmark::State& state)
{
    PayrollDatabase use;
    sqlite3* conn = db::connection(nullptr);
    // The same month the window opens on. Every row in this database has YgYesOrNo 'T', so the
    // filter keeps all 5,000.
    const char sql[] = "select * from LYYgPay where YgYear ='2025' and YgMonth ='6' and YgYesOrNo ='T' order by YgId";
    for (auto _ : state) benchmark::DoNotOptimize(fetchBytes(conn, sql));
}

}  // namespace

// Each iteration enters 5,000 rows through the whole path, so a fixed three iterations are run
// instead of a count the library picks.
BENCHMARK(BM_Payroll_MonthThroughCalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Payroll_MonthBareInserts)->Unit(benchmark::kMillisecond)->Iterations(3);
// main reads the median of the five repetitions.
BENCHMARK(BM_PayIn_OpenOnAMonth)->Repetitions(5)->DisplayAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayIn_BareMonthFetch)->Repetitions(5)->DisplayAggregatesOnly()->Unit(benchmark::kMillisecond);
