#include "MovesFixture.h"

#include "events/FrmJobmove.h"

#include <QTest>

using events::FrmJobmove;

class JobmoveTest : public MovesFixture {
protected:
    void SetUp() override
    {
        MovesFixture::SetUp();
        ASSERT_TRUE(w = qobject_cast<FrmJobmove*>(open("frmJobmove")));
    }

    // The employee looked up by number, with a target department, unit and position.
    void prepare(const QString& id, const QString& part = "管理部", const QString& unit = "二廠", const QString& zu = "組長")
    {
        w->Text1->setText(id);
        w->Text1_LostFocus();
        w->DataCombo3->setEditText(part);
        w->DataCombo4->setEditText(unit);
        w->DataCombo5->setEditText(zu);
    }
    QString transfer(const QString& oldId)
    {
        return rowOf("LYYgJobMove", "YgId,Ygname,Ygmoveday,YgFUnit,YgSUnit,YgFZu,YgSZu,YgPart,YgPartS,YgIdS", oldId);
    }
    QString employeeRow(const QString& id) { return rowOf("LYYgBase", "Ygname,YgPart,Ygunit,Ygzu,cast(Ygdaypay as integer)", id); }
    QString boxTexts() const
    {
        return shown({w->Text1, w->Text2, w->DataCombo1, w->DataCombo2, w->Text3, w->Text8, w->DataCombo3, w->DataCombo4,
                      w->DataCombo5, w->Text7});
    }

    FrmJobmove* w = nullptr;
};

TEST_F(JobmoveTest, TransferStoresTheRowAndRenumbersOnlyTheRegister)
{
    w->Text1->setText(" a25100001 ");
    pressEnter(w->Text1);  // leaving the number box looks the employee up
    EXPECT_EQ(boxTexts(), " a25100001 |王小明|生產部|一廠|作業員|||||");
    EXPECT_TRUE(w->cmdYes->isEnabled() && w->DataCombo3->hasFocus());
    prepare("A25100001");
    EXPECT_EQ(told(w->cmdYes, {MsgAnswer::Yes, MsgAnswer::No}), QStringList({"真的要修改員工王小明的資料嗎?", "記錄已成功添加,是否繼續添加記錄?"}));
    EXPECT_EQ(transfer("A25100001"), "A25100001/王小明/2025-10-15/生產部/管理部/一廠/二廠/作業員/組長/B25100001");  // B's last: September
    EXPECT_EQ(employeeRow("B25100001"), "王小明/管理部/二廠/組長/45");
    EXPECT_EQ(rowsOf("A25100001"), QStringList({"LYYgPay:3", "LYXensat:1", "LYYgAddOrOut:1", "LYYghospital:1", "LYYgJobMove:1",
                                                "LYYgotherCost:1"}));
    EXPECT_EQ(listed(w->DataList1), QStringList{"B25100001"});

    // a stored row of the old number is rewritten; an empty target position is stored empty
    exec("insert into LYYgJobMove (YgId, YgIdS) values ('A25100002', 'OLD')");
    prepare("A25100002", "生產部", "一廠", "");
    told(w->cmdYes);
    EXPECT_EQ(transfer("A25100002"), "A25100002/O'Neil/2025-10-15/生產部/生產部/一廠/一廠/作業員//A25100003");
    EXPECT_EQ(employeeRow("A25100003"), "O'Neil/生產部/一廠//45");
    EXPECT_EQ(boxTexts(), "|||||||||");  // Yes to carrying on
}

TEST_F(JobmoveTest, SearchListPickDeleteAndSalaryWindow)
{
    prepare("A25100001");
    w->DTPicker1->setDate(QDate(2025, 11, 3));
    told(w->cmdYes);
    w->Text7->setText(" a25100001 ");
    w->Command1_Click();
    EXPECT_EQ(boxTexts(), "A25100001|王小明|生產部|一廠|作業員|B25110001|管理部|二廠|組長| a25100001 ");
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    w->Text7->setText("B25110001");  // a new number is no old number
    w->Command1_Click();
    EXPECT_EQ(boxes.last().text + w->Text7->selectedText(), "沒有與之相關的記錄!B25110001");

    // a list pick empties the search box and shows the transfer with its date
    w->DTPicker1->setDate(QDate(2025, 1, 1));
    pickCell(w, "B25110001");
    EXPECT_EQ(boxTexts() + shown({w->DTPicker1}), "A25100001|王小明|生產部|一廠|作業員|B25110001|管理部|二廠|組長|2025-11-03");
    expectReadable(w);
    w->cmdPayBase_Click();
    app::ChildWindow* salary = shell::FrmMain::instance()->child("frmxenpay");
    ASSERT_TRUE(salary);
    EXPECT_EQ(shown({child<QLineEdit>(salary, "Text1"), child<QLineEdit>(salary, "Text5")}), "B25110001|45");

    // delete: the row goes, the renumbering stays
    EXPECT_EQ(told([&] { w->cmdDelete_Click(); }), QStringList({"真的要刪除記錄嗎?", "資料已成功刪除!"}));
    EXPECT_EQ(count("LYYgJobMove"), 0);
    EXPECT_EQ(employeeRow("B25110001"), "王小明/管理部/二廠/組長/45");
    EXPECT_TRUE(listed(w->DataList1).isEmpty());
    EXPECT_EQ(told([&] { w->cmdDelete_Click(); }).value(1), "沒有與之相關的記錄!");  // nothing left to delete
}

// A failing write changes nothing; a refusal names its reason and shows no earlier number as the new one.
TEST_F(JobmoveTest, RefusedOrFailedConfirmsWriteNothing)
{
    for (const char* failing : {"INSERT INTO \"LYYgJobMove\"", "UPDATE \"LYYgBase\""}) {
        prepare("A25100001");
        expectFailureChangesNothing(failing, [&] { w->cmdYes_Click(); });
    }
    const QString noNumber = "無法產生調動后工號!";
    const struct { std::function<void()> change; QString message; QWidget* focus; } cases[] = {
        {[&] { w->DataCombo3->setEditText(" "); w->DataCombo4->setEditText(""); }, "調動后部門不能為空!", w->DataCombo3},
        {[&] { w->DataCombo4->setEditText("  "); }, "調動後單位不能為空!", w->DataCombo4},
        {[&] { w->DataCombo4->setEditText("無字廠"); }, noNumber, w->DataCombo4},  // a unit without a code letter
        {[&] { w->Text1->setText("A2510'0001"); }, "沒有與之相關的記錄!", w->Text1},
        // one registered as leaving keeps his number: marked in the register, or with a leaving record
        {[&] { exec("update LYYgBase set YgYesOrNo = 'F' where YgId = 'A25100001'"); }, "員工王小明已經離職,不能調動!", w->Text1},
        {[&] { exec("update LYYgBase set YgYesOrNo = 'T'; insert into LYYgOutTable (YgId) values ('A25100001')"); },
         "員工王小明已經離職,不能調動!", w->Text1},
    };
    for (const auto& c : cases) {
        prepare("A25100001");
        w->Text8->setText("A99999999");
        c.change();
        expectRefused([&] { w->cmdYes_Click(); }, {c.message}, c.focus);
        EXPECT_EQ(w->Text8->text(), c.message == noNumber ? "" : "A99999999");
    }
}

// Cursor in the old-number box (or a transfer found): another clerk's write while asked, or a lock, is told, never
// as "not found", and the list shows the transfers as they stand.
TEST_F(JobmoveTest, AnotherClerksWriteOrALockIsToldAndNothingWritten)
{
    const QString asked = "真的要修改員工王小明的資料嗎?";
    const QString kept = "A25100001,A25100002,B25090001|X1", askDelete = "真的要刪除記錄嗎?";
    const QString renumbered = "A25100001,A25100002,B25090001|";
    const struct {
        void (FrmJobmove::*press)();
        const char* other;
        QStringList told;
        QString stored;
        bool found = false;  // the transfer found by the search first
    } cases[] = {
        {&FrmJobmove::cmdYes_Click, "insert into LYYgPay (YgId) values ('b25100001')", {asked, "調動后工號B25100001已被使用,請核查!"}, kept},
        {&FrmJobmove::cmdYes_Click, "insert into LYYgJobMove (YgId, YgIdS) values ('Z-GONE', 'b25100001')",
         {asked, "調動后工號B25100001已被使用,請核查!"}, kept + ",b25100001"},  // named only as a transfer's new number
        {&FrmJobmove::cmdYes_Click, "update LYYgBase set YgId = 'A25109999' where YgId = 'A25100001'", {asked, "沒有與之相關的記錄!"},
         "A25109999,A25100002,B25090001|X1"},
        {&FrmJobmove::cmdYes_Click, "BEGIN EXCLUSIVE", {asked, kLocked}, kept},
        {&FrmJobmove::cmdYes_Click, "insert into LYYgOutTable (YgId) values ('A25100001')", {asked, "員工王小明已經離職,不能調動!"}, kept},
        {&FrmJobmove::cmdYes_Click, "update LYYgBase set YgPart = '品管部' where YgId = 'A25100001'", {asked, db::staleRecordText()}, kept},
        {&FrmJobmove::cmdYes_Click, "update LYYgBase set Ygname = '王大明' where YgId = 'A25100001'", {asked, db::staleRecordText()}, kept},
        {&FrmJobmove::cmdYes_Click, "update LYUnit set YgunitE = 'Z' where Ygunit = '二廠'", {asked, db::staleRecordText()}, kept},
        {&FrmJobmove::cmdYes_Click, nullptr, {kLocked}, kept},  // locked before the press
        {&FrmJobmove::cmdDelete_Click, nullptr, {kLocked}, kept}, {&FrmJobmove::Command1_Click, nullptr, {kLocked}, kept},
        {&FrmJobmove::DataList1_Click, nullptr, {kLocked}, kept},
        // the old number typed: the transfer changed while asked is not the one read
        {&FrmJobmove::cmdDelete_Click, "update LYYgJobMove set YgPartS = '作業員'", {askDelete, db::staleRecordText()}, kept},
        {&FrmJobmove::cmdYes_Click, "update LYYgJobMove set YgIdS = 'X3'", {asked, db::staleRecordText()}, renumbered + "X3", true},
        {&FrmJobmove::cmdDelete_Click,
         "insert into LYYgJobMove (YgId, YgIdS) values ('A25100001', 'X2'); delete from LYYgJobMove where YgIdS = 'X1'",
         {askDelete, db::staleRecordText()}, renumbered + "X2", true},
        {&FrmJobmove::cmdDelete_Click, "update LYYgJobMove set YgPartS = '作業員'", {askDelete, db::staleRecordText()}, kept, true},
    };
    db::setBusyTimeout(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told.join(" / ").toStdString());
        exec("delete from LYYgJobMove; delete from LYYgOutTable; "
             "update LYYgBase set YgId = 'A25100001', Ygname = '王小明' where YgId not in ('A25100002', 'B25090001'); "
             "insert into LYYgJobMove (YgId, YgIdS, YgSUnit, YgSZu, YgPartS) values ('A25100001', 'X1', '管理部', '二廠', '組長'); "
             "delete from LYYgPay where YgId = 'b25100001'; update LYUnit set YgunitE = 'B' where Ygunit = '二廠'");
        w->load();  // the transfers listed
        prepare("A25100002");
        w->Text7->setText("A25100001");
        if (c.found) w->Command1_Click();
        w->Text1->setFocus();
        w->Text1->setText("A25100001");
        w->DataList1->setCurrentIndex(w->DataList1->model()->index(0, w->DataList1->modelColumn()));
        EXPECT_EQ(toldWhile(c.other, [&] { (w->*c.press)(); }), c.told);
        EXPECT_EQ(scalar("select group_concat(YgId) from (select YgId from LYYgBase order by rowid)") + '|'
                      + scalar("select group_concat(YgIdS) from LYYgJobMove"),
                  c.stored);
        // under a lock: as shown
        EXPECT_EQ(listed(w->DataList1).join(','), scalar("select group_concat(YgIdS) from LYYgJobMove"));
        // refused as stale: the employee and the transfer then shown as stored now, pressed again it works
        QPushButton* button = c.press == &FrmJobmove::cmdYes_Click ? w->cmdYes : w->cmdDelete;
        if (c.told.last() == db::staleRecordText() && button->isEnabled()) {
            EXPECT_EQ(told(button).last(), button == w->cmdYes ? "記錄已成功添加,是否繼續添加記錄?" : "資料已成功刪除!");
        }
    }
}

// The old number looked up while another program locks the file: told once, and nothing of the employee shown
// before stays; once the lock goes, the confirm reads him again and stores his name and old values.
TEST_F(JobmoveTest, AnOldNumberLookedUpUnderALockIsToldOnceAndReadAgainByTheConfirm)
{
    prepare("B25090001");  // another employee shown first
    w->Text1->clear();  // looked up only as the box is left
    EXPECT_EQ(toldWhileLocked([this] { w->Text1->setFocus(); QTest::keyClicks(w->Text1, "A25100001\t"); }), QStringList{kLocked});
    EXPECT_EQ(shown({w->Text2, w->DataCombo1, w->DataCombo2, w->Text3}), "|||");
    EXPECT_EQ(told(w->cmdYes, {MsgAnswer::Yes, MsgAnswer::No}), QStringList({"真的要修改員工王小明的資料嗎?", "記錄已成功添加,是否繼續添加記錄?"}));
    EXPECT_EQ(transfer("A25100001").section('/', 0, 7).remove("2025-10-15"), "A25100001/王小明//生產部/管理部/一廠/二廠/作業員");
}
