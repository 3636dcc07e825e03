/*
 * Drives the company window against the FactoryName table. Adding refuses an empty name or a blank
 * short name, asks before writing, and refuses a second company with a critical box. The short
 * name reaches the main caption only when another window activates, and leaves it after a delete.
 * Editing, deleting and a list click all act on the first stored row.
 */
#include "CodeTablesTest.h"

#include "codetables/FrmFactory.h"

using namespace app;
using codetables::FrmFactory;

class FrmFactoryTest : public codetables_test::CodeTablesTest {
protected:
    QString company() { return main->windowTitle().section("---", 0, 0); }  // as the main caption shows it
};

TEST_F(FrmFactoryTest, AddChecksAsksKeepsOneCompanyAndTheCaptionShowsIt)
{
    auto* w = openAs<FrmFactory>("frmFactory");
    expectRefusals(w->cmdAddNew, w->Text1, w->Text2,
                   {{"", "", "公司名稱不能為空!", w->Text1}, {"雲杉科技", " ", "公司簡稱不能為空!", w->Text2}});
    boxes.answer(MsgAnswer::No);
    // With No answered, only the question shows and nothing is written; the boxes keep their
    // texts, so the next press writes, with the short name trimmed to 雲杉.
    EXPECT_EQ(press(w->cmdAddNew, w->Text2, " 雲杉 "), question("真的要增加資料嗎?"));
    EXPECT_EQ(count("FactoryName"), 0);
    EXPECT_EQ(press(w->cmdAddNew), notice("資料已成功保存!"));
    EXPECT_EQ(rowsOf("FactoryName"), "雲杉科技/雲杉/");
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
    EXPECT_EQ(listed(w->DataList1), QStringList{"雲杉"});
    // the company reaches the main caption at the next activation
    EXPECT_EQ(company(), "【雲杉軟體】");
    EXPECT_EQ(press(w->cmdAddNew, w->Text1, "別家公司", w->Text2, "別家"), (Box{MsgIcon::Critical, "錯誤", "公司名稱已經存在!"}));
    EXPECT_TRUE(wholeTextSelected(w->Text1));
    EXPECT_EQ(count("FactoryName"), 1);
    expectReadable(w);
    open("frmUnit");
    EXPECT_EQ(company(), "【雲杉雲杉軟體】");
    w->cmdDelete->click();  // and leaves after a delete
    open("frmGuang");
    EXPECT_EQ(company(), "【雲杉軟體】");
}

TEST_F(FrmFactoryTest, ChangeDeleteAndClickActOnTheFirstRow)
{
    auto* w = openAs<FrmFactory>("frmFactory");
    press(w->cmdEdit, w->Text1, "甲", w->Text2, "乙");
    w->cmdDelete->click();  // no company: the questions, then none found
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要修改資料嗎?", "沒有與之相關的記錄!", "真的要刪除資料嗎?", "沒有與之相關的記錄!"}));

    // The boxes still hold 甲 and 乙, so the edit rewrites the first row, as the click then shows.
    exec("insert into FactoryName values(' 雲杉科技 ', ' 雲杉 '), ('second', 'two')");
    EXPECT_EQ(press(w->cmdEdit), notice("資料已成功修改!"));
    w->Text1->clear();
    pickCell(w, "two");  // any item: the first row fills the boxes
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), "甲乙");
    EXPECT_EQ(press(w->cmdDelete), notice("資料已成功刪除!"));
    // The forced failure of this delete leaves the second row in place.
    expectFailureChangesNothing("DELETE FROM \"FactoryName\"", [w] { w->cmdDelete->click(); });
    EXPECT_EQ(rowsOf("FactoryName"), "second/two/");
}
