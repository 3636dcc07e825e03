#include "PeopleFixture.h"

using app::MsgAnswer;
using employees::FrmPeopleBase;

// Two employees, each with a row in every other table of employees.
class PeopleBaseWrites : public PeopleFixture {
protected:
    void SetUp() override
    {
        PeopleFixture::SetUp();
        for (const QString id : {"A25100001", "A25100002"}) {
            employee(id, id == "A25100001" ? "王小明" : "李美華");
            for (const QString& t : kEmployeeTables.mid(1))
                exec(QString("insert into %1 (YgId, Ygname) values ('%2','舊名')").arg(t, id));
        }
        exec("update LYYgPay set Ygunit = '一廠', Ygsex = '男', Ygzu = '作業員', Ygclass = '甲班'");
        exec("update LYYgJobMove set YgPart = '生產部'");
    }
};

TEST_F(PeopleBaseWrites, AddWithGeneratedAndTypedNumbers)
{
    exec("insert into LYYgJobMove (YgId, YgIdS) values ('Z-GONE', 'A25100003')");  // a transfer of one deleted since
    FrmPeopleBase* w = openRegister();
    fillRequired(w);
    w->Text5->setText(" O'Neil 路 ");
    EXPECT_EQ(told([&] { w->cmdadd_Click(); }), (QStringList{"真的要添加員工的資料嗎?", "資料添加成功,是否繼續錄入新資料?"}));
    EXPECT_EQ(scalar("select Ygborn || Ygsex || YgInFactory || YgYesOrNo || cast(Ygdaypay as integer) from LYYgBase "
                     "where YgId = 'A25100004'"), "O'Neil 路女2025-10-15T0");
    EXPECT_TRUE(w->Text1->text().isEmpty());  // Yes: the boxes are emptied
    EXPECT_EQ(w->panelText() + QString::number(w->DataGrid1->model()->rowCount()) + QString::number(openDepartment(w, 0)->childCount()),
              "公司總人數:333");

    fillRequired(w);
    told([&] { w->cmdadd_Click(); }, {MsgAnswer::Yes, MsgAnswer::No});
    EXPECT_EQ(w->Text1->text(), "A25100005");  // No: the boxes keep the values

    w->Option4->click();
    type({{w->Text1, "  X-001 "}, {w->Text2, "O'Neil"}, {w->Text3, "11010119900307123x"}});
    w->cmdadd_Click();
    // an ID card number is kept as typed, its check character written as X
    EXPECT_EQ(scalar("select Ygname || Yguid || typeof(Yguid) from LYYgBase where YgId = 'X-001'"), "O'Neil11010119900307123Xtext");
}

// Each refusal shows its message (only the first failing check speaks), focuses the box to correct
// and writes nothing.
TEST_F(PeopleBaseWrites, AddRefusals)
{
    FrmPeopleBase* w = openRegister();
    exec("insert into LYYgOutTable (YgId) values ('Z-OLD'); insert into LYYgJobMove (YgId, YgIdS) values ('Z-GONE', 'Z-NEW')");
    const auto add = [w] { w->cmdadd_Click(); };
    const QString asked = "真的要添加員工的資料嗎?";
    expectRefused(add, {"部門不能為空!"}, w->DataCombo4);
    fillRequired(w);
    w->Text3->setText("1e3");  // a number, but no code of digits
    expectRefused(add, {"只能輸入數字!"}, w->Text3);
    EXPECT_EQ(w->Text3->selectedText(), "1e3");
    type({{w->Text3, "123456789012345"}, {w->DataCombo7, ""}});
    expectRefused(add, {"職位不能為空!"}, w->DataCombo7);

    // no number can be formed (a unit without a letter): a stale number is not used
    fillRequired(w, "無字廠");
    w->Text1->setText("A25100009");
    expectRefused(add, {"工號不能為空"}, w->Text1);
    w->Option4->click();
    w->Text1->setText("   ");
    expectRefused(add, {"工號不能為空"}, w->Text1);
    // a typed number in use, here only on history rows (a transfer's new number too): asked first, then refused
    for (const QString taken : {"Z-OLD", "z-new"}) {
        w->Text1->setText(taken);
        expectRefused(add, {asked, "該工號已被占用"}, w->Text1);
        EXPECT_EQ(w->Text1->selectedText(), taken);
    }
    w->Text1->setText("NEW1");
    boxes.answer(MsgAnswer::No);
    expectRefused(add, {asked}, w->Text1);
    // a failed write is reported as such, never as success
    db::setWriteFailureHook([](const QString& sql) { return sql.startsWith("INSERT INTO \"LYYgBase\""); });
    expectRefused(add, {asked, "查詢錯誤forced failure"}, w->Text1);
}

TEST_F(PeopleBaseWrites, ChangeCarriesNameUnitAndSexIntoTheListedTablesOrNothing)
{
    exec("update LYYgBase set Ygdaypay = 400, Ygwork = '在職' where YgId = 'A25100001'");
    FrmPeopleBase* w = openRegister();
    // a failure inside the cascade of a change or a delete leaves every table unchanged
    for (const char* failing : {"update LYXensat", "delete from LYXensat"}) {
        pickCell(w, "A25100001");
        w->Text2->setText("新名");
        expectFailureChangesNothing(failing, [&] { failing[0] == 'u' ? w->cmdEdit_Click() : w->cmdDelete_Click(); });
        EXPECT_EQ(w->Text2->text(), "新名");  // nothing emptied after a failed delete
    }

    pickCell(w, "A25100001");  // a change has no position check
    type({{w->Text2, "O'Neil"}, {w->DataCombo5, "二廠"}, {w->Combo1, "女"}, {w->DataCombo7, ""}, {w->Text1, "a25100001"}});
    EXPECT_EQ(told([&] { w->cmdEdit_Click(); }), (QStringList{"真的要修改員工O'Neil的資料嗎?", "資料修改成功"}));
    EXPECT_FALSE(w->cmdEdit->isEnabled());
    const std::tuple<const char*, const char*, int> rows[] = {
        {"LYYgBase", "Ygname || Ygunit || Ygsex || Ygzu || Ygdaypay || Ygwork || YgYesOrNo = 'O''Neil二廠女400.0在職T'", 1},
        {"LYYgPay", "Ygname || Ygunit || Ygsex || Ygzu || Ygclass = 'O''Neil二廠女作業員甲班'", 1},
        {"LYYghospital", "Ygname || Ygunit = 'O''Neil二廠'", 1}, {"LYXensat", "Ygname || Ygunit = 'O''Neil二廠'", 1},
        {"LYYgAddOrOut", "Ygname || Ygunit = 'O''Neil二廠'", 1}, {"LYYgotherCost", "Ygname || Ygunit = 'O''Neil二廠'", 1},
        {"LYYgJobMove", "Ygname || YgPart = 'O''Neil生產部'", 1}, {"LYYgOutTable", "Ygname = '舊名' and Ygunit is null", 1}};
    for (const auto& [table, where, n] : rows)
        EXPECT_EQ(count(table, QString("YgId = 'A25100001' collate binary and ") + where), n) << table;
    EXPECT_EQ(count("LYYgPay", "YgId = 'A25100002' and Ygname = '舊名'"), 1);
}

TEST_F(PeopleBaseWrites, ChangeRefusalsTheActiveFlagAndDelete)
{
    departed("A25090001");
    FrmPeopleBase* w = openRegister();
    // a refused change writes nothing and leaves the button enabled (the boxes are checked as for an add)
    const std::tuple<QWidget*, const char*, const char*> refusals[] = {{w->Text1, " ", "工號不能為空"},
                                                                       {w->DataCombo4, "", "部門不能為空!"}};
    for (const auto& [box, text, message] : refusals) {
        pickCell(w, "A25100002");
        type({{box, text}});
        expectRefused([&] { w->cmdEdit_Click(); }, {message}, box);
        EXPECT_TRUE(w->cmdEdit->isEnabled()) << message;
    }
    fillRequired(w);
    type({{w->Text1, "A25090001"}, {w->Text5, "新地址"}});
    w->cmdEdit_Click();
    EXPECT_EQ(scalar("select Ygborn || YgYesOrNo from LYYgBase where YgId = 'A25090001'"), "新地址F");
    w->Text1->setText("NOBODY");  // a number without a row: no question
    EXPECT_EQ(told([&] { w->cmdEdit_Click(); }), QStringList{"沒有與之相關的記錄!"});

    // delete removes exactly the employee's rows, those under the number he had before his transfer and the transfer
    // too; one his history changed while asked, or with a number not his alone, keeps every row
    const QString asked = "真的要刪除員工改名的資料嗎?,若選擇<是>,員工改名的資料將全部被刪除";
    const char* moved = "insert into LYYgJobMove (YgId, YgIdS, Ygmoveday) values ('A24010001', 'A25100001', '2024-01-05'); "
                        "insert into LYXensat (YgId) values ('A24010001')";
    const struct { const char* history; const char* whileAsked; QStringList told; } deletes[] = {
        {moved, "update LYYgJobMove set Ygname = '王小明' where YgId = 'A24010001'", {asked, db::staleRecordText()}},
        {"insert into LYYgJobMove (YgId, YgIdS, Ygmoveday) values ('A25100002', 'A25100001', '2024-01-05')", "",
         {"工號A25100002的資料無法確定屬於同一員工,不能刪除!請核查!\n員工資料:A25100002 李美華\n"
          "調動記錄:A25100002→A25100001(2024-01-05)"}},
        {moved, "", {asked, "資料刪除成功"}},  // last: he goes
    };
    for (const auto& c : deletes) {
        exec("delete from LYYgJobMove where YgIdS = 'A25100001'; delete from LYXensat where YgId = 'A24010001'; " + QString(c.history));
        pickCell(w, "A25100001");
        w->Text2->setText("改名");
        const QStringList his = rowsOf("A25100001,A24010001"), others = rowsOf("A25100002");
        EXPECT_EQ(toldWhileOther(c.whileAsked, false, [&] { w->cmdDelete_Click(); }), c.told);
        EXPECT_EQ(rowsOf("A25100001,A24010001"), c.told.value(1) == "資料刪除成功" ? QStringList() : his);
        EXPECT_EQ(rowsOf("A25100002"), others);
    }
    EXPECT_EQ(w->Text1->text() + w->panelText() + QString::number(openDepartment(w, 0)->childCount()), "公司總人數:11");
    w->Text1->setText("A25090001");  // one who has left is not deleted here, and nothing is asked
    EXPECT_EQ(told([&] { w->cmdDelete_Click(); }), QStringList{"沒有與之相關的記錄!"});
    EXPECT_EQ(count("LYYgBase", "YgId = 'A25090001'"), 1);

    // the employee shown, transferred by another clerk since: a change and a delete are told and
    // write nothing; the grid is read again, without him (and with one added meanwhile); a new pick deletes
    pickCell(w, "A25100002");
    employee("A25100003", "張三");
    ASSERT_TRUE(otherClerk()->exec("update LYYgBase set YgId = 'B25100002' where YgId = 'A25100002'"));
    w->Text5->setText("新地址");
    const QString before = snapshot();
    EXPECT_EQ(told([&] { w->cmdEdit_Click(); }), QStringList{db::staleRecordText()});
    EXPECT_EQ(told([&] { w->cmdDelete_Click(); }), QStringList{db::staleRecordText()});
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(gridColumn(w->DataGrid1, "員工工號"), (QStringList{"A25100003", "B25100002"}));
    pickCell(w, "A25100003");
    EXPECT_EQ(told([&] { w->cmdDelete_Click(); }),
              (QStringList{"真的要刪除員工張三的資料嗎?,若選擇<是>,員工張三的資料將全部被刪除", "資料刪除成功"}));
    EXPECT_EQ(count("LYYgBase", "YgId = 'A25100003'"), 0);
}
