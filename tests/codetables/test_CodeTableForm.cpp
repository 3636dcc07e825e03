#include "CodeTablesTest.h"

#include "codetables/CodeTableForm.h"

#include <QAction>

using namespace app;
using codetables::CodeTableForm;

class CodeTableFormTest : public codetables_test::CodeTablesTest {
protected:
    Box add(CodeTableForm* w, const QString& name) { return press(w->cmdadd, w->Text1, name); }
    void click(CodeTableForm* w, const QString& item)
    {
        clickCell(w->DataList1, listed(w->DataList1).indexOf(item), w->DataList1->modelColumn());
    }
    QString stored(const char* table, const char* column) { return scalar(QString("select group_concat(%1, '|') from %2").arg(column, table)); }
};

TEST_F(CodeTableFormTest, EachMemberOpensFromItsMenuItemAndKeepsItsOwnTable)
{
    const char* menus[][3] = {{"munfileGuang", "LYGuang", "YgGuang"}, {"mnufilePart", "LYPart", "YgPart"},
                              {"mnufileMing", "LYMing", "YgMing"},    {"mnufileClass", "LYClass", "Ygclass"},
                              {"mnufileZu", "LYZu", "Ygzu"},          {"mnufileOutWork", "LYLeave", "YgLeave"},
                              {"mnufileStudy", "LYStudy", "Ygstudy"}};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(menus[i][0]);
        main->menuItem(menus[i][0])->trigger();
        auto* w = dynamic_cast<CodeTableForm*>(main->child(CodeTableForm::members()[i].name));
        ASSERT_TRUE(w);
        EXPECT_FALSE(w->cmdedit->isEnabled() || w->cmddelete->isEnabled());
        add(w, "甲");
        EXPECT_EQ(add(w, "甲"), notice(CodeTableForm::members()[i].duplicateMessage));
        EXPECT_EQ(stored(menus[i][1], menus[i][2]), "甲");
        EXPECT_EQ(listed(w->DataList1), QStringList{"甲"});
        expectReadable(w);
    }
    EXPECT_EQ(main->panelText(2), "【學歷資料設置】");
}

TEST_F(CodeTableFormTest, AddStoresTrimmedAndQuotedNamesRefusesBlankOrDuplicateOnesAndReportsFailures)
{
    auto* w = openAs<CodeTableForm>("frmGuang");
    expectRefusals(w->cmdadd, w->Text1, nullptr, "LYGuang", {{"   ", "", "籍貫名稱不能為空", w->Text1}});
    boxes.answer(MsgAnswer::No);
    EXPECT_EQ(add(w, "  湖南 "), question("資料已成功錄入,是否繼續錄入新資料?"));
    EXPECT_EQ(w->Text1->text(), "  湖南 ");  // No keeps the typed text
    for (const char* name : {"O'Brien", "陳's", "x' or '1'='1"}) add(w, name);
    EXPECT_TRUE(w->Text1->text().isEmpty());  // Yes empties the box
    expectRefusals(w->cmdadd, w->Text1, nullptr, "LYGuang",
                   {{"湖南  ", "", "該籍貫已經存在,請輸入別的籍貫", w->Text1, true},
                    {"O'Brien", "", "該籍貫已經存在,請輸入別的籍貫", w->Text1, true}});
    click(w, "陳's");
    press(w->cmdedit, w->Text1, "D'Arcy");
    press(w->cmddelete, w->Text1, "O'Brien");
    EXPECT_EQ(stored("LYGuang", "YgGuang"), "湖南|D'Arcy|x' or '1'='1");
    EXPECT_EQ(listed(w->DataList1), (QStringList{"湖南", "D'Arcy", "x' or '1'='1"}));

    // each failed write shows the query error (after the question, for a delete), keeps the box and changes nothing
    click(w, "湖南");
    const std::tuple<const char*, QPushButton*, const char*> writes[] = {
        {"INSERT INTO \"LYGuang\"", w->cmdadd, "湖北"},
        {"UPDATE \"LYGuang\"", w->cmdedit, "湖北"},
        {"DELETE FROM \"LYGuang\"", w->cmddelete, "湖南"}};
    for (const auto& [write, button, name] : writes) {
        failWrites(write);
        boxes.boxes.clear();
        EXPECT_EQ(press(button, w->Text1, name), notice("查詢錯誤forced failure"));
        EXPECT_EQ(boxes.boxes.size(), button == w->cmddelete ? 2 : 1) << write;
        EXPECT_EQ(w->Text1->text(), name);
    }
    EXPECT_EQ(stored("LYGuang", "YgGuang"), "湖南|D'Arcy|x' or '1'='1");
    EXPECT_EQ(listed(w->DataList1), (QStringList{"湖南", "D'Arcy", "x' or '1'='1"}));
}

TEST_F(CodeTableFormTest, ChangeRenamesTheClickedItemAndDeleteTakesTheBoxName)
{
    exec("insert into LYPart(YgPart) values('生產部'), ('財務部'), ('品管部')");
    auto* w = openAs<CodeTableForm>("frmPart");
    click(w, "品管部");
    EXPECT_EQ(w->Text1->text(), "品管部");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(w->DataList1, &up);  // the keys choose an item as a click does
    EXPECT_EQ(w->Text1->text(), "財務部");
    EXPECT_EQ(press(w->cmdedit, w->Text1, " 會計部 "), notice("記錄已成功修改"));
    press(w->cmdedit, w->Text1, "生產部");  // it stays current; a name in use is taken
    EXPECT_EQ(listed(w->DataList1), (QStringList{"生產部", "生產部", "品管部"}));
    boxes.answer(MsgAnswer::No);
    EXPECT_EQ(press(w->cmddelete, w->Text1, "品管部"), question("真的要刪除資料嗎?", "提示"));
    EXPECT_EQ(count("LYPart"), 3);
    EXPECT_EQ(press(w->cmddelete), notice("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(listed(w->DataList1), (QStringList{"生產部", "生產部"}));
}
