#include "CodeTablesTest.h"

#include "codetables/FrmUnit.h"

#include <QItemSelectionModel>
#include <QListView>

using namespace app;
using codetables::FrmUnit;

class FrmUnitTest : public codetables_test::CodeTablesTest {
protected:
    void add(const QString& name, const QString& letter) { press(w->cmdadd, w->Text1, name, w->Text2, letter); }
    QString letters() { return scalar(QStringLiteral("select group_concat(Ygunit || '=' || YgunitE, ',') from LYUnit")); }
    FrmUnit* w = nullptr;
};

TEST_F(FrmUnitTest, AddChecksNameThenLetterAndStoresTheLetterUpperCased)
{
    w = openAs<FrmUnit>("frmUnit");
    add(QStringLiteral(" "), QString());
    expectLast(QStringLiteral("單位名稱不能為空"));
    add(QStringLiteral("一廠"), QStringLiteral("  "));
    expectLast(QStringLiteral("英文字母不能為空!"));
    EXPECT_TRUE(w->Text2->hasFocus());
    boxes.answer(MsgAnswer::No);
    add(QStringLiteral(" 一廠 "), QStringLiteral(" a"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral(" A"));
    add(QStringLiteral("二廠"), QStringLiteral("ab"));  // several letters, and a letter in use, are taken
    add(QStringLiteral("O'Neil's"), QStringLiteral("a"));
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
    add(QStringLiteral("O'Neil's"), QStringLiteral("z"));
    expectLast(QStringLiteral("該單位名稱已經存在,請輸入別的單位名稱"));
    EXPECT_TRUE(wholeTextSelected(w->Text1));
    EXPECT_EQ(letters(), QStringLiteral("一廠=A,二廠=AB,O'Neil's=A"));
    EXPECT_EQ(items(w->DataList1, w->DataList1->modelColumn()).size(), 3);

    // Enter moves to the letter, then to 增加, which a second Enter presses
    w->Text1->setText(QStringLiteral("三廠"));
    w->Text2->setText(QStringLiteral("c"));
    pressEnter(w->Text1);
    pressEnter(w->Text2);
    EXPECT_TRUE(w->cmdadd->hasFocus());
    EXPECT_EQ(count(QStringLiteral("LYUnit")), 3);
    pressEnter(w->cmdadd);
    EXPECT_EQ(count(QStringLiteral("LYUnit")), 4);
}

TEST_F(FrmUnitTest, ClickFillsBothBoxesChangeAsksFirstDeleteEmptiesBoth)
{
    exec(QStringLiteral("insert into LYUnit(Ygunit, YgunitE) values('一廠', ' A'), ('二廠', 'B')"));
    w = openAs<FrmUnit>("frmUnit");
    clickCell(w->DataList1, 0, w->DataList1->modelColumn());
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), QStringLiteral("一廠 A"));  // as stored
    press(w->cmdedit, w->Text1, QStringLiteral("第一廠"), w->Text2, QString());
    expectLast(QStringLiteral("英文字母不能為空!"));
    boxes.answer(MsgAnswer::No);
    press(w->cmdedit, w->Text1, QStringLiteral("第一廠"), w->Text2, QStringLiteral("c"));
    expectLast(QStringLiteral("真的要修改資料嗎?"), QStringLiteral("詢問"), MsgIcon::Question);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("C"));
    EXPECT_EQ(letters(), QStringLiteral("一廠= A,二廠=B"));
    w->cmdedit->click();
    expectLast(QStringLiteral("記錄已成功修改"));
    EXPECT_EQ(letters(), QStringLiteral("第一廠=C,二廠=B"));

    // an item that is current but not chosen (as focus leaves it) is not the one to change:
    // the question, then nothing
    w->DataList1->selectionModel()->clear();
    w->DataList1->selectionModel()->setCurrentIndex(w->DataList1->model()->index(1, w->DataList1->modelColumn()),
                                                    QItemSelectionModel::NoUpdate);
    const int shown = boxes.boxes.size();
    w->cmdedit->click();
    EXPECT_EQ(boxes.boxes.size(), shown + 1);
    EXPECT_EQ(letters(), QStringLiteral("第一廠=C,二廠=B"));

    press(w->cmddelete, w->Text1, QStringLiteral("二廠"));
    expectLast(QStringLiteral("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty() && w->Text2->text().isEmpty());
    EXPECT_EQ(items(w->DataList1, w->DataList1->modelColumn()), QStringList{QStringLiteral("第一廠")});
}
