#include "MovesFixture.h"

#include "events/FrmYgLeave.h"

#include <QTest>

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

TEST_F(YgLeaveTest, AddAndEditMarkEveryWageRowDeleteRemovesEveryRow)
{
    prepare("a25100002");
    EXPECT_EQ(told([this] { w->cmdadd_Click(); }, {MsgAnswer::Yes, MsgAnswer::No}),
              QStringList({"真的要添加員工O'Neil的離職記錄嗎?", "資料已成功添加,是否繼續添加新資料?"}));
    EXPECT_EQ(leaving("A25100002"), "A25100002/O'Neil/一廠/辭職/2025-09-30/家中有事\n返鄉/2025/9");
    EXPECT_EQ(flags("A25100002") + flags("A25100001"), "FFFFTTTT");  // his October wage row too
    EXPECT_EQ(listed(w->DataList1), QStringList{"A25100002"});
    EXPECT_FALSE(w->cmdadd->isEnabled());
    expectReadable(w);

    // picked from the list and moved to January: month "1", and a wage row added since is marked too
    exec("insert into LYYgPay (YgId, YgYesOrNo) values ('A25100002', 'T')");
    w->cmdp_Click();
    pickCell(w, "A25100002");
    w->DTPicker1->setDate(QDate(2026, 1, 5));
    EXPECT_EQ(told([this] { w->cmdEdit_Click(); }), QStringList({"真的要修改員工O'Neil的離職記錄嗎?", "資料已修改成功!"}));
    EXPECT_EQ(leaving("A25100002").section('/', 4), "2026-01-05/家中有事\n返鄉/2026/1");
    EXPECT_EQ(flags("A25100002"), "FFFFF");
    EXPECT_FALSE(w->cmdEdit->isEnabled());

    // delete removes exactly the employee's rows, those under the number he had before his transfer too
    exec("insert into LYYgJobMove (YgId, YgIdS) values ('A24010001', 'A25100002'), ('B24010001', 'B25090001'); "
         "insert into LYXensat (YgId) values ('A24010001'), ('B24010001')");
    prepare("B25090001");
    w->cmdadd_Click();
    const QStringList others = rowsOf("B25090001") + rowsOf("B24010001");

    prepare("A25100002");
    EXPECT_EQ(told([this] { w->cmdDelete_Click(); }),
              QStringList({"真的要刪除離職員工O'Neil的資料嗎?,如果選擇<是>,員工O'Neil的所有資料將被刪除", "資料已成功刪除!"}));
    EXPECT_TRUE((rowsOf("A25100002") + rowsOf("A24010001")).isEmpty());
    EXPECT_EQ(rowsOf("B25090001") + rowsOf("B24010001"), others);
    EXPECT_EQ(listed(w->DataList1), QStringList{"B25090001"});
    EXPECT_EQ(shown({w->Text1, w->Text2}), "|");
}

// Refusals focus the number box and change nothing; a lookup finding nobody leaves no earlier name or unit.
TEST_F(YgLeaveTest, RefusalsAndFailedWritesChangeNothing)
{
    const struct { const char* typed; void (FrmYgLeave::*press)(); const char* message; } cases[] = {
        {"  ", &FrmYgLeave::cmdadd_Click, "請輸入工號!"},
        {"", &FrmYgLeave::cmdEdit_Click, "請輸入工號!"},
        {" ", &FrmYgLeave::cmdDelete_Click, "請輸入工號!"},
        {"A2510'0001", &FrmYgLeave::cmdDelete_Click, "該員工沒有離職記錄,不能刪除!"},  // no leaving record
        {"Z999", &FrmYgLeave::cmdadd_Click, "沒有與之相關的記錄!"},  // no register row, though a leaving one
        {"Z999", &FrmYgLeave::cmdEdit_Click, "沒有與之相關的記錄!"},
    };
    exec("insert into LYYgOutTable (YgId) values (''), ('Z999')");
    for (const auto& c : cases) {
        w->Text1->setText(c.typed);
        expectRefused([&] { (w->*c.press)(); }, {c.message}, w->Text1);
        if (QString(c.typed) == "Z999") { EXPECT_EQ(w->Text1->selectedText(), "Z999"); }
    }
    w->load();
    // the record stored without a number, picked, is changed and removed as it is: no one marked or purged
    QStringList tables = employees::numberTables();
    tables.removeAll("LYYgOutTable");
    const QString others = testing_support::tablesSnapshot(tables);
    pickCell(w, "");
    w->DataCombo1->setEditText("辭退");
    EXPECT_EQ(told([this] { w->cmdEdit_Click(); }).value(1), "資料已修改成功!");
    EXPECT_EQ(scalar("select YgTypeOut from LYYgOutTable where YgId = ''"), "辭退");
    // changed by another clerk while asked: refused, then shown as stored, and pressed again it goes
    const char* other = "update LYYgOutTable set ygpayyesno = '他' where YgId = ''";
    EXPECT_EQ(toldWhile(other, [this] { w->cmdDelete->click(); }).value(1), db::staleRecordText());
    EXPECT_EQ(w->Text4->toPlainText(), "他");
    EXPECT_EQ(told([this] { w->cmdDelete_Click(); }).value(1), "資料已成功刪除!");
    EXPECT_EQ(listed(w->DataList1), QStringList{"Z999"});
    EXPECT_EQ(testing_support::tablesSnapshot(tables), others);
    pickCell(w, "Z999");
    prepare("A25100001");  // after a pick, an employee without a leaving record: the change is told there is none
    EXPECT_EQ(told([this] { w->cmdEdit_Click(); }).value(1), "沒有與之相關的記錄!");
    prepare("Z-404");
    EXPECT_EQ(shown({w->Text1, w->Text2, w->Text3}), "Z-404||");

    // a failure inside any of the three units of work leaves every table as it was, without success
    prepare("B25090001");
    w->cmdadd_Click();
    prepare("A25100001");
    expectFailureChangesNothing("update LYYgPay", [&] { w->cmdadd_Click(); });
    prepare("B25090001");
    expectFailureChangesNothing("update LYYgBase", [&] { w->cmdEdit_Click(); });
    expectFailureChangesNothing("delete from LYYgotherCost", [&] { w->cmdDelete_Click(); });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Cursor in the number box (or a record picked): the typed number's employee is written; another clerk's write
// or a lock is told, and the list shows the records as they stand.
TEST_F(YgLeaveTest, AnotherClerksWriteOrALockIsToldAndNothingWritten)
{
    const QString add = "add", edit = "edit", del = "delete", picked = " since the pick";
    const char* retaken =
        "delete from LYYgOutTable; insert into LYYgOutTable (YgId, Ygname, YgTypeOut) values ('A25100001', '王小明', '他')";
    const char* transferred = "update LYYgBase set YgId = 'A03120006' where YgId = 'A25100001'; "
                              "insert into LYYgJobMove (YgId, YgIdS) values ('A25100001', 'A03120006')";
    const struct { QString act; const char* other; QString told; QString stored; } cases[] = {
        {add, "", "資料已成功添加,是否繼續添加新資料?", "A25100001:王小明:辭職|FFFF|7"}, {edit, "", "資料已修改成功!", "A25100001:王小明:辭職|FFFF|7"},
        {add, "insert into LYYgOutTable (YgId, YgTypeOut) values ('A25100001', '他')", "員工王小明已經離職!請核查再錄入!",
         "A25100001::他|TTTT|7"},
        {add, "delete from LYYgBase where YgId = 'A25100001'", "沒有與之相關的記錄!", "|TTT|5"},
        {add, "update LYYgBase set Ygname = '李三' where YgId = 'A25100001'", db::staleRecordText(), "|TTTT|6"},  // the name asked with
        {edit, "delete from LYYgBase where YgId = 'A25100001'", "沒有與之相關的記錄!", "A25100001:王小明:辭退|TTT|6"},
        {edit, "update LYYgOutTable set YgTypeOut = '他'", db::staleRecordText(), "A25100001:王小明:他|TTTT|7"},
        {del, "delete from LYYgOutTable", "該員工沒有離職記錄,不能刪除!", "|TTTT|6"},
        {del, "update LYYgOutTable set YgTypeOut = '他'", db::staleRecordText(), "A25100001:王小明:他|TTTT|7"},
        {del + picked, retaken, db::staleRecordText(), "A25100001:王小明:他|TTTT|7"},
        {edit + picked, "delete from LYYgOutTable", db::staleRecordText(), "|TTTT|6"},
        {del + picked, "delete from LYYgOutTable", db::staleRecordText(), "|TTTT|6"},
        // the employee transferred or changed: the purge leaves his rows under the old number, and the transfer
        {del, transferred, db::staleRecordText(), "A25100001:王小明:辭退|TTT|7"},
        {del + picked, transferred, db::staleRecordText(), "A25100001:王小明:辭退|TTT|7"},
        {del, "update LYYgBase set Ygname = '李三' where YgId = 'A25100001'", db::staleRecordText(), "A25100001:王小明:辭退|TTTT|7"},
        {edit + picked, "delete from LYYgOutTable; delete from LYYgBase where YgId = 'A25100001'", "沒有與之相關的記錄!", "|TTT|5"},
        {del, "BEGIN EXCLUSIVE", kLocked, "A25100001:王小明:辭退|TTTT|7"},
        {del, nullptr, kLocked, "A25100001:王小明:辭退|TTTT|7"},  // locked before the press: no question
        {edit, nullptr, kLocked, "A25100001:王小明:辭退|TTTT|7"}, {add, nullptr, kLocked, "|TTTT|6"},
        // a number he held before, found since the question: the rows read are no longer all of his
        {del, "insert into LYYgJobMove (YgId, YgIdS) values ('A24010001', 'A25100001')", db::staleRecordText(),
         "A25100001:王小明:辭退|TTTT|7"},
        {edit, "update LYYgBase set Ygname = '李三' where YgId = 'A25100001'", db::staleRecordText(), "A25100001:王小明:辭退|TTTT|7"},
        {edit + picked, "update LYYgOutTable set ygpayyesno = '他'", db::staleRecordText(), "A25100001:王小明:辭退|TTTT|7"},
        {del + picked, "update LYYgOutTable set ygpayyesno = '他'", db::staleRecordText(), "A25100001:王小明:辭退|TTTT|7"},  // last
    };
    db::setBusyTimeout(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other ? c.other : "locked");
        exec("delete from LYYgOutTable; delete from LYYgJobMove; update LYYgBase set YgId = 'A25100001' where YgId = 'A03120006'; "
             "update LYYgBase set YgYesOrNo = 'T'; update LYYgBase set Ygname = '王小明' where YgId = 'A25100001'; "
             "update LYYgPay set YgYesOrNo = 'T'; insert into LYYgBase (YgId, Ygname, YgYesOrNo) select 'A25100001', '王小明', 'T' "
             "where not exists (select 1 from LYYgBase where YgId = 'A25100001')");
        if (c.act != add)
            exec("insert into LYYgOutTable (rowid, YgId, Ygname, YgTypeOut) values (7, 'A25100001', '王小明', '辭退')");
        w->load();  // the records listed
        prepare("A25100002");  // O'Neil, who has not left, in the lookup
        w->Text1->setFocus();
        w->Text1->setText("A25100001");
        const bool sincePick = c.act.endsWith(picked);
        if (sincePick) pickCell(w, "A25100001");
        QPushButton* button = c.act == add ? w->cmdadd : c.act.startsWith(edit) ? w->cmdEdit : w->cmdDelete;
        button->setEnabled(true);  // as after a pick in the list
        const QStringList shown = toldWhile(c.other, [&] { button->click(); }, sincePick);
        EXPECT_EQ(shown.mid(sincePick ? shown.size() - 1 : c.other ? 1 : 0), QStringList{c.told});  // after any question
        if (c.told.contains("已經離職")) { EXPECT_EQ(w->Text1->selectedText(), "A25100001"); }
        const QString leavers = scalar("select group_concat(YgId||':'||ifnull(Ygname,'')||':'||YgTypeOut) from LYYgOutTable");
        EXPECT_EQ(leavers + '|' + flags("A25100001") + '|' + QString::number(rowsOf("A25100001").size()), c.stored);
        // under a lock: as shown
        EXPECT_EQ(listed(w->DataList1).join(','), scalar("select group_concat(YgId) from LYYgOutTable"));
        // refused as stale: the employee and the record then shown as stored now, pressed again it works
        if (c.told == db::staleRecordText() && !c.act.startsWith(del) && button->isEnabled()) {
            EXPECT_EQ(told(button).value(1), c.act == add ? "資料已成功添加,是否繼續添加新資料?" : "資料已修改成功!");
        }
    }
    EXPECT_EQ(flags("A25100002"), "TTTT");
    // the record the last refusal showed as stored now goes, pressed again, with every row of the number
    EXPECT_EQ(told([this] { w->cmdDelete_Click(); }).value(1), "資料已成功刪除!");
    EXPECT_TRUE(rowsOf("A25100001").isEmpty());
}

// The purge takes the employee as one person, under every number his transfers link, his register row under the
// number he holds now included; where his rows cannot be told from another's, or his history changed while asked,
// nothing goes.
TEST_F(YgLeaveTest, APurgeTakesTheEmployeeUnderEveryNumberHeHeld)
{
    const QString asked = "真的要刪除離職員工王小明的資料嗎?,如果選擇<是>,員工王小明的所有資料將被刪除", done = "資料已成功刪除!";
    const QString unsure = "的資料無法確定屬於同一員工,不能刪除!請核查!\n";
    const char* leftThenMoved = "update LYYgBase set YgId = 'A25120001', YgYesOrNo = 'F' where YgId = 'A25100001'; "
                                "insert into LYYgJobMove (YgId, YgIdS) values ('A25100001', 'A25120001'); "
                                "insert into LYYgPay (YgId) values ('A25120001')";
    const struct {
        const char* left;   // the number his leaving was registered under
        const char* moves;  // transfers, made after the list was read
        bool pick;          // picked from the list, else typed
        QStringList told;
        const char* whileAsked = "";  // another clerk's write while the question is open
    } cases[] = {
        {"A25100001", leftThenMoved, false, {asked, done}},  // left, then transferred (an older file): typed
        {"A25100001", leftThenMoved, true, {asked, done}},   // ... and picked
        {"A25120001", "update LYYgBase set YgId = 'A25120001' where YgId = 'A25100001'; insert into LYYgJobMove "
                      "(YgId, YgIdS) values ('A25100001', 'A25120001'), ('A24010001', 'A25100001')", false, {asked, done}},
        // his register row under the number he holds now, or his transfer, changed in any column while asked
        {"A25100001", leftThenMoved, false, {asked, db::staleRecordText()}, "update LYYgBase set Ygunit = '二廠' where YgId = 'A25120001'"},
        {"A25100001", leftThenMoved, true, {asked, db::staleRecordText()}, "update LYYgJobMove set Ygmoveday = '2025-12-02'"},
        // a number he moved on from held by someone, or reached from two numbers, or left by two transfers
        {"A25100001", "insert into LYYgJobMove (YgId, YgIdS) values ('A25100002', 'A25100001')", false,
         {"工號A25100002" + unsure + "員工資料:A25100002 O'Neil\n調動記錄:A25100002→A25100001"}},
        {"A25100001", "insert into LYYgJobMove (YgId, YgIdS, Ygmoveday) values ('X1', 'A25100001', '2025-10-01'), ('X2', 'A25100001', '')",
         true, {"工號A25100001" + unsure + "調動記錄:X1→A25100001(2025-10-01)\n調動記錄:X2→A25100001"}},
        {"A25100001", "insert into LYYgJobMove (YgId, YgIdS, Ygmoveday) values ('X1', 'A25100001', '2025-10-01'), ('X1', 'X2', '2025-10-02')",
         false, {"工號X1" + unsure + "調動記錄:X1→A25100001(2025-10-01)\n調動記錄:X1→X2(2025-10-02)"}},
    };
    const QString his = "A25100001,A25120001,A24010001,X1,X2";
    const auto others = [this] { return rowsOf("A25100002").join(',') + '|' + rowsOf("B25090001").join(','); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        exec(QStringLiteral("insert into LYYgOutTable (YgId, Ygname) values ('%1', '王小明')").arg(c.left));
        exec(QStringLiteral("update LYYgBase set YgYesOrNo = 'F' where YgId = '%1'").arg(c.left));
        w->load();  // the list read
        exec(c.moves);
        const QStringList before = rowsOf(his);
        const QString othersBefore = others();
        if (c.pick) pickCell(w, c.left);
        w->Text1->setText(c.left);
        w->Text1_Validate();
        EXPECT_EQ(toldWhileOther(c.whileAsked, false, [this] { w->cmdDelete_Click(); }), c.told);
        EXPECT_EQ(rowsOf(his), c.told.value(1) == done ? QStringList() : before);
        EXPECT_EQ(others(), othersBefore);  // the others' rows stay
        // him again, as the fixture made him, for the next case
        for (const QString& table : kEmployeeTables)
            exec("delete from " + table + " where YgId in ('" + his.split(',').join("', '") + "')");
        exec("delete from LYYgJobMove; insert into LYYgBase (YgId, Ygname, YgYesOrNo) values ('A25100001', '王小明', 'T'); "
             "insert into LYYgPay (YgId) values ('A25100001')");
    }
}

// A number looked up while another program locks the file is told once and shows no one; once the lock goes, the
// add (by its access key, the cursor still in the box) reads him again and stores his name and unit.
TEST_F(YgLeaveTest, ANumberLookedUpUnderALockIsToldOnceAndReadAgainByTheAdd)
{
    EXPECT_EQ(toldWhileLocked([this] { w->Text1->setFocus(); QTest::keyClicks(w->Text1, "A25100001\t"); }), QStringList{kLocked});
    EXPECT_EQ(shown({w->Text2, w->Text3}), "|");
    w->DataCombo1->setEditText("辭職");
    w->Text1->setFocus();
    w->cmdadd->setEnabled(true);
    EXPECT_EQ(told([] { altKey(Qt::Key_A); }, {MsgAnswer::Yes, MsgAnswer::No}),
              QStringList({"真的要添加員工王小明的離職記錄嗎?", "資料已成功添加,是否繼續添加新資料?"}));
    EXPECT_EQ(leaving("A25100001").section('/', 0, 3), "A25100001/王小明/一廠/辭職");

    // another record picked under a lock, or gone since listed: told once, no record left to change or delete
    exec("insert into LYYgOutTable (YgId, Ygname) values ('A25100002', 'O''Neil')");
    w->load();
    for (const bool locked : {true, false}) {
        pickCell(w, "A25100001");
        if (!locked) exec("delete from LYYgOutTable where YgId = 'A25100002'");
        const auto other = [this] { pickCell(w, "A25100002"); };
        EXPECT_EQ(locked ? toldWhileLocked(other, 300, 2) : told(other), QStringList(locked ? kLocked : db::staleRecordText()));
        EXPECT_EQ(shown({w->Text1, w->Text2, w->DataCombo1, w->Text4}), "|||");
        EXPECT_FALSE(w->cmdadd->isEnabled() || w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
    }
    EXPECT_EQ(listed(w->DataList1), QStringList{"A25100001"});
}
