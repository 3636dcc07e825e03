#include "MovesFixture.h"

#include "events/RegisterForm.h"

#include <QTest>

using namespace events;

// One dated registration window of each kind, three employees and two reward categories.
class RegisterFormTest : public testing_support::AppFixture, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        exec("insert into LYYgBase (YgId, Ygname, Ygunit) values ('A25100001','王小明','一車間'), "
             "('A25100002','李四','二車間'), ('Q''01','O''Neil','三車間'); insert into LYGandF values ('遲到', -50), ('全勤', 30)");
        for (const RegisterKind& k : RegisterForm::kinds())
            if (k.name == GetParam()) kind = k;
        loginActive();
    }
    void openWindow(std::initializer_list<std::pair<QString, QString>> records = {})
    {
        for (const auto& [id, date] : records) exec(recordSql(id, date));
        ASSERT_TRUE(w = qobject_cast<RegisterForm*>(open(GetParam())));
    }

    // A record {number, date} as another operator leaves it: their own name and unit, the year and month of its date.
    QString recordSql(const QString& id, const QString& date) const
    {
        const bool leave = kind.shape == RegisterShape::Leave, reward = kind.shape == RegisterShape::Reward;
        return QString("insert into %1 (YgId, Ygname, Ygunit, Yguser, Ygyear, Ygmonth, %2, %3, %4%5) values "
                       "('%6', '舊名', '舊單位', '張三', '%7', '%8', '%9', 7, '舊原因'")
                   .arg(kind.table, kind.dateColumn, kind.amountColumn, kind.textColumn,
                        leave ? ", Ygendday, Ygsatwhat" : reward ? ", Ygaddorouttype" : "", db::sqlQuote(id), date.left(4))
                   .arg(date.mid(5, 2).toInt()).arg(date)
               + (leave ? ", '" + date + "', '病假')" : reward ? ", '全勤')" : ")");
    }

    void setDates(const QString& date)
    {
        w->DTPicker1->setDate(QDate::fromString(date, Qt::ISODate));
        if (w->DTPicker3) w->DTPicker3->setDate(w->DTPicker1->date());
    }
    // The amount the operator gives: the reward window takes it from a category.
    void setAmount(const QString& category, const QString& amount)
    {
        if (kind.shape == RegisterShape::Reward) w->DataCombo4->setEditText(category);
        else w->Text3->setText(amount);
    }
    void fillValid(const QString& id, const QString& date)
    {
        w->DataCombo1->setEditText(id);
        setDates(date);
        setAmount("遲到", kind.shape == RegisterShape::Leave ? " 1.5 " : " 12.5 ");
        if (w->Combo1) w->Combo1->setEditText("事假");
        w->Text4->setPlainText("原因");
    }

    QString stored(const QString& column, const QString& date)
    {
        return scalar(QString("select %1 from %2 where %3 = '%4'").arg(column, kind.table, kind.dateColumn, date));
    }
    QStringList ids() { return gridColumn(w->DataGrid1, "工號"); }
    void pick(const QString& date, const QString& id = "A25100001")
    {
        const int r = gridColumn(w->DataGrid1, "工號", kind.dateCaption, '@').indexOf(id + '@' + date);
        ASSERT_GE(r, 0) << date.toStdString();
        w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(r, 0));
        w->DataGrid1_Click();
    }

    // An amount an edit may give: leave days are never negative.
    QString editAmount() const { return kind.shape == RegisterShape::Leave ? "2" : "-50"; }

    RegisterKind kind;
    RegisterForm* w = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Kinds, RegisterFormTest, ::testing::Values("frmxensat", "frmYgaddorout", "frmYghospital", "frmYgothercost"),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_P(RegisterFormTest, OpensOnTodaysMonthLooksUpAndFits)
{
    openWindow({{"A25100001", "2025-10-03"}, {"A25100002", "2025-11-03"}, {"Q'01", "2024-11-08"}});
    EXPECT_EQ(shown({w->DataCombo2, w->DataCombo3, w->Text5}) + '|' + ids().join(','), "2025|10|admin|A25100001");
    w->DataCombo1->showPopup();  // every employee, in service or not
    w->DataCombo1->hidePopup();
    EXPECT_EQ(w->DataCombo1->count(), 3);

    // a lookup that finds no employee empties name and unit
    w->DataCombo1->setEditText("Q'01");
    EXPECT_EQ(shown({w->Text1, w->Text2}), "O'Neil|三車間");
    w->DataCombo1->setEditText("A2510000");
    EXPECT_EQ(shown({w->Text1, w->Text2}), "|");
    if (kind.shape == RegisterShape::Amount) {  // entering the number box looks it up again
        w->DataCombo1->setEditText("A25100001");
        exec("update LYYgBase set Ygname = '王大明' where YgId = 'A25100001'");
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w->DataCombo1, &in);
        EXPECT_EQ(w->Text1->text(), "王大明");
    }
    expectReadable(w);

    // the month picker changes the list; the year picker alone does not
    w->DataCombo2->setEditText("2024");
    EXPECT_EQ(ids(), QStringList{"A25100001"});
    w->DataCombo3->setEditText("11");
    EXPECT_EQ(ids(), QStringList{"Q'01"});
}

TEST_P(RegisterFormTest, AddWritesTheLoggedInOperatorAndYesToContinueEmptiesTheBoxes)
{
    openWindow({{"A25100002", "2025-10-01"}});
    pick("2025-10-01", "A25100002");  // 張三's record shown: the add writes who is logged in
    fillValid("A25100001", "2025-10-03");
    EXPECT_EQ(told(w->cmdadd, {MsgAnswer::Yes, MsgAnswer::No}), QStringList({"真的要添加員工王小明的記錄嗎?", "記錄已成功添加,是否繼續添加新記錄?"}));
    const QString amount = kind.shape == RegisterShape::Leave ? "1.5" : kind.shape == RegisterShape::Reward ? "-50.0" : "12.5";
    EXPECT_EQ(stored(kind.amountColumn + "||typeof(" + kind.amountColumn + ")||YgId||Ygname||Ygunit||Yguser||Ygyear||'/'||Ygmonth",
                     "2025-10-03"),
              amount + "realA25100001王小明一車間admin2025/10");
    EXPECT_EQ(w->Text5->text() + '|' + QString::number(ids().size()), "admin|2");

    fillValid("A25100001", "2025-10-09");
    w->cmdadd_Click();
    EXPECT_EQ(count(kind.table), 3);
    EXPECT_EQ(shown({w->DataCombo1, w->Text1, w->Text4}), "||");
}

// A failed add or edit changes nothing, told as such. Delete finds the record of the date shown, then clears the boxes.
TEST_P(RegisterFormTest, FailedWritesThenDeleteOfTheShownDate)
{
    openWindow({{"A25100001", "2025-10-03"}, {"A25100002", "2025-10-03"}});
    fillValid("A25100002", "2025-10-04");
    expectFailureChangesNothing("", [this] { w->cmdadd_Click(); });  // every write fails
    pick("2025-10-03");
    setAmount("遲到", editAmount());
    expectFailureChangesNothing("", [this] { w->cmdEdit_Click(); });
    EXPECT_EQ(w->Text6->text(), "2025-10-03");

    setDates("2025-10-04");
    EXPECT_EQ(told(w->cmdDelete), QStringList({"真的要刪除記錄嗎?", "沒有與之相關的記錄!"}));  // no record of that date
    // a date retyped after the pick: the record of that date is shown before the question, and it goes
    exec(recordSql("A25100001", "2025-10-06"));
    setDates("2025-10-06");
    QString asked;  // the boxes as the question is asked
    boxes.whileOpen = [&](const Box&) { asked = asked.isEmpty() ? shown({w->Text3, w->Text6}) : asked; };
    EXPECT_EQ(told(w->cmdDelete), QStringList({"真的要刪除記錄嗎?", "記錄已成功刪除!"}));
    EXPECT_EQ(asked + '|' + stored("count(*)", "2025-10-06") + stored("count(*)", "2025-10-03"), "7|2025-10-06|02");

    pick("2025-10-03");
    EXPECT_EQ(told(w->cmdDelete), QStringList({"真的要刪除記錄嗎?", "記錄已成功刪除!"}));
    EXPECT_EQ(ids(), QStringList{"A25100002"});
    EXPECT_EQ(shown({w->DataCombo1, w->Text1, w->Text2, w->Text3, w->Text4, w->Combo1, w->DataCombo4}).remove('|'), "");
    // medical costs and deductions keep the picked date; the operator, date and pickers stay
    EXPECT_EQ(shown({w->Text6, w->Text5, w->DTPicker1, w->DataCombo3}),
              (kind.shape == RegisterShape::Amount ? "2025-10-03" : "") + QString("|張三|2025-10-03|10"));

    // a record stored without a date, its number with blanks around it (an older file), is picked,
    // changed and deleted like any other
    exec(recordSql(" A25100001 ", "2025-10-05"));
    exec("update " + kind.table + " set " + kind.dateColumn + " = null" + (w->DTPicker3 ? ", Ygendday = null" : "") + " where "
         + kind.dateColumn + " = '2025-10-05'");
    w->MonthChange();
    pick("", " A25100001 ");
    setAmount("遲到", kind.shape == RegisterShape::Leave ? "3" : "30");
    EXPECT_EQ(told(w->cmdEdit), (QStringList{"真的要修改記錄嗎?", "記錄已成功修改!"}));
    EXPECT_EQ(scalar("select " + kind.amountColumn + " from " + kind.table + " where trim(YgId) = 'A25100001'"),
              kind.shape == RegisterShape::Leave ? "3" : kind.shape == RegisterShape::Reward ? "-50" : "30");
    EXPECT_EQ(told(w->cmdDelete), QStringList({"真的要刪除記錄嗎?", "記錄已成功刪除!"}));
    EXPECT_EQ(ids(), QStringList{"A25100002"});
}

TEST_P(RegisterFormTest, ChecksRefuseWithTheirMessageAndFocus)
{
    // windows: empty for every window; box: set to value before the add or edit
    const struct { QStringList windows; bool edit; const char *box, *value, *message, *focus; } cases[] = {
        {{}, false, "DataCombo2", " ", "請輸入年月!", "DataCombo3"}, {{}, false, "DataCombo1", "", "請輸入工號!", "DataCombo1"},
        {{"frmxensat"}, false, "Combo1", " ", "請選擇請假類別", "Combo1"}, {{"frmxensat"}, false, "Text3", " ", "請假天數不能為空", "Text3"},
        {{"frmxensat"}, false, "Text3", "-0.5", "請輸入正確天數!", "Text3"},
        {{"frmxensat"}, true, "Text3", "1e308", "只能輸入數字!", "Text3"},  // no day count kept exactly
        {{"frmYgaddorout", "frmYghospital", "frmYgothercost"}, true, "Text3", "1e308", "數字太大,最多只能輸入14個字元!", "Text3"},
        {{"frmYghospital", "frmYgothercost"}, false, "Text3", "-9999999999.999", "小數位數太多,最多只能輸入14個字元!", "Text3"},
        {{"frmxensat"}, true, "DTPicker3", "2025-10-02", "結束日期不能早於開始日期!", "DTPicker3"},
        {{"frmxensat"}, false, "DTPicker3", "2026-10-03", "只能輸入同一年的請假日期!", "DTPicker3"},
        {{"frmxensat"}, true, "DTPicker3", "2025-11-02", "只能輸入同一個月的請假日期!若請假日期為跨月的,請分開來輸入!", "DTPicker3"},
        {{"frmYghospital"}, true, "Text3", "", "請輸入金額!", "Text3"}, {{"frmYgothercost"}, false, "Text3", "", "請輸入扣款金額!", "Text3"},
        {{"frmxensat", "frmYghospital", "frmYgothercost"}, false, "Text3", "12a", "只能輸入數字!", "Text3"},
        {{"frmYghospital"}, false, "Text4", "  ", "請輸入醫療項目!", "Text4"},
        {{"frmYghospital", "frmYgothercost"}, false, "DTPicker1", "2024-11-03", "只能選擇同一個年份", "DataCombo2"},
        {{"frmYghospital", "frmYgothercost"}, true, "DTPicker1", "2025-11-03", "只能選擇同一個月份!", "DataCombo3"},
        {{"frmYgothercost"}, false, "DataCombo3", "010", "只能選擇同一個月份!", "DataCombo3"},
        {{"frmYgaddorout", "frmYghospital"}, true, "DataCombo3", "", "請輸入年月份!", "DataCombo2"},
        // numbers no register row holds, nor one they begin
        {{}, false, "DataCombo1", "Z999", "沒有與之相關的記錄!", "DataCombo1"},
        {{}, false, "DataCombo1", "A2510000", "沒有與之相關的記錄!", "DataCombo1"},
        {{"frmxensat", "frmYgaddorout"}, true, "DataCombo1", "Z999", "沒有與之相關的記錄!", "DataCombo1"},
    };
    openWindow({{"A25100001", "2025-10-03"}});
    for (const auto& c : cases) {
        if (!c.windows.isEmpty() && !c.windows.contains(GetParam())) continue;
        w->DataCombo2->setEditText("2025");
        w->DataCombo3->setEditText("10");
        if (c.edit) pick("2025-10-03");
        fillValid("A25100001", c.edit ? "2025-10-03" : "2025-10-08");
        putText(w->findChild<QWidget*>(c.box), c.value);
        expectRefused([&] { (c.edit ? w->cmdEdit : w->cmdadd)->click(); }, {c.message}, w->findChild<QWidget*>(c.focus));
        auto* typed = QString(c.box) == "Text3" ? w->Text3 : QString(c.box) == "DataCombo1" ? w->DataCombo1->lineEdit() : nullptr;
        if (typed && QString(c.value).trimmed() != "") { EXPECT_EQ(typed->selectedText(), typed->text()) << c.message; }
    }
}

TEST_P(RegisterFormTest, RewardCategoryGivesTheAmountAndItsSignTheFlag)
{
    if (kind.shape != RegisterShape::Reward) return;
    openWindow();
    const struct { const char *date, *category, *stored; } cases[] = {
        {"2025-10-01", "遲到", "-50F"}, {"2025-10-02", "全勤", "30T"}, {"2025-10-03", "", "T"}};
    for (const auto& c : cases) {
        w->cmdp_Click();
        w->DataCombo1->setEditText("A25100001");
        w->DTPicker1->setDate(QDate::fromString(c.date, Qt::ISODate));
        w->DataCombo4->setEditText(c.category);
        w->cmdadd_Click();
        EXPECT_EQ(stored("Ygmoney", c.date) + stored("YgAddorout||Ygaddorouttype", c.date), QString(c.stored) + c.category);
    }
    // a picked record keeps its own amount though its category now has another
    exec("update LYGandF set YgF = -80 where YgG = '遲到'");
    pick("2025-10-01");
    EXPECT_EQ(w->Text3->text(), "-50");
}

// An edit reaches the picked record only, never onto another's key; name and operator stay, year and month follow.
TEST_P(RegisterFormTest, PickShowsTheRecordsOwnValuesAndEditReachesItOnly)
{
    openWindow({{"A25100001", "2025-10-03"}, {"A25100001", "2025-10-05"}, {"A25100002", "2025-10-03"}});
    const QString before = snapshot();
    pick("2025-10-03");
    EXPECT_EQ(shown({w->DataCombo1, w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6}),
              "A25100001|舊名|舊單位|7|舊原因|張三|2025-10-03");
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());
    setDates("2025-10-05");
    EXPECT_EQ(told(w->cmdEdit), (QStringList{"真的要修改記錄嗎?", kind.duplicateMessage}));
    EXPECT_EQ(snapshot(), before);

    setDates("2025-10-03");
    w->DataCombo1->setEditText("A25100002");
    setAmount("遲到", editAmount());
    const QString amount = editAmount() + ".0";
    if (kind.editKeepsEmployee) {  // the employee stays as stored: the picked record gets the amount
        EXPECT_EQ(told(w->cmdEdit), (QStringList{"真的要修改記錄嗎?", "記錄已成功修改!"}));
        EXPECT_EQ(stored("group_concat(YgId||':'||" + kind.amountColumn + ")", "2025-10-03"),
                  "A25100001:" + amount + ",A25100002:7.0");
    } else {
        EXPECT_EQ(told(w->cmdEdit), (QStringList{"真的要修改記錄嗎?", kind.duplicateMessage}));
        EXPECT_EQ(snapshot(), before);
        pick("2025-10-03", "A25100002");
        w->DataCombo1->setEditText("Q'01");
        EXPECT_EQ(told(w->cmdEdit), (QStringList{"真的要修改記錄嗎?", "記錄已成功修改!"}));
        EXPECT_EQ(stored("group_concat(YgId)", "2025-10-03"), "A25100001,Q'01");
    }

    pick("2025-10-03");
    setDates("2025-11-04");
    if (kind.shape == RegisterShape::Amount) w->DataCombo3->setEditText("11");  // these keep to the month shown
    setAmount("遲到", editAmount());
    EXPECT_EQ(told(w->cmdEdit), (QStringList{"真的要修改記錄嗎?", "記錄已成功修改!"}));
    EXPECT_EQ(stored(kind.amountColumn + "||Ygname||Yguser||Ygyear||'/'||Ygmonth", "2025-11-04"), amount + "舊名張三2025/11");
    EXPECT_EQ(count(kind.table), 3);
    EXPECT_EQ(w->Text6->text(), "2025-11-04");
}

// Another clerk writes while asked: the checks are made again, no row is written or deleted that is not the one
// read, and the list shows the month as it stands; a record kept by a refused delete, picked again, goes.
TEST_P(RegisterFormTest, AnotherClerksWriteWhileTheQuestionIsOpenIsNeverOverwritten)
{
    const QString table = kind.table, date = kind.dateColumn;
    const QString takeRow = testing_support::takeRowid(table, "YgId = 'A25100001'", "YgId, " + date + ", " + kind.amountColumn,
                                                       "'A25100002', '2025-10-09', 3");
    // stored: number@date=amount of every record; none of this clerk's amounts is written over the other's
    const QString kept = "A25100001@2025-10-03=7.0", taken = "A25100002@2025-10-09=3.0";
    const QString otherText = "update " + table + " set " + kind.textColumn + " = '別人寫的'";
    const QString otherAmount = "update " + table + " set " + kind.amountColumn + " = 9";
    struct Case { QString act, other, told, stored; };
    std::vector<Case> cases;
    // the record of the day the add types, stored in a form of its own
    for (const QString day : {"2025-10-04", "2025/10/4", "2025-10-04 00:00:00", "２０２５-１０-０４"}) {
        const QString id = day.contains('/') ? " a25100001 " : "A25100001";  // an older file's number too
        cases.push_back({"add", recordSql(id, day), kind.duplicateMessage, kept + "," + id + "@" + day + "=7.0"});
    }
    cases.insert(cases.end(), {
        {"edit", otherText + " where YgId = 'A25100001'", db::staleRecordText(), kept},
        {"edit since the pick", otherText, db::staleRecordText(), kept}, {"delete", takeRow, db::staleRecordText(), taken},
        {"edit since the pick", "delete from " + table, db::staleRecordText(), ""},
        {"delete", otherAmount, db::staleRecordText(), "A25100001@2025-10-03=9.0"},
        {"delete since the pick", otherText, db::staleRecordText(), kept},
        {"delete since the pick", "delete from " + table, db::staleRecordText(), ""},
        {"delete", "BEGIN EXCLUSIVE", kLocked, kept},
        // the name the add stores is the one read: renamed while asked, nothing is stored
        {"add", "update LYYgBase set Ygname = '王大明' where YgId = 'A25100001'", db::staleRecordText(), kept},
        {"add", "update LYYgBase set Ygunit = '二廠' where YgId = 'A25100001'", db::staleRecordText(), kept},
        {"add", "delete from LYYgBase where YgId = 'A25100001'", "沒有與之相關的記錄!", kept},  // last: he is gone
    });
    db::setBusyTimeout(100);
    for (const auto& c : cases) {
        SCOPED_TRACE((c.act + ": " + c.other).toStdString());
        exec("delete from " + table);
        exec(recordSql("A25100001", "2025-10-03"));
        if (!w) openWindow();
        w->cmdp_Click();
        w->MonthChange();
        if (c.act == "add") fillValid("A25100001", "2025-10-04");
        else pick("2025-10-03");
        const bool editing = c.act.startsWith("edit");
        if (editing) setAmount("遲到", editAmount());
        QPushButton* button = c.act == "add" ? w->cmdadd : editing ? w->cmdEdit : w->cmdDelete;
        const QStringList shown = toldWhileOther(c.other, c.act.endsWith("pick"), [button] { button->click(); });
        EXPECT_EQ(shown.mid(1), QStringList{c.told});  // after the question
        EXPECT_EQ(scalar("select group_concat(YgId||'@'||" + date + "||'='||ifnull(" + kind.amountColumn + ", '')) from " + table),
                  c.stored);
        if (c.told == kind.duplicateMessage) { EXPECT_EQ(w->DataCombo1->lineEdit()->selectedText(), "A25100001"); }
        const QStringList listed = gridColumn(w->DataGrid1, "工號", kind.dateCaption, '@');
        EXPECT_EQ(listed.join(','), scalar("select group_concat(YgId||'@'||" + date + ") from (select * from " + table
                                           + " where Ygmonth='10'" + (kind.shape == RegisterShape::Leave ? "" : " order by YgId") + ")"));
        // refused as stale (the record and the employee then shown as stored now) or under a lock: pressed again, it works
        if ((c.told == db::staleRecordText() || c.told == kLocked) && button->isEnabled()) {
            EXPECT_EQ(told(button).value(1), c.act == "add" ? "記錄已成功添加,是否繼續添加新記錄?" : editing ? "記錄已成功修改!" : "記錄已成功刪除!");
        }
    }
}

// The number typed key by key while another program locks the file: one wait and one notice, name and unit left
// empty; once the lock goes, the add reads them again, asks with the name and stores what it read.
TEST_P(RegisterFormTest, ANumberTypedUnderALockIsToldOnceAndReadAgainByTheAdd)
{
    openWindow();
    const bool reward = kind.shape == RegisterShape::Reward;
    const QStringList typed = toldWhileLocked([this, reward] {
        w->DataCombo1->setFocus();
        QTest::keyClicks(w->DataCombo1->lineEdit(), "A25100001");
        if (reward) w->DataCombo4->setEditText("遲到");  // its amount not read either
    }, 300, reward ? 3 : 2);
    EXPECT_EQ(typed, QStringList(reward ? 2 : 1, kLocked));
    EXPECT_EQ(shown({w->Text1, w->Text2, w->Text3}), "||");
    setDates("2025-10-04");
    if (!reward) setAmount("", "3");
    if (w->Combo1) w->Combo1->setEditText("事假");
    w->Text4->setPlainText("原因");
    EXPECT_EQ(told(w->cmdadd, {MsgAnswer::Yes, MsgAnswer::No}),
              QStringList({"真的要添加員工王小明的記錄嗎?", "記錄已成功添加,是否繼續添加新記錄?"}));
    EXPECT_EQ(scalar("select YgId||Ygname||Ygunit||" + kind.amountColumn + " from " + kind.table),
              reward ? "A25100001王小明一車間-50.0" : "A25100001王小明一車間3.0");

    // another record picked under a lock, or gone since listed: told once, no record left to change or delete
    exec(recordSql("A25100002", "2025-10-05"));
    for (const bool locked : {true, false}) {
        w->MonthChange();
        pick("2025-10-04");
        if (!locked) exec("delete from " + kind.table + " where YgId = 'A25100002'");
        const auto other = [this] { pick("2025-10-05", "A25100002"); };
        EXPECT_EQ(locked ? toldWhileLocked(other, 300, 2) : told(other), QStringList(locked ? kLocked : db::staleRecordText()));
        EXPECT_EQ(shown({w->DataCombo1, w->Text1, w->Text3, w->Text4, w->Text6}), "||||");
        EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
    }
    EXPECT_EQ(ids(), QStringList{"A25100001"});
}

TEST_P(RegisterFormTest, LeaveTimesInUsualFormsAreReadAndKept)
{
    if (kind.shape != RegisterShape::Leave) return;
    const struct { const char *stored, *shown; } forms[] = {
        {"08:00:00", "08:00:00"}, {"08:00", "08:00:00"}, {"8:30:00", "08:30:00"}, {"5:30:00 PM", "17:30:00"},
        {"12:15 am", "00:15:00"}, {"下午 01:05:00", "13:05:00"}, {"早上八點", "00:00:00"}, {"", "00:00:00"},
    };
    openWindow({{"A25100001", "2025-10-03"}});
    for (const auto& f : forms) {
        SCOPED_TRACE(f.stored);
        exec(QString("update LYXensat set Ygstarttime = '%1', Ygendtime = '%1'").arg(f.stored));
        w->DTPicker2->setTime(QTime(11, 11, 11));  // the previous record's time
        w->DTPicker4->setTime(QTime(11, 11, 11));
        pick("2025-10-03");
        EXPECT_EQ(w->DTPicker2->time().toString("HH:mm:ss") + w->DTPicker4->time().toString("HH:mm:ss"), QString(f.shown) + f.shown);
        w->DTPicker4->setTime(QTime(18, 0));
        setAmount("", "2");
        w->cmdEdit_Click();
        EXPECT_EQ(scalar("select Ygstarttime||'|'||Ygendtime||'|'||Ygnumday from LYXensat"), QString(f.stored) + "|18:00:00|2.0");
    }
}
