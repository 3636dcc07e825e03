#include "CodeTablesTest.h"

#include "codetables/CodeTableForm.h"

using namespace app;
using codetables::CodeTableForm;

using CodeTableFormTest = codetables_test::CodeTablesTest;

// A name added to one of the seven lists is new to the next: each keeps its own table.
TEST_F(CodeTableFormTest, EachMemberKeepsItsOwnTable)
{
    for (const codetables::CodeTableKind& member : CodeTableForm::members()) {
        SCOPED_TRACE(member.name.toStdString());
        auto* w = openAs<CodeTableForm>(member.name);
        ASSERT_TRUE(w);
        EXPECT_EQ(press(w->cmdadd, w->Text1, "甲"), question("資料已成功錄入,是否繼續錄入新資料?"));
        EXPECT_EQ(press(w->cmdadd, w->Text1, "甲"), notice(member.duplicateMessage));
        EXPECT_EQ(listed(w->DataList1), QStringList{"甲"});
        expectReadable(w);
    }
}

TEST_F(CodeTableFormTest, AddStoresTrimmedAndQuotedNamesRefusesBlankOrDuplicateOnesAndReportsFailures)
{
    auto* w = openAs<CodeTableForm>("frmGuang");
    expectRefusals(w->cmdadd, w->Text1, nullptr, {{"   ", "", "籍貫名稱不能為空", w->Text1}});
    boxes.answer(MsgAnswer::No);
    EXPECT_EQ(press(w->cmdadd, w->Text1, "  湖南 "), question("資料已成功錄入,是否繼續錄入新資料?"));
    EXPECT_EQ(w->Text1->text(), "  湖南 ");  // No keeps the typed text
    for (const char* name : {"O'Brien", "x' or '1'='1"}) press(w->cmdadd, w->Text1, name);
    EXPECT_TRUE(w->Text1->text().isEmpty());  // Yes empties the box
    expectRefusals(w->cmdadd, w->Text1, nullptr,
                   {{"湖南  ", "", "該籍貫已經存在,請輸入別的籍貫", w->Text1, true},
                    {"O'Brien", "", "該籍貫已經存在,請輸入別的籍貫", w->Text1, true}});
    EXPECT_EQ(rowsOf("LYGuang"), "湖南/O'Brien/x' or '1'='1/");

    // each failed write shows the query error (after the question, for a delete), keeps the box and changes nothing
    pickCell(w, "湖南");
    db::setWriteFailureHook([](const QString&) { return true; });  // every write
    const std::tuple<QPushButton*, const char*, QStringList> writes[] = {
        {w->cmdadd, "湖北", {}}, {w->cmdedit, "湖北", {}}, {w->cmddelete, "湖南", {"真的要刪除資料嗎?"}}};
    for (const auto& [button, name, asked] : writes) {
        EXPECT_EQ(told([&] { press(button, w->Text1, name); }), asked + QStringList{"查詢錯誤forced failure"}) << name;
        EXPECT_EQ(w->Text1->text(), name);
    }
    EXPECT_EQ(rowsOf("LYGuang"), "湖南/O'Brien/x' or '1'='1/");
}

TEST_F(CodeTableFormTest, ChangeRenamesTheClickedItemAndDeleteTakesTheBoxName)
{
    exec("insert into LYPart(YgPart) values('生產部'), ('財務部'), ('品管部')");
    auto* w = openAs<CodeTableForm>("frmPart");
    pickCell(w, "品管部");
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(w->DataList1, &up);  // the keys choose an item as a click does
    EXPECT_EQ(w->Text1->text(), "財務部");
    EXPECT_EQ(press(w->cmdedit, w->Text1, " 會計部 "), notice("記錄已成功修改"));
    press(w->cmdedit, w->Text1, "生產部");  // it stays current; a name in use is taken
    EXPECT_EQ(listed(w->DataList1), (QStringList{"生產部", "生產部", "品管部"}));
    boxes.answer(MsgAnswer::No);
    EXPECT_EQ(press(w->cmddelete, w->Text1, "品管部"), (Box{MsgIcon::Question, "提示", "真的要刪除資料嗎?", MsgButtons::YesNo}));
    EXPECT_EQ(count("LYPart"), 3);
    EXPECT_EQ(press(w->cmddelete), notice("資料已成功刪除"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(listed(w->DataList1), (QStringList{"生產部", "生產部"}));
    EXPECT_EQ(press(w->cmddelete, w->Text1, "品管部"), notice("沒有與之相關的記錄!"));

    // the item picked, renamed by another clerk since: told, and the list shows it as it is now; a new pick deletes
    pickCell(w, "生產部");
    ASSERT_TRUE(otherClerk()->exec("update LYPart set YgPart = '工務部' where rowid = (select min(rowid) from LYPart)"));
    EXPECT_EQ(press(w->cmddelete), notice(db::staleRecordText()));
    EXPECT_EQ(listed(w->DataList1), (QStringList{"工務部", "生產部"}));
    pickCell(w, "工務部");
    EXPECT_EQ(press(w->cmddelete), notice("資料已成功刪除"));
    EXPECT_EQ(listed(w->DataList1), QStringList{"生產部"});
}
