#include "support/AppFixture.h"
#include "support/DbFiles.h"

#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/Schema.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace db;
using testing_support::AppFixture;
using testing_support::LockHolder;

namespace {

void rawExec(const char* sql)
{
    ASSERT_EQ(sqlite3_exec(connection(nullptr), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// The plan lines of a statement on the open connection.
QString queryPlan(const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray text = (QStringLiteral("explain query plan ") + sql).toUtf8();
    sqlite3_prepare_v2(connection(nullptr), text.constData(), -1, &st, nullptr);
    QStringList lines;
    while (sqlite3_step(st) == SQLITE_ROW) lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    sqlite3_finalize(st);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

class DatabaseOpeningTest : public AppFixture {};

TEST_F(DatabaseOpeningTest, CausesAnOperatorCanActOnAreDescribedInChinese)
{
    const QString prefix = QStringLiteral("查詢錯誤");
    const struct {
        const char* name;
        std::function<std::shared_ptr<void>(const QString& path)> arrange;
        const char* sql;
        QString status;
    } cases[] = {
        {"locked by another program",
         [](const QString& path) -> std::shared_ptr<void> {
             setBusyTimeout(50);
             openDatabase();
             return std::make_shared<LockHolder>(path);
         },
         "update users set password = 'G'", prefix + QStringLiteral("資料庫正被其他使用者鎖定,請稍後再試")},
        {"disk full",
         [](const QString&) -> std::shared_ptr<void> {
             rawExec("pragma max_page_count = 1");  // no more pages than the file has now
             return nullptr;
         },
         "insert into users (username, password) select a.Ygyear, b.Ygmonth from LYYearmonth a, LYYearmonth b, LYYearmonth c",
         prefix + QStringLiteral("磁碟已滿,無法寫入資料庫")},
        {"read-only file",
         [](const QString&) -> std::shared_ptr<void> {
             rawExec("pragma query_only = 1");
             return nullptr;
         },
         "delete from users", prefix + QStringLiteral("資料庫檔案或其所在資料夾為唯讀,無法寫入")},
        {"damaged table",
         [](const QString& path) -> std::shared_ptr<void> {
             closeConnection();
             testing_support::damage(path, 1024 + 100);  // the users table's page; the first page is whole
             return nullptr;
         },
         "select * from users", prefix + QStringLiteral("資料庫檔案已損壞")},
        {"other causes keep the engine's text", [](const QString&) -> std::shared_ptr<void> { return nullptr; },
         "select * from NoSuchTable", prefix + QStringLiteral("no such table: NoSuchTable")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closeConnection();
        QFile::remove(dbPath);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_FRESH_DB), dbPath));
        QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
        setBusyTimeout(kDefaultBusyTimeoutMs);
        const std::shared_ptr<void> guard = c.arrange(dbPath);
        QString status;
        ExecuteSQL(QString::fromUtf8(c.sql), status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(lastFailureStatus(), c.status);
    }
    // a folder that cannot be written shows as a journal that cannot be made
    EXPECT_EQ(describeEngineError(SQLITE_CANTOPEN, QStringLiteral("unable to open database file")),
              QStringLiteral("資料庫檔案或其所在資料夾為唯讀,無法寫入"));
}

TEST_F(DatabaseOpeningTest, RecordsetWritesAreDescribedToo)
{
    QString status;
    RecordsetPtr rs = ExecuteSQL(QStringLiteral("select * from users"), status);
    ASSERT_TRUE(hasRows(rs));
    rawExec("pragma query_only = 1");
    rs->setField(QStringLiteral("password"), QStringLiteral("G"));
    EXPECT_FALSE(rs->update());
    EXPECT_EQ(rs->lastError(), QStringLiteral("查詢錯誤資料庫檔案或其所在資料夾為唯讀,無法寫入"));
}

TEST_F(DatabaseOpeningTest, TheFirstReadWaitsForABriefLock)
{
    closeConnection();
    LockHolder holder(dbPath);
    ASSERT_TRUE(holder.locked());
    setBusyTimeout(3000);
    std::thread other([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        holder.release();
    });
    QString cause;
    EXPECT_EQ(openDatabase(&cause), OpenFailure::None) << cause.toStdString();
    other.join();
}

TEST_F(DatabaseOpeningTest, LookupIndexesAreAddedToAnExistingDatabaseAndUsed)
{
    ASSERT_EQ(openDatabase(), OpenFailure::None);
    for (const LookupIndex& index : lookupIndexes())
        EXPECT_EQ(count(QStringLiteral("sqlite_master"), QStringLiteral("type = 'index' and name = '%1'").arg(index.name())), 1)
            << index.name().toStdString();

    const struct {
        QString sql;
        const char* index;
    } lookups[] = {
        // the register's tree, node click and search
        {QStringLiteral("select YgId,YgPart,YgYesOrNo from LYYgBase where  YgPart ='x'and YgYesOrNo = 'T'  order by YgId"),
         "COVERING INDEX LYYgBase_YgPart_YgYesOrNo_YgId"},
        {QStringLiteral("select * from LYYgBase where YgPart = 'x' and YgYesOrNo ='T'"), "INDEX LYYgBase_YgPart_YgYesOrNo_YgId"},
        {QStringLiteral("select * from LYYgBase where Ygname ='x' and YgYesOrNo = 'T' order by YgId"), "INDEX LYYgBase_Ygname"},
        {QStringLiteral("select * from LYYgPay where Ygyear = '2025' and Ygmonth = '10'"), "INDEX LYYgPay_Ygyear_Ygmonth"},
    };
    for (const auto& l : lookups) EXPECT_TRUE(queryPlan(l.sql).contains(QString::fromLatin1(l.index))) << queryPlan(l.sql).toStdString();
    EXPECT_FALSE(queryPlan(lookups[0].sql).contains(QStringLiteral("TEMP B-TREE")));  // no sort for the tree

    // every per-employee table is found by number, for reads and for the register's cascade
    for (const char* table : {"LYYgPay", "LYXensat", "LYYgAddOrOut", "LYYghospital", "LYYgotherCost", "LYYgOutTable", "LYYgJobMove"}) {
        const QString t = QString::fromLatin1(table);
        for (const QString& sql : {QStringLiteral("select * from %1 where YgId ='A1'").arg(t),
                                   QStringLiteral("update %1 set Ygname = 'x' where YgId ='A1'").arg(t)})
            EXPECT_TRUE(queryPlan(sql).contains(QStringLiteral("INDEX %1_YgId").arg(t))) << queryPlan(sql).toStdString();
    }

    // a database that has them is not written again
    closeConnection();
    const QByteArray before = testing_support::contents(dbPath);
    ASSERT_EQ(openDatabase(), OpenFailure::None);
    closeConnection();
    EXPECT_EQ(testing_support::contents(dbPath), before);
}
