#include "CodeTablesTest.h"

#include "codetables/FrmUnit.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>

using namespace app;
using codetables::FrmUnit;

class FrmUnitTest : public codetables_test::CodeTablesTest {
protected:
    FrmUnit* openUnit() { return openAs<FrmUnit>(QStringLiteral("frmUnit")); }
    void add(FrmUnit* w, const QString& name, const QString& letter)
    {
        w->Text1->setText(name);
        w->Text2->setText(letter);
        w->cmdadd->click();
    }
    QString letterOf(const QString& unit)
    {
        return scalar(QStringLiteral("select YgunitE from LYUnit where Ygunit='") + unit + QStringLiteral("'"));
    }
};

TEST_F(FrmUnitTest, OpensFromTheMenuWithItsLabels)
{
    main->menuItem(QStringLiteral("mnufileDang"))->trigger();
    auto* w = dynamic_cast<FrmUnit*>(main->child(QStringLiteral("frmUnit")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("單位設定"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("單位設定"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("單位名稱"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("英文字母"));
    EXPECT_FALSE(w->cmdedit->isEnabled());
    EXPECT_FALSE(w->cmddelete->isEnabled());
}

TEST_F(FrmUnitTest, AddChecksNameThenLetterAndStoresTheLetterUpperCased)
{
    FrmUnit* w = openUnit();
    add(w, QStringLiteral(" "), QString());
    expectNotice(QStringLiteral("單位名稱不能為空"));
    EXPECT_TRUE(w->Text1->hasFocus());
    add(w, QStringLiteral("一廠"), QStringLiteral("  "));
    expectNotice(QStringLiteral("英文字母不能為空!"));
    EXPECT_TRUE(w->Text2->hasFocus());
    EXPECT_EQ(count(QStringLiteral("LYUnit")), 0);

    boxes.answer(MsgAnswer::No);
    add(w, QStringLiteral(" 一廠 "), QStringLiteral(" a"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" A"));  // the box shows it upper-cased
    EXPECT_EQ(letterOf(QStringLiteral("一廠")), QStringLiteral("A"));

    // several letters, and a letter another unit has, are accepted
    add(w, QStringLiteral("二廠"), QStringLiteral("ab"));
    add(w, QStringLiteral("三廠"), QStringLiteral("a"));
    EXPECT_EQ(letterOf(QStringLiteral("二廠")), QStringLiteral("AB"));
    EXPECT_EQ(letterOf(QStringLiteral("三廠")), QStringLiteral("A"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text2->text().isEmpty());

    add(w, QStringLiteral("二廠"), QStringLiteral("z"));
    expectNotice(QStringLiteral("該單位名稱已經存在,請輸入別的單位名稱"));
    EXPECT_TRUE(wholeTextSelected(w->Text1));
    EXPECT_EQ(letterOf(QStringLiteral("二廠")), QStringLiteral("AB"));
    EXPECT_EQ(items(w->DataList1, w->DataList1->modelColumn()),
              (QStringList{QStringLiteral("一廠"), QStringLiteral("二廠"), QStringLiteral("三廠")}));

    add(w, QStringLiteral("O'Neil's"), QStringLiteral("q"));
    add(w, QStringLiteral("O'Neil's"), QStringLiteral("q"));
    expectNotice(QStringLiteral("該單位名稱已經存在,請輸入別的單位名稱"));
    EXPECT_EQ(count(QStringLiteral("LYUnit"), QStringLiteral("Ygunit='O''Neil''s'")), 1);
}

TEST_F(FrmUnitTest, EnterMovesToTheLetterThenToAddWhichASecondEnterPresses)
{
    FrmUnit* w = openUnit();
    w->Text1->setText(QStringLiteral("一廠"));
    w->Text2->setText(QStringLiteral("a"));
    w->Text1->setFocus();
    pressEnter(w->Text1);
    EXPECT_TRUE(w->Text2->hasFocus());
    pressEnter(w->Text2);
    EXPECT_TRUE(w->cmdadd->hasFocus());
    EXPECT_EQ(count(QStringLiteral("LYUnit")), 0);
    pressEnter(w->cmdadd);
    EXPECT_EQ(count(QStringLiteral("LYUnit")), 1);
}

TEST_F(FrmUnitTest, ClickFillsBothBoxesAndChangeAsksFirst)
{
    exec(QStringLiteral("insert into LYUnit(Ygunit, YgunitE) values('一廠', ' A'), ('二廠', 'B')"));
    FrmUnit* w = openUnit();
    const int col = w->DataList1->modelColumn();
    w->Text1->setText(QStringLiteral("舊"));
    clickItem(w->DataList1, col, QStringLiteral("一廠"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("一廠"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" A"));  // as stored
    EXPECT_TRUE(w->cmdedit->isEnabled());

    w->Text2->clear();
    w->cmdedit->click();
    expectNotice(QStringLiteral("英文字母不能為空!"));
    EXPECT_TRUE(w->Text2->hasFocus());

    w->Text1->setText(QStringLiteral("第一廠"));
    w->Text2->setText(QStringLiteral("c"));
    boxes.answer(MsgAnswer::No);
    w->cmdedit->click();
    expectLast(MsgIcon::Question, QStringLiteral("詢問"), QStringLiteral("真的要修改資料嗎?"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("C"));
    EXPECT_EQ(letterOf(QStringLiteral("一廠")), QStringLiteral(" A"));

    w->cmdedit->click();
    expectNotice(QStringLiteral("記錄已成功修改"));
    EXPECT_EQ(letterOf(QStringLiteral("第一廠")), QStringLiteral("C"));
    EXPECT_EQ(count(QStringLiteral("LYUnit")), 2);

    // with no matching item the question still comes, and nothing else
    w->DataList1->setCurrentIndex(QModelIndex());
    const int shown = boxes.boxes.size();
    w->cmdedit->click();
    EXPECT_EQ(boxes.boxes.size(), shown + 1);
    expectLast(MsgIcon::Question, QStringLiteral("詢問"), QStringLiteral("真的要修改資料嗎?"));

    // an empty name is stored; the name is not tested
    clickItem(w->DataList1, col, QStringLiteral("二廠"));
    w->Text1->clear();
    w->cmdedit->click();
    EXPECT_EQ(count(QStringLiteral("LYUnit"), QStringLiteral("Ygunit=''")), 1);
}

TEST_F(FrmUnitTest, DeleteByTheNameEmptiesBothBoxes)
{
    exec(QStringLiteral("insert into LYUnit(Ygunit, YgunitE) values('一廠', 'A'), ('二廠', 'B')"));
    FrmUnit* w = openUnit();
    clickItem(w->DataList1, w->DataList1->modelColumn(), QStringLiteral("二廠"));
    w->cmddelete->click();
    expectNotice(QStringLiteral("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text2->text().isEmpty());
    EXPECT_EQ(items(w->DataList1, w->DataList1->modelColumn()), QStringList{QStringLiteral("一廠")});

    failWrites(QStringLiteral("DELETE FROM \"LYUnit\""));
    w->Text1->setText(QStringLiteral("一廠"));
    w->Text2->setText(QStringLiteral("A"));
    w->cmddelete->click();
    expectNotice(QStringLiteral("查詢錯誤forced failure"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("一廠"));
    EXPECT_EQ(count(QStringLiteral("LYUnit")), 1);

    w->cmdp->click();
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text2->text().isEmpty());
}
