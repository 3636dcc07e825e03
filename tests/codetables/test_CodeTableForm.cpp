#include "CodeTablesTest.h"

#include "codetables/CodeTableForm.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>

using namespace app;
using codetables::CodeTableForm;

class CodeTableFormTest : public codetables_test::CodeTablesTest {
protected:
    QStringList listed(CodeTableForm* w) { return items(w->DataList1, w->DataList1->modelColumn()); }
    void add(CodeTableForm* w, const QString& name) { press(w->cmdadd, w->Text1, name); }
    void click(CodeTableForm* w, const QString& item) { clickCell(w->DataList1, listed(w).indexOf(item), w->DataList1->modelColumn()); }
};

TEST_F(CodeTableFormTest, EachMemberOpensFromItsMenuItemAndKeepsItsOwnTable)
{
    const char* menus[][3] = {{"munfileGuang", "LYGuang", "YgGuang"}, {"mnufilePart", "LYPart", "YgPart"},
                              {"mnufileMing", "LYMing", "YgMing"},    {"mnufileClass", "LYClass", "Ygclass"},
                              {"mnufileZu", "LYZu", "Ygzu"},          {"mnufileOutWork", "LYLeave", "YgLeave"},
                              {"mnufileStudy", "LYStudy", "Ygstudy"}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(menus[i][0]);
        main->menuItem(QString::fromLatin1(menus[i][0]))->trigger();
        auto* w = dynamic_cast<CodeTableForm*>(main->child(CodeTableForm::members()[i].name));
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->cmdedit->isEnabled() || w->cmddelete->isEnabled());
        add(w, QStringLiteral("甲"));
        add(w, QStringLiteral("甲"));
        expectLast(CodeTableForm::members()[i].duplicateMessage);
        EXPECT_EQ(scalar(QStringLiteral("select group_concat(%1) from %2").arg(QString::fromLatin1(menus[i][2]), QString::fromLatin1(menus[i][1]))),
                  QStringLiteral("甲"));
        EXPECT_EQ(listed(w), QStringList{QStringLiteral("甲")});
    }
    EXPECT_EQ(main->panelText(2), QStringLiteral("【學歷資料設置】"));
    EXPECT_EQ(dynamic_cast<CodeTableForm*>(main->child(QStringLiteral("frmstudy")))->Label2->text(), QStringLiteral("學歷設置"));
}

TEST_F(CodeTableFormTest, AddStoresTrimmedAndQuotedNamesAndRefusesBlankOrDuplicateOnes)
{
    auto* w = openAs<CodeTableForm>("frmGuang");
    add(w, QStringLiteral("   "));
    expectLast(QStringLiteral("籍貫名稱不能為空"));
    EXPECT_TRUE(w->Text1->hasFocus());
    boxes.answer(MsgAnswer::No);
    add(w, QStringLiteral("  湖南 "));
    expectLast(QStringLiteral("資料已成功錄入,是否繼續錄入新資料?"), QStringLiteral("詢問"), MsgIcon::Question);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("  湖南 "));  // No keeps the typed text
    add(w, QStringLiteral("湖南  "));
    expectLast(QStringLiteral("該籍貫已經存在,請輸入別的籍貫"));
    EXPECT_TRUE(wholeTextSelected(w->Text1));

    for (const QString& name : {QStringLiteral("O'Brien"), QStringLiteral("陳's"), QStringLiteral("x' or '1'='1")}) add(w, name);
    EXPECT_TRUE(w->Text1->text().isEmpty());  // Yes empties the box
    add(w, QStringLiteral("O'Brien"));
    expectLast(QStringLiteral("該籍貫已經存在,請輸入別的籍貫"));
    click(w, QStringLiteral("陳's"));
    press(w->cmdedit, w->Text1, QStringLiteral("D'Arcy"));
    press(w->cmddelete, w->Text1, QStringLiteral("O'Brien"));
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(YgGuang, '|') from LYGuang")), QStringLiteral("湖南|D'Arcy|x' or '1'='1"));
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("湖南"), QStringLiteral("D'Arcy"), QStringLiteral("x' or '1'='1")}));
}

TEST_F(CodeTableFormTest, ChangeRenamesTheClickedItemAndDeleteTakesTheBoxName)
{
    exec(QStringLiteral("insert into LYPart(YgPart) values('生產部'), ('財務部'), ('品管部')"));
    auto* w = openAs<CodeTableForm>("frmPart");
    click(w, QStringLiteral("品管部"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("品管部"));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(w->DataList1, &up);  // the keys choose an item as a click does
    EXPECT_EQ(w->Text1->text(), QStringLiteral("財務部"));
    press(w->cmdedit, w->Text1, QStringLiteral(" 會計部 "));
    expectLast(QStringLiteral("記錄已成功修改"));
    press(w->cmdedit, w->Text1, QStringLiteral("生產部"));  // it stays current; a name in use is taken
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("生產部"), QStringLiteral("生產部"), QStringLiteral("品管部")}));

    boxes.answer(MsgAnswer::No);
    press(w->cmddelete, w->Text1, QStringLiteral("品管部"));
    expectLast(QStringLiteral("真的要刪除資料嗎?"), QStringLiteral("提示"), MsgIcon::Question);
    EXPECT_EQ(count(QStringLiteral("LYPart")), 3);
    w->cmddelete->click();
    expectLast(QStringLiteral("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(listed(w), (QStringList{QStringLiteral("生產部"), QStringLiteral("生產部")}));
}

TEST_F(CodeTableFormTest, FailedWritesAreReportedNotPraised)
{
    auto* w = openAs<CodeTableForm>("frmGuang");
    failWrites(QStringLiteral("INSERT INTO \"LYGuang\""));
    add(w, QStringLiteral("湖南"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    expectLast(QStringLiteral("查詢錯誤forced failure"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("湖南"));

    db::setWriteFailureHook(nullptr);
    add(w, QStringLiteral("湖南"));
    click(w, QStringLiteral("湖南"));
    failWrites(QStringLiteral("UPDATE \"LYGuang\""));
    press(w->cmdedit, w->Text1, QStringLiteral("湖北"));
    expectLast(QStringLiteral("查詢錯誤forced failure"));
    failWrites(QStringLiteral("DELETE FROM \"LYGuang\""));
    press(w->cmddelete, w->Text1, QStringLiteral("湖南"));
    expectLast(QStringLiteral("查詢錯誤forced failure"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("湖南"));
    EXPECT_EQ(listed(w), QStringList{QStringLiteral("湖南")});
}
