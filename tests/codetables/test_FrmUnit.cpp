#include "CodeTablesTest.h"

#include "codetables/FrmUnit.h"

#include <QItemSelectionModel>

using namespace app;
using codetables::FrmUnit;

class FrmUnitTest : public codetables_test::CodeTablesTest {
protected:
    Box add(const QString& name, const QString& letter) { return press(w->cmdadd, w->Text1, name, w->Text2, letter); }
    FrmUnit* w = nullptr;
};

TEST_F(FrmUnitTest, AddChecksNameThenLetterChangeAsksFirstDeleteEmptiesBoth)
{
    w = openAs<FrmUnit>("frmUnit");
    expectRefusals(w->cmdadd, w->Text1, w->Text2,
                   {{" ", "", "單位名稱不能為空", w->Text1}, {"一廠", "  ", "英文字母不能為空!", w->Text2}});
    boxes.answer(MsgAnswer::No);
    add(" 一廠 ", " a");
    EXPECT_EQ(w->Text2->text(), " A");
    add("二廠", "ab");  // several letters, and a letter in use, are taken
    add("O'Neil's", "a");
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
    expectRefusals(w->cmdadd, w->Text1, w->Text2, {{"O'Neil's", "z", "該單位名稱已經存在,請輸入別的單位名稱", w->Text1, true}});
    EXPECT_EQ(rowsOf("LYUnit"), "一廠/A/二廠/AB/O'Neil's/A/");
    EXPECT_EQ(listed(w->DataList1).size(), 3);
    // Enter on a button presses it
    w->Text1->setText("三廠");
    w->Text2->setText("c");
    pressEnter(w->cmdadd);
    EXPECT_EQ(count("LYUnit"), 4);
    expectReadable(w);

    // a change checks the letter, asks, then rewrites the chosen item
    pickCell(w, "二廠");
    expectRefusals(w->cmdedit, w->Text1, w->Text2, {{"第二廠", "", "英文字母不能為空!", w->Text2}});
    boxes.answer(MsgAnswer::No);
    EXPECT_EQ(press(w->cmdedit, w->Text1, "第二廠", w->Text2, "d"), question("真的要修改資料嗎?"));
    EXPECT_EQ(w->Text2->text(), "D");
    EXPECT_EQ(count("LYUnit", "Ygunit = '第二廠'"), 0);
    EXPECT_EQ(press(w->cmdedit), notice("記錄已成功修改"));
    EXPECT_EQ(rowsOf("LYUnit"), "一廠/A/第二廠/D/O'Neil's/A/三廠/C/");

    // an item that is current but not chosen (as focus leaves it) is not the one to change:
    // the question, then no item found
    w->DataList1->selectionModel()->clear();
    w->DataList1->selectionModel()->setCurrentIndex(w->DataList1->model()->index(2, w->DataList1->modelColumn()),
                                                    QItemSelectionModel::NoUpdate);
    EXPECT_EQ(told(w->cmdedit), (QStringList{"真的要修改資料嗎?", "沒有與之相關的記錄!"}));
    EXPECT_EQ(rowsOf("LYUnit"), "一廠/A/第二廠/D/O'Neil's/A/三廠/C/");
    EXPECT_EQ(press(w->cmddelete, w->Text1, "O'Neil's"), notice("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
    EXPECT_EQ(listed(w->DataList1), (QStringList{"一廠", "第二廠", "三廠"}));
}
