#include "CodeTablesTest.h"

#include "codetables/FrmGandF.h"

#include <QTableView>

using namespace app;
using codetables::FrmGandF;

class FrmGandFTest : public codetables_test::CodeTablesTest {
protected:
    void SetUp() override
    {
        CodeTablesTest::SetUp();
        exec(QStringLiteral("insert into LYGandF(YgG, YgF) values('全勤獎', 200), ('遲到', -50)"));
    }
    void act(QPushButton* button, const QString& name, const QString& amount) { press(button, w->Text1, name, w->Text2, amount); }
    QString rows() { return scalar(QStringLiteral("select group_concat(YgG || '=' || cast(YgF as text), ',') from LYGandF")); }
    FrmGandF* w = nullptr;
};

TEST_F(FrmGandFTest, GridIsCaptionedAndAClickFillsTheBoxesFromTheChosenItem)
{
    exec(QStringLiteral("alter table LYGandF add column Remark TEXT"));
    w = openAs<FrmGandF>("frmGandF");
    QStringList shown;
    for (int c = 0; c < w->DataList1->model()->columnCount(); ++c)
        if (!w->DataList1->isColumnHidden(c)) shown << w->DataList1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("獎懲名稱"), QStringLiteral("獎懲金額"), QStringLiteral("Remark")}));
    EXPECT_EQ(items(w->DataList1, 1), (QStringList{QStringLiteral("200"), QStringLiteral("-50")}));
    clickCell(w->DataList1, 1, 0);
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), QStringLiteral("遲到-50"));
    clickCell(w->DataList1, 0, 1);  // the amount column names no item: the boxes stay
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), QStringLiteral("遲到-50"));
}

TEST_F(FrmGandFTest, AddChecksNameNumberAmountThenDuplicateAndStoresANumber)
{
    w = openAs<FrmGandF>("frmGandF");
    act(w->cmdadd, QStringLiteral("  "), QStringLiteral("abc"));
    expectLast(QStringLiteral("獎懲名稱不能為空"));
    act(w->cmdadd, QStringLiteral("遲到"), QStringLiteral("5x"));  // the number test comes before the duplicate test
    expectLast(QStringLiteral("只能輸入數字!"));
    EXPECT_TRUE(wholeTextSelected(w->Text2));
    act(w->cmdadd, QStringLiteral("曠工"), QStringLiteral("   "));
    expectLast(QStringLiteral("獎懲金額不能為空"));
    act(w->cmdadd, QStringLiteral("遲到"), QStringLiteral("-20"));
    expectLast(QStringLiteral("該獎懲名稱已經存在,請輸入別的獎懲名稱"));
    EXPECT_TRUE(wholeTextSelected(w->Text1));
    act(w->cmdadd, QStringLiteral("曠工"), QStringLiteral(" -100 "));
    expectLast(QStringLiteral("資料已成功錄入,是否繼續錄入新資料?"), QStringLiteral("詢問"), MsgIcon::Question);
    EXPECT_EQ(rows(), QStringLiteral("全勤獎=200.0,遲到=-50.0,曠工=-100.0"));
    EXPECT_EQ(items(w->DataList1, 1).last(), QStringLiteral("-100"));

    act(w->cmdadd, QStringLiteral("陳's 獎"), QStringLiteral("30"));
    act(w->cmdadd, QStringLiteral("陳's 獎"), QStringLiteral("40"));
    expectLast(QStringLiteral("該獎懲名稱已經存在,請輸入別的獎懲名稱"));
    clickCell(w->DataList1, 3, 0);
    EXPECT_EQ(w->Text1->text() + "=" + w->Text2->text(), QStringLiteral("陳's 獎=30"));
}

TEST_F(FrmGandFTest, ChangeChecksTheAmountThenRewritesTheChosenItem)
{
    w = openAs<FrmGandF>("frmGandF");
    clickCell(w->DataList1, 1, 0);
    act(w->cmdedit, QStringLiteral("早退"), QStringLiteral(" "));
    expectLast(QStringLiteral("獎懲金額不能為空"));
    act(w->cmdedit, QStringLiteral("早退"), QStringLiteral("abc"));
    expectLast(QStringLiteral("只能輸入數字!"));
    EXPECT_EQ(rows(), QStringLiteral("全勤獎=200.0,遲到=-50.0"));
    act(w->cmdedit, QStringLiteral("全勤獎"), QStringLiteral("-30"));  // a name in use is taken
    expectLast(QStringLiteral("記錄已成功修改"));
    EXPECT_EQ(rows(), QStringLiteral("全勤獎=200.0,全勤獎=-30.0"));

    failWrites(QStringLiteral("UPDATE \"LYGandF\""));
    clickCell(w->DataList1, 0, 0);
    act(w->cmdedit, QStringLiteral("獎"), QStringLiteral("1"));
    expectLast(QStringLiteral("查詢錯誤forced failure"));

    act(w->cmddelete, QStringLiteral("全勤獎"), QStringLiteral("1"));
    expectLast(QStringLiteral("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
    EXPECT_EQ(rows(), QStringLiteral("全勤獎=-30.0"));
}
