#pragma once

#include "app/Checks.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

// Employee numbers: the generator shared by the register's add and the job transfer,
// and the test whether a number is taken.
namespace employees {

// True when the number is taken (compared without regard to letter case).
using NumberInUse = std::function<bool(const QString& number)>;

// The whole-number value of some characters of a number: blanks skipped, then the leading digits;
// text without leading digits reads as 0 ("03" -> 3, "12ab" -> 12, "x1" -> 0).
int leadingNumber(const QString& text);

// GongNum: the unit's code letter, the last two digits of the year and the two-digit month
// of the date, and a four-digit sequence. The sequence continues unitHighest (the unit's
// highest number, "" when it has none) when that number belongs to the same year and month,
// and starts at 0001 otherwise. A taken number is skipped for the next free sequence with
// the same prefix. No number (nullopt) without a letter, without a date, or past 9999.
std::optional<QString> GongNum(const QString& letter, const QDate& date, const QString& unitHighest,
                               const NumberInUse& inUse);

// --- the same on the database ---

// Every table that holds an employee's rows under his number (YgId): the register first, then
// the per-employee tables.
const QStringList& numberTables();

// The trimmed code letter of a unit ("" when the unit has no row or the read fails).
QString unitCodeLetter(const QString& unit, bool* readFailed = nullptr);
// The unit's highest employee number over all its employees, those who left included.
QString unitHighestNumber(const QString& unit, bool* readFailed = nullptr);

// A number formed for the unit (GongNum) against the unit's code letter read again: nothing when it
// still begins with it; none when the unit has no letter any more; the stale-record notice when it
// has another one; the failure when the read failed.
app::Refusal unitLetterRefusal(const QString& number, const QString& unit, const app::Refusal& none);

// True when any stored row names the number: as YgId in the register or in any per-employee
// table, or as a transfer's new number (YgIdS).
// A failed read counts as taken and sets *readFailed.
bool employeeNumberInUse(const QString& number, bool* readFailed = nullptr);

// An in-use test (as employeeNumberInUse) that reads the taken numbers of each prefix (all but
// the last four characters) once; a failed read counts every number of that prefix as taken.
NumberInUse numbersInUseFromDatabase();

// GongNum for a unit by name and a date, reading the letter, the highest number and the
// numbers in use from the database. nullopt when no number can be formed or a read fails.
std::optional<QString> nextEmployeeNumber(const QString& unit, const QDate& date);

}  // namespace employees
