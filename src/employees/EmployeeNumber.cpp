/*
 * Forms employee numbers and tests whether one is taken. GongNum builds letter + two-digit year +
 * two-digit month + four-digit sequence, and asks an injected NumberInUse for each candidate. The
 * database helpers read the unit's code letter and highest number, then probe every table in
 * numberTables() plus transfers' new numbers (YgIdS). numbersInUseFromDatabase wraps those probes
 * in a per-prefix cache, so one GongNum search reads each prefix once. nextEmployeeNumber calls
 * letter, highest, then GongNum, and stops at the first failed read.
 */
#include "EmployeeNumber.h"

#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/Recordset.h"
#include "data/SqlText.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace employees {
namespace {

// Upper bound of the four-digit sequence; GongNum gives up with nullopt once it passes this.
constexpr int kLastSequence = 9999;

QString fourDigits(int n)
{
    // Zero-pads to four digits: 7 -> "0007", 123 -> "0123".
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

// The key a number is compared by: the database folds ASCII letters only.
QString foldKey(const QString& number)
{
    // Only code points below 128 are uppercased: "b2407x" -> "B2407X", while a non-ASCII letter is
    // kept as it is.
    QString out = number;
    for (QChar& c : out)
        if (c.unicode() < 128) c = c.toUpper();
    return out;
}

// Every number named by the tables' rows, each where its column passes test(column):
// "select YgId from T1 where <test> union all ..."; a transfer also names its new number.
QString acrossNumberTables(const std::function<QString(const QString&)>& test, bool distinct)
{
    QStringList parts;
    const auto part = [&](const QString& column, const QString& table) {
        // The test receives the column name, so each branch filters on the same column it selects.
        parts << QStringLiteral("select trim(%1) from %2 where ").arg(column, table) + test(column);
    };
    // LYYgJobMove is in numberTables(), so its old numbers are covered here; the line after adds
    // its new numbers.
    for (const QString& table : numberTables()) part(QStringLiteral("YgId"), table);
    part(QStringLiteral("YgIdS"), QStringLiteral("LYYgJobMove"));
    // A plain "union" removes duplicates for the cache's read; "union all" skips that work where
    // only the row count matters.
    return parts.join(distinct ? QStringLiteral(" union ") : QStringLiteral(" union all "));
}

QString likeEscaped(const QString& text)
{
    QString out;
    for (QChar c : text) {
        // Backslash, % and _ get a backslash so the prefix matches literally under "escape '\'":
        // "B_1" -> "B\_1".
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

}  // namespace

int leadingNumber(const QString& text)
{
    // Only blanks are skipped, and only ASCII digits count. Digits past the ninth are consumed but
    // ignored, which keeps value within int: "1234567890" -> 123456789.
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    int value = 0;
    int digits = 0;
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i, ++digits)
        if (digits < 9) value = value * 10 + text.at(i).digitValue();
    return value;
}

std::optional<QString> GongNum(const QString& letter, const QDate& date, const QString& unitHighest,
                               const NumberInUse& inUse)
{
    if (letter.isEmpty() || !date.isValid()) return std::nullopt;
    // Padding the year to four characters keeps mid(2, 2) on its last two digits: 2024 -> "2024"
    // -> "24", yy = 24.
    const QString year = QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    const int yy = leadingNumber(year.mid(2, 2));

    QString prefix;
    int sequence = 1;
    // unitHighest is read as one character, then yy at 1–2, month at 3–4 and sequence at 5–8.
    // Example: "B24070012" with a date in July 2024 matches, so prefix = letter + "2407" and
    // sequence = 13.
    if (!unitHighest.isEmpty() && leadingNumber(unitHighest.mid(1, 2)) == yy
        && leadingNumber(unitHighest.mid(3, 2)) == date.month()) {
        // The prefix takes the letter passed in, not the first character of unitHighest.
        prefix = letter + unitHighest.mid(1, 4);
        sequence = leadingNumber(unitHighest.mid(5, 4)) + 1;
    } else {
        // No usable highest number: letter "B" and a date in March 2024 give prefix "B2403", and
        // the first candidate is "B24030001".
        prefix = letter + year.mid(2, 2) + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
    }
    for (; sequence <= kLastSequence; ++sequence) {
        const QString number = prefix + fourDigits(sequence);
        // An empty inUse counts nothing as taken, so the first candidate is returned.
        if (!inUse || !inUse(number)) return number;
    }
    return std::nullopt;
}

const QStringList& numberTables()
{
    static const QStringList tables = {QStringLiteral("LYYgBase"),     QStringLiteral("LYYgPay"),
                                       QStringLiteral("LYXensat"),     QStringLiteral("LYYgAddOrOut"),
                                       QStringLiteral("LYYghospital"), QStringLiteral("LYYgJobMove"),
                                       QStringLiteral("LYYgotherCost"), QStringLiteral("LYYgOutTable")};
    return tables;
}

QString unitCodeLetter(const QString& unit, bool* readFailed)
{
    QString status;
    const db::RecordsetPtr rs =
        db::ExecuteSQL(QStringLiteral("select * from LYUnit where Ygunit = '") + db::sqlQuote(unit) + QStringLiteral("'"), status);
    // readFailed only reports a failed query; a unit with no row returns "" with readFailed false.
    if (readFailed) *readFailed = !rs;
    if (!db::hasRows(rs)) return QString();
    rs->moveFirst();
    return rs->field(QStringLiteral("YgunitE")).trimmed();
}

QString unitHighestNumber(const QString& unit, bool* readFailed)
{
    QString status;
    // No filter on YgYesOrNo, so numbers of employees who have left still raise the maximum.
    const db::RecordsetPtr rs = db::ExecuteSQL(
        QStringLiteral("select max(YgId) as MaxNum from LYYgBase where Ygunit = '") + db::sqlQuote(unit) + QStringLiteral("'"),
        status);
    if (readFailed) *readFailed = !rs;
    if (!db::hasRows(rs)) return QString();
    rs->moveFirst();
    return rs->field(QStringLiteral("MaxNum"));
}

app::Refusal unitLetterRefusal(const QString& number, const QString& unit, const app::Refusal& none)
{
    bool failed = false;
    const QString letter = unitCodeLetter(unit, &failed);
    if (failed) return app::queryFailed(db::lastFailureStatus());
    // A unit whose letter is now empty gets the caller's own answer.
    if (letter.isEmpty()) return none;
    // startsWith is case-sensitive here, unlike the folded in-use comparisons.
    return number.startsWith(letter) ? app::Refusal() : app::refuse(db::staleRecordText());
}

bool employeeNumberInUse(const QString& number, bool* readFailed)
{
    QString status;
    const db::RecordsetPtr rs =
        db::ExecuteSQL(acrossNumberTables([&](const QString& column) { return db::sqlIsNumber(column, number); }, false), status);
    if (readFailed) *readFailed = !rs;
    // A failed read counts as taken, so a number is never handed out unchecked.
    return !rs || rs->recordCount() > 0;
}

NumberInUse numbersInUseFromDatabase()
{
    // Shared so that every copy of the returned function uses one cache; an empty optional records
    // a failed read for that prefix.
    auto taken = std::make_shared<QHash<QString, std::optional<QSet<QString>>>>();
    return [taken](const QString& number) {
        // With four characters or fewer there is no prefix to cache, so each such number is
        // queried on its own.
        if (number.size() <= 4) return employeeNumberInUse(number);
        const QString prefix = foldKey(number.left(number.size() - 4));
        if (!taken->contains(prefix)) {
            QString status;
            // Four underscores match exactly four more characters: prefix "B2407" -> like
            // "B2407____".
            const QString pattern = likeEscaped(prefix) + QStringLiteral("____");
            const db::RecordsetPtr rs = db::ExecuteSQL(
                acrossNumberTables(
                    [&](const QString& column) {
                        return QStringLiteral("trim(%1) like %2 escape '\\'").arg(column, db::sqlText(pattern));
                    },
                    true),
                status);
            std::optional<QSet<QString>> set;
            if (rs) {
                set.emplace();
                for (int r = 0; r < rs->recordCount(); ++r) set->insert(foldKey(rs->text(r, 0)));
            }
            // A failed read is cached as well, so later probes of that prefix report taken without
            // reading again.
            taken->insert(prefix, set);
        }
        const auto it = taken->constFind(prefix);
        return !it->has_value() || (*it)->contains(foldKey(number));
    };
}

std::optional<QString> nextEmployeeNumber(const QString& unit, const QDate& date)
{
    bool failed = false;
    const QString letter = unitCodeLetter(unit, &failed);
    if (failed || letter.isEmpty()) return std::nullopt;
    const QString highest = unitHighestNumber(unit, &failed);
    if (failed) return std::nullopt;
    // Each call builds a fresh cache, so the numbers are read as of this call.
    return GongNum(letter, date, highest, numbersInUseFromDatabase());
}

}  // namespace employees
