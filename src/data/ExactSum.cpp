/*
 * Replaces the connection's one-argument sum() with an aggregate that adds Money values. sumStep
 * converts each non-NULL argument and adds it to a Money held in the engine's per-group context.
 * sumFinal turns that total into an integer, a real or decimal text.
 */
#include "ExactSum.h"

#include "Money.h"

#include <sqlcipher/sqlite3.h>

namespace db {
namespace {

// Zero-filled by sqlite3_aggregate_context on first use, so sum starts null and the first value
// allocates it.
struct Total {
    Money* sum;  // null until the first value
};

Money valueOf(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Money(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return Money::fromDouble(sqlite3_value_double(v));
    default: break;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    // Values that are neither integers nor reals, blobs included, are read as text and counted by
    // the number they begin with.
    return Money::leading(QString::fromUtf8(text, sqlite3_value_bytes(v)));
}

void sumStep(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // NULL arguments are skipped before any context is made, so an all-NULL group reaches sumFinal
    // without a context and returns NULL.
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) return;
    auto* total = static_cast<Total*>(sqlite3_aggregate_context(ctx, sizeof(Total)));
    if (!total) return sqlite3_result_error_nomem(ctx);
    if (!total->sum) total->sum = new Money;
    *total->sum += valueOf(argv[0]);
}

void sumFinal(sqlite3_context* ctx)
{
    auto* total = static_cast<Total*>(sqlite3_aggregate_context(ctx, 0));
    if (!total || !total->sum) return sqlite3_result_null(ctx);
    const Money sum = *total->sum;
    delete total->sum;
    total->sum = nullptr;
    const QString exact = sum.decimalText();
    // A number while one keeps it exactly (at most 15 digits, below 1e15), else the text.
    if (const std::optional<Money> kept = Money::parse(exact)) {
        if (kept->rounded() == *kept) return sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(kept->toDouble()));
        return sqlite3_result_double(ctx, kept->toDouble());
    }
    const QByteArray text = exact.toUtf8();
    sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

void registerExactSum(sqlite3* conn)
{
    // Registered under the built-in name with one argument, so each sum(x) on this connection runs
    // here.
    sqlite3_create_function(conn, "sum", 1, SQLITE_UTF8, nullptr, nullptr, sumStep, sumFinal);
}

}  // namespace db
