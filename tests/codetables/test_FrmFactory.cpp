#include "CodeTablesTest.h"

#include "codetables/FrmFactory.h"

#include <QAction>
#include <QLabel>
#include <QListView>

using namespace app;
using codetables::FrmFactory;

class FrmFactoryTest : public codetables_test::CodeTablesTest {
protected:
    FrmFactory* openFactory() { return openAs<FrmFactory>(QStringLiteral("frmFactory")); }
    void fill(FrmFactory* w, const QString& full, const QString& shortName)
    {
        w->Text1->setText(full);
        w->Text2->setText(shortName);
    }
    const QString tail = QStringLiteral("】---目前操作員:【admin】<<Quelto>>系列");
};

TEST_F(FrmFactoryTest, AddChecksAsksAndStoresOneCompanyOnly)
{
    main->menuItem(QStringLiteral("mnufileGFactory"))->trigger();
    auto* w = dynamic_cast<FrmFactory*>(main->child(QStringLiteral("frmFactory")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("註冊公司名稱"));
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());

    fill(w, QString(), QString());
    w->cmdAddNew->click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    expectNotice(QStringLiteral("公司名稱不能為空!"));
    EXPECT_TRUE(w->Text1->hasFocus());
    fill(w, QStringLiteral("雲杉科技"), QStringLiteral(" "));
    w->cmdAddNew->click();
    expectNotice(QStringLiteral("公司簡稱不能為空!"));
    EXPECT_TRUE(w->Text2->hasFocus());

    fill(w, QStringLiteral(" 雲杉科技股份有限公司 "), QStringLiteral(" 雲杉 "));
    boxes.answer(MsgAnswer::No);
    w->cmdAddNew->click();
    expectLast(MsgIcon::Question, QStringLiteral("詢問"), QStringLiteral("真的要增加資料嗎?"));
    EXPECT_EQ(count(QStringLiteral("FactoryName")), 0);

    w->cmdAddNew->click();
    expectNotice(QStringLiteral("資料已成功保存!"));
    EXPECT_EQ(scalar(QStringLiteral("select Factoryname || '|' || facatorynames from FactoryName")),
              QStringLiteral("雲杉科技股份有限公司|雲杉"));
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
    EXPECT_EQ(items(w->DataList1, w->DataList1->modelColumn()), QStringList{QStringLiteral("雲杉")});

    fill(w, QStringLiteral("別家公司"), QStringLiteral("別家"));
    w->cmdAddNew->click();
    expectLast(MsgIcon::Critical, QStringLiteral("錯誤"), QStringLiteral("公司名稱已經存在!"));
    EXPECT_TRUE(wholeTextSelected(w->Text1));
    EXPECT_EQ(count(QStringLiteral("FactoryName")), 1);
}

TEST_F(FrmFactoryTest, EnterMovesToTheShortNameThenRunsTheAdd)
{
    FrmFactory* w = openFactory();
    fill(w, QStringLiteral("雲杉科技"), QStringLiteral("雲杉"));
    w->Text1->setFocus();
    pressEnter(w->Text1);
    EXPECT_TRUE(w->Text2->hasFocus());
    EXPECT_TRUE(boxes.boxes.isEmpty());
    pressEnter(w->Text2);
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("真的要增加資料嗎?"));
    EXPECT_EQ(count(QStringLiteral("FactoryName")), 1);
}

TEST_F(FrmFactoryTest, ChangeDeleteAndClickActOnTheFirstRow)
{
    FrmFactory* w = openFactory();
    // with no company, change and delete ask and then say nothing more
    fill(w, QStringLiteral("甲"), QStringLiteral("乙"));
    w->cmdEdit->click();
    w->cmdDelete->click();
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("真的要修改資料嗎?"), QStringLiteral("真的要刪除資料嗎?")}));
    EXPECT_EQ(boxes.last().title, QStringLiteral("詢問"));

    closeForGood(w);
    exec(QStringLiteral("insert into FactoryName(Factoryname, facatorynames) values(' 雲杉科技 ', ' 雲杉 '), ('second', 'two')"));
    w = openFactory();
    EXPECT_TRUE(w->Text1->text().isEmpty());
    fill(w, QStringLiteral("x"), QStringLiteral("y"));
    clickCell(w->DataList1, 1, w->DataList1->modelColumn());  // any item: the first row fills the boxes
    EXPECT_EQ(w->Text1->text(), QStringLiteral("雲杉科技"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("雲杉"));

    fill(w, QStringLiteral("O'Neil 公司"), QStringLiteral("O'Neil"));
    w->cmdEdit->click();
    expectNotice(QStringLiteral("資料已成功修改!"));
    EXPECT_EQ(scalar(QStringLiteral("select facatorynames from FactoryName where rowid=1")), QStringLiteral("O'Neil"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("O'Neil"));  // the boxes keep their text

    failWrites(QStringLiteral("DELETE FROM \"FactoryName\""));
    w->cmdDelete->click();
    expectNotice(QStringLiteral("查詢錯誤forced failure"));
    EXPECT_EQ(count(QStringLiteral("FactoryName")), 2);
    db::setWriteFailureHook(nullptr);

    w->cmdDelete->click();
    expectNotice(QStringLiteral("資料已成功刪除!"));
    EXPECT_EQ(scalar(QStringLiteral("select facatorynames from FactoryName")), QStringLiteral("two"));
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
}

TEST_F(FrmFactoryTest, TheCompanyReachesTheMainCaptionAtTheNextActivationAndLeavesAfterDelete)
{
    FrmFactory* w = openFactory();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("【雲杉軟體】---【註冊公司名稱") + tail);
    fill(w, QStringLiteral("雲杉科技"), QStringLiteral("雲杉"));
    w->cmdAddNew->click();
    EXPECT_EQ(main->windowTitle(), QStringLiteral("【雲杉軟體】---【註冊公司名稱") + tail);  // not yet

    open(QStringLiteral("frmUnit"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("【雲杉雲杉軟體】---【單位設定") + tail);
    open(QStringLiteral("frmFactory"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("【雲杉雲杉軟體】---【註冊公司名稱") + tail);

    // the main window shows it when it loads again
    boxes.answer(MsgAnswer::Yes);
    main->mnusystemcheckRestart_Click();
    main = login();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->windowTitle(), QStringLiteral("【雲杉雲杉軟體】---操作員:【admin】       <<Quelto>>系列"));

    w = openFactory();
    w->cmdDelete->click();
    open(QStringLiteral("frmGuang"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("【雲杉軟體】---【籍貫設置") + tail);
}
