// Data-layer costs on a database of 10,000 employees:
//  (a) ExecuteSQL of a one-row select against the same select on an open connection;
//  (b) fetching all rows into a recordset against a bare step loop over the same query.
//  (c) in bench_people.cpp, opening the employee register against the bare queries of its load;
//  (d) there too, the register opened on the same employees in 200 departments against 20.
#include "StepAll.h"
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
    if (t.contains(QStringLiteral("BM_OneRow_OpenConnection")) && t.contains(QStringLiteral("BM_AllRows_StepLoop"))) {
        std::printf("ratio (a) ExecuteSQL one-row / open connection: %.2f (target <= 3)\n",
                    t.value(QStringLiteral("BM_OneRow_ExecuteSQL")) / t.value(QStringLiteral("BM_OneRow_OpenConnection")));
        std::printf("ratio (b) recordset fetch / bare step loop:     %.2f (target <= 2)\n",
                    t.value(QStringLiteral("BM_AllRows_Recordset")) / t.value(QStringLiteral("BM_AllRows_StepLoop")));
    }
    for (const char* parts : {"20", "200"}) {
        const QString open = QStringLiteral("BM_Register_Open/") + QLatin1String(parts);
        const QString bare = QStringLiteral("BM_Register_BareQueries/") + QLatin1String(parts);
        if (t.contains(open) && t.contains(bare))
            std::printf("ratio (c) open frmPeopleBase / its bare queries, %3s departments: %.2f (target <= 2)\n", parts,
                        t.value(open) / t.value(bare));
    }
    if (t.contains(QStringLiteral("BM_Register_Open/20")) && t.contains(QStringLiteral("BM_Register_Open/200")))
        std::printf("ratio (d) open frmPeopleBase, 200 / 20 departments:            %.2f (target <= 1.5)\n",
                    t.value(QStringLiteral("BM_Register_Open/200")) / t.value(QStringLiteral("BM_Register_Open/20")));
    db::closeConnection();
    return 0;
}
