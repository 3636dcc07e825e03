#include "support/AppFixture.h"

#include "shell/FrmUserEdit.h"

using namespace app;
using namespace shell;

class UserEditTest : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        exec("insert into users values ('bob', 'G')");
        login();
        w = openAs<FrmUserEdit>("frmuseredit");
    }
    void change(const QString& name, const QString& first, const QString& second)
    {
        w->Text1->setText(name);
        w->Text2->setText(first);
        w->Text3->setText(second);
        w->cmdEdit->click();
    }
    QString stored(const QString& user) { return scalar("select password from users where username = '" + user + "'"); }
    FrmUserEdit* w = nullptr;
};

TEST_F(UserEditTest, ChangeRefusesInOrderThenStoresTheEncodedPassword)
{
    pickCell(w, "bob");
    // Stored as typed, so blanks and letter case count in the confirmation.
    const struct { const char *name, *first, *second; QLineEdit* FrmUserEdit::*box; const char *selected, *text; } refused[] = {
        {"  ", "x", "x", &FrmUserEdit::Text1, "", "用戶名不能為空"},
        {"bob", "  ", "  ", &FrmUserEdit::Text2, "", "密碼不能為空"},
        {"bob", " pw", "pw", &FrmUserEdit::Text2, " pw", "兩次輸入的密碼不一樣,請重新輸入密碼"},
        {" ADMIN", "pw", "pw", &FrmUserEdit::Text1, " ADMIN", "該用戶名已經存在,請輸入別的用戶名"},
    };
    for (const auto& r : refused) {
        change(r.name, r.first, r.second);
        EXPECT_EQ(w->focusWidget(), w->*r.box) << r.text;
        EXPECT_EQ((w->*r.box)->selectedText(), r.selected);
        EXPECT_EQ(boxes.last(), (Box{MsgIcon::Information, "提示", r.text}));
    }

    boxes.boxes.clear();
    boxes.answer(MsgAnswer::No);
    change("  O'Brien ", " 雲杉 9", " 雲杉 9");
    EXPECT_EQ(stored("bob"), "G");
    w->cmdEdit->click();
    EXPECT_EQ(boxes.boxes, (QList<Box>(2, {MsgIcon::Question, "詢問", "真的要修改用戶的密碼嗎?", MsgButtons::YesNo})
                            << Box{MsgIcon::Information, "提示", "資料已經成功修改"}));
    EXPECT_EQ(stored("O''Brien"), "020yB6B3yA7FCy020y039yG");
    // The renamed account stays picked; its own name in other letters is no clash.
    change("o'brien", "x", "x");
    EXPECT_EQ(listed(w->DataList1), (QStringList{"admin", "o'brien"}));
    EXPECT_EQ(stored("o''brien"), "078yG");
}

TEST_F(UserEditTest, EnterChainAndListKeys)
{
    for (QLineEdit* next : {w->Text1, w->Text2, w->Text3}) {
        EXPECT_EQ(w->focusWidget(), next);
        next->setText(next == w->Text1 ? "admin" : "pw");
        pressEnter(next);
    }
    // nothing picked: no account to change
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要修改用戶的密碼嗎?", "沒有與之相關的記錄!"}));
    EXPECT_EQ(stored("admin"), "061y064y6Dy069y6EyG");

    // Tabbing into the list picks nothing; moving in it with the keys picks as a click does.
    w->Text1->setText("typed");
    w->DataList1->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(w->Text1->text(), "typed");
    EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w->DataList1, &down);
    EXPECT_EQ(w->Text1->text(), w->DataList1->currentIndex().data().toString());
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());
}

// A failed write is never told as success; a delete goes by the name in the box, tells an account
// gone since the pick (the list read again) and keeps the last account.
TEST_F(UserEditTest, FailedWritesAndDeleteKeepingTheLastAccount)
{
    pickCell(w, "bob");
    expectFailureChangesNothing("UPDATE \"users\"", [this] { change("bob", "pw", "pw"); });
    expectFailureChangesNothing("DELETE FROM \"users\"", [this] { w->cmdDelete->click(); });

    boxes.boxes.clear();
    pickCell(w, "admin");
    w->Text1->setText("nobody");
    w->cmdDelete->click();
    pickCell(w, "bob");
    ASSERT_TRUE(otherClerk()->exec("delete from users where username = 'bob'; insert into users values ('carol', 'G')"));
    w->cmdDelete->click();
    EXPECT_EQ(listed(w->DataList1), (QStringList{"admin", "carol"}));
    EXPECT_EQ(w->Text1->text(), "bob");
    for (const char* name : {" carol ", "admin"}) {
        pickCell(w, QString(name).trimmed());
        w->Text1->setText(name);
        w->cmdDelete->click();
        EXPECT_EQ(w->Text1->text().isEmpty(), name == QLatin1String(" carol ")) << name;  // cleared once deleted
    }
    EXPECT_EQ(boxes.texts(), (QStringList{"沒有與之相關的記錄!", db::staleRecordText(), "真的要刪除資料嗎?", "資料已成功刪除!",
                                          "至少要保留一個用戶!"}));
    EXPECT_EQ(listed(w->DataList1), QStringList{"admin"});
}
