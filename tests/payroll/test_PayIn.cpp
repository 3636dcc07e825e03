#include "PayFixture.h"

#include <QTest>

class PayInTest : public PayFixture {};

TEST_F(PayInTest, OpensOnTodaysMonthWithItsRowsTreeAndCounts)
{
    wage("A24010001", "李四", "一廠", "2025", "10");
    wage("B24010001", "陳五", "二廠", "2025", "9");
    wage("A23010009", "舊人", "一廠", "2025", "10", "F");
    wage("X99", "外人", "三廠", "2025", "10");
    FrmPayIn* w = openPayIn();
    ASSERT_TRUE(w);
    EXPECT_EQ(QStringList({w->Combo3->currentText(), w->Combo4->currentText()}) + texts(w, {34, 3}), QStringList({"2025", "10", "30", ""}));
    EXPECT_TRUE(w->Option2->isChecked() && w->Option3->isChecked() && w->Option6->isChecked());
    EXPECT_EQ(w->DataCombo1->count(), 3);
    EXPECT_EQ(w->panelText(), "公司總人數: 3   已錄入員工工資:  2  還未錄入員工工資:1");
    // the month's employed rows by number; units from the code table, a row of an unknown unit gets no node
    EXPECT_EQ(gridColumn(w->DataGrid1, "工號"), QStringList({"A24010001", "X99"}));
    EXPECT_EQ(tree(w->tvTreeView->topLevelItem(0)), "雲杉公司各部門(一廠(A24010001),二廠)");
}

TEST_F(PayInTest, PickFillsTheMonthFromTheRegisterAndTheEventTables)
{
    exec("insert into LYXensat (YgId, Ygnumday, Ygsatwhat, Ygyear, Ygmonth) values ('A25100001', 1.5, '事假', '2025', '10')");
    // rows of an older file: numbers with blanks around them, in another letter case
    exec("insert into LYYgOutTable (YgId, YgDataOut) values (' A24010001 ', '2025-10-15'); "
         "insert into LYYghospital (YgId, Ygmoney, Ygyear, Ygmonth) values ('a25100001  ', 30, '2025', '10')");
    FrmPayIn* w = openPayIn();
    // Text2, 1, 3, 9, 16, 17, 19, unit, sex, leave type: hired on the 10th, left on the 15th, no one's
    const std::pair<const char*, const char*> picks[] = {
        {"A25100001", "王小明|1.5|19.5|0|0|30|0|一廠|女|事假"}, {"A24010001", "李四||15|0|0|0|0|一廠|男|"}, {"ZZZ", "||30|0|0|0|0|||"}};
    for (const auto& [number, shown] : picks) {
        w->DataCombo1->setEditText(number);
        EXPECT_EQ((texts(w, {2, 1, 3, 9, 16, 17, 19}) << w->DataCombo5->currentText() << w->Combo2->currentText()
                                                      << w->Combo1->currentText()).join('|'), shown);
    }
    EXPECT_TRUE(w->Combo1->isEnabled());

    // without a year: the notice, the year picker focused, the number emptied
    w->Combo3->setEditText("");
    w->DataCombo1->setEditText("A24010001");
    EXPECT_EQ(boxes.last().text + w->DataCombo1->currentText(), "請選擇年月份!");
    EXPECT_TRUE(w->Combo3->hasFocus());
}

TEST_F(PayInTest, AddStoresTheCalculatedRowAndRefreshesTheMonth)
{
    wage("B24010001", "陳五", "二廠", "2025", "10");
    FrmPayIn* w = openPayIn();
    w->DataCombo1->setEditText("A24010001");
    // the pay box still holding a text typed while paid by output: recalculated to the same 1200
    for (const auto& [n, value] : {std::pair{5, "100"}, {7, "2"}, {10, "10"}, {11, "5"}, {4, "1200元"}}) w->text(n)->setText(value);
    EXPECT_EQ(told(w->cmdadd, {MsgAnswer::No}), QStringList{"真的要添加員工李四在2025年10月的記錄嗎?"});
    EXPECT_EQ(texts(w, {4, 6, 8, 12, 13, 14, 20, 21}), QStringList({"1200", "300", "60", "1700", "90", "80", "170", "1530"}));
    w->tvTreeView->expandAll();
    expectReadable(w);

    EXPECT_EQ(told(w->cmdadd), QStringList({"真的要添加員工李四在2025年10月的記錄嗎?", "資料已成功保存!是否繼續錄入新資料"}));
    EXPECT_EQ(payRow("A24010001", {"Ygworkday", "Ygjobpay", "Ygaddpay", "Ygzupay", "Ygaddworkpay", "Ygallworkpay", "Ygorderpay",
                                   "Ygallothercostpay", "Ygmustpay", "Ygqinday", "Ygzu", "Ygclass", "YgaddworkpayMust",
                                   "Ygyearmonth", "YgYesOrNo", "Ygsex", "Ygunit", "Ygyear", "Ygmonth"}),
              "30.0/1200.0/100.0/300.0/2.0/60.0/1700.0/170.0/1530.0/-/組長/甲班/25.0/2025/10/T/男/一廠/2025/10");
    EXPECT_EQ(w->DataCombo1->currentText() + w->text(5)->text(), "");  // "continue" cleared the boxes
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 2);
    EXPECT_EQ(tree(w->tvTreeView->topLevelItem(0)), "雲杉公司各部門(一廠(A24010001),二廠(B24010001))");
    EXPECT_EQ(w->panelText(), "公司總人數: 3   已錄入員工工資:  2  還未錄入員工工資:1");

    // an unknown number and a failing write store nothing and report no success
    w->DataCombo1->setEditText("ZZZ");
    EXPECT_EQ(told(w->cmdadd), QStringList{"沒有與之相關的記錄!"});
    w->DataCombo1->setEditText("A25100001");
    expectFailureChangesNothing("INSERT", [w] { w->cmdadd->click(); });
}

TEST_F(PayInTest, LoadsChangesAndDeletesAStoredRow)
{
    wage("A24010001", "李四", "一廠", "2025", "10");
    wage("B24010001", "陳五", "二廠", "2025", "10");
    exec("insert into LYYgAddOrOut (YgId, Ygmoney, YgAddorout, Ygyear, Ygmonth) values ('A24010001', -30, 'F', '2025', '10')");
    FrmPayIn* w = openPayIn();

    // the stored figures win over the month's events; only the number column loads
    clickGrid(w->DataGrid1, "A24010001");
    EXPECT_EQ(texts(w, {2, 3, 4, 5, 16, 21}), QStringList({"李四", "30", "1200", "70", "0", "1500"}));
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());
    clickGrid(w->DataGrid1, "A24010001", "姓名");
    EXPECT_EQ(texts(w, {2, 3, 21}), QStringList({"", "", ""}));

    w->tvTreeView_NodeClick(node(w, "一廠"));
    EXPECT_EQ(w->panelText(), "一廠總人數: 2;   2025年10月已錄員工工資人數: 1  未錄入員工工資人數: 1");
    w->tvTreeView_NodeClick(w->tvTreeView->topLevelItem(0));
    EXPECT_TRUE(w->panelText().startsWith("一廠"));

    // a typed number cannot widen the delete, and one without a row of the month is told so
    w->DataCombo1->setEditText("x' or '1'='1");
    EXPECT_EQ(told(w->cmdDelete), QStringList({"沒有與之相關的記錄!"}));
    clickGrid(w->DataGrid1, "A24010001");
    w->DataCombo1->setEditText("A25100001");
    EXPECT_EQ(told(w->cmdEdit).value(1), "沒有與之相關的記錄!");
    // a loaded row another clerk deleted is told so
    clickGrid(w->DataGrid1, "B24010001");
    exec("delete from LYYgPay where YgId = 'B24010001'");
    EXPECT_EQ(told(w->cmdDelete), QStringList({db::staleRecordText()}));
    exec("insert into LYYgPay (YgId, Ygname, Ygunit, Ygyear, Ygmonth, YgYesOrNo) values ('B24010001', '陳五', '二廠', '2025', '10', 'T')");

    // the question names the stored row's employee, whatever the name box shows
    clickGrid(w->DataGrid1, "A24010001");
    w->text(2)->setText("別人");
    EXPECT_EQ(told(w->cmdDelete), QStringList({"真的要刪除員工李四在2025年10的記錄嗎?", "記錄已成功刪除!"}));
    EXPECT_EQ(tree(w->tvTreeView->topLevelItem(0)), "雲杉公司各部門(一廠,二廠(B24010001))");
    EXPECT_EQ(w->DataCombo1->currentText(), "");
    EXPECT_FALSE(w->cmdDelete->isEnabled());
}

TEST_F(PayInTest, SearchMonthChangeOptionsAndEnterKeys)
{
    wage("A24010001", "李四", "一廠", "2025", "10");
    wage("B24010001", "李四", "二廠", "2025", "10");
    wage("A23010009", "舊人", "一廠", "2025", "10", "F");
    FrmPayIn* w = openPayIn();

    w->text(22)->setText("A24010001");
    EXPECT_TRUE(told(w->cmdseek).isEmpty());
    EXPECT_EQ(w->DataCombo1->currentText() + w->text(4)->text(), "A240100011200");
    w->Option4->click();
    w->text(22)->setText("李四");
    EXPECT_EQ(told(w->cmdseek), QStringList{"找到2條記錄!"});
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 2);
    w->text(22)->setText("無名");
    EXPECT_EQ(told(w->cmdseek), QStringList{"沒有與之相關的記錄!"});
    EXPECT_EQ(w->text(22)->selectedText(), "無名");

    // paid by output: typed pay open, overtime hours locked; paid by time: the other way round
    w->Option1->click();
    EXPECT_TRUE(!w->text(4)->isReadOnly() && w->text(7)->isReadOnly());
    w->Option2->click();
    EXPECT_TRUE(w->text(4)->isReadOnly() && !w->text(7)->isReadOnly() && !w->text(19)->isReadOnly() && !w->text(10)->isReadOnly());

    w->Option5->click();
    EXPECT_EQ(w->DataCombo1->count(), 1);
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 1);
    EXPECT_EQ(w->panelText(), "離職總人數: 1   已錄入員工工資:  1  還未錄入員工工資:0");
    EXPECT_EQ(node(w, "A23010009")->parent()->text(0), "一廠");

    w->text(1)->setFocus();
    pressEnter(w->text(1));
    EXPECT_TRUE(w->text(1)->hasFocus());  // the leave type is still disabled
    pressEnter(w->text(14));
    EXPECT_TRUE(w->cmdadd->hasFocus());

    w->Combo4->setEditText("9");
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 0);
    w->Combo3->setEditText("2024");
    w->Combo4->setEditText("2");
    EXPECT_EQ(w->text(34)->text(), "29");
}

// Another clerk writes while asked: the month's row is stored once (told in a critical box), the register
// is read again with the write, and no row is written or deleted that is no longer the one read or loaded;
// the grid then shows the month's rows as they stand.
TEST_F(PayInTest, AnotherClerksWriteWhileTheQuestionIsOpenIsNeverOverwritten)
{
    const QString sameRow = "insert into LYYgPay (YgId, Ygname, Ygyear, Ygmonth, Ygmustpay, YgYesOrNo) "
                            "values ('A24010001', '李四', '2025', '10', 1, 'T')";
    const QString takeRow = "delete from LYYgPay where YgId = 'A24010001'; insert into LYYgPay (rowid, YgId, Ygname, Ygyear, "
                            "Ygmonth, Ygmustpay) values (1, 'B24010001', '陳五', '2025', '10', 7)";
    const QString numbered = "update LYYgPay set YgNumId = '1'";
    struct Case { QString act, other, told; QString stored; };
    std::vector<Case> cases = {
        {"add", sameRow, "員工李四在2025年10月的資料已經錄入,請核查", "A24010001:1.0"},
        {"add", "delete from LYYgBase where YgId = 'A24010001'", "沒有與之相關的記錄!", ""},
        {"add", "BEGIN EXCLUSIVE", kLocked, ""},
        {"add", "update LYYgBase set YgYesOrNo = 'F' where YgId = 'A24010001'", "員工李四已經離職!請核查再錄入!", ""},
        {"add since the pick", "update LYYgBase set Ygunit = '二廠' where YgId = 'A24010001'", db::staleRecordText(), ""},
        {"edit", "update LYYgBase set YgYesOrNo = 'F'; update LYYgPay set YgYesOrNo = 'F'", "員工李四已經離職!請核查再錄入!",
         "A24010001:1500.0:F"},
        {"edit", "update LYYgPay set Ygmustpay = 2000", db::staleRecordText(), "A24010001:2000.0"},
        {"delete", takeRow, db::staleRecordText(), "B24010001:7.0"},
        {"delete", "update LYYgPay set Ygmustpay = 2000", db::staleRecordText(), "A24010001:2000.0"},
        {"delete", "BEGIN EXCLUSIVE", kLocked, "A24010001:1500.0"},  // still listed
        {"delete since the pick", "update LYYgPay set Ygqintype = '事假'", db::staleRecordText(), "A24010001:1500.0"},
        // the sequence numbers a print gave the month's rows, while asked or since the pick
        {"delete", numbered, "記錄已成功刪除!", ""},
        {"delete since the pick", numbered, "記錄已成功刪除!", ""},
    };
    // what the row takes from the register, changed while asked: name, unit, position, team and each rate
    for (const char* column :
         {"Ygname", "Ygunit", "Ygzu", "Ygclass", "Ygdaypay", "Ygalldaypay", "Ygxenpay", "Ygzupay", "Ygsopay", "Ygaddpay"})
        for (const QString act : {"add", "edit"})
            cases.push_back({act, QString("update LYYgBase set %1 = '9' where YgId = 'A24010001'").arg(column),
                             db::staleRecordText(), act == "add" ? "" : "A24010001:1500.0"});
    db::setBusyTimeout(100);
    FrmPayIn* w = openPayIn();
    for (const auto& c : cases) {
        SCOPED_TRACE((c.act + ": " + c.other).toStdString());
        exec("delete from LYYgPay; delete from LYYgBase where YgId = 'A24010001'");
        employee("A24010001", "李四", "男", "一廠", "2024-01-01", "T");
        const bool adding = c.act.startsWith("add");
        if (!adding) wage("A24010001", "李四", "一廠", "2025", "10");
        w->Combo4_Change();
        if (!adding) clickGrid(w->DataGrid1, "A24010001");
        else w->DataCombo1->setEditText("A24010001");
        w->text(5)->setText("90");
        QPushButton* button = adding ? w->cmdadd : c.act == "edit" ? w->cmdEdit : w->cmdDelete;
        const QStringList shown = toldWhileOther(c.other, c.act.endsWith("pick"), [button] { button->click(); });
        EXPECT_EQ(shown.mid(1), QStringList{c.told});  // after the question
        EXPECT_EQ(scalar("select group_concat(YgId||':'||Ygmustpay||ifnull(':'||nullif(YgYesOrNo, 'T'), '')) from LYYgPay"), c.stored);
        const QStringList listed = gridColumn(w->DataGrid1, "工號", "實發工資");
        EXPECT_EQ(listed.join(','),
                  scalar("select group_concat(YgId||':'||cast(Ygmustpay as integer)) from LYYgPay where YgYesOrNo = 'T'"));
        if (c.act.startsWith("delete") && !listed.filter("A24010001:").isEmpty()) {  // picked again, it goes
            clickGrid(w->DataGrid1, "A24010001");
            EXPECT_EQ(told(w->cmdDelete).mid(1), QStringList{"記錄已成功刪除!"});
        }
    }
}

// The number typed key by key while another program locks the file: one wait and one notice, and nothing of his
// month shown (no "0" read from nothing); once the lock goes, the add reads his month again, keeps what was typed
// since (the attendance over the one it proposes) and stores what it read.
TEST_F(PayInTest, ANumberTypedUnderALockIsToldOnceAndReadAgainByTheAdd)
{
    exec("insert into LYXensat (YgId, Ygnumday, Ygsatwhat, Ygyear, Ygmonth) values ('A24010001', 1.5, '事假', '2025', '10')");
    exec("insert into LYYgAddOrOut (YgId, Ygmoney, YgAddorout, Ygyear, Ygmonth) values ('A24010001', 20, 'T', '2025', '10')");
    FrmPayIn* w = openPayIn();
    const auto typed = [w] { w->DataCombo1->setFocus(); QTest::keyClicks(w->DataCombo1->lineEdit(), "A24010001"); };
    EXPECT_EQ(toldWhileLocked(typed, 300, 2), QStringList{kLocked});
    EXPECT_EQ(texts(w, {2, 1, 3, 9, 16, 17, 19}).join('|') + w->DataCombo5->currentText(), "||||||");
    for (const auto& [n, keys] : {std::pair{3, "25"}, {5, "100"}}) {
        w->text(n)->setFocus();
        QTest::keyClicks(w->text(n), keys);
    }
    EXPECT_EQ(told(w->cmdadd, {MsgAnswer::Yes, MsgAnswer::No}),
              QStringList({"真的要添加員工李四在2025年10月的記錄嗎?", "資料已成功保存!是否繼續錄入新資料"}));
    EXPECT_EQ(payRow("A24010001", {"Ygname", "Ygunit", "Ygqinday", "Ygcapay", "Ygworkday", "Ygaddpay"}), "李四/一廠/1.5/20.0/25.0/100.0");
}
