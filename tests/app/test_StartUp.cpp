/*
 * Runs Start() against each kind of unusable database file and against a good one. Each
 * BadDatabase case arranges the file at dbPath. The test then expects exactly one critical "提示"
 * box naming the native path and the case's cause, a single DatabaseUnavailable end, no login
 * window, and the file left as it was. A good database leads to a visible login window with no
 * boxes and no end.
 */
#include "support/AppFixture.h"
#include "support/DbFiles.h"

#include "app/FrmLogin.h"
#include "data/Database.h"

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <memory>

using namespace app;
using testing_support::AppFixture;

namespace {

const QString kNotOurs = QStringLiteral("資料庫檔案已損壞,或不是本系統的資料庫");

// arrange returns a guard that the test keeps until it ends, so a LockHolder keeps its lock
// through Start(). The other cases return none().
struct BadDatabase {
    const char* name;
    std::function<std::shared_ptr<void>(const QString& path)> arrange;
    QString cause;
};

std::shared_ptr<void> none()
{
    return nullptr;
}

const BadDatabase kBadDatabases[] = {
    {"missing", [](const QString& path) { QFile::remove(path); return none(); }, QStringLiteral("找不到資料庫檔案")},
    {"a folder", [](const QString& path) { QFile::remove(path); QDir().mkdir(path); return none(); }, kNotOurs},
    {"empty", [](const QString& path) { QFile(path).resize(0); return none(); }, kNotOurs},
    {"a plain database",
     [](const QString& path) { testing_support::writeDatabase(path, {}, "create table users(username, password)"); return none(); },
     kNotOurs},
    {"keyed with another password",
     [](const QString& path) { testing_support::writeDatabase(path, "another", "create table users(username, password)"); return none(); },
     kNotOurs},
    {"damaged", [](const QString& path) { testing_support::damage(path, 100); return none(); }, kNotOurs},
    {"another program's database",
     [](const QString& path) { testing_support::writeDatabase(path, db::ConnectString().key, "create table notes(x)"); return none(); },
     kNotOurs},
    {"locked by another program",
     [](const QString& path) -> std::shared_ptr<void> {
         // The timeout is set before the lock is taken, so that Start() stops waiting for the
         // locked file after 100.
         db::setBusyTimeout(100);
         return std::make_shared<testing_support::LockHolder>(path);
     },
     QStringLiteral("資料庫檔案正被其他程式鎖定,請稍後再試")},
};

}  // namespace

class StartUpTest : public AppFixture, public ::testing::WithParamInterface<BadDatabase> {};

TEST_P(StartUpTest, ADatabaseThatCannotBeOpenedIsReportedAndEndsTheProgram)
{
    // The fixture's connection is closed first, so arranging the file and Start() work on it
    // alone.
    db::closeConnection();
    const std::shared_ptr<void> guard = GetParam().arrange(dbPath);
    const bool wasDir = QFileInfo(dbPath).isDir();
    // Snapshots taken before Start() and compared afterwards to prove that nothing was created or
    // written.
    const QByteArray before = testing_support::contents(dbPath);

    Start();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("無法開啟資料庫:\n") + QDir::toNativeSeparators(dbPath) + QStringLiteral("\n\n") + GetParam().cause);
    EXPECT_EQ(ended, QList<EndReason>{EndReason::DatabaseUnavailable});
    EXPECT_EQ(FrmLogin::instance(), nullptr);  // no login is offered

    // the file is left as it was: never created, never written
    EXPECT_EQ(QFileInfo(dbPath).isDir(), wasDir);
    // Only the "missing" case has no file afterwards, because Start() must not create one.
    EXPECT_EQ(QFileInfo::exists(dbPath), QString::fromLatin1(GetParam().name) != QLatin1String("missing"));
    EXPECT_EQ(testing_support::contents(dbPath), before);
}

// Cases are named Case0 to Case7 because gtest parameter names may hold only letters, digits and
// underscores, while the case names contain spaces.
INSTANTIATE_TEST_SUITE_P(Databases, StartUpTest, ::testing::ValuesIn(kBadDatabases),
                         [](const ::testing::TestParamInfo<BadDatabase>& info) { return "Case" + std::to_string(info.index); });

class StartUpGoodTest : public AppFixture {};

TEST_F(StartUpGoodTest, AGoodDatabaseLeadsToTheLogin)
{
    Start();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_TRUE(ended.isEmpty());
    ASSERT_TRUE(FrmLogin::instance());
    EXPECT_TRUE(FrmLogin::instance()->isVisible());
}
