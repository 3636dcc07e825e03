// The wage query of the printing window for one month inside 60 months of history
// (300,000 wage rows), against a bare fetch of the same rows.
#include "BenchData.h"
#include "StepAll.h"
#include "app/Platform.h"
#include "data/Database.h"
#include "data/SettingsStore.h"
#include "reports/FrmPayprint.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>

namespace {

// This is October 2025, month 57 of the history, the same month the window is opened on through
// db::setToday.
const char kMonthQuery[] = "select * from LYYgPay where Ygyear='2025' and Ygmonth ='10'";

// Answers Ok to every message box, so no dialog stops the timed loop.
class SilentBoxes : public app::MessageSink {
public:
    app::MsgAnswer show(app::MsgIcon, const QString&, const QString&, app::MsgButtons) override { return app::MsgAnswer::Ok; }
};

// 5,000 wage rows a month from 2021-1 to 2025-12; TOLVANE_BENCH_INDEX=1 adds the month index.
void prepareWages()
{
    // The rows are filled only once per process, whichever benchmark runs first.
    static bool done = false;
    if (done) return;
    done = true;
    db::runInTransaction([] {
        const QString sql = QStringLiteral(
            "insert into LYYgPay (YgId, Ygname, Ygunit, Ygclass, Ygyear, Ygmonth, YgYesOrNo, Ygworkday, Ygjobpay, "
            "Ygaddpay, Ygzupay, Ygorderpay, Ygallothercostpay, Ygmustpay, Ygyearmonth) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (int m = 0; m < bench::kHistoryMonths; ++m) {
            const QString year = QString::number(bench::historyMonth(m).year());
            const QString month = QString::number(bench::historyMonth(m).month());
            // Every tenth employee (i % 10 == 0) is stored with "F" and the rest with "T". The
            // amounts vary with i % 300; for example, i = 301 gives 1201, 1351 and 1231.
            for (int i = 0; i < 5000; ++i)
                db::execBound(sql,
                              {bench::employeeId("A2510", i), bench::employeeName(i), bench::unitOf(i), QStringLiteral("甲"),
                               year, month, i % 10 ? QStringLiteral("T") : QStringLiteral("F"), 30, 1200 + i % 300, 100,
                               50, 1350 + i % 300, 120, 1230 + i % 300, year + QLatin1Char('/') + month},
                              nullptr);
        }
        // The index is built only when TOLVANE_BENCH_INDEX holds a nonzero integer, so the same
        // benchmarks can be run with and without it.
        if (qEnvironmentVariableIntValue("TOLVANE_BENCH_INDEX"))
            db::execBound(QStringLiteral("create index if not exists idx_LYYgPay_month on LYYgPay(Ygyear, Ygmonth)"), {}, nullptr);
        return true;
    });
}

// The window is built and loaded once. Each iteration only presses the query button and lets the
// resulting events run.
void BM_WageQuery_Window(benchmark::State& state)
{
    prepareWages();
    SilentBoxes silent;
    app::setMessageSink(&silent);
    db::setToday(QDate(2025, 10, 15));  // the pickers open on the month queried
    reports::FrmPayprint w;
    w.load();
    for (auto _ : state) {
        w.cmdYes_Click();
        QApplication::processEvents();
    }
    // Today and the message sink are put back after the loop for the benchmarks that follow.
    db::setToday(QDate());
    app::setMessageSink(nullptr);
}

void BM_WageQuery_BareFetch(benchmark::State& state)
{
    // This is the baseline for ratio (d).
    prepareWages();
    sqlite3* conn = db::connection(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(fetchBytes(conn, kMonthQuery));
}

}  // namespace

BENCHMARK(BM_WageQuery_Window)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WageQuery_BareFetch)->Unit(benchmark::kMillisecond);
