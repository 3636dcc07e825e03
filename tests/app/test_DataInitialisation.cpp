/*
 * Tests the password-guarded data initialisation window: wrong passwords, a declined question, a
 * full wipe and a wipe whose write fails. SetUp puts one default row into each table the
 * initialisation queries name, then logs in. Every test therefore starts with rowsLeft() at 20,
 * one row per table. Tests open the window with openWindow and answer it through confirm. rowsLeft
 * then sums over the same tables the queries empty.
 */
#include "support/AppFixture.h"

#include "app/FrmAllPassword.h"
#include "app/FrmMain.h"
#include "app/PasswordQuestion.h"
#include "data/Database.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace app;
using testing_support::AppFixture;

class DataInitialisationTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const QString& query : initialisationQueries())
            exec(QStringLiteral("insert into ") + query.section(QLatin1Char(' '), 3) + QStringLiteral(" default values"));
        // Logging in after the rows exist gives the window the password it compares the typed one
        // with.
        login();
    }
    PasswordQuestion* openWindow()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return qobject_cast<PasswordQuestion*>(open(QStringLiteral("frmAllPassword")));
    }
    // Types the password and confirms; the question comes only once the window has gone.
    void confirm(PasswordQuestion* w, const QString& password)
    {
        QPointer<QWidget> frame = w->frame();
        const auto shown = boxes.boxes.size();
        w->Text1->setText(password);
        w->cmdYes->click();
        EXPECT_FALSE(frame && frame->isVisible());
        EXPECT_EQ(boxes.boxes.size(), shown);
        // The question, and any wipe that follows it, only happen once queued events run here.
        QCoreApplication::processEvents();
    }
    int rowsLeft()
    {
        int n = 0;
        // Sums the same tables SetUp filled: 20 after SetUp, or 22 once LYZu holds three rows.
        for (const QString& query : initialisationQueries()) n += count(query.section(QLatin1Char(' '), 3));
        return n;
    }
    const QString question = QStringLiteral("真的要數據初始化嗎?若按<是>,資料將全部被刪除!");
};

TEST_F(DataInitialisationTest, TheThirdWrongPasswordClosesTheWindow)
{
    PasswordQuestion* w = openWindow();
    QPointer<QWidget> frame = w->frame();
    EXPECT_EQ(w->focusWidget(), w->Text1);
    // The leading blank makes this a wrong password, because the match is exact.
    w->Text1->setText(QStringLiteral(" admin"));
    w->cmdYes->click();
    w->cmdYes->click();
    EXPECT_EQ(w->FailCount, 3);
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    // The wrong text stays selected, so the next typing replaces it.
    EXPECT_EQ(w->Text1->selectedText(), QStringLiteral(" admin"));
    EXPECT_TRUE(frame->isVisible());
    w->cmdYes->click();
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("密碼錯誤!"), QStringLiteral("密碼錯誤!"),
                                          QStringLiteral("密碼錯誤!"), QStringLiteral("你沒有權利使用該功能!")}));
    EXPECT_FALSE(frame && frame->isVisible());
    EXPECT_EQ(openWindow()->FailCount, 1);
    // A refused window deletes nothing, so all 20 rows remain.
    EXPECT_EQ(rowsLeft(), 20);
}

TEST_F(DataInitialisationTest, EmptiesEveryTableButUsersAndYearMonths)
{
    // Taken first because initialisation must leave LYYearmonth exactly as it was.
    const int months = count(QStringLiteral("LYYearmonth"));
    exec(QStringLiteral("insert into LYZu default values"));
    exec(QStringLiteral("insert into LYZu default values"));
    // 20 rows from SetUp plus the two extra LYZu rows.
    ASSERT_EQ(rowsLeft(), 22);
    // The reference is the password typed at login, not the one stored now.
    exec(QStringLiteral("update users set password = 'G'"));
    // Declining the question must leave all 22 rows.
    boxes.answer(MsgAnswer::No);
    confirm(openWindow(), QStringLiteral("admin"));
    EXPECT_EQ(boxes.texts(), QStringList{question});
    EXPECT_EQ(rowsLeft(), 22);

    // The rows go under the busy pointer, which is back to normal afterwards.
    int busyDeletes = 0;
    // The hook sees each write's SQL. Returning false lets the write go ahead, so here it only
    // counts writes made under the busy cursor.
    db::setWriteFailureHook([&](const QString&) {
        busyDeletes += QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        return false;
    });
    confirm(openWindow(), QStringLiteral("admin"));
    // The count must equal the 22 rows found before the wipe, every one seen under the busy
    // cursor.
    EXPECT_EQ(busyDeletes, 22);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // One question from the declined run, one from this run, then the success message.
    EXPECT_EQ(boxes.texts(), (QStringList{question, question, QStringLiteral("數據初始化成功!")}));
    EXPECT_TRUE(boxes.boxes[1].icon == MsgIcon::Question && boxes.boxes[1].title == QStringLiteral("詢問"));
    EXPECT_EQ(rowsLeft(), 0);
    EXPECT_EQ(count(QStringLiteral("users")), 1);
    EXPECT_EQ(count(QStringLiteral("LYYearmonth")), months);
}

TEST_F(DataInitialisationTest, AFailureEmptiesNothing)
{
    // Fails only writes naming the quoted LYZu table, so the failure hits partway through the
    // wipe.
    db::setWriteFailureHook([](const QString& sql) { return sql.contains(QStringLiteral("\"LYZu\"")); });
    confirm(openWindow(), QStringLiteral("admin"));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("查詢錯誤"))) << boxes.last().text.toStdString();
    // Still 20 rows: no table stays emptied, in whatever order the tables are wiped.
    EXPECT_EQ(rowsLeft(), 20);
}
