// Opening the employee register (tree, grid, head count, combos) on 10,000 employees spread
// over 20 or 200 departments, against the bare queries its load runs.
#include "BenchData.h"
#include "StepAll.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SqlText.h"
#include "employees/FrmPeopleBase.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>

namespace {

QString department(int i)
{
    return QStringLiteral("部門%1").arg(i);
}

// Units and a company once; then the employees that main() added spread over `parts`
// departments ("部門0" ...), listed in LYPart.
void useDepartments(int parts)
{
    static int current = 0;
    if (current == parts) return;
    const bool first = current == 0;
    current = parts;
    db::runInTransaction([parts, first] {
        if (first) bench::insertCompanyAndUnits(true);
        db::execBound(QStringLiteral("delete from LYPart"), {}, nullptr);
        for (int i = 0; i < parts; ++i)
            db::execBound(QStringLiteral("insert into LYPart (YgPart) values (?)"), {department(i)}, nullptr);
        db::execBound(QStringLiteral("update LYYgBase set YgPart = '部門' || (rowid % ?)"), {parts}, nullptr);
        return true;
    });
}

// Every query the register's load runs, in its order.
QList<QByteArray> registerQueries(int parts)
{
    QStringList queries = {QStringLiteral("select * from LYYgBase where YgYesOrNo ='T'"), QStringLiteral("select * from FactoryName"),
                           QStringLiteral("select YgPart   from  LYPart ")};
    for (int i = 0; i < parts; ++i)
        queries << QStringLiteral("select YgId,YgPart,YgYesOrNo from LYYgBase where  YgPart ='") + db::sqlQuote(department(i))
                       + QStringLiteral("'and YgYesOrNo = 'T'  order by YgId");
    queries << QStringLiteral("select * from LYYgBase where YgYesOrNo ='T' order by YgId");
    for (const char* table : {"LYGuang", "LYMing", "LYStudy", "LYPart", "LYUnit", "LYClass", "LYZu"})
        queries << QStringLiteral("select * from ") + QString::fromLatin1(table);
    QList<QByteArray> texts;
    for (const QString& q : queries) texts << q.toUtf8();
    return texts;
}

void BM_Register_Open(benchmark::State& state)
{
    useDepartments(int(state.range(0)));
    for (auto _ : state) {
        auto* w = new employees::FrmPeopleBase;
        w->load();
        w->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w->panelText());
        delete w;
    }
}

void BM_Register_BareQueries(benchmark::State& state)
{
    useDepartments(int(state.range(0)));
    const QList<QByteArray> queries = registerQueries(int(state.range(0)));
    sqlite3* conn = db::connection(nullptr);
    for (auto _ : state) {
        long cells = 0;
        for (const QByteArray& q : queries) cells += stepAll(conn, q.constData());
        benchmark::DoNotOptimize(cells);
    }
}

}  // namespace

// Medians of several runs: the machine is shared, single runs wander.
BENCHMARK(BM_Register_Open)->Arg(20)->Arg(200)->Repetitions(7)->DisplayAggregatesOnly()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Register_BareQueries)->Arg(20)->Arg(200)->Repetitions(7)->DisplayAggregatesOnly()->Unit(benchmark::kMillisecond);
