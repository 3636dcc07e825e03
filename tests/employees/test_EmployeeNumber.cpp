#include "PeopleFixture.h"

#include "employees/EmployeeNumber.h"

#include <QSet>

using EmployeeNumberDb = PeopleFixture;

TEST_F(EmployeeNumberDb, GeneratedNumbersNumbersInUseAndTheNext)
{
    const struct { const char* highest; QDate date; QSet<QString> taken; const char *letter, *expected; } cases[] = {  // nullptr: no number
        {"A03120999", {2003, 12, 9}, {}, "A", "A03121000"},    {"A03110025", {2003, 12, 1}, {}, "A", "A03120001"},
        {"", {2003, 12, 1}, {}, "A", "A03120001"},             {"", {2000, 1, 31}, {}, "A", "A00010001"},
        {"Z-TEMP", {2003, 12, 9}, {}, "A", "A03120001"},       {"X03120041", {2003, 12, 9}, {}, "A", "A03120042"},
        {"A03129999", {2003, 12, 20}, {}, "A", nullptr},       {"", {2003, 12, 20}, {}, "", nullptr},
        {"A03129998", {2003, 12, 1}, {"A03129999"}, "A", nullptr},  // the month's last free number is taken
    };
    for (const auto& c : cases) {
        const auto got = employees::GongNum(c.letter, c.date, c.highest, [&](const QString& n) { return c.taken.contains(n); });
        EXPECT_EQ(got, c.expected ? std::optional<QString>(c.expected) : std::nullopt) << c.highest;
    }

    // the next number: the unit's letter and its highest number, those who left counting
    const auto next = [](const char* unit) { return employees::nextEmployeeNumber(unit, QDate(2025, 10, 15)); };
    EXPECT_EQ(next("一廠"), "A25100001");
    employee("A25100001", "甲");
    departed("A25100004");
    EXPECT_EQ(next("一廠"), "A25100005");  // those who left count
    EXPECT_EQ(next("沒有的廠"), std::nullopt);
    exec("insert into LYUnit values('O''Brien廠','C')");
    EXPECT_EQ(next("O'Brien廠"), "C25100001");
    // a number on any employee's row (here a transfer's, old or new) is in use, in any letter case
    exec("insert into LYYgJobMove (YgId, YgIdS) values ('B25100001', ''), ('Z-GONE', 'B25100002')");
    EXPECT_TRUE(employees::employeeNumberInUse("b25100001") && employees::employeeNumberInUse("b25100002"));
    EXPECT_EQ(next("二廠"), "B25100003");
    // as an older file stores it too, with blanks around it
    exec("insert into LYXensat (YgId) values (' B25100003 ')");
    EXPECT_TRUE(employees::employeeNumberInUse("B25100003"));
    EXPECT_EQ(next("二廠"), "B25100004");
}
