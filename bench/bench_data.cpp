// Data-layer costs on a database of 10,000 employees:
//  (a) ExecuteSQL of a one-row select against the same select on an open connection;
//  (b) fetching all rows into a recordset against a bare step loop over the same query.
//  (c) in bench_people.cpp, opening the employee register against the bare queries of its load;
//  (d) in bench_payprint.cpp, the printing window's query of one month against a bare fetch;
//  (e) in bench_reports.cpp, 5,000 pay slips to PDF against a bare QPainter loop over the same pages;
//  (f) in bench_events.cpp, opening the leave window against a bare fetch of its month;
//  (g), (h) in bench_payroll.cpp, a month's wages through the calculation, and opening the wage entry window.
#include "data/Database.h"
#include "data/ExecuteSQL.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QFile>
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

void stepAll(const char* sql, benchmark::State& state)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(rawConnection(), sql, -1, &st, nullptr);
    long cells = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: cells += sqlite3_column_int64(st, i); break;
            case SQLITE_FLOAT: cells += static_cast<long>(sqlite3_column_double(st, i)); break;
            case SQLITE_NULL: break;
            default: cells += sqlite3_column_bytes(st, i); break;
            }
        }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(cells);
    (void)state;
}

void BM_OneRow_ExecuteSQL(benchmark::State& state)
{
    QString status;
    for (auto _ : state) benchmark::DoNotOptimize(db::ExecuteSQL(QString::fromLatin1(kOneRow), status));
}
void BM_OneRow_OpenConnection(benchmark::State& state)
{
    for (auto _ : state) stepAll(kOneRow, state);
}
void BM_AllRows_Recordset(benchmark::State& state)
{
    QString status;
    for (auto _ : state) benchmark::DoNotOptimize(db::ExecuteSQL(QString::fromLatin1(kAllRows), status));
}
void BM_AllRows_StepLoop(benchmark::State& state)
{
    for (auto _ : state) stepAll(kAllRows, state);
}

BENCHMARK(BM_OneRow_ExecuteSQL)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneRow_OpenConnection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllRows_Recordset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllRows_StepLoop)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) times[QString::fromStdString(r.benchmark_name())] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    QMap<QString, double> times;
};

void fillEmployees(int n)
{
    db::runInTransaction([n] {
        const char* units[] = {"一廠", "二廠", "三廠", "四廠"};
        for (int i = 0; i < n; ++i) {
            const QString id = QStringLiteral("A2510%1").arg(i, 4, 10, QLatin1Char('0'));
            db::execBound(QStringLiteral("insert into LYYgBase (YgId, Ygname, Ygsex, YgPart, Ygunit, YgYesOrNo, "
                                         "YgInFactory) values (?,?,?,?,?,?,?)"),
                          {id, QStringLiteral("員工%1").arg(i), QStringLiteral("男"), QStringLiteral("部門%1").arg(i % 20),
                           QString::fromUtf8(units[i % 4]), QStringLiteral("T"), QStringLiteral("2025-10-01")},
                          nullptr);
        }
        return true;
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // the register benchmark builds a window
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("TolvaneDB.mdb"));
    QFile::copy(QStringLiteral(TOLVANE_FRESH_DB), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    db::setDatabasePath(path);
    fillEmployees(10000);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.times;
    const auto ratio = [&](const char* label, const char* a, const char* b, double target) {
        if (t.contains(QString::fromLatin1(a)) && t.contains(QString::fromLatin1(b)))
            std::printf("%s: %.2f (target <= %g)\n", label, t.value(QString::fromLatin1(a)) / t.value(QString::fromLatin1(b)), target);
    };
    ratio("ratio (a) ExecuteSQL one-row / open connection", "BM_OneRow_ExecuteSQL", "BM_OneRow_OpenConnection", 3);
    ratio("ratio (b) recordset fetch / bare step loop", "BM_AllRows_Recordset", "BM_AllRows_StepLoop", 2);
    ratio("ratio (c) open frmPeopleBase / its bare queries", "BM_Register_Open", "BM_Register_BareQueries", 3);
    ratio("ratio (d) frmpayprint month query / bare fetch", "BM_WageQuery_Window", "BM_WageQuery_BareFetch", 3);
    ratio("ratio (e) 5,000 pay slips to PDF / bare QPainter loop", "BM_Report_PaySlipsPdf", "BM_Report_BarePainterLoop", 2);
    ratio("ratio (f) open frmxensat / bare month fetch", "BM_Leave_Open", "BM_Leave_BareMonth", 3);
    ratio("ratio (g) a month's payroll calculated and stored / bare inserts",
          "BM_Payroll_MonthThroughCalculation/iterations:3", "BM_Payroll_MonthBareInserts/iterations:3", 2);
    ratio("ratio (h) open frmPayIn on a month / bare fetch of its rows", "BM_PayIn_OpenOnAMonth", "BM_PayIn_BareMonthFetch", 3);
    db::closeConnection();
    return 0;
}
