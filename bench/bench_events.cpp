// Opening the leave window (pickers, month list; its employee list is fetched only when first
// needed) on a month of 5,000 leaves inside 60 months of history (300,000 rows), against a bare
// fetch of that month.
#include "BenchData.h"
#include "StepAll.h"
#include "data/Database.h"
#include "data/SettingsStore.h"
#include "events/RegisterForm.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <QApplication>

namespace {

// Each month gets kPerMonth rows, so the 60 months of bench::kHistoryMonths give 300,000 leave
// rows, with ids A25100000 to A25104999 in every month.
constexpr int kPerMonth = 5000;
// Year and month are compared as text written without leading zeros, the way prepareLeaves binds
// them; October 2025 is history month 57 (2021 + 57 / 12 = 2025, 57 % 12 + 1 = 10).
const char kMonthRows[] = "select * from LYXensat where Ygyear = '2025' and Ygmonth = '10'";

// Fills the leaves once per process; both benchmarks call it, so the cost falls outside their
// timed loops. It uses one prepared statement on the data layer's connection rather than a
// data-layer call per row.
void prepareLeaves()
{
    static bool done = false;
    if (done) return;
    // The flag is set before filling, so any later call returns at once.
    done = true;
    db::setToday(QDate(2025, 10, 15));
    sqlite3* conn = db::connection(nullptr);
    // BEGIN and COMMIT wrap all 300,000 inserts in one transaction instead of letting each insert
    // commit on its own.
    sqlite3_exec(conn, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(conn,
                       "insert into LYXensat (YgId, Ygname, Ygunit, Ygstartday, Ygstarttime, Ygendday, Ygendtime, "
                       "Ygnumday, Ygsatwhat, Ygsatwhy, Yguser, Ygmonth, Ygyear) "
                       "values (?, '員工', '一廠', ?, '08:00:00', ?, '17:00:00', 1, '事假', '家事', 'admin', ?, ?)",
                       -1, &st, nullptr);
    for (int m = 0; m < bench::kHistoryMonths; ++m) {
        const QDate first = bench::historyMonth(m);
        // The first of the month plus m % 27 days stays inside the month; for m = 57 that is
        // 2025-10-04. It is used as both start and end day.
        const QByteArray day = first.addDays(m % 27).toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        const QByteArray month = QByteArray::number(first.month());
        const QByteArray year = QByteArray::number(first.year());
        for (int i = 0; i < kPerMonth; ++i) {
            const QByteArray id = bench::employeeId("A2510", i).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the id. The day, month and year buffers are bound
            // without a copy and stay alive through every step of this month.
            sqlite3_bind_text(st, 1, id.constData(), id.size(), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, day.constData(), day.size(), SQLITE_STATIC);
            sqlite3_bind_text(st, 3, day.constData(), day.size(), SQLITE_STATIC);
            sqlite3_bind_text(st, 4, month.constData(), month.size(), SQLITE_STATIC);
            sqlite3_bind_text(st, 5, year.constData(), year.size(), SQLITE_STATIC);
            sqlite3_step(st);
            // Reset lets the same statement run again with the next employee's bindings.
            sqlite3_reset(st);
        }
    }
    sqlite3_finalize(st);
    sqlite3_exec(conn, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_Leave_Open(benchmark::State& state)
{
    prepareLeaves();
    // The first of the form's kinds is the one measured here.
    const events::RegisterKind& leave = events::RegisterForm::kinds().first();
    for (auto _ : state) {
        auto* w = new events::RegisterForm(leave);
        w->load();
        w->show();
        // Events queued by show() run inside the timed part.
        QApplication::processEvents();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();  // closing is not part of opening
        delete w;
        state.ResumeTiming();
    }
}

void BM_Leave_BareMonth(benchmark::State& state)
{
    // This is the baseline for ratio (f): the same month's rows, read byte by byte on the data
    // layer's own connection.
    prepareLeaves();
    sqlite3* conn = db::connection(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(fetchBytes(conn, kMonthRows));
}

}  // namespace

// Medians of repeated runs, as a busy machine slows single runs unevenly.
BENCHMARK(BM_Leave_Open)->Repetitions(5)->DisplayAggregatesOnly()->Unit(benchmark::kMillisecond);
// main's reporter keeps only the median of the five repetitions.
BENCHMARK(BM_Leave_BareMonth)->Repetitions(5)->DisplayAggregatesOnly()->Unit(benchmark::kMillisecond);
