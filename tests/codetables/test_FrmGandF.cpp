#include "CodeTablesTest.h"

#include "codetables/FrmGandF.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

using namespace app;
using codetables::FrmGandF;

class FrmGandFTest : public codetables_test::CodeTablesTest {
protected:
    FrmGandF* openItems() { return openAs<FrmGandF>(QStringLiteral("frmGandF")); }
    void fill(FrmGandF* w, const QString& name, const QString& amount)
    {
        w->Text1->setText(name);
        w->Text2->setText(amount);
    }
    QString amountOf(const QString& item)
    {
        return scalar(QStringLiteral("select YgF from LYGandF where YgG='") + item + QStringLiteral("'"));
    }
    QStringList headers(QTableView* grid)
    {
        QStringList out;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (!grid->isColumnHidden(c)) out << grid->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};

TEST_F(FrmGandFTest, GridIsCaptionedAndShowsOtherColumnsUnderTheirOwnNames)
{
    exec(QStringLiteral("alter table LYGandF add column Remark TEXT"));
    exec(QStringLiteral("insert into LYGandF(YgG, YgF, Remark) values('全勤獎', 200, 'x'), ('遲到', -50, 'y')"));
    main->menuItem(QStringLiteral("mnufileC"))->trigger();
    auto* w = dynamic_cast<FrmGandF*>(main->child(QStringLiteral("frmGandF")));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("獎懲設置"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("獎懲設置"));
    EXPECT_EQ(headers(w->DataList1), (QStringList{QStringLiteral("獎懲名稱"), QStringLiteral("獎懲金額"), QStringLiteral("Remark")}));
    EXPECT_EQ(w->DataList1->model()->index(1, 1).data().toString(), QStringLiteral("-50"));
}

TEST_F(FrmGandFTest, AddChecksNameNumberAmountThenDuplicate)
{
    exec(QStringLiteral("insert into LYGandF(YgG, YgF) values('遲到', -50)"));
    FrmGandF* w = openItems();
    fill(w, QStringLiteral("  "), QStringLiteral("abc"));
    w->cmdadd->click();
    expectNotice(QStringLiteral("獎懲名稱不能為空"));
    EXPECT_TRUE(w->Text1->hasFocus());

    fill(w, QStringLiteral("遲到"), QStringLiteral("5x"));  // the number test comes before the duplicate test
    w->cmdadd->click();
    expectNotice(QStringLiteral("只能輸入數字!"));
    EXPECT_TRUE(wholeTextSelected(w->Text2));

    fill(w, QStringLiteral("曠工"), QStringLiteral("   "));
    w->Text1->setFocus();
    w->cmdadd->click();
    expectNotice(QStringLiteral("獎懲金額不能為空"));
    EXPECT_TRUE(w->Text1->hasFocus());  // the focus stays

    fill(w, QStringLiteral("遲到"), QStringLiteral("-20"));
    w->cmdadd->click();
    expectNotice(QStringLiteral("該獎懲名稱已經存在,請輸入別的獎懲名稱"));
    EXPECT_TRUE(wholeTextSelected(w->Text1));
    EXPECT_EQ(count(QStringLiteral("LYGandF")), 1);

    fill(w, QStringLiteral("曠工"), QStringLiteral(" -100 "));
    w->cmdadd->click();
    expectLast(MsgIcon::Question, QStringLiteral("詢問"), QStringLiteral("資料已成功錄入,是否繼續錄入新資料?"));
    EXPECT_TRUE(w->Text2->text().isEmpty());
    EXPECT_EQ(amountOf(QStringLiteral("曠工")), QStringLiteral("-100"));
    EXPECT_NE(scalar(QStringLiteral("select typeof(YgF) from LYGandF where YgG='曠工'")), QStringLiteral("text"));

    fill(w, QStringLiteral("O'Brien獎"), QStringLiteral("12.5"));
    w->cmdadd->click();
    EXPECT_EQ(amountOf(QStringLiteral("O''Brien獎")), QStringLiteral("12.5"));
    EXPECT_EQ(w->DataList1->model()->rowCount(), 3);
}

TEST_F(FrmGandFTest, ClickFillsBoxesFromTheChosenItemOnly)
{
    exec(QStringLiteral("insert into LYGandF(YgG, YgF) values('全勤獎', 200), ('遲到', -50)"));
    FrmGandF* w = openItems();
    clickCell(w->DataList1, 1, 0);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("遲到"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("-50"));
    EXPECT_TRUE(w->cmdedit->isEnabled());
    EXPECT_TRUE(w->cmddelete->isEnabled());

    clickCell(w->DataList1, 0, 1);  // the amount column names no item: the boxes stay
    EXPECT_EQ(w->Text1->text(), QStringLiteral("遲到"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("-50"));
}

TEST_F(FrmGandFTest, ChangeChecksTheAmountThenRewritesTheChosenItem)
{
    exec(QStringLiteral("insert into LYGandF(YgG, YgF) values('全勤獎', 200), ('遲到', -50)"));
    FrmGandF* w = openItems();
    clickCell(w->DataList1, 1, 0);

    const QList<QPair<QString, QString>> refused{{QStringLiteral(" "), QStringLiteral("獎懲金額不能為空")},
                                                 {QStringLiteral("abc"), QStringLiteral("只能輸入數字!")}};
    for (const auto& [amount, message] : refused) {
        fill(w, QStringLiteral("早退"), amount);
        w->cmdedit->click();
        expectNotice(message);
        EXPECT_EQ(amountOf(QStringLiteral("遲到")), QStringLiteral("-50"));
        EXPECT_EQ(count(QStringLiteral("LYGandF"), QStringLiteral("YgG='早退'")), 0);
    }

    fill(w, QStringLiteral("全勤獎"), QStringLiteral("-30"));  // a name in use is taken
    w->cmdedit->click();
    expectNotice(QStringLiteral("記錄已成功修改"));
    EXPECT_EQ(count(QStringLiteral("LYGandF"), QStringLiteral("YgG='全勤獎'")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select YgF from LYGandF where rowid=2")), QStringLiteral("-30"));

    // a current cell in the amount column finds nothing to change
    clickCell(w->DataList1, 0, 1);
    const int shown = boxes.boxes.size();
    fill(w, QStringLiteral("獎"), QStringLiteral("1"));
    w->cmdedit->click();
    EXPECT_EQ(boxes.boxes.size(), shown);
    EXPECT_EQ(count(QStringLiteral("LYGandF"), QStringLiteral("YgG='獎'")), 0);

    clickCell(w->DataList1, 0, 0);
    failWrites(QStringLiteral("UPDATE \"LYGandF\""));
    w->cmdedit->click();
    expectNotice(QStringLiteral("查詢錯誤forced failure"));
}

TEST_F(FrmGandFTest, DeleteByTheNameEmptiesBothBoxes)
{
    exec(QStringLiteral("insert into LYGandF(YgG, YgF) values('全勤獎', 200), ('遲到', -50)"));
    FrmGandF* w = openItems();
    clickCell(w->DataList1, 0, 0);
    fill(w, QStringLiteral("遲到"), QStringLiteral("-50"));  // the box decides, not the grid
    boxes.answer(MsgAnswer::No);
    w->cmddelete->click();
    expectLast(MsgIcon::Question, QStringLiteral("提示"), QStringLiteral("真的要刪除資料嗎?"));
    EXPECT_EQ(count(QStringLiteral("LYGandF")), 2);
    w->cmddelete->click();
    expectNotice(QStringLiteral("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text2->text().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("select YgG from LYGandF")), QStringLiteral("全勤獎"));
    EXPECT_EQ(w->DataList1->model()->rowCount(), 1);

    failWrites(QStringLiteral("INSERT INTO \"LYGandF\""));
    fill(w, QStringLiteral("遲到"), QStringLiteral("-50"));
    w->cmdadd->click();
    ASSERT_FALSE(boxes.boxes.isEmpty());
    expectNotice(QStringLiteral("查詢錯誤forced failure"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("遲到"));
}
