/*
 * Tests for the user-account window, run against the fixture's database with a second account,
 * bob, next to admin. Each test opens the window, picks a name in DataList1 or types one, fills
 * Text1 to Text3 and presses cmdEdit or cmdDelete. It then checks the message boxes the fixture
 * records in boxes, where focus landed, and the password column read back with stored. The fixture
 * answers questions through boxes.answer, so a test can turn a write down without blocking.
 */
#include "support/AppFixture.h"

#include "app/FrmUserEdit.h"
#include "data/Database.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using namespace app;
using testing_support::AppFixture;

class UserEditTest : public AppFixture {
protected:
    // bob is inserted before login so the list the window reads on opening holds both accounts.
    FrmUserEdit* openWindow()
    {
        exec(QStringLiteral("insert into users values ('bob', 'G')"));
        login();
        return qobject_cast<FrmUserEdit*>(open(QStringLiteral("frmuseredit")));
    }
    // Reads every row of the list's model at the column the view shows, in model order.
    QStringList listed(FrmUserEdit* w)
    {
        QStringList out;
        for (int r = 0; r < w->DataList1->model()->rowCount(); ++r)
            out << w->DataList1->model()->index(r, w->DataList1->modelColumn()).data().toString();
        return out;
    }
    // setCurrentIndex alone does not emit clicked, so the signal is raised by hand to run the
    // window's pick handler as a mouse click would.
    void pick(FrmUserEdit* w, const QString& name)
    {
        const QModelIndex index = w->DataList1->model()->index(listed(w).indexOf(name), w->DataList1->modelColumn());
        w->DataList1->setCurrentIndex(index);
        emit w->DataList1->clicked(index);
    }
    // All three boxes are set before the click, so each check runs on the new name and both
    // password entries together.
    void change(FrmUserEdit* w, const QString& name, const QString& first, const QString& second)
    {
        w->Text1->setText(name);
        w->Text2->setText(first);
        w->Text3->setText(second);
        w->cmdEdit->click();
    }
    // The name is spliced into the SQL as given, so callers double any quote themselves, as in
    // O''Brien.
    QString stored(const QString& user)
    {
        return scalar(QStringLiteral("select password from users where username = '") + user + QStringLiteral("'"));
    }
};

TEST_F(UserEditTest, ChangeRefusesInOrderThenStoresTheEncodedPassword)
{
    FrmUserEdit* w = openWindow();
    EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
    pick(w, QStringLiteral("bob"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("bob"));
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());

    // The refusals come in this order: a blank name, then a blank password, then a mismatched
    // confirmation, then a name already taken. Each one focuses or selects the box to correct.
    change(w, QStringLiteral("  "), QStringLiteral("x"), QStringLiteral("x"));
    EXPECT_EQ(w->focusWidget(), w->Text1);
    change(w, QStringLiteral("bob"), QStringLiteral("  "), QStringLiteral("  "));
    EXPECT_EQ(w->focusWidget(), w->Text2);
    // Stored as typed, so blanks and letter case count in the confirmation.
    change(w, QStringLiteral("bob"), QStringLiteral(" pw"), QStringLiteral("pw"));
    EXPECT_EQ(w->Text2->selectedText(), QStringLiteral(" pw"));
    // Leading blanks and a different case still clash with admin.
    change(w, QStringLiteral(" ADMIN"), QStringLiteral("pw"), QStringLiteral("pw"));
    EXPECT_EQ(w->focusWidget(), w->Text1);
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("用戶名不能為空"), QStringLiteral("密碼不能為空"),
                                          QStringLiteral("兩次輸入的密碼不一樣,請重新輸入密碼"),
                                          QStringLiteral("該用戶名已經存在,請輸入別的用戶名")}));
    for (const auto& box : boxes.boxes) EXPECT_TRUE(box.icon == MsgIcon::Information && box.title == QStringLiteral("提示"));

    // Only the next question is answered No, so nothing is stored; the click that follows goes
    // through.
    boxes.answer(MsgAnswer::No);
    change(w, QStringLiteral("  O'Brien "), QStringLiteral(" 雲杉 9"), QStringLiteral(" 雲杉 9"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("真的要修改用戶的密碼嗎?"));
    EXPECT_TRUE(boxes.last().icon == MsgIcon::Question && boxes.last().title == QStringLiteral("詢問")
                && boxes.last().buttons == MsgButtons::YesNo);
    EXPECT_EQ(stored(QStringLiteral("bob")), QStringLiteral("G"));
    w->cmdEdit->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("資料已經成功修改"));
    // The name is stored trimmed, with its quote kept.
    EXPECT_EQ(stored(QStringLiteral("O''Brien")), QStringLiteral("020yB6B3yA7FCy020y039yG"));
    // The renamed account stays picked; its own name in other letters is no clash.
    change(w, QStringLiteral("o'brien"), QStringLiteral("x"), QStringLiteral("x"));
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("admin"), QStringLiteral("o'brien")}));
    EXPECT_EQ(stored(QStringLiteral("o''brien")), QStringLiteral("078yG"));
}

// Enter moves focus from Text1 to Text2 to Text3, and Enter in Text3 acts as the change button,
// question included.
TEST_F(UserEditTest, EnterChainAndListKeys)
{
    FrmUserEdit* w = openWindow();
    EXPECT_EQ(w->focusWidget(), w->Text1);
    pressEnter(w->Text1);
    EXPECT_EQ(w->focusWidget(), w->Text2);
    pressEnter(w->Text2);
    EXPECT_EQ(w->focusWidget(), w->Text3);
    w->Text1->setText(QStringLiteral("admin"));
    w->Text2->setText(QStringLiteral("pw"));
    w->Text3->setText(QStringLiteral("pw"));
    pressEnter(w->Text3);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("真的要修改用戶的密碼嗎?")});
    EXPECT_EQ(stored(QStringLiteral("admin")), QStringLiteral("061y064y6Dy069y6EyG"));

    // Tabbing into the list picks nothing; moving in it with the keys picks as a click does.
    w->Text1->setText(QStringLiteral("typed"));
    // Focus gained by Tab leaves the typed name and the disabled buttons as they were.
    w->DataList1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(w->Text1->text(), QStringLiteral("typed"));
    EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w->DataList1, &down);
    EXPECT_EQ(w->Text1->text(), w->DataList1->currentIndex().data().toString());
    EXPECT_FALSE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());
}

TEST_F(UserEditTest, DeleteGoesByTheBoxAndKeepsTheLastAccount)
{
    FrmUserEdit* w = openWindow();
    // Delete goes by the name in Text1, not the pick. An unknown name shows no box at all, and a
    // name with blanks is trimmed before matching.
    pick(w, QStringLiteral("admin"));
    w->Text1->setText(QStringLiteral("nobody"));
    w->cmdDelete->click();
    EXPECT_TRUE(boxes.boxes.isEmpty());

    w->Text1->setText(QStringLiteral(" bob "));
    w->cmdDelete->click();
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("真的要刪除資料嗎?"), QStringLiteral("資料已成功刪除!")}));
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("admin")});
    EXPECT_TRUE(w->Text1->text().isEmpty());

    // With one account left, the delete is refused and the row count stays at one.
    w->Text1->setText(QStringLiteral("admin"));
    w->cmdDelete->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("至少要保留一個用戶!"));
    EXPECT_EQ(count(QStringLiteral("users")), 1);
}

TEST_F(UserEditTest, FailedWritesAreNotReportedAsSuccess)
{
    FrmUserEdit* w = openWindow();
    pick(w, QStringLiteral("bob"));
    // Every write whose SQL names the quoted users table fails. Both buttons then report the query
    // error, and bob keeps his password.
    db::setWriteFailureHook([](const QString& sql) { return sql.contains(QStringLiteral("\"users\"")); });
    change(w, QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("pw"));
    w->cmdDelete->click();
    const QStringList texts = boxes.texts();
    EXPECT_FALSE(texts.contains(QStringLiteral("資料已經成功修改")) || texts.contains(QStringLiteral("資料已成功刪除!")));
    EXPECT_EQ(texts.filter(QStringLiteral("查詢錯誤")).size(), 2);
    EXPECT_EQ(stored(QStringLiteral("bob")), QStringLiteral("G"));
}
