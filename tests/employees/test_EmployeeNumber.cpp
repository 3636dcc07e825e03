#include "PeopleFixture.h"

#include "employees/EmployeeNumber.h"

#include <QSet>

using employees::GongNum;

namespace {

std::optional<QString> next(const QString& highest, const QDate& date, const QSet<QString>& taken = {},
                            const QString& letter = QStringLiteral("A"))
{
    return GongNum(letter, date, highest, [&](const QString& n) { return taken.contains(n); });
}

}  // namespace

TEST(EmployeeNumber, ContinuesTheUnitsMonthOrStartsANewOne)
{
    const QDate dec9(2003, 12, 9);
    EXPECT_EQ(next(QStringLiteral("A03120007"), dec9), QStringLiteral("A03120008"));
    EXPECT_EQ(next(QStringLiteral("A03120099"), dec9), QStringLiteral("A03120100"));
    EXPECT_EQ(next(QStringLiteral("A03120999"), dec9), QStringLiteral("A03121000"));
    EXPECT_EQ(next(QStringLiteral("A03110025"), QDate(2003, 12, 1)), QStringLiteral("A03120001"));
    EXPECT_EQ(next(QString(), QDate(2003, 12, 1)), QStringLiteral("A03120001"));
    EXPECT_EQ(next(QStringLiteral("A03120003"), QDate(2003, 11, 15)), QStringLiteral("A03110001"));
    EXPECT_EQ(next(QString(), QDate(2000, 1, 31)), QStringLiteral("A00010001"));
    // a typed number sorting above the generated ones starts the month again
    EXPECT_EQ(next(QStringLiteral("Z-TEMP"), dec9), QStringLiteral("A03120001"));
    // characters 2 to 5 come from the highest number, the letter from the unit
    EXPECT_EQ(next(QStringLiteral("X03120041"), dec9, {}, QStringLiteral("A")), QStringLiteral("A03120042"));
}

TEST(EmployeeNumber, NoNumberWithoutALetterOrPast9999)
{
    EXPECT_FALSE(next(QStringLiteral("A03129999"), QDate(2003, 12, 20)));
    EXPECT_FALSE(next(QString(), QDate(2003, 12, 20), {}, QString()));
    EXPECT_FALSE(next(QString(), QDate()));
}

TEST(EmployeeNumber, ATakenNumberIsSkippedWithinItsPrefix)
{
    const QDate nov(2003, 11, 15);
    // the backdated hire: A03110001 exists already
    EXPECT_EQ(next(QStringLiteral("A03120003"), nov, {QStringLiteral("A03110001"), QStringLiteral("A03110002")}),
              QStringLiteral("A03110003"));
    EXPECT_EQ(next(QStringLiteral("A03129998"), QDate(2003, 12, 1), {QStringLiteral("A03129999")}), std::nullopt);
    EXPECT_EQ(employees::leadingNumber(QStringLiteral(" 12ab")), 12);
    EXPECT_EQ(employees::leadingNumber(QStringLiteral("x1")), 0);
}

using EmployeeNumberDb = PeopleFixture;

TEST_F(EmployeeNumberDb, ANumberLeftOnAnyPerEmployeeTableIsInUse)
{
    for (const QString& table : employees::numberTables()) {
        exec(QStringLiteral("delete from ") + table);
        EXPECT_FALSE(employees::employeeNumberInUse(QStringLiteral("A25100001")));
        exec(QStringLiteral("insert into ") + table + QStringLiteral(" (YgId) values ('A25100001')"));
        EXPECT_TRUE(employees::employeeNumberInUse(QStringLiteral("a25100001"))) << table.toStdString();
        exec(QStringLiteral("delete from ") + table);
    }
}

TEST_F(EmployeeNumberDb, ReadsLetterHighestNumberAndHistoryRows)
{
    const QDate oct(2025, 10, 15);
    EXPECT_EQ(employees::nextEmployeeNumber(QStringLiteral("一廠"), oct), QStringLiteral("A25100001"));
    employee(QStringLiteral("A25100001"), QStringLiteral("甲"));
    employee(QStringLiteral("A25100004"), QStringLiteral("已離職"), QStringLiteral("生產部"), QStringLiteral("一廠"), QStringLiteral("F"));
    // the departed employee still holds the unit's highest number; other units count apart
    EXPECT_EQ(employees::nextEmployeeNumber(QStringLiteral("一廠"), oct), QStringLiteral("A25100005"));
    EXPECT_EQ(employees::nextEmployeeNumber(QStringLiteral("二廠"), oct), QStringLiteral("B25100001"));
    // a transfer left A25100005 on the wage and leave rows of someone now numbered otherwise
    exec(QStringLiteral("insert into LYYgPay (YgId, Ygname) values ('A25100005','乙')"));
    exec(QStringLiteral("insert into LYXensat (YgId, Ygname) values ('a25100006','乙')"));
    EXPECT_EQ(employees::nextEmployeeNumber(QStringLiteral("一廠"), oct), QStringLiteral("A25100007"));
    EXPECT_EQ(employees::nextEmployeeNumber(QStringLiteral("無字廠"), oct), std::nullopt);
    EXPECT_EQ(employees::nextEmployeeNumber(QStringLiteral("沒有的廠"), oct), std::nullopt);
    exec(QStringLiteral("insert into LYUnit values('O''Brien廠','C')"));
    EXPECT_EQ(employees::nextEmployeeNumber(QStringLiteral("O'Brien廠"), oct), QStringLiteral("C25100001"));
}
