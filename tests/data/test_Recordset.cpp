#include "support/AppFixture.h"
#include "support/DbFiles.h"

#include "data/Database.h"
#include "data/ExecuteSQL.h"

using namespace db;
using testing_support::AppFixture;

class RecordsetTest : public AppFixture {
protected:
    RecordsetPtr query(const QString& sql)
    {
        QString status;
        return ExecuteSQL(sql, status);
    }
};

TEST_F(RecordsetTest, UpdateThroughOneIsVisibleToALaterQuery)
{
    RecordsetPtr a = query(QStringLiteral("select * from users"));
    ASSERT_TRUE(a && a->isUpdatable());
    EXPECT_EQ(a->field(QStringLiteral("UserName")), QStringLiteral("admin"));  // any letter case
    ASSERT_TRUE(a->setField(QStringLiteral("Password"), QStringLiteral("XYZG")));
    ASSERT_TRUE(a->update());
    EXPECT_EQ(scalar(QStringLiteral("select password from users")), QStringLiteral("XYZG"));

    a->addNew();
    a->setField(QStringLiteral("username"), QStringLiteral("O'Brien"));
    a->setField(QStringLiteral("password"), QStringLiteral("G"));
    ASSERT_TRUE(a->update());
    EXPECT_EQ(a->recordCount(), 2);
    EXPECT_EQ(count(QStringLiteral("users"), QStringLiteral("username='O''Brien'")), 1);

    RecordsetPtr b = query(QStringLiteral("select * from users where username='O''Brien'"));
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->deleteCurrent());
    EXPECT_EQ(count(QStringLiteral("users")), 1);
}

TEST_F(RecordsetTest, NullReadsEmptyAndWholeRealsHaveNoDecimals)
{
    exec(QStringLiteral("insert into LYGandF(YgG, YgF) values('遲到', -50)"));
    exec(QStringLiteral("insert into LYGandF(YgG, YgF) values('全勤', 12.5)"));
    exec(QStringLiteral("insert into LYGandF(YgG) values('空')"));
    RecordsetPtr rs = query(QStringLiteral("select * from LYGandF"));
    ASSERT_EQ(rs->recordCount(), 3);
    EXPECT_EQ(rs->field(QStringLiteral("YgF")), QStringLiteral("-50"));
    rs->moveNext();
    EXPECT_EQ(rs->field(QStringLiteral("YgF")), QStringLiteral("12.5"));
    rs->moveNext();
    EXPECT_EQ(rs->field(QStringLiteral("YgF")), QString());
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->field(QStringLiteral("YgG")), QString());
}

// Each stored kind reads back as before, also after a row in the middle is rewritten with a
// longer text and after the first row is deleted.
TEST_F(RecordsetTest, CellsKeepTheirKindsThroughEditsAndDeletes)
{
    QList<std::tuple<const char*, QMetaType::Type, QString>> cases = {
        {"42", QMetaType::LongLong, "42"},       {"2.0", QMetaType::Double, "2"},
        {"12.5", QMetaType::Double, "12.5"},     {"'員工甲'", QMetaType::QString, "員工甲"},
        {"''", QMetaType::QString, ""},          {"NULL", QMetaType::UnknownType, ""},
        {"x'414243'", QMetaType::QByteArray, "ABC"},
        {"'14 bytes here.'", QMetaType::QString, "14 bytes here."},  // longest kept in the cell
        {"'and 15 bytes ok'", QMetaType::QString, "and 15 bytes ok"},
    };
    exec(QStringLiteral("create table Kinds (k integer, v)"));
    for (int i = 0; i < cases.size(); ++i)
        exec(QStringLiteral("insert into Kinds values (%1, %2)").arg(i).arg(QString::fromUtf8(std::get<0>(cases[i]))));
    RecordsetPtr rs = query(QStringLiteral("select v, k from Kinds order by k"));
    ASSERT_TRUE(rs && rs->isUpdatable());
    const auto expectRows = [&](int deleted) {
        for (int i = deleted; i < cases.size(); ++i) {
            const auto& [stored, type, text] = cases[i];
            SCOPED_TRACE(stored);
            EXPECT_EQ(rs->rawValue(i - deleted, 0).typeId(), type);
            EXPECT_EQ(rs->text(i - deleted, 0), text);
            EXPECT_EQ(rs->text(i - deleted, 1), QString::number(i));
        }
    };
    expectRows(0);
    rs->move(3);
    ASSERT_TRUE(rs->setField(QStringLiteral("v"), QStringLiteral("改過的一段較長文字")));
    ASSERT_TRUE(rs->update());
    cases[3] = {"edited", QMetaType::QString, "改過的一段較長文字"};
    expectRows(0);
    rs->moveFirst();
    ASSERT_TRUE(rs->deleteCurrent());
    rs->moveNext();
    EXPECT_EQ(rs->field(QStringLiteral("k")), QStringLiteral("1"));
    expectRows(1);
    EXPECT_EQ(rs->text(-1, 0), QString());
    EXPECT_FALSE(rs->rawValue(rs->recordCount(), 0).isValid());
}

TEST_F(RecordsetTest, NumericColumnRefusesTextAndWritesNothing)
{
    RecordsetPtr rs = query(QStringLiteral("select * from LYGandF"));
    rs->addNew();
    EXPECT_TRUE(rs->setField(QStringLiteral("YgG"), QStringLiteral("曠工")));
    EXPECT_FALSE(rs->setField(QStringLiteral("YgF"), QStringLiteral("abc")));
    EXPECT_FALSE(rs->update());
    EXPECT_TRUE(rs->lastError().startsWith(QStringLiteral("查詢錯誤")));
    EXPECT_EQ(count(QStringLiteral("LYGandF")), 0);

    rs->addNew();
    rs->setField(QStringLiteral("YgG"), QStringLiteral("曠工"));
    EXPECT_TRUE(rs->setField(QStringLiteral("YgF"), QStringLiteral(" -50 ")));
    ASSERT_TRUE(rs->update());
    EXPECT_EQ(scalar(QStringLiteral("select typeof(YgF) || ':' || YgF from LYGandF")), QStringLiteral("real:-50.0"));
    EXPECT_EQ(rs->field(QStringLiteral("YgF")), QStringLiteral("-50"));
}

TEST_F(RecordsetTest, DeletingRowByRowReachesEveryRow)
{
    RecordsetPtr rs = query(QStringLiteral("select * From LYYearmonth"));
    ASSERT_EQ(rs->recordCount(), 12);
    while (!rs->eof()) {
        ASSERT_TRUE(rs->deleteCurrent());
        rs->moveNext();
    }
    EXPECT_EQ(count(QStringLiteral("LYYearmonth")), 0);
}

TEST_F(RecordsetTest, AggregatesAndJoinsAreReadOnly)
{
    RecordsetPtr rs = query(QStringLiteral("select Ygyear, count(*) as n from LYYearmonth group by Ygyear"));
    ASSERT_TRUE(rs);
    EXPECT_FALSE(rs->isUpdatable());
    EXPECT_EQ(rs->recordCount(), 12);
    rs->setField(QStringLiteral("Ygyear"), QStringLiteral("1999"));
    EXPECT_FALSE(rs->update());
    EXPECT_EQ(count(QStringLiteral("LYYearmonth"), QStringLiteral("Ygyear='1999'")), 0);
}

TEST_F(RecordsetTest, FieldNamesAreReportedAsDeclared)
{
    RecordsetPtr rs = query(QStringLiteral("select YGPART, ygunit from LYYgRenTotal"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->columnNames(), (QStringList{QStringLiteral("YgPart"), QStringLiteral("Ygunit")}));
}

class TransactionTest : public RecordsetTest {};

TEST_F(TransactionTest, AFailedWriteRollsBackEveryWrite)
{
    setWriteFailureHook([](const QString& sql) { return sql.contains(QStringLiteral("LYYgRenTotal")); });
    QString error;
    const bool ok = runInTransaction([this] {
        QString status;
        ExecuteSQL(QStringLiteral("delete from LYYearmonth where Ygyear='2020'"), status);
        RecordsetPtr users = query(QStringLiteral("select * from users"));
        users->setField(QStringLiteral("password"), QStringLiteral("G"));
        users->update();
        ExecuteSQL(QStringLiteral("insert into LYYgRenTotal(YgPart) values('X')"), status);
        return !lastCallFailed();
    }, &error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, QStringLiteral("查詢錯誤forced failure"));
    EXPECT_EQ(count(QStringLiteral("LYYearmonth")), 12);
    EXPECT_EQ(scalar(QStringLiteral("select password from users")), QStringLiteral("061y064y6Dy069y6EyG"));
    EXPECT_EQ(count(QStringLiteral("LYYgRenTotal")), 0);
}

TEST_F(TransactionTest, AFailureInsideDoomsTheUnitEvenIfTheBodyGoesOn)
{
    setWriteFailureHook([](const QString& sql) { return sql.startsWith(QStringLiteral("DELETE")); });
    const bool ok = runInTransaction([this] {
        RecordsetPtr rs = query(QStringLiteral("select * from LYYearmonth"));
        rs->setField(QStringLiteral("Ygyear"), QStringLiteral("1999"));
        rs->update();
        rs->deleteCurrent();  // fails
        return true;          // a careless body
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(count(QStringLiteral("LYYearmonth"), QStringLiteral("Ygyear='1999'")), 0);
}

// The status shown for a unit that failed in itself names it a query error too.
TEST_F(TransactionTest, AUnitThatCannotBeginOrIsGivenUpTellsWhy)
{
    QString status;
    EXPECT_FALSE(runInTransaction([] { return false; }, &status));
    EXPECT_EQ(status, QStringLiteral("查詢錯誤transaction rolled back"));
    setBusyTimeout(50);
    testing_support::LockHolder other(dbPath);
    EXPECT_FALSE(runInTransaction([] { return true; }, &status));
    EXPECT_EQ(status, QStringLiteral("查詢錯誤資料庫正被其他使用者鎖定,請稍後再試"));
}

TEST_F(TransactionTest, NestedUnitsCommitTogether)
{
    const bool ok = runInTransaction([this] {
        exec(QStringLiteral("delete from LYYearmonth where Ygyear='2020'"));
        return runInTransaction([this] {
            exec(QStringLiteral("delete from LYYearmonth where Ygyear='2021'"));
            return true;
        });
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(count(QStringLiteral("LYYearmonth")), 10);
}
