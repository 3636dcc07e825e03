/*
 * Tests the login window and program start-up. The cases cover the user list, exact password
 * matching, quoting of the user name, the three-try limit kept across a restart, Enter navigation,
 * cancelling, a locked database, the short-date-style check and databases that cannot be opened.
 * LoginTest shows FrmLogin through form() and makes tries with attempt(). End requests are read
 * from the fixture's ended list and message boxes from boxes. StartUpTest runs one start-up for
 * each kBadDatabases entry, each putting the database file into a broken state before Start.
 */
#include "support/AppFixture.h"
#include "support/DbFiles.h"

#include "app/FrmLogin.h"
#include "app/FrmMain.h"
#include "data/SettingsStore.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <functional>
#include <memory>

using namespace app;
using testing_support::AppFixture;

class LoginTest : public AppFixture {
protected:
    // Main shows the login window; the test then works on its single instance.
    FrmLogin* form()
    {
        Main();
        return FrmLogin::instance();
    }
    // Calls the Yes handler directly, so each try completes within this call without clicking the
    // button.
    void attempt(const QString& user, const QString& password)
    {
        FrmLogin* f = FrmLogin::instance();
        f->DataCombo1->setEditText(user);
        f->Text1->setText(password);
        f->cmdYes_Click();
    }
};

TEST_F(LoginTest, ListsUsersAndLogsInTheShippedOperator)
{
    FrmLogin* f = form();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->objectName(), QStringLiteral("FrmLogin"));
    ASSERT_EQ(f->DataCombo1->count(), 1);
    EXPECT_EQ(f->DataCombo1->itemText(0), QStringLiteral("admin"));
    EXPECT_TRUE(f->DataCombo1->currentText().isEmpty());
    // Blanks around the user name still find admin.
    attempt(QStringLiteral("  admin "), QStringLiteral("admin"));
    ASSERT_TRUE(FrmMain::instance());
    EXPECT_TRUE(FrmMain::instance()->isVisible());
    EXPECT_FALSE(f->isVisible());
    // Pins the stored encoding of the password typed at login, "admin".
    EXPECT_EQ(FrmLogin::encodedPassword(), QStringLiteral("067k418x1Ac483w5EiI"));
    // The operator is kept exactly as typed, blanks included.
    EXPECT_EQ(FrmLogin::currentOperator(), QStringLiteral("  admin "));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(LoginTest, PasswordIsExactAndBlanksCount)
{
    form();
    // Neither a change of case nor a leading blank matches, and two failures do not end the
    // program.
    attempt(QStringLiteral("admin"), QStringLiteral("ADMIN"));
    attempt(QStringLiteral("admin"), QStringLiteral(" admin"));
    EXPECT_FALSE(FrmMain::instance());
    EXPECT_EQ(boxes.texts(), QStringList(2, QStringLiteral("密碼錯誤,請重新輸入")));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
}

TEST_F(LoginTest, InjectionInTheUserNameDoesNotLogIn)
{
    form();
    // If pasted into SQL, this name would match every row; failing to log in shows it is passed as
    // data.
    attempt(QStringLiteral("x' or 'a'='a' or 'a'='a"), QStringLiteral("anything"));
    EXPECT_FALSE(FrmMain::instance());
    // The doubled quote stores O'Brien, so a quote in a real user name must still log in.
    exec(QStringLiteral("insert into users(username, password) values('O''Brien', 'G')"));
    attempt(QStringLiteral("O'Brien"), QString());
    EXPECT_TRUE(FrmMain::instance());
}

TEST_F(LoginTest, ThirdFailureEndsTheProgram)
{
    form();
    attempt(QStringLiteral("admin"), QStringLiteral("1"));
    attempt(QStringLiteral("admin"), QStringLiteral("2"));
    // Two failures leave the program running; the third ends it with LoginFailed.
    EXPECT_TRUE(ended.isEmpty());
    attempt(QStringLiteral("admin"), QStringLiteral("3"));
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first(), EndReason::LoginFailed);
    EXPECT_EQ(boxes.last().text, QStringLiteral("對不起,你沒有權利使用本系統"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Information);
}

TEST_F(LoginTest, CounterSurvivesALoginAndARelogin)
{
    form();
    attempt(QStringLiteral("admin"), QStringLiteral("1"));
    attempt(QStringLiteral("admin"), QStringLiteral("2"));
    // Succeeding on the third try leaves two failures on the counter.
    attempt(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(FrmMain::instance());
    boxes.answer(MsgAnswer::Yes);
    // The restart, answered Yes, closes the main window and shows the login window again with both
    // fields cleared.
    FrmMain::instance()->mnusystemcheckRestart_Click();
    EXPECT_FALSE(FrmMain::instance());
    FrmLogin* f = FrmLogin::instance();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->DataCombo1->currentText().isEmpty());
    EXPECT_TRUE(f->Text1->text().isEmpty());
    // One more failure ends the program, because the two earlier failures survived the login and
    // the relogin.
    attempt(QStringLiteral("admin"), QStringLiteral("wrong"));
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first(), EndReason::LoginFailed);
}

TEST_F(LoginTest, EnterMovesToPasswordAndThenLogsIn)
{
    FrmLogin* f = form();
    f->DataCombo1->setEditText(QStringLiteral("admin"));
    f->DataCombo1->setFocus();
    // Enter in the user box moves to the password box; Enter there logs in.
    pressEnter(f->DataCombo1);
    f->Text1->setText(QStringLiteral("admin"));
    pressEnter(f->Text1);
    EXPECT_TRUE(FrmMain::instance());
}

TEST_F(LoginTest, CancelEndsAtOnce)
{
    form()->cmdCancle_Click();
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first(), EndReason::LoginCancel);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(LoginTest, AFailingQueryIsShownAndCostsNoTry)
{
    form();
    // With a 50 ms timeout, queries on the locked file fail quickly instead of waiting.
    db::setBusyTimeout(50);
    auto other = std::make_unique<testing_support::LockHolder>(dbPath);
    for (const char* password : {"1", "2", "admin", "3"}) {
        if (*password == '3') other.reset();  // with the lock gone, two wrong tries still leave the third
        attempt(QStringLiteral("admin"), QString::fromLatin1(password));
    }
    // The three tries made under the lock each show the lock message; only "3", tried after the
    // lock is gone, is a wrong password.
    EXPECT_EQ(boxes.texts(), QStringList(3, QStringLiteral("查詢錯誤資料庫正被其他使用者鎖定,請稍後再試")) << "密碼錯誤,請重新輸入");
    // Query failures leave the counter where one wrong try puts it, so the program keeps running.
    EXPECT_EQ(FrmLogin::instance()->loginFailCount(), 2);
    EXPECT_TRUE(ended.isEmpty());
}

TEST_F(LoginTest, ClosingTheWindowEndsAsCancel)
{
    // Closing the window ends the program the same way Cancel does.
    form()->close();
    EXPECT_EQ(ended, QList<EndReason>{EndReason::LoginCancel});
}

TEST_F(LoginTest, DateStyleGuard)
{
    form();
    EXPECT_TRUE(ended.isEmpty());  // the default style passes

    // With today set to 2025-1-5, this style writes 2025/1/5, which is eight characters, so
    // start-up ends.
    db::setShortDateStyle(QStringLiteral("yyyy/M/d"));
    db::setToday(QDate(2025, 1, 5));
    Main();
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first(), EndReason::DateStyle);
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.last().text,
              QStringLiteral("請于[開始][設定][控制台][地區選項][日期]簡短日期樣式選擇yyyy-mm-dd\r\n以免日期混亂!"));

    // only the length counts
    ended.clear();
    // The same style now writes 2025/10/15, ten characters like yyyy-mm-dd, so it passes.
    db::setToday(QDate(2025, 10, 15));
    Main();
    EXPECT_TRUE(ended.isEmpty());
}

namespace {

// A database the program cannot open, and the cause its start-up names.
struct BadDatabase {
    // Names the test instance and its printed value.
    const char* name;
    // Puts the file at the path into a broken state; returns what must stay alive during start-up
    // (the lock holder), or null.
    std::function<std::shared_ptr<void>(const QString& path)> arrange;
    // The cause is the last part of the expected message, after the path.
    QString cause;
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const BadDatabase& d, std::ostream* os)
{
    *os << d.name;
}

// The cause shared by every file that exists but cannot be used as this program's database.
const QString kNotOurs = QStringLiteral("資料庫檔案已損壞,或不是本系統的資料庫");
using testing_support::writeDatabase;

const BadDatabase kBadDatabases[] = {
    {"Missing", [](const QString& p) { QFile::remove(p); return nullptr; }, QStringLiteral("找不到資料庫檔案")},
    {"Folder", [](const QString& p) { QFile::remove(p), QDir().mkdir(p); return nullptr; }, kNotOurs},
    {"Empty", [](const QString& p) { QFile(p).resize(0); return nullptr; }, kNotOurs},
    {"Unkeyed", [](const QString& p) { QFile::remove(p), writeDatabase(p, {}, "create table users(x)"); return nullptr; }, kNotOurs},
    {"OtherKey", [](const QString& p) { QFile::remove(p), writeDatabase(p, "other", "create table users(x)"); return nullptr; },
     kNotOurs},
    {"NoUsers", [](const QString& p) { writeDatabase(p, db::ConnectString().key, "drop table users"); return nullptr; }, kNotOurs},
    {"Damaged", [](const QString& p) { testing_support::damage(p, 100); return nullptr; }, kNotOurs},
    {"Locked", [](const QString& p) -> std::shared_ptr<void> {
         // A short timeout makes start-up give up on the lock quickly.
         db::setBusyTimeout(100);
         return std::make_shared<testing_support::LockHolder>(p);
     },
     QStringLiteral("資料庫檔案正被其他程式鎖定,請稍後再試")},
};

}  // namespace

class StartUpTest : public AppFixture, public ::testing::WithParamInterface<BadDatabase> {};

TEST_P(StartUpTest, ADatabaseThatCannotBeOpenedIsReportedAndEndsTheProgram)
{
    // Closes the fixture's connection so arrange can remove, replace or lock the file.
    db::closeConnection();
    // Held to the end of the test, so a lock taken by arrange lasts through Start.
    const std::shared_ptr<void> hold = GetParam().arrange(dbPath);
    // A snapshot of the file, so the test can prove start-up neither creates nor writes it.
    const bool existed = QFileInfo::exists(dbPath);
    const QByteArray before = testing_support::contents(dbPath);
    Start();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
    EXPECT_EQ(boxes.last().text, "無法開啟資料庫:\n" + QDir::toNativeSeparators(dbPath) + "\n\n" + GetParam().cause);
    EXPECT_EQ(ended, QList<EndReason>{EndReason::DatabaseUnavailable});
    // A failed start-up never shows the login window.
    EXPECT_EQ(FrmLogin::instance(), nullptr);
    EXPECT_EQ(QFileInfo::exists(dbPath), existed);  // never created nor written
    EXPECT_EQ(testing_support::contents(dbPath), before);
}

// Each instance is named by its entry's name field.
INSTANTIATE_TEST_SUITE_P(Databases, StartUpTest, ::testing::ValuesIn(kBadDatabases),
                         [](const auto& info) { return std::string(info.param.name); });
