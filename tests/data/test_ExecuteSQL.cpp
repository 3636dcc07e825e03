#include "support/AppFixture.h"

#include "data/Database.h"
#include "data/ExecuteSQL.h"

#include <QFile>
#include <QFileInfo>

using namespace db;
using testing_support::AppFixture;

class ExecuteSqlTest : public AppFixture {};

TEST_F(ExecuteSqlTest, StatusTextsForQueryActionAndError)
{
    QString status;
    RecordsetPtr rs = ExecuteSQL(QStringLiteral("select * from users"), status);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(status, QStringLiteral("查找到1條記錄"));
    EXPECT_FALSE(lastCallFailed());

    rs = ExecuteSQL(QStringLiteral("INSERT into LYYgRenTotal(YgPart,YgPartR) values('A','5')"), status);
    EXPECT_FALSE(rs);
    EXPECT_EQ(status, QStringLiteral("INSERTquery successful"));
    rs = ExecuteSQL(QStringLiteral("InSeRt into LYYgRenTotal(YgPart,YgPartR) values('B','6')"), status);
    EXPECT_EQ(status, QStringLiteral("InSeRtquery successful"));
    EXPECT_EQ(count(QStringLiteral("LYYgRenTotal")), 2);

    rs = ExecuteSQL(QStringLiteral("select * from NoSuchTable"), status);
    EXPECT_FALSE(rs);
    EXPECT_TRUE(status.startsWith(QStringLiteral("查詢錯誤")));
    EXPECT_TRUE(lastCallFailed());
    EXPECT_EQ(lastFailureStatus(), status);

    rs = ExecuteSQL(QString(), status);
    EXPECT_FALSE(rs);
    EXPECT_TRUE(status.startsWith(QStringLiteral("查詢錯誤")));
}

TEST_F(ExecuteSqlTest, QueryIsTrimmedAndActionRunsUntrimmed)
{
    QString status;
    RecordsetPtr rs = ExecuteSQL(QStringLiteral("select * from LYYearmonth   "), status);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->recordCount(), 12);
    EXPECT_EQ(status, QStringLiteral("查找到12條記錄"));
}

TEST_F(ExecuteSqlTest, DeleteWithoutFromEmptiesTheTable)
{
    exec(QStringLiteral("insert into LYYgRenTotal(YgPart) values('A')"));
    exec(QStringLiteral("insert into LYYgRenTotal(YgPart) values('B')"));
    QString status;
    EXPECT_FALSE(ExecuteSQL(QStringLiteral("delete LYYgRenTotal"), status));
    EXPECT_EQ(status, QStringLiteral("deletequery successful"));
    EXPECT_EQ(count(QStringLiteral("LYYgRenTotal")), 0);

    exec(QStringLiteral("insert into LYYgRenTotal(YgPart) values('C')"));
    ExecuteSQL(QStringLiteral("delete * from LYYgRenTotal where YgPart='C'"), status);
    EXPECT_EQ(status, QStringLiteral("deletequery successful"));
    EXPECT_EQ(count(QStringLiteral("LYYgRenTotal")), 0);
}

TEST_F(ExecuteSqlTest, StackedStatementIsRefusedAndNothingRuns)
{
    QString status;
    EXPECT_FALSE(ExecuteSQL(QStringLiteral("select * from users; delete from users"), status));
    EXPECT_TRUE(status.startsWith(QStringLiteral("查詢錯誤")));
    EXPECT_FALSE(ExecuteSQL(QStringLiteral("delete from LYYearmonth where Ygyear='2020'; delete from users"), status));
    EXPECT_TRUE(status.startsWith(QStringLiteral("查詢錯誤")));
    EXPECT_EQ(count(QStringLiteral("users")), 1);
    EXPECT_EQ(count(QStringLiteral("LYYearmonth")), 12);
    // a single statement with a trailing semicolon is still one statement
    EXPECT_TRUE(ExecuteSQL(QStringLiteral("select * from users;"), status));
}

TEST_F(ExecuteSqlTest, MonthFunctionGivesTextWithoutLeadingZero)
{
    exec(QStringLiteral("insert into LYYgBase(YgId, Ygbirth) values('A1','1980-05-09')"));
    exec(QStringLiteral("insert into LYYgBase(YgId, Ygbirth) values('A2','1981-11-30')"));
    exec(QStringLiteral("insert into LYYgBase(YgId, Ygbirth) values('A3','not a date')"));
    EXPECT_EQ(count(QStringLiteral("LYYgBase"), QStringLiteral("month(Ygbirth)='5'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select month(Ygbirth) from LYYgBase where YgId='A2'")), QStringLiteral("11"));
    EXPECT_EQ(count(QStringLiteral("LYYgBase"), QStringLiteral("month(Ygbirth) is null")), 1);
}

TEST_F(ExecuteSqlTest, TextsCompareWithoutLetterCase)
{
    EXPECT_EQ(count(QStringLiteral("users"), QStringLiteral("username='ADMIN'")), 1);
}

TEST_F(ExecuteSqlTest, MissingDatabaseIsAnErrorAndNoFileAppears)
{
    const QString missing = tmp.filePath(QStringLiteral("elsewhere/TolvaneDB.mdb"));
    setDatabasePath(missing);
    QString status;
    EXPECT_FALSE(ExecuteSQL(QStringLiteral("select * from users"), status));
    EXPECT_TRUE(status.startsWith(QStringLiteral("查詢錯誤")));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(ExecuteSqlTest, WrongKeyOrPlainFileIsAnError)
{
    const QString plain = tmp.filePath(QStringLiteral("plain.mdb"));
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    setDatabasePath(plain);
    QString status;
    EXPECT_FALSE(ExecuteSQL(QStringLiteral("select * from users"), status));
    EXPECT_TRUE(status.startsWith(QStringLiteral("查詢錯誤")));
}

TEST_F(ExecuteSqlTest, TheShippedFileIsEncrypted)
{
    QFile f(dbPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
}
