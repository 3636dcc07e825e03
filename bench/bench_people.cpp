// Opening the employee register (tree, grid, head count, combos) on 10,000 employees in
// 20 departments, against the bare queries its load runs.
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SqlText.h"
#include "employees/FrmPeopleBase.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QStringList>

namespace {

// The departments of the employees that main() adds ("部門0" .. "部門19"), units and a company.
void prepareRegister()
{
    static bool done = false;
    if (done) return;
    done = true;
    db::runInTransaction([] {
        for (int i = 0; i < 20; ++i)
            db::execBound(QStringLiteral("insert into LYPart (YgPart) values (?)"), {QStringLiteral("部門%1").arg(i)}, nullptr);
        const char* units[][2] = {{"一廠", "A"}, {"二廠", "B"}, {"三廠", "C"}, {"四廠", "D"}};
        for (const auto& u : units)
            db::execBound(QStringLiteral("insert into LYUnit (Ygunit, YgunitE) values (?, ?)"),
                          {QString::fromUtf8(u[0]), QString::fromUtf8(u[1])}, nullptr);
        db::execBound(QStringLiteral("insert into FactoryName values ('雲杉科技', '雲杉')"), {}, nullptr);
        return true;
    });
}

// Every query the register's load runs, in its order.
QStringList registerQueries()
{
    QStringList queries = {QStringLiteral("select * from LYYgBase where YgYesOrNo ='T'"), QStringLiteral("select * from FactoryName"),
                           QStringLiteral("select YgPart   from  LYPart ")};
    for (int i = 0; i < 20; ++i)
        queries << QStringLiteral("select YgId,YgPart,YgYesOrNo from LYYgBase where  YgPart ='") + db::sqlQuote(QStringLiteral("部門%1").arg(i))
                       + QStringLiteral("'and YgYesOrNo = 'T'  order by YgId");
    queries << QStringLiteral("select * from LYYgBase where YgYesOrNo ='T' order by YgId");
    for (const char* table : {"LYGuang", "LYMing", "LYStudy", "LYPart", "LYUnit", "LYClass", "LYZu"})
        queries << QStringLiteral("select * from ") + QString::fromLatin1(table);
    return queries;
}

void BM_Register_Open(benchmark::State& state)
{
    prepareRegister();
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
    prepareRegister();
    const QStringList queries = registerQueries();
    sqlite3* conn = db::connection(nullptr);
    for (auto _ : state) {
        long cells = 0;
        for (const QString& q : queries) {
            const QByteArray text = q.toUtf8();
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(conn, text.constData(), text.size(), &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) cells += sqlite3_column_bytes(st, i);
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(cells);
    }
}

}  // namespace

BENCHMARK(BM_Register_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Register_BareQueries)->Unit(benchmark::kMillisecond);
