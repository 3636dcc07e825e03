#include "PayFixture.h"

#include "app/PasswordQuestion.h"
#include "payroll/FrmPayDel.h"

#include <QPointer>

class PayDelTest : public PayFixture {};

TEST_F(PayDelTest, TheRightPasswordOpensTheDeletionOfTheWholeMonth)
{
    for (int i = 0; i < 12; ++i) wage(QString("E%1").arg(i).toLatin1().constData(), "某人", "一廠", "2025", "10", i % 3 ? "T" : "F");
    wage("A24010001", "李四", "一廠", "2025", "9");
    wage("A24010001", "李四", "一廠", "2024", "10");
    auto* ask = openAs<app::PasswordQuestion>("frmDelAsk");
    ASSERT_TRUE(ask);
    QPointer<QWidget> frame = ask->frame();
    ask->Text1->setText("admin");
    pressEnter(ask->Text1);
    auto* w = qobject_cast<payroll::FrmPayDel*>(shell::FrmMain::instance()->child("frmPayDel"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(frame && frame->isVisible());
    EXPECT_EQ(w->DataCombo1->currentText() + "/" + w->DataCombo2->currentText(), "2025/10");
    EXPECT_EQ(told(w->cmdYes, {MsgAnswer::No}), QStringList{"真的要刪除2025年10月所有員工的資料嗎?一共有12條記錄"});

    // a failing row rolls the whole month back
    int deletes = 0;
    db::setWriteFailureHook([&](const QString& sql) { return sql.startsWith("DELETE") && ++deletes == 5; });
    EXPECT_TRUE(told(w->cmdYes).value(1).startsWith("查詢錯誤"));
    EXPECT_EQ(count("LYYgPay"), 14);
    db::setWriteFailureHook(nullptr);

    // another clerk's row of the month added, or one renumbered or changed in any column, while the question is open
    for (const char* other : {"insert into LYYgPay (YgId, Ygyear, Ygmonth) values ('X1', '2025', '10')",
                              "update LYYgPay set YgId = 'E99' where YgId = 'E4'",
                              "update LYYgPay set Ygmustpay = 1499 where YgId = 'E7'",
                              "delete from LYYgPay where YgId = 'E99'; "
                              "insert into LYYgPay (YgId, Ygyear, Ygmonth) values ('X2', '2025', '10')"}) {
        EXPECT_EQ(toldWhileOther(other, false, [w] { w->cmdYes->click(); }).value(1), db::staleRecordText()) << other;
        EXPECT_EQ(count("LYYgPay"), 15) << other;  // none deleted, his row stays
    }
    EXPECT_EQ(count("LYYgPay", "Ygmustpay = 1499"), 1);

    w->DataCombo1->setEditText(" 2025 ");
    // a print's sequence numbers stop nothing
    EXPECT_EQ(toldWhileOther("update LYYgPay set YgNumId = '1'", false, [w] { w->cmdYes->click(); }).value(1), "資料已成功刪除!");
    EXPECT_EQ(scalar("select group_concat(m) from (select Ygyear || '/' || Ygmonth m from LYYgPay order by m)"), "2024/10,2025/9");

    // a quote in the year cannot widen the month to the other rows
    w->DataCombo1->setEditText("2025' or '1'='1");
    EXPECT_EQ(told(w->cmdYes), QStringList{"沒有與之相關的記錄!"});
}
