/*
 * Drives the login window and program start-up through the shared fixture, which records every
 * message box and every reason the program ends. The tests cover the user list and Enter moving
 * from name to password, refused passwords and the three-try limit, leaving by cancel or close,
 * queries that fail under another program's lock, the short-date-style guard, and databases that
 * cannot be opened. Each test checks the recorded boxes and end reasons rather than what is on
 * screen.
 */
#include "support/AppFixture.h"

#include "shell/FrmLogin.h"

#include <QDir>
#include <QFileInfo>

using namespace app;
using namespace shell;

class LoginTest : public testing_support::AppFixture {
protected:
    // The box each refused password shows; the tests below compare against it more than once.
    const Box wrong{MsgIcon::Critical, "提示", "密碼錯誤,請重新輸入"};
};

// Enter moves from the name to the password and then logs in.
TEST_F(LoginTest, ListsUsersAndLogsInByEnterWithTheTrimmedQuotedName)
{
    Main();
    FrmLogin* f = FrmLogin::instance();
    EXPECT_EQ(listed(f->DataCombo1), QStringList{"admin"});
    EXPECT_TRUE(f->DataCombo1->currentText().isEmpty());
    // Copies the admin password under a name holding a quote, so the lookup must treat the quote
    // as text.
    exec("insert into users select 'O''Brien', password from users");
    f->DataCombo1->setEditText("  O'Brien ");
    f->DataCombo1->setFocus();
    pressEnter(f->DataCombo1);
    f->Text1->setText("admin");
    pressEnter(f->Text1);
    ASSERT_TRUE(FrmMain::instance() && FrmMain::instance()->isVisible());
    EXPECT_FALSE(f->isVisible());
    // The current operator keeps the blanks as typed, although the name was matched trimmed.
    EXPECT_EQ(FrmLogin::currentOperator(), "  O'Brien ");
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

// Letter case and blanks count in the password and quotes in the name are only text. The third
// wrong try ends the program, a login and a re-login between notwithstanding.
TEST_F(LoginTest, WrongTriesAreRefusedAndTheThirdEndsTheProgram)
{
    // Changed case and a leading blank both count as wrong, using up tries one and two.
    for (const char* wrong : {"ADMIN", " admin"}) EXPECT_FALSE(login("admin", wrong)) << wrong;
    ASSERT_TRUE(login());
    FrmMain::instance()->mnusystemcheckRestart_Click();
    FrmLogin* f = FrmLogin::instance();
    EXPECT_TRUE(f->isVisible() && f->DataCombo1->currentText().isEmpty() && f->Text1->text().isEmpty());
    // A name shaped like a query condition matches nobody; it is the third wrong try, so the count
    // survived the login and re-login.
    EXPECT_FALSE(login("x' or 'a'='a' or 'a'='a", "anything"));
    // Boxes so far are wrong, wrong, re-login question, wrong, refusal; dropping index 2 leaves
    // three wrong boxes and the refusal.
    boxes.boxes.removeAt(2);  // the re-login question
    EXPECT_EQ(boxes.boxes, (QList<Box>(3, wrong) << Box{MsgIcon::Information, "提示", "對不起,你沒有權利使用本系統"}));
    EXPECT_EQ(ended, QList<EndReason>{EndReason::LoginFailed});
}

TEST_F(LoginTest, CancelAndClosingEndAtOnce)
{
    // Unary plus turns each captureless lambda into a plain function pointer, so both fit one
    // list.
    for (void (*leave)(FrmLogin*) : {+[](FrmLogin* f) { f->cmdCancle_Click(); }, +[](FrmLogin* f) { f->close(); }}) {
        ended.clear();
        // Clears the fixture's ending state between the two runs so the second one can end again.
        resetEnding();
        Main();
        leave(FrmLogin::instance());
        EXPECT_EQ(ended, QList<EndReason>{EndReason::LoginCancel});
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(LoginTest, AFailingQueryIsShownAndCostsNoTry)
{
    Main();
    db::setBusyTimeout(50);
    // With another holder keeping the lock and a 50 ms busy timeout, each query fails quickly with
    // the lock message.
    auto other = std::make_unique<testing_support::LockHolder>(dbPath);
    for (const char* password : {"1", "2", "admin", "3"}) {
        if (*password == '3') other.reset();  // with the lock gone, two wrong tries still leave the third
        login("admin", password);
    }
    EXPECT_EQ(boxes.texts(), QStringList(3, "查詢錯誤資料庫正被其他使用者鎖定,請稍後再試") << wrong.text);
    EXPECT_EQ(FrmLogin::instance()->loginFailCount(), 2);
}

// Only the length of today's short date counts.
TEST_F(LoginTest, DateStyleGuard)
{
    // With this style, 2025/10/15 has 10 characters like yyyy-mm-dd and passes, while 2025/1/5 has
    // 8 and is refused, so exactly one box appears.
    db::setShortDateStyle("yyyy/M/d");
    for (const QDate day : {QDate(2025, 10, 15), QDate(2025, 1, 5)}) {
        db::setToday(day);
        Main();
    }
    EXPECT_EQ(boxes.boxes, (QList<Box>{{MsgIcon::Critical, "提示",
                                        "請于[開始][設定][控制台][地區選項][日期]簡短日期樣式選擇yyyy-mm-dd\r\n以免日期混亂!"}}));
    EXPECT_EQ(ended, QList<EndReason>{EndReason::DateStyle});
}

namespace {

// A database the program cannot open, and the cause its start-up names.
struct BadDatabase {
    const char* name;
    // Returns whatever must stay alive for the test, such as a held lock or changed permissions,
    // or nullptr when nothing must.
    std::function<std::shared_ptr<void>(const QString& path)> arrange;
    QString cause = "資料庫檔案已損壞,或不是本系統的資料庫";
};
// Lets the test framework print a case by its name.
void PrintTo(const BadDatabase& d, std::ostream* os) { *os << d.name; }

// Not keyed with our key, damaged or another program's file: the engine tells all alike.
const BadDatabase kBadDatabases[] = {
    {"Missing", [](const QString& p) { QFile::remove(p); return nullptr; }, "找不到資料庫檔案"},
    {"Folder", [](const QString& p) { QFile::remove(p), QDir().mkdir(p); return nullptr; }},
    {"Damaged", [](const QString& p) { testing_support::damage(p, 100); return nullptr; }},
    {"NoUsers", [](const QString& p) { testing_support::OtherClerk(p).exec("drop table users"); return nullptr; }},
    {"Unreadable", [](const QString& p) { return std::make_shared<testing_support::RestrictedAccess>(p, QFile::Permissions()); },
     "沒有讀取資料庫檔案的權限"},
    {"Locked", [](const QString& p) -> std::shared_ptr<void> { db::setBusyTimeout(100); return std::make_shared<testing_support::LockHolder>(p); },
     "資料庫檔案正被其他程式鎖定,請稍後再試"},
};

}  // namespace

class StartUpTest : public testing_support::AppFixture, public ::testing::WithParamInterface<BadDatabase> {};

TEST_P(StartUpTest, ADatabaseThatCannotBeOpenedIsReportedAndEndsTheProgram)
{
    db::closeConnection();
    const std::shared_ptr<void> hold = GetParam().arrange(dbPath);
    // Existence and bytes are captured before start-up so the test can show the file is neither
    // created nor written.
    const bool existed = QFileInfo::exists(dbPath);
    const QByteArray before = testing_support::contents(dbPath);
    Start();
    EXPECT_EQ(boxes.boxes, (QList<Box>{{MsgIcon::Critical, "提示",
                                        "無法開啟資料庫:\n" + QDir::toNativeSeparators(dbPath) + "\n\n" + GetParam().cause}}));
    EXPECT_EQ(ended, QList<EndReason>{EndReason::DatabaseUnavailable});
    EXPECT_EQ(FrmLogin::instance(), nullptr);
    EXPECT_EQ(QFileInfo::exists(dbPath), existed);  // never created nor written
    EXPECT_EQ(testing_support::contents(dbPath), before);
}

// Names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(Databases, StartUpTest, ::testing::ValuesIn(kBadDatabases),
                         [](const auto& info) { return std::string(info.param.name); });
