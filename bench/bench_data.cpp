// Data-layer costs on a database of 10,000 employees:
//  (a) ExecuteSQL of a one-row select against the same select on an open connection;
//  (b) fetching all rows into a recordset against a bare step loop over the same query.
//  (c) in bench_people.cpp, opening the employee register against the bare queries of its load;
//  (d) in bench_payprint.cpp, the printing window's query of one month against a bare fetch;
//  (e) in bench_reports.cpp, 5,000 pay slips to PDF against a bare QPainter loop over the same pages;
//  (f) in bench_events.cpp, opening the leave window against a bare fetch of its month;
//  (g), (h) in bench_payroll.cpp, a month's wages through the calculation, and opening the wage entry window;
//  (i) in bench_people.cpp, the register opened on the same employees in 200 departments against 20.
#include "BenchData.h"
#include "StepAll.h"
#include "app/AppStyle.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QMap>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const char kOneRow[] = "select * from LYYgBase where YgId ='A25100500'";
const char kAllRows[] = "select * from LYYgBase";

sqlite3* rawConnection()
{
    static sqlite3* conn = [] {
        sqlite3* c = nullptr;
        sqlite3_open_v2(db::databasePath().toUtf8().constData(), &c, SQLITE_OPEN_READWRITE, nullptr);
        const QByteArray key = db::ConnectString().key;
        sqlite3_key(c, key.constData(), key.size());
        return c;
    }();
    return conn;
}

void BM_OneRow_ExecuteSQL(benchmark::State& state)
{
    QString status;
    for (auto _ : state) benchmark::DoNotOptimize(db::ExecuteSQL(QString::fromLatin1(kOneRow), status));
}
void BM_OneRow_OpenConnection(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(stepAll(rawConnection(), kOneRow));
}
void BM_AllRows_Recordset(benchmark::State& state)
{
    QString status;
    for (auto _ : state) benchmark::DoNotOptimize(db::ExecuteSQL(QString::fromLatin1(kAllRows), status));
}
void BM_AllRows_StepLoop(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(stepAll(rawConnection(), kAllRows));
}

BENCHMARK(BM_OneRow_ExecuteSQL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneRow_OpenConnection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllRows_Recordset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllRows_StepLoop)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // a repeated benchmark counts by its median
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                times[QString::fromStdString(r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args))] =
                    r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    QMap<QString, double> times;
};

void fillEmployees(int n)
{
    db::runInTransaction([n] {
        for (int i = 0; i < n; ++i)
            db::execBound(QStringLiteral("insert into LYYgBase (YgId, Ygname, Ygsex, YgPart, Ygunit, YgYesOrNo, "
                                         "YgInFactory) values (?,?,?,?,?,?,?)"),
                          {bench::employeeId("A2510", i), bench::employeeName(i), QStringLiteral("男"),
                           QStringLiteral("部門%1").arg(i % 20), bench::unitOf(i), QStringLiteral("T"), QStringLiteral("2025-10-01")},
                          nullptr);
        return true;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // the register benchmark builds a window
    app::installAppStyle();
    QTemporaryDir tmp;
    db::setDatabasePath(bench::copyShippedDatabase(tmp));
    fillEmployees(10000);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.times;
    const auto ratio = [&](const char* label, const QString& a, const QString& b, double target) {
        if (t.contains(a) && t.contains(b)) std::printf("%s: %.2f (target <= %g)\n", label, t.value(a) / t.value(b), target);
    };
    ratio("ratio (a) ExecuteSQL one-row / open connection", "BM_OneRow_ExecuteSQL", "BM_OneRow_OpenConnection", 3);
    ratio("ratio (b) recordset fetch / bare step loop", "BM_AllRows_Recordset", "BM_AllRows_StepLoop", 2);
    ratio("ratio (c) open frmPeopleBase / its bare queries, 20 departments", "BM_Register_Open/20",
          "BM_Register_BareQueries/20", 2);
    ratio("ratio (c) open frmPeopleBase / its bare queries, 200 departments", "BM_Register_Open/200",
          "BM_Register_BareQueries/200", 2);
    ratio("ratio (d) frmpayprint month query / bare fetch", "BM_WageQuery_Window", "BM_WageQuery_BareFetch", 3);
    ratio("ratio (e) 5,000 pay slips to PDF / bare QPainter loop", "BM_Report_PaySlipsPdf", "BM_Report_BarePainterLoop", 2);
    ratio("ratio (f) open frmxensat / bare month fetch", "BM_Leave_Open", "BM_Leave_BareMonth", 3);
    ratio("ratio (g) a month's payroll calculated and stored / bare inserts",
          "BM_Payroll_MonthThroughCalculation", "BM_Payroll_MonthBareInserts", 2);
    ratio("ratio (h) open frmPayIn on a month / bare fetch of its rows", "BM_PayIn_OpenOnAMonth", "BM_PayIn_BareMonthFetch", 3);
    ratio("ratio (i) open frmPeopleBase, 200 / 20 departments", "BM_Register_Open/200", "BM_Register_Open/20", 1.5);
    db::closeConnection();
    return 0;
}
