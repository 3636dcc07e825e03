#include "MovesFixture.h"

#include "events/FrmYgLeave.h"

using events::FrmYgLeave;

class YgLeaveTest : public MovesFixture {
protected:
    void SetUp() override
    {
        MovesFixture::SetUp();
        ASSERT_TRUE(w = qobject_cast<FrmYgLeave*>(open("frmYgLeave")));
    }

    // The employee looked up by number, with a category, a date and a reason.
    void prepare(const QString& id, const QDate& date = QDate(2025, 9, 30))
    {
        w->Text1->setText(id);
        w->Text1_Validate();
        w->DataCombo1->setEditText(" 辭職 ");
        w->DTPicker1->setDate(date);
        w->Text4->setPlainText("家中有事\n返鄉");
    }
    // The employee's flag, then those of his wage rows.
    QString flags(const QString& id)
    {
        return scalar("select group_concat(YgYesOrNo, '') from (select YgYesOrNo from LYYgBase where YgId = '" + id
                      + "' union all select YgYesOrNo from LYYgPay where YgId = '" + id + "')");
    }
    QString leaving(const QString& id)
    {
        return rowOf("LYYgOutTable", "YgId,Ygname,Ygunit,YgTypeOut,YgDataOut,ygpayyesno,Ygyear,Ygmonth", id);
    }

    FrmYgLeave* w = nullptr;
};

TEST_F(YgLeaveTest, AddAndEditMarkTheEmployeeAndEveryWageRow)
{
    prepare("a25100002");
    EXPECT_EQ(told([this] { w->cmdadd_Click(); }, {MsgAnswer::Yes, MsgAnswer::No}),
              QStringList({"真的要添加員工O'Neil的離職記錄嗎?", "資料已成功添加,是否繼續添加新資料?"}));
    EXPECT_EQ(leaving("A25100002"), "A25100002/O'Neil/一廠/辭職/2025-09-30/家中有事\n返鄉/2025/9");
    EXPECT_EQ(flags("A25100002") + flags("A25100001"), "FFFFTTTT");  // his October wage row too
    EXPECT_EQ(listed(w->DataList1), QStringList{"A25100002"});
    EXPECT_FALSE(w->cmdadd->isEnabled());
    expectReadable(w);

    // a second leaving of the number: asked, then refused with the number selected
    w->cmdadd->setEnabled(true);
    const QString before = snapshot();
    EXPECT_EQ(told([this] { w->cmdadd_Click(); }), QStringList({"真的要添加員工O'Neil的離職記錄嗎?", "員工O'Neil已經離職!請核查再錄入!"}));
    EXPECT_EQ(w->Text1->selectedText(), "A25100002");
    EXPECT_EQ(snapshot(), before);

    // picked from the list and moved to January: month "1", and a wage row added since is marked too
    exec("insert into LYYgPay (YgId, YgYesOrNo) values ('A25100002', 'T')");
    w->cmdp_Click();
    w->DataList1->setCurrentIndex(w->DataList1->model()->index(0, w->DataList1->modelColumn()));
    w->DataList1_Click();
    w->DTPicker1->setDate(QDate(2026, 1, 5));
    EXPECT_EQ(told([this] { w->cmdEdit_Click(); }), QStringList({"真的要修改員工O'Neil的離職記錄嗎?", "資料已修改成功!"}));
    EXPECT_EQ(leaving("A25100002").section('/', 4), "2026-01-05/家中有事\n返鄉/2026/1");
    EXPECT_EQ(flags("A25100002"), "FFFFF");
    EXPECT_FALSE(w->cmdEdit->isEnabled());
}

TEST_F(YgLeaveTest, DeleteRemovesExactlyTheEmployeesRows)
{
    prepare("A25100002");
    w->cmdadd_Click();
    exec("insert into LYYgJobMove (YgId, YgIdS) values ('A25100002', 'X1'), ('A24010001', 'A25100002')");  // the second kept
    prepare("B25090001");
    w->cmdadd_Click();
    const QStringList others = rowsOf("B25090001");

    prepare("A25100002");
    EXPECT_EQ(told([this] { w->cmdDelete_Click(); }),
              QStringList({"真的要刪除離職員工O'Neil的資料嗎?,如果選擇<是>,員工O'Neil的所有資料將被刪除", "資料已成功刪除!"}));
    EXPECT_TRUE(rowsOf("A25100002").isEmpty());
    EXPECT_EQ(rowsOf("B25090001"), others);
    EXPECT_EQ(count("LYYgJobMove", "YgIdS = 'A25100002'"), 1);  // how he got the number
    EXPECT_EQ(listed(w->DataList1), QStringList{"B25090001"});
    EXPECT_EQ(shown({w->Text1, w->Text2}), "|");
}

// Refusals speak, focus the number box and change nothing; a lookup that finds nobody leaves no
// name or unit of the employee looked up before.
TEST_F(YgLeaveTest, RefusedWithoutNumberOrLeavingRecord)
{
    const struct { const char* typed; void (FrmYgLeave::*press)(); const char* message; } cases[] = {
        {"  ", &FrmYgLeave::cmdadd_Click, "請輸入工號!"},
        {"", &FrmYgLeave::cmdEdit_Click, "請輸入工號!"},
        {" ", &FrmYgLeave::cmdDelete_Click, "請輸入工號!"},
        {"A25100001", &FrmYgLeave::cmdDelete_Click, "該員工沒有離職記錄,不能刪除!"},  // still employed
        {"A2510'0001", &FrmYgLeave::cmdDelete_Click, "該員工沒有離職記錄,不能刪除!"},
    };
    exec("insert into LYYgOutTable (YgId) values ('')");
    for (const auto& c : cases) {
        w->Text1->setText(c.typed);
        expectRefused([&] { (w->*c.press)(); }, c.message, w->Text1);
    }
    prepare("A25100001");
    w->Text1->setText("Z-404");
    w->Text1_Validate();
    EXPECT_EQ(shown({w->Text1, w->Text2, w->Text3}), "Z-404||");
}

// A failure inside any of the three units of work leaves every table as it was, without success.
TEST_F(YgLeaveTest, FailedWritesChangeNothing)
{
    prepare("B25090001");
    w->cmdadd_Click();
    prepare("A25100001");
    expectFailureChangesNothing("update LYYgPay", [&] { w->cmdadd_Click(); });
    prepare("B25090001");
    expectFailureChangesNothing("update LYYgBase", [&] { w->cmdEdit_Click(); });
    expectFailureChangesNothing("delete from LYYgotherCost", [&] { w->cmdDelete_Click(); });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
