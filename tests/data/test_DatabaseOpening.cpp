#include "DataFixture.h"

#include "app/OnDemandCombo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>

#include <optional>
#include <thread>

using namespace db;
using DatabaseOpeningTest = DataFixture;

namespace {

QString queryPlan(const QString& sql)
{
    QString status, plan;
    const RecordsetPtr rs = ExecuteSQL("explain query plan " + sql, status);
    for (int r = 0; r < countOf(rs); ++r) plan += rs->text(r, 3);
    return plan;
}

void pragma(const char* sql) { sqlite3_exec(connection(nullptr), sql, nullptr, nullptr, nullptr); }

}  // namespace

// The first read waits for a brief lock; the causes an operator can act on are described in Chinese.
TEST_F(DatabaseOpeningTest, TheFirstReadWaitsForABriefLockCausesAnOperatorCanActOnAreDescribedInChinese)
{
    closeConnection();
    testing_support::LockHolder other(dbPath);
    ASSERT_TRUE(other.locked);
    setBusyTimeout(3000);
    std::thread letGo([&other] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); other.release(); });
    EXPECT_EQ(openDatabase(), OpenFailure::None);
    letGo.join();
    pragma("pragma max_page_count = 1");  // no page beyond the present ones
    EXPECT_EQ(statusOf("insert into users select a.Ygyear, b.Ygmonth from LYYearmonth a, LYYearmonth b, LYYearmonth c"),
              "查詢錯誤磁碟已滿,無法寫入資料庫");
    pragma("pragma query_only = 1");
    EXPECT_EQ(statusOf("delete from users"), "查詢錯誤資料庫檔案或其所在資料夾為唯讀,無法寫入");
    EXPECT_EQ(statusOf("select * from NoSuchTable"), "查詢錯誤資料表NoSuchTable不存在");
    EXPECT_EQ(statusOf("select NoSuchColumn from users"), "查詢錯誤欄位NoSuchColumn不存在");
    // a folder in place of the journal: the write cannot start, nor a later opening
    pragma("pragma query_only = 0");
    ASSERT_TRUE(QDir().mkdir(dbPath + "-journal"));
    const QString io = "資料庫檔案讀寫錯誤,請檢查磁碟及資料庫所在的資料夾";
    EXPECT_EQ(statusOf("delete from LYYgRenTotal"), "查詢錯誤" + io);
    closeConnection();
    EXPECT_EQ(statusOf("select * from users"), "查詢錯誤無法開啟資料庫檔案:" + io);
    ASSERT_TRUE(QDir().rmdir(dbPath + "-journal"));
    closeConnection();
    // every other cause the engine can give is named in Chinese too
    for (int code = 1; code <= 28; ++code) {
        const QString text = describeEngineError(code, "some engine text");
        EXPECT_FALSE(text.contains(QRegularExpression("[A-Za-z]{2}"))) << code << ": " << text.toStdString();
    }

    // the folder made read-only while a write is under way: its journal cannot go, the write is
    // undone, and every statement fails so until the folder is writable again
    const QString readOnly = "查詢錯誤資料庫檔案或其所在資料夾為唯讀,無法寫入";
    std::optional<testing_support::RestrictedAccess> folder;
    QString failed;
    EXPECT_FALSE(runInTransaction(
        [&] {
            const bool ok = runStatement("update users set UserName = 'changed'");
            folder.emplace(QFileInfo(dbPath).path(), QFile::ReadOwner | QFile::ExeOwner);
            return ok;
        },
        &failed));
    EXPECT_EQ(failed, readOnly);
    EXPECT_EQ(statusOf("select * from users"), readOnly);
    folder.reset();
    EXPECT_EQ(scalar("select count(*) from users where UserName = 'changed'"), "0");
    // the file read-only at start-up: the first write once it is writable works
    closeConnection();
    std::optional<testing_support::RestrictedAccess> file(std::in_place, dbPath, QFile::ReadOwner);
    EXPECT_EQ(statusOf("delete from LYYgRenTotal"), readOnly);
    file.reset();
    EXPECT_EQ(statusOf("delete from LYYgRenTotal"), "deletequery successful");

    // emptied while open, then restored before the restart: this connection still cannot read it
    const QByteArray whole = testing_support::contents(dbPath);
    ASSERT_TRUE(QFile::resize(dbPath, 0));
    for (const char* said : {"已被清空,請還原該檔案後重新啟動程式", "曾被清空,請重新啟動程式"}) {
        for (const char* sql : {"select * from LYYgBase", "update LYYgBase set YgId = YgId"})
            EXPECT_EQ(statusOf(sql), QString("查詢錯誤資料庫檔案") + said) << sql;
        QFile file(dbPath);
        ASSERT_TRUE(file.open(QFile::WriteOnly) && file.write(whole) == whole.size());
    }
    closeConnection();

    ASSERT_EQ(statusOf("select * from users"), "查找到1條記錄");
    ASSERT_TRUE(QFile::remove(dbPath));  // deleted (or replaced: the same to the engine) while it is open
    EXPECT_EQ(statusOf("delete from users"), "查詢錯誤資料庫檔案已被移動、刪除或替換,無法寫入,請重新啟動程式");
}

// The shipped file already holds the one list of indexes, and the lookups use them: a start (even
// one ended at the login) does not write it. An index on the same columns under another name counts
// as present, and where both stand, ours goes.
TEST_F(DatabaseOpeningTest, OneListOfIndexesUsedAndAShippedFileIsNotWrittenByAStart)
{
    const auto indexes = [this] {
        return scalar("select group_concat(name) from (select name from sqlite_master where type = 'index' and "
                      "tbl_name = 'LYXensat' order by name)");
    };
    closeConnection();
    const QByteArray shipped = testing_support::contents(dbPath);
    ASSERT_EQ(openDatabase(), OpenFailure::None);
    EXPECT_EQ(indexes(), "LYXensat_YgId_Ygstartday,LYXensat_Ygyear_Ygmonth");
    // the department tree read from its index alone, without a sort; a month's wage rows
    const QString tree = "select YgId,YgPart,YgYesOrNo from LYYgBase where  YgPart ='x'and YgYesOrNo = 'T'  order by YgId";
    EXPECT_TRUE(queryPlan(tree).contains("COVERING INDEX LYYgBase_YgPart_YgYesOrNo_YgId")) << queryPlan(tree).toStdString();
    EXPECT_FALSE(queryPlan(tree).contains("TEMP B-TREE"));
    EXPECT_TRUE(queryPlan("select * from LYYgPay where Ygyear = '2025' and Ygmonth = '10'")
                    .contains("INDEX LYYgPay_Ygyear_Ygmonth_YgYesOrNo_YgId_Ygunit"));
    closeConnection();
    EXPECT_EQ(testing_support::contents(dbPath), shipped);

    // another clerk's indexes, then those after the next start
    const struct { const char *held, *after; } steps[] = {
        // both kinds (columns named in any letter case): our duplicates go
        {"create index LYXensat_month on LYXensat (Ygyear, Ygmonth); create index LYXensat_key on LYXensat (ygid, YGSTARTDAY)",
         "LYXensat_key,LYXensat_month"},
        // the other names only: nothing added, except where one is on other columns
        {"drop index LYXensat_month; create index LYXensat_month on LYXensat (Ygmonth, Ygyear)",
         "LYXensat_Ygyear_Ygmonth,LYXensat_key,LYXensat_month"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.held);
        closeConnection();
        testing_support::OtherClerk(dbPath).exec(s.held);
        ASSERT_EQ(openDatabase(), OpenFailure::None);
        EXPECT_EQ(indexes(), s.after);
    }
}

// The file locked or damaged while the program runs: each window whose opening reads fail says so
// once, and under a lock it waits once, not at each read.
TEST_F(DatabaseOpeningTest, AWindowWhoseOpeningReadsFailSaysSo)
{
    ASSERT_TRUE(login());
    const char* const windows[] = {"frmPeopleBase", "frmxenpay", "frmPayIn", "frmPayDel", "frmpayprint", "frmYgallthing",
                                   "frmxensat", "frmYgaddorout", "frmYgLeave", "frmJobmove", "frmaddwork", "frmPart",
                                   "frmUnit", "frmGandF", "frmFactory", "frmuseredit", "frmDelAsk", "frmAllPassword"};
    const auto opening = [&](const QString& said, qint64 limitMs) {
        for (const char* name : windows) {
            app::ChildWindow* w = nullptr;
            QElapsedTimer clock;
            clock.start();
            EXPECT_EQ(told([&] { w = openAs<app::ChildWindow>(name); }), QStringList{said}) << name;
            EXPECT_LT(clock.elapsed(), limitMs) << name;
            if (w) w->closeWindow();
        }
    };
    const int wait = 500;
    setBusyTimeout(wait);
    // windows open before the lock: switching between them waits for nothing, says nothing, and keeps
    // the company in the main caption
    exec("insert into FactoryName (Factoryname, facatorynames) values ('雲杉科技', '雲杉')");
    QMdiArea* area = shell::FrmMain::instance()->mdiArea();
    const QList<app::ChildWindow*> open = {openAs<app::ChildWindow>("frmPart"), openAs<app::ChildWindow>("frmUnit")};
    ASSERT_TRUE(otherClerk()->exec("BEGIN EXCLUSIVE"));
    QElapsedTimer switching;
    switching.start();
    for (app::ChildWindow* w : open + open)
        EXPECT_EQ(told([&] { area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->frame())); }), QStringList());
    EXPECT_LT(switching.elapsed(), wait);
    EXPECT_TRUE(shell::FrmMain::instance()->windowTitle().startsWith("【雲杉雲杉軟體】---【單位設定"))
        << shell::FrmMain::instance()->windowTitle().toStdString();
    for (app::ChildWindow* w : open) w->closeWindow();
    opening("查詢錯誤資料庫正被其他使用者鎖定,請稍後再試", 2 * wait);  // one wait, not two or more
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(statusOf("select * from users"), "查詢錯誤資料庫正被其他使用者鎖定,請稍後再試");
    EXPECT_GE(clock.elapsed(), wait - 50);  // a read after the openings waits again
    otherClerk()->exec("ROLLBACK");
    for (qint64 at = 0; at < 8192; at += 32) testing_support::damage(dbPath, at);
    opening("查詢錯誤資料庫檔案已損壞", wait);
    // a list read when first needed says so too
    auto* list = openAs<app::ChildWindow>("frmxensat")->findChild<app::OnDemandCombo*>("DataCombo1");
    EXPECT_EQ(told([list] { list->showPopup(); list->hidePopup(); }), QStringList{"查詢錯誤資料庫檔案已損壞"});
}
