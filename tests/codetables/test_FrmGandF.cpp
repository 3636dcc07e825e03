#include "CodeTablesTest.h"

#include "codetables/FrmGandF.h"
#include "data/SqlText.h"

using namespace app;
using codetables::FrmGandF;

class FrmGandFTest : public codetables_test::CodeTablesTest {
protected:
    Box act(QPushButton* b, const QString& name, const QString& amount) { return press(b, w->Text1, name, w->Text2, amount); }
    QString rows() { return scalar("select group_concat(YgG || '=' || cast(YgF as text), ',') from LYGandF"); }
    FrmGandF* w = nullptr;
};

TEST_F(FrmGandFTest, AClickFillsTheBoxesAddAndChangeCheckTheAmountAndStoreANumber)
{
    exec("insert into LYGandF(YgG, YgF) values('全勤獎', 200), ('遲到', -50)");
    w = openAs<FrmGandF>("frmGandF");
    EXPECT_EQ(gridColumn(w->DataList1, "獎懲金額"), (QStringList{"200", "-50"}));
    pickCell(w, "遲到");
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), "遲到-50");
    pickCell(w, "200");  // the amount column names no item: the boxes stay, and a change finds nothing
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), "遲到-50");
    EXPECT_EQ(told(w->cmdedit), QStringList{"沒有與之相關的記錄!"});
    expectReadable(w);

    expectRefusals(w->cmdadd, w->Text1, w->Text2,
                   {{"  ", "abc", "獎懲名稱不能為空", w->Text1},
                    {"遲到", "5x", "只能輸入數字!", w->Text2, true},  // the number test comes before the duplicate test
                    {"早退", "-99999999999999", "數字太大,最多只能輸入14個字元!", w->Text2, true},  // one character wider than an amount prints
                    {"曠工", "   ", "獎懲金額不能為空"},
                    {"遲到", "-20", "該獎懲名稱已經存在,請輸入別的獎懲名稱", w->Text1, true}});
    EXPECT_EQ(act(w->cmdadd, "曠工", " -100 "), question("資料已成功錄入,是否繼續錄入新資料?"));
    EXPECT_EQ(rows(), "全勤獎=200.0,遲到=-50.0,曠工=-100.0");
    EXPECT_EQ(gridColumn(w->DataList1, "獎懲金額").last(), "-100");

    // a change checks the amount, then rewrites the chosen item
    pickCell(w, "遲到");
    expectRefusals(w->cmdedit, w->Text1, w->Text2, {{"早退", "abc", "只能輸入數字!", w->Text2, true}});
    EXPECT_EQ(act(w->cmdedit, "全勤獎", "-30"), notice("記錄已成功修改"));  // a name in use is taken
    EXPECT_EQ(rows(), "全勤獎=200.0,全勤獎=-30.0,曠工=-100.0");
    db::setWriteFailureHook([](const QString& sql) { return sql.startsWith("UPDATE \"LYGandF\""); });
    pickCell(w, "全勤獎");
    EXPECT_EQ(act(w->cmdedit, "獎", "1"), notice("查詢錯誤forced failure"));
    EXPECT_EQ(act(w->cmddelete, "全勤獎", "1"), notice("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
    EXPECT_EQ(rows(), "全勤獎=-30.0,曠工=-100.0");

    // a NUL in a name is stored and found again, as in the other windows
    const QString nul = QString("罰") + QChar(0) + "款";
    EXPECT_EQ(act(w->cmdadd, nul, "-5"), question("資料已成功錄入,是否繼續錄入新資料?"));
    EXPECT_EQ(act(w->cmdadd, nul, "-6"), notice("該獎懲名稱已經存在,請輸入別的獎懲名稱"));
    EXPECT_EQ(count("LYGandF", "YgG = " + db::sqlText(nul) + " and YgF = -5"), 1);
}
