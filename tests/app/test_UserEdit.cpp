#include "support/AppFixture.h"

#include "app/FrmMain.h"
#include "app/FrmUserEdit.h"
#include "data/Database.h"
#include "data/EncodePassword.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using namespace app;
using testing_support::AppFixture;

class UserEditTest : public AppFixture {
protected:
    FrmUserEdit* openWindow()
    {
        login();
        return qobject_cast<FrmUserEdit*>(open(QStringLiteral("frmuseredit")));
    }
    QStringList listed(FrmUserEdit* w)
    {
        QStringList out;
        QAbstractItemModel* m = w->DataList1->model();
        for (int r = 0; m && r < m->rowCount(); ++r) out << m->index(r, w->DataList1->modelColumn()).data().toString();
        return out;
    }
    // A click on the list item with this name.
    void pick(FrmUserEdit* w, const QString& name)
    {
        const int row = listed(w).indexOf(name);
        ASSERT_GE(row, 0) << name.toStdString();
        const QModelIndex index = w->DataList1->model()->index(row, w->DataList1->modelColumn());
        w->DataList1->setCurrentIndex(index);
        emit w->DataList1->clicked(index);
    }
    void typePasswords(FrmUserEdit* w, const QString& first, const QString& second)
    {
        w->Text2->setText(first);
        w->Text3->setText(second);
    }
    QString storedPassword(const QString& user)
    {
        return scalar(QStringLiteral("select password from users where username = '") + user + QStringLiteral("'"));
    }
    const QString adminCode = QStringLiteral("061y064y6Dy069y6EyG");
};

TEST_F(UserEditTest, OpensWithTheAccountsAndPicksOneByClick)
{
    exec(QStringLiteral("insert into users values ('bob', 'G')"));
    FrmUserEdit* w = openWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("修改用戶信息"));
    EXPECT_EQ(FrmMain::instance()->panelText(2), QStringLiteral("【修改用戶信息】"));
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("admin"), QStringLiteral("bob")}));
    EXPECT_FALSE(w->cmdEdit->isEnabled());
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    EXPECT_TRUE(w->Text4->isHidden());
    EXPECT_EQ(w->Text2->echoMode(), QLineEdit::Password);

    w->Text4->setText(QStringLiteral("scratch"));
    w->Text2->setText(QStringLiteral("kept"));
    pick(w, QStringLiteral("bob"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("bob"));
    EXPECT_TRUE(w->Text4->text().isEmpty());
    EXPECT_EQ(w->Text2->text(), QStringLiteral("kept"));
    EXPECT_TRUE(w->cmdEdit->isEnabled());
    EXPECT_TRUE(w->cmdDelete->isEnabled());

    w->cmdp->click();
    for (QLineEdit* box : {w->Text1, w->Text2, w->Text3, w->Text4}) EXPECT_TRUE(box->text().isEmpty());
    EXPECT_TRUE(w->cmdEdit->isEnabled());
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(UserEditTest, ChangeChecksRefuseInOrder)
{
    FrmUserEdit* w = openWindow();
    pick(w, QStringLiteral("admin"));

    w->Text1->setText(QStringLiteral("   "));
    w->cmdEdit->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("用戶名不能為空"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Information);
    EXPECT_EQ(w->focusWidget(), w->Text1);

    w->Text1->setText(QStringLiteral("admin"));
    typePasswords(w, QStringLiteral("  "), QStringLiteral("  "));
    w->cmdEdit->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("密碼不能為空"));
    EXPECT_EQ(w->focusWidget(), w->Text2);

    // Letter case counts, and so do blanks: the text is stored as typed.
    for (const QString& second : {QStringLiteral("NEW"), QStringLiteral("new"), QStringLiteral(" new ")}) {
        typePasswords(w, QStringLiteral(" new"), second);
        w->cmdEdit->click();
        EXPECT_EQ(boxes.last().text, QStringLiteral("兩次輸入的密碼不一樣,請重新輸入密碼"));
        EXPECT_EQ(w->focusWidget(), w->Text2);
        EXPECT_EQ(w->Text2->selectedText(), QStringLiteral(" new"));
    }
    EXPECT_EQ(boxes.boxes.size(), 5);
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), adminCode);
}

TEST_F(UserEditTest, ChangeStoresTheEncodedPasswordAndRenames)
{
    exec(QStringLiteral("insert into users values ('bob', 'G')"));
    FrmUserEdit* w = openWindow();
    pick(w, QStringLiteral("bob"));
    typePasswords(w, QStringLiteral(" 雲杉 9"), QStringLiteral(" 雲杉 9"));

    boxes.answer(MsgAnswer::No);
    w->cmdEdit->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("真的要修改用戶的密碼嗎?"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("詢問"));
    EXPECT_EQ(storedPassword(QStringLiteral("bob")), QStringLiteral("G"));

    w->Text1->setText(QStringLiteral("  O'Brien "));
    w->cmdEdit->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("資料已經成功修改"));
    EXPECT_EQ(count(QStringLiteral("users"), QStringLiteral("username = 'bob'")), 0);
    EXPECT_EQ(storedPassword(QStringLiteral("O''Brien")), db::EncodePassword(QStringLiteral(" 雲杉 9")));
    EXPECT_EQ(storedPassword(QStringLiteral("O''Brien")), QStringLiteral("020yB6B3yA7FCy020y039yG"));
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), adminCode);
    // The boxes keep their texts and the renamed account stays picked.
    EXPECT_EQ(w->Text1->text(), QStringLiteral("  O'Brien "));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("020yB6B3yA7FCy020y039yG"));
    EXPECT_TRUE(listed(w).contains(QStringLiteral("O'Brien")));
    EXPECT_EQ(w->DataList1->currentIndex().data().toString(), QStringLiteral("O'Brien"));

    // A second change right away goes to the same account.
    typePasswords(w, QStringLiteral("x"), QStringLiteral("x"));
    w->cmdEdit->click();
    EXPECT_EQ(storedPassword(QStringLiteral("O''Brien")), QStringLiteral("078yG"));
    EXPECT_EQ(count(QStringLiteral("users")), 2);
}

TEST_F(UserEditTest, RenameOntoAnotherAccountsNameIsRefused)
{
    exec(QStringLiteral("insert into users values ('bob', 'G')"));
    FrmUserEdit* w = openWindow();
    pick(w, QStringLiteral("bob"));
    w->Text1->setText(QStringLiteral(" ADMIN"));
    typePasswords(w, QStringLiteral("pw"), QStringLiteral("pw"));
    w->cmdEdit->click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("該用戶名已經存在,請輸入別的用戶名"));
    EXPECT_EQ(w->focusWidget(), w->Text1);
    EXPECT_EQ(count(QStringLiteral("users"), QStringLiteral("username = 'admin'")), 1);
    EXPECT_EQ(storedPassword(QStringLiteral("bob")), QStringLiteral("G"));

    // Its own name in another letter case is no clash.
    w->Text1->setText(QStringLiteral("BOB"));
    w->cmdEdit->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("資料已經成功修改"));
    EXPECT_EQ(scalar(QStringLiteral("select username from users where password = '070y077yG'")), QStringLiteral("BOB"));
}

TEST_F(UserEditTest, EnterChainEndsInTheChange)
{
    FrmUserEdit* w = openWindow();
    w->Text1->setFocus();
    pressEnter(w->Text1);
    EXPECT_EQ(w->focusWidget(), w->Text2);
    pressEnter(w->Text2);
    EXPECT_EQ(w->focusWidget(), w->Text3);

    // Before any pick the change runs all the same (the button is still disabled) and writes nothing.
    w->Text1->setText(QStringLiteral("admin"));
    typePasswords(w, QStringLiteral("pw"), QStringLiteral("pw"));
    pressEnter(w->Text3);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("真的要修改用戶的密碼嗎?")});
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), adminCode);

    pick(w, QStringLiteral("admin"));
    pressEnter(w->Text3);
    EXPECT_EQ(boxes.last().text, QStringLiteral("資料已經成功修改"));
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), QStringLiteral("070y077yG"));
}

TEST_F(UserEditTest, FailedChangeIsNotReportedAsSuccess)
{
    FrmUserEdit* w = openWindow();
    pick(w, QStringLiteral("admin"));
    typePasswords(w, QStringLiteral("pw"), QStringLiteral("pw"));
    db::setWriteFailureHook([](const QString& sql) { return sql.startsWith(QStringLiteral("UPDATE \"users\"")); });
    w->cmdEdit->click();
    EXPECT_FALSE(boxes.texts().contains(QStringLiteral("資料已經成功修改")));
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("查詢錯誤")));
    EXPECT_EQ(storedPassword(QStringLiteral("admin")), adminCode);
}

TEST_F(UserEditTest, DeleteGoesByTheNameInTheBox)
{
    exec(QStringLiteral("insert into users values ('bob', 'G')"));
    exec(QStringLiteral("insert into users values ('carol', 'G')"));
    FrmUserEdit* w = openWindow();
    pick(w, QStringLiteral("bob"));

    w->Text1->setText(QStringLiteral("nobody"));
    w->cmdDelete->click();
    EXPECT_TRUE(boxes.boxes.isEmpty());

    w->Text1->setText(QStringLiteral(" carol "));
    boxes.answer(MsgAnswer::No);
    w->cmdDelete->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("真的要刪除資料嗎?"));
    EXPECT_EQ(count(QStringLiteral("users")), 3);

    w->Text2->setText(QStringLiteral("x"));
    w->cmdDelete->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("資料已成功刪除!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
    EXPECT_EQ(count(QStringLiteral("users"), QStringLiteral("username = 'carol'")), 0);
    EXPECT_EQ(count(QStringLiteral("users")), 2);
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("admin"), QStringLiteral("bob")}));
    for (QLineEdit* box : {w->Text1, w->Text2, w->Text3, w->Text4}) EXPECT_TRUE(box->text().isEmpty());
}

TEST_F(UserEditTest, TheLastAccountIsKept)
{
    exec(QStringLiteral("insert into users values ('bob', 'G')"));
    FrmUserEdit* w = openWindow();
    pick(w, QStringLiteral("admin"));
    w->cmdDelete->click();  // the operator's own account may go while another one stays
    EXPECT_EQ(boxes.last().text, QStringLiteral("資料已成功刪除!"));
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("bob")});

    pick(w, QStringLiteral("bob"));
    const int before = static_cast<int>(boxes.boxes.size());
    w->cmdDelete->click();
    ASSERT_EQ(boxes.boxes.size(), before + 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("至少要保留一個用戶!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
    EXPECT_EQ(count(QStringLiteral("users")), 1);
}

TEST_F(UserEditTest, FailedDeleteIsNotReportedAsSuccess)
{
    exec(QStringLiteral("insert into users values ('bob', 'G')"));
    FrmUserEdit* w = openWindow();
    pick(w, QStringLiteral("bob"));
    db::setWriteFailureHook([](const QString& sql) { return sql.startsWith(QStringLiteral("DELETE FROM \"users\"")); });
    w->cmdDelete->click();
    EXPECT_FALSE(boxes.texts().contains(QStringLiteral("資料已成功刪除!")));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("查詢錯誤")));
    EXPECT_EQ(count(QStringLiteral("users")), 2);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("bob"));
}
