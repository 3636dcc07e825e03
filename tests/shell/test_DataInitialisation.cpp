#include "support/AppFixture.h"

#include "shell/FrmAllPassword.h"
#include "app/PasswordQuestion.h"

#include <QCursor>
#include <QPointer>

using namespace app;
using namespace shell;

class DataInitialisationTest : public testing_support::AppFixture {
protected:
    PasswordQuestion* openWindow() { return openAs<PasswordQuestion>("frmAllPassword"); }
    // Types the password and confirms; the question comes only once the window has gone.
    void confirm(const QString& password = "admin")
    {
        PasswordQuestion* w = openWindow();
        QPointer<QWidget> frame = w->frame();
        const auto shown = boxes.boxes.size();
        w->Text1->setText(password);
        w->cmdYes->click();
        EXPECT_FALSE(frame && frame->isVisible());
        EXPECT_EQ(boxes.boxes.size(), shown);
        QCoreApplication::processEvents();
    }
    int rowsLeft()
    {
        int n = 0;
        for (const QString& query : initialisationQueries()) n += count(query.section(' ', 3));
        return n;
    }
    const QString question = "真的要數據初始化嗎?若按<是>,資料將全部被刪除!";
};

// The third wrong password closes the window; the right one empties every table in one step, under the busy pointer.
TEST_F(DataInitialisationTest, TheThirdWrongPasswordClosesTheWindowTheRightOneEmptiesEveryTable)
{
    for (const QString& query : initialisationQueries()) exec("insert into " + query.section(' ', 3) + " default values");
    login();
    PasswordQuestion* w = openWindow();
    QPointer<QWidget> frame = w->frame();
    EXPECT_EQ(w->focusWidget(), w->Text1);
    w->Text1->setText(" admin");
    w->cmdYes->click();
    w->cmdYes->click();
    EXPECT_EQ(w->Text1->selectedText(), " admin");
    EXPECT_TRUE(frame->isVisible());
    w->cmdYes->click();
    EXPECT_EQ(boxes.boxes, (QList<Box>(3, {MsgIcon::Critical, "提示", "密碼錯誤!"}) << Box{MsgIcon::Information, "提示", "你沒有權利使用該功能!"}));
    EXPECT_FALSE(frame && frame->isVisible());
    EXPECT_EQ(openWindow()->FailCount, 1);

    exec("insert into LYZu select * from LYZu");  // two rows in one table
    // The reference is the password typed at login, not the one stored now.
    exec("update users set password = 'G'");
    boxes.answer(MsgAnswer::No);
    confirm();
    EXPECT_EQ(rowsLeft(), 21);
    // Only a deliberate Yes empties the tables: Enter, Space and Escape on the real question answer No.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        EXPECT_EQ(answeredByKey([this] { confirm(); }, key), QStringList{question}) << key;
        EXPECT_EQ(rowsLeft(), 21) << key;
    }
    // a failure empties nothing
    expectFailureChangesNothing("DELETE FROM \"LYZu\"", [this] { confirm(); });
    boxes.boxes.clear();

    // The rows go under the busy pointer.
    int busyDeletes = 0;
    db::setWriteFailureHook([&](const QString&) {
        busyDeletes += QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        return false;
    });
    confirm();
    EXPECT_EQ(busyDeletes, 21);
    const Box asked{MsgIcon::Question, "詢問", question, MsgButtons::YesNoDefaultNo};
    EXPECT_EQ(boxes.boxes, (QList<Box>{asked, {MsgIcon::Information, "提示", "數據初始化成功!"}}));
    EXPECT_EQ(rowsLeft(), 0);
}
