#include "PeopleFixture.h"

#include "employees/EmployeeNumber.h"

#include <QSet>

TEST(EmployeeNumber, GeneratedNumbers)
{
    const struct {
        const char* highest;
        QDate date;
        QSet<QString> taken;
        const char* letter;
        const char* expected;  // nullptr: no number
    } cases[] = {
        {"A03120007", {2003, 12, 9}, {}, "A", "A03120008"},    {"A03120099", {2003, 12, 9}, {}, "A", "A03120100"},
        {"A03120999", {2003, 12, 9}, {}, "A", "A03121000"},    {"A03110025", {2003, 12, 1}, {}, "A", "A03120001"},
        {"", {2003, 12, 1}, {}, "A", "A03120001"},             {"", {2000, 1, 31}, {}, "A", "A00010001"},
        {"Z-TEMP", {2003, 12, 9}, {}, "A", "A03120001"},       {"X03120041", {2003, 12, 9}, {}, "A", "A03120042"},
        {"A03129999", {2003, 12, 20}, {}, "A", nullptr},       {"", {2003, 12, 20}, {}, "", nullptr},
        // a backdated hire whose numbers exist, and a month whose last free number is taken
        {"A03120003", {2003, 11, 15}, {"A03110001", "A03110002"}, "A", "A03110003"},
        {"A03129998", {2003, 12, 1}, {"A03129999"}, "A", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = employees::GongNum(QString::fromLatin1(c.letter), c.date, QString::fromLatin1(c.highest),
                                            [&](const QString& n) { return c.taken.contains(n); });
        EXPECT_EQ(got, c.expected ? std::optional<QString>(QString::fromLatin1(c.expected)) : std::nullopt) << c.highest;
    }
}

using EmployeeNumberDb = PeopleFixture;

TEST_F(EmployeeNumberDb, ANumberLeftOnAnyPerEmployeeTableIsInUse)
{
    for (const QString& table : employees::numberTables()) {
        EXPECT_FALSE(employees::employeeNumberInUse(QStringLiteral("A25100001")));
        exec(QStringLiteral("insert into ") + table + QStringLiteral(" (YgId) values ('A25100001')"));
        EXPECT_TRUE(employees::employeeNumberInUse(QStringLiteral("a25100001"))) << table.toStdString();
        exec(QStringLiteral("delete from ") + table);
    }
}

TEST_F(EmployeeNumberDb, ReadsLetterHighestNumberAndHistoryRows)
{
    const QDate oct(2025, 10, 15);
    const auto next = [&](const char* unit) { return employees::nextEmployeeNumber(QString::fromUtf8(unit), oct); };
    EXPECT_EQ(next("一廠"), QStringLiteral("A25100001"));
    employee(QStringLiteral("A25100001"), QStringLiteral("甲"));
    employee(QStringLiteral("A25100004"), QStringLiteral("已離職"), QStringLiteral("生產部"), QStringLiteral("一廠"), QStringLiteral("F"));
    EXPECT_EQ(next("一廠"), QStringLiteral("A25100005"));  // those who left count
    EXPECT_EQ(next("二廠"), QStringLiteral("B25100001"));
    // a transfer left A25100005 and A25100006 on the rows of someone now numbered otherwise
    exec(QStringLiteral("insert into LYYgPay (YgId) values ('A25100005')"));
    exec(QStringLiteral("insert into LYXensat (YgId) values ('a25100006')"));
    EXPECT_EQ(next("一廠"), QStringLiteral("A25100007"));
    EXPECT_EQ(next("無字廠"), std::nullopt);
    EXPECT_EQ(next("沒有的廠"), std::nullopt);
    exec(QStringLiteral("insert into LYUnit values('O''Brien廠','C')"));
    EXPECT_EQ(next("O'Brien廠"), QStringLiteral("C25100001"));
}
