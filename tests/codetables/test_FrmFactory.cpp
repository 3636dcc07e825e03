#include "CodeTablesTest.h"

#include "codetables/FrmFactory.h"

#include <QListView>

using namespace app;
using codetables::FrmFactory;

class FrmFactoryTest : public codetables_test::CodeTablesTest {
protected:
    QString captionOf(const QString& company, const QString& window)
    {
        return QStringLiteral("【%1雲杉軟體】---【%2】---目前操作員:【admin】<<Quelto>>系列").arg(company, window);
    }
};

TEST_F(FrmFactoryTest, AddChecksAsksAndKeepsOneCompanyOnly)
{
    auto* w = openAs<FrmFactory>("frmFactory");
    press(w->cmdAddNew, w->Text1, QString(), w->Text2, QString());
    ASSERT_EQ(boxes.boxes.size(), 1);
    expectLast(QStringLiteral("公司名稱不能為空!"));
    press(w->cmdAddNew, w->Text1, QStringLiteral("雲杉科技"), w->Text2, QStringLiteral(" "));
    expectLast(QStringLiteral("公司簡稱不能為空!"));
    EXPECT_TRUE(w->Text2->hasFocus());

    // Enter in the short name runs the add, question included
    w->Text2->setText(QStringLiteral(" 雲杉 "));
    boxes.answer(MsgAnswer::No);
    pressEnter(w->Text2);
    expectLast(QStringLiteral("真的要增加資料嗎?"), QStringLiteral("詢問"), MsgIcon::Question);
    EXPECT_EQ(count(QStringLiteral("FactoryName")), 0);
    pressEnter(w->Text2);
    expectLast(QStringLiteral("資料已成功保存!"));
    EXPECT_EQ(scalar(QStringLiteral("select Factoryname || '|' || facatorynames from FactoryName")), QStringLiteral("雲杉科技|雲杉"));
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
    EXPECT_EQ(items(w->DataList1, w->DataList1->modelColumn()), QStringList{QStringLiteral("雲杉")});

    press(w->cmdAddNew, w->Text1, QStringLiteral("別家公司"), w->Text2, QStringLiteral("別家"));
    expectLast(QStringLiteral("公司名稱已經存在!"), QStringLiteral("錯誤"), MsgIcon::Critical);
    EXPECT_TRUE(wholeTextSelected(w->Text1));
    EXPECT_EQ(count(QStringLiteral("FactoryName")), 1);
}

TEST_F(FrmFactoryTest, ChangeDeleteAndClickActOnTheFirstRow)
{
    auto* w = openAs<FrmFactory>("frmFactory");
    press(w->cmdEdit, w->Text1, QStringLiteral("甲"), w->Text2, QStringLiteral("乙"));
    w->cmdDelete->click();  // no company: the questions, then nothing
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("真的要修改資料嗎?"), QStringLiteral("真的要刪除資料嗎?")}));

    exec(QStringLiteral("insert into FactoryName values(' 雲杉科技 ', ' 雲杉 '), ('second', 'two')"));
    w->cmdEdit->click();
    expectLast(QStringLiteral("資料已成功修改!"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("甲"));  // the boxes keep their text
    w->Text1->clear();
    clickCell(w->DataList1, 1, w->DataList1->modelColumn());  // any item: the first row fills the boxes
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), QStringLiteral("甲乙"));

    failWrites(QStringLiteral("DELETE FROM \"FactoryName\""));
    w->cmdDelete->click();
    expectLast(QStringLiteral("查詢錯誤forced failure"));
    db::setWriteFailureHook(nullptr);
    w->cmdDelete->click();
    expectLast(QStringLiteral("資料已成功刪除!"));
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(facatorynames) from FactoryName")), QStringLiteral("two"));
}

TEST_F(FrmFactoryTest, TheCompanyReachesTheMainCaptionAtTheNextActivationAndLeavesAfterDelete)
{
    auto* w = openAs<FrmFactory>("frmFactory");
    press(w->cmdAddNew, w->Text1, QStringLiteral("雲杉科技"), w->Text2, QStringLiteral("雲杉"));
    EXPECT_EQ(main->windowTitle(), captionOf(QString(), QStringLiteral("註冊公司名稱")));  // not yet
    open(QStringLiteral("frmUnit"));
    EXPECT_EQ(main->windowTitle(), captionOf(QStringLiteral("雲杉"), QStringLiteral("單位設定")));

    boxes.answer(MsgAnswer::Yes);
    main->mnusystemcheckRestart_Click();
    main = login();  // the main window shows it when it loads
    EXPECT_EQ(main->windowTitle(), QStringLiteral("【雲杉雲杉軟體】---操作員:【admin】       <<Quelto>>系列"));
    openAs<FrmFactory>("frmFactory")->cmdDelete->click();
    open(QStringLiteral("frmGuang"));
    EXPECT_EQ(main->windowTitle(), captionOf(QString(), QStringLiteral("籍貫設置")));
}
