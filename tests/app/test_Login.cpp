#include "support/AppFixture.h"
#include "support/DbFiles.h"

#include "app/FrmLogin.h"
#include "app/FrmMain.h"
#include "data/SettingsStore.h"

#include <QComboBox>
#include <QLineEdit>

using namespace app;
using testing_support::AppFixture;

class LoginTest : public AppFixture {
protected:
    FrmLogin* form()
    {
        Main();
        return FrmLogin::instance();
    }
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
    attempt(QStringLiteral("  admin "), QStringLiteral("admin"));
    ASSERT_TRUE(FrmMain::instance());
    EXPECT_TRUE(FrmMain::instance()->isVisible());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(FrmLogin::encodedPassword(), QStringLiteral("061y064y6Dy069y6EyG"));
    EXPECT_EQ(FrmLogin::currentOperator(), QStringLiteral("  admin "));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(LoginTest, PasswordIsExactAndBlanksCount)
{
    form();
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
    attempt(QStringLiteral("x' or 'a'='a' or 'a'='a"), QStringLiteral("anything"));
    EXPECT_FALSE(FrmMain::instance());
    exec(QStringLiteral("insert into users(username, password) values('O''Brien', 'G')"));
    attempt(QStringLiteral("O'Brien"), QString());
    EXPECT_TRUE(FrmMain::instance());
}

TEST_F(LoginTest, ThirdFailureEndsTheProgram)
{
    form();
    attempt(QStringLiteral("admin"), QStringLiteral("1"));
    attempt(QStringLiteral("admin"), QStringLiteral("2"));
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
    attempt(QStringLiteral("admin"), QStringLiteral("admin"));
    ASSERT_TRUE(FrmMain::instance());
    boxes.answer(MsgAnswer::Yes);
    FrmMain::instance()->mnusystemcheckRestart_Click();
    EXPECT_FALSE(FrmMain::instance());
    FrmLogin* f = FrmLogin::instance();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->DataCombo1->currentText().isEmpty());
    EXPECT_TRUE(f->Text1->text().isEmpty());
    attempt(QStringLiteral("admin"), QStringLiteral("wrong"));
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first(), EndReason::LoginFailed);
}

TEST_F(LoginTest, EnterMovesToPasswordAndThenLogsIn)
{
    FrmLogin* f = form();
    f->DataCombo1->setEditText(QStringLiteral("admin"));
    f->DataCombo1->setFocus();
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
    db::setBusyTimeout(50);
    {
        testing_support::LockHolder other(dbPath);
        ASSERT_TRUE(other.locked());
        for (const char* password : {"1", "2", "admin"}) attempt(QStringLiteral("admin"), QString::fromLatin1(password));
    }
    EXPECT_EQ(boxes.texts(), QStringList(3, QStringLiteral("查詢錯誤資料庫正被其他使用者鎖定,請稍後再試")));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Information);
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(FrmLogin::instance()->loginFailCount(), 1);
    EXPECT_FALSE(FrmMain::instance());

    // with the lock gone, two wrong tries still leave the third
    attempt(QStringLiteral("admin"), QStringLiteral("1"));
    attempt(QStringLiteral("admin"), QStringLiteral("2"));
    attempt(QStringLiteral("admin"), QStringLiteral("admin"));
    EXPECT_TRUE(FrmMain::instance());
    EXPECT_TRUE(ended.isEmpty());
}

TEST_F(LoginTest, ClosingTheWindowEndsAsCancel)
{
    form()->close();
    EXPECT_EQ(ended, QList<EndReason>{EndReason::LoginCancel});
    EXPECT_TRUE(boxes.boxes.isEmpty());

    // hidden after a login, it holds the operator and closing it ends nothing
    resetEnding();
    ended.clear();
    Main();
    attempt(QStringLiteral("admin"), QStringLiteral("admin"));
    FrmLogin::instance()->close();
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(FrmLogin::currentOperator(), QStringLiteral("admin"));
}

TEST_F(LoginTest, DateStyleGuard)
{
    form();
    EXPECT_TRUE(ended.isEmpty());  // the default style passes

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
    db::setToday(QDate(2025, 10, 15));
    Main();
    EXPECT_TRUE(ended.isEmpty());
}
