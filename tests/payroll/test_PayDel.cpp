#include "PayFixture.h"

#include "app/PasswordQuestion.h"
#include "data/Database.h"
#include "payroll/FrmPayDel.h"

#include <QAction>
#include <QPointer>

using app::MsgAnswer;

class PayDelTest : public PayFixture {
protected:
    app::PasswordQuestion* openQuestion()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::FrmMain::instance()->findChild<QAction*>("mnupayDel")->trigger();
        return qobject_cast<app::PasswordQuestion*>(app::FrmMain::instance()->child("frmDelAsk"));
    }
    payroll::FrmPayDel* openDeletion()
    {
        app::PasswordQuestion* ask = openQuestion();
        ask->Text1->setText("admin");
        pressEnter(ask->Text1);
        return qobject_cast<payroll::FrmPayDel*>(app::FrmMain::instance()->child("frmPayDel"));
    }
};

// A wrong password is told (three of them close the question, as for every password question);
// the right one, confirmed by Enter, opens the deletion on today's month.
TEST_F(PayDelTest, TheRightPasswordOpensTheDeletion)
{
    app::PasswordQuestion* ask = openQuestion();
    ASSERT_TRUE(ask);
    QPointer<QWidget> frame = ask->frame();
    ask->Text1->setText("Admin");
    pressEnter(ask->Text1);
    EXPECT_EQ(boxes.texts(), QStringList{"密碼錯誤!"});
    EXPECT_EQ(app::FrmMain::instance()->child("frmPayDel"), nullptr);
    payroll::FrmPayDel* del = openDeletion();
    ASSERT_TRUE(del);
    EXPECT_FALSE(frame && frame->isVisible());
    EXPECT_EQ(del->DataCombo1->currentText() + "/" + del->DataCombo2->currentText(), "2025/10");
    expectReadable(del);
}

TEST_F(PayDelTest, DeletesTheWholeMonthInOneStepAfterTheCountedQuestion)
{
    for (int i = 0; i < 12; ++i)
        wage(QString("E%1").arg(i).toLatin1().constData(), "某人", "一廠", "2025", "10", i % 3 ? "T" : "F");
    wage("A24010001", "李四", "一廠", "2025", "9");
    wage("A24010001", "李四", "一廠", "2024", "10");
    payroll::FrmPayDel* w = openDeletion();
    ASSERT_TRUE(w);
    boxes.boxes.clear();

    boxes.answer(MsgAnswer::No);
    w->cmdYes->click();
    EXPECT_EQ(boxes.texts(), QStringList{"真的要刪除2025年10月所有員工的資料嗎?一共有12條記錄"});
    EXPECT_EQ(count("LYYgPay"), 14);

    // a failing row rolls the whole month back
    int deletes = 0;
    db::setWriteFailureHook([&](const QString& sql) { return sql.startsWith("DELETE") && ++deletes == 5; });
    w->cmdYes->click();
    EXPECT_TRUE(boxes.last().text.startsWith("查詢錯誤"));
    EXPECT_EQ(count("LYYgPay"), 14);
    db::setWriteFailureHook(nullptr);

    w->DataCombo1->setEditText(" 2025 ");
    w->cmdYes->click();
    EXPECT_EQ(boxes.last().text, "資料已成功刪除!");
    EXPECT_EQ(count("LYYgPay", "Ygyear = '2025' and Ygmonth = '10'"), 0);
    EXPECT_EQ(count("LYYgPay"), 2);

    const struct {
        const char* year;
        const char* month;
    } empty[] = {{"2025", "10"}, {"2025' or '1'='1", "9"}, {"", ""}};
    for (const auto& e : empty) {
        w->DataCombo1->setEditText(e.year);
        w->DataCombo2->setEditText(e.month);
        w->cmdYes->click();
        EXPECT_EQ(boxes.last().text, "沒有與之相關的記錄!") << e.year;
    }
    EXPECT_EQ(count("LYYgPay"), 2);
}
