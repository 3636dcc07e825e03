#include "support/AppFixture.h"

#include "app/FrmMain.h"
#include "data/Database.h"
#include "data/SqlText.h"
#include "events/RegisterForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include <stdexcept>

using events::RegisterForm;
using events::RegisterKind;
using events::RegisterShape;

// One dated registration window, opened from the main window on 2025-10-15, with three
// employees and two reward categories.
class RegisterFixture : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const char* e : {"A25100001,王小明,一車間", "A25100002,李四,二車間", "Q'01,O'Neil,三車間"}) {
            const QStringList f = QString::fromUtf8(e).split(',');
            exec(QStringLiteral("insert into LYYgBase (YgId, Ygname, Ygunit, YgYesOrNo) values ('%1','%2','%3','T')")
                     .arg(db::sqlQuote(f[0]), db::sqlQuote(f[1]), f[2]));
        }
        exec(QStringLiteral("insert into LYGandF values ('遲到', -50), ('全勤', 30)"));
        login();
        QApplication::setActiveWindow(app::FrmMain::instance());
    }

    RegisterForm* openWindow()
    {
        w = qobject_cast<RegisterForm*>(open(name));
        EXPECT_NE(w, nullptr);
        return w;
    }
    const RegisterKind& kind() const
    {
        for (const RegisterKind& k : RegisterForm::kinds())
            if (k.name == name) return k;
        throw std::logic_error("no such window");
    }
    RegisterShape shape() const { return kind().shape; }

    // A stored record as another operator left it: own name and unit, year and month of its date.
    void insertRecord(const QString& id, const QString& date, const QString& amount = QStringLiteral("7"))
    {
        const QDate d = QDate::fromString(date, Qt::ISODate);
        QString cols = QStringLiteral("YgId, Ygname, Ygunit, Yguser, Ygyear, Ygmonth, %1, %2, %3").arg(kind().dateColumn, kind().amountColumn, kind().textColumn);
        QString vals = QStringLiteral("'%1', '舊名', '舊單位', '張三', '%2', '%3', '%4', %5, '舊原因'")
                           .arg(db::sqlQuote(id)).arg(d.year()).arg(d.month()).arg(date, amount);
        if (shape() == RegisterShape::Leave) {
            cols += QStringLiteral(", Ygendday, Ygsatwhat");
            vals += QStringLiteral(", '%1', '病假'").arg(date);
        } else if (shape() == RegisterShape::Reward) {
            cols += QStringLiteral(", Ygaddorouttype");
            vals += QStringLiteral(", '全勤'");
        }
        exec(QStringLiteral("insert into %1 (%2) values (%3)").arg(kind().table, cols, vals));
    }

    // The boxes an add of this kind needs, for an employee on a date.
    void fillValid(const QString& id, const QString& date)
    {
        w->DataCombo1->setEditText(id);
        w->DTPicker1->setDate(QDate::fromString(date, Qt::ISODate));
        switch (shape()) {
        case RegisterShape::Leave:
            w->DTPicker3->setDate(w->DTPicker1->date());
            w->Combo1->setEditText(QStringLiteral("事假"));
            w->Text3->setText(QStringLiteral(" 1.5 "));
            break;
        case RegisterShape::Reward:
            w->DataCombo4->setEditText(QStringLiteral("遲到"));
            break;
        case RegisterShape::Amount:
            w->Text3->setText(QStringLiteral(" 12.5 "));
            break;
        }
        w->Text4->setPlainText(QStringLiteral("原因"));
    }

    QString stored(const QString& column, const QString& date)
    {
        return scalar(QStringLiteral("select %1 from %2 where %3 = '%4'").arg(column, kind().table, kind().dateColumn, date));
    }
    int records() { return count(kind().table); }

    QStringList gridColumn(const QString& caption)
    {
        QStringList out;
        auto* m = w->DataGrid1->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == caption)
                for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, c).data().toString();
        return out;
    }
    QStringList shownCaptions()
    {
        QStringList out;
        for (int c = 0; c < w->DataGrid1->model()->columnCount(); ++c)
            if (!w->DataGrid1->isColumnHidden(c)) out << w->DataGrid1->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }
    // A click on the number cell of the grid row with this date.
    void pick(const QString& date, const QString& id = QStringLiteral("A25100001"))
    {
        const QStringList ids = gridColumn(QStringLiteral("工號"));
        const QStringList dates = gridColumn(kind().dateCaption);
        int r = 0;
        while (r < ids.size() && (ids[r] != id || dates[r] != date)) ++r;
        ASSERT_LT(r, ids.size()) << date.toStdString();
        w->DataGrid1->setCurrentIndex(w->DataGrid1->model()->index(r, 0));
        w->DataGrid1_Click();
    }

    // The amount the operator gives: the reward window takes it from a category.
    void setAmount(const QString& category, const QString& amount)
    {
        if (shape() == RegisterShape::Reward) w->DataCombo4->setEditText(category);
        else w->Text3->setText(amount);
    }
    void setDates(const QString& date)
    {
        w->DTPicker1->setDate(QDate::fromString(date, Qt::ISODate));
        if (w->DTPicker3) w->DTPicker3->setDate(w->DTPicker1->date());
    }

    QString name;
    RegisterForm* w = nullptr;
};

class RegisterFormTest : public RegisterFixture, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        name = GetParam();
        RegisterFixture::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(Kinds, RegisterFormTest,
                         ::testing::Values(QStringLiteral("frmxensat"), QStringLiteral("frmYgaddorout"),
                                           QStringLiteral("frmYghospital"), QStringLiteral("frmYgothercost")),
                         [](const auto& info) { return info.param.toStdString(); });

TEST_P(RegisterFormTest, OpensOnTodaysMonthWithItsCaptionsAndFits)
{
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    insertRecord(QStringLiteral("A25100002"), QStringLiteral("2025-11-03"));
    openWindow();
    EXPECT_EQ(w->DataCombo2->currentText() + "/" + w->DataCombo3->currentText(), "2025/10");
    EXPECT_EQ(gridColumn("工號"), QStringList{"A25100001"});
    const QHash<QString, QStringList> expected = {
        {"frmxensat", {"工號", "開始日期", "結束日期", "天數", "類別"}},
        {"frmYgaddorout", {"工號", "姓名", "獎懲日期", "單位", "金額", "獎懲類別", "獎懲原因"}},
        {"frmYghospital", {"工號", "姓名", "醫療日期", "單位", "金額", "醫療項目"}},
        {"frmYgothercost", {"工號", "姓名", "扣款日期", "單位", "扣款金額", "扣款原因"}}};
    QStringList captions = expected.value(name);
    QStringList shown = shownCaptions();
    shown.sort();
    captions.sort();
    EXPECT_EQ(shown, captions);
    EXPECT_EQ(w->Text5->text(), "admin");
    EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
    EXPECT_EQ(w->Text1->isReadOnly(), name == "frmYghospital" || name == "frmYgothercost");
    EXPECT_EQ(app::FrmMain::instance()->panelText(2), "【" + kind().caption + "】");

    pick(QStringLiteral("2025-10-03"));
    for (QLabel* l : w->findChildren<QLabel*>()) EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    for (QPushButton* b : w->findChildren<QPushButton*>()) EXPECT_GE(b->width(), b->sizeHint().width());
    if (qEnvironmentVariableIsSet("TOLVANE_SCREENSHOTS"))
        w->frame()->grab().save(QDir(qEnvironmentVariable("TOLVANE_SCREENSHOTS")).filePath(GetParam() + ".png"));
}

TEST_P(RegisterFormTest, AddWritesTheLoggedInOperatorAndRefusesADuplicateAfterTheQuestion)
{
    insertRecord(QStringLiteral("A25100002"), QStringLiteral("2025-10-01"));
    openWindow();
    pick(QStringLiteral("2025-10-01"), QStringLiteral("A25100002"));
    EXPECT_EQ(w->Text5->text(), "張三");
    fillValid(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), "王小明一車間");
    boxes.answer(app::MsgAnswer::Yes);
    boxes.answer(app::MsgAnswer::No);
    w->cmdadd_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要添加員工王小明的記錄嗎?", "記錄已成功添加,是否繼續添加新記錄?"}));
    const QString amount = shape() == RegisterShape::Leave ? "1.5" : shape() == RegisterShape::Reward ? "-50" : "12.5";
    EXPECT_EQ(stored("YgId||Ygname||Ygunit||Yguser||Ygyear||'/'||Ygmonth", "2025-10-03"), "A25100001王小明一車間admin2025/10");
    EXPECT_EQ(stored(kind().amountColumn, "2025-10-03"), amount);
    EXPECT_EQ(stored("typeof(" + kind().amountColumn + ")", "2025-10-03"), "real");
    EXPECT_EQ(w->Text5->text(), "admin");
    EXPECT_EQ(gridColumn("工號").size(), 2);

    // No kept the boxes: the same add again is a duplicate, told after the question
    boxes.boxes.clear();
    w->cmdadd_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要添加員工王小明的記錄嗎?", kind().duplicateMessage}));
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(w->DataCombo1->lineEdit()->selectedText(), "A25100001");

    // Yes to the continue question empties the boxes
    fillValid(QStringLiteral("A25100001"), QStringLiteral("2025-10-09"));
    w->cmdadd_Click();
    EXPECT_EQ(records(), 3);
    EXPECT_EQ(w->DataCombo1->currentText() + w->Text1->text() + w->Text4->toPlainText(), "");
}

TEST_P(RegisterFormTest, PickShowsTheRecordsOwnValuesAndEditRefusesAnotherRecordsKey)
{
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-05"));
    openWindow();
    pick(QStringLiteral("2025-10-03"));
    EXPECT_EQ(QStringList({w->DataCombo1->currentText(), w->Text1->text(), w->Text2->text(), w->Text3->text(),
                           w->Text4->toPlainText(), w->Text5->text(), w->Text6->text()}),
              QStringList({"A25100001", "舊名", "舊單位", "7", "舊原因", "張三", "2025-10-03"}));
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());

    setDates(QStringLiteral("2025-10-05"));
    w->cmdEdit_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要修改記錄嗎?", kind().duplicateMessage}));
    EXPECT_EQ(stored("count(*)", "2025-10-03"), "1");

    boxes.boxes.clear();
    setDates(QStringLiteral("2025-10-20"));
    setAmount(QStringLiteral("遲到"), QStringLiteral("-50"));
    w->cmdEdit_Click();
    EXPECT_EQ(boxes.texts(), (QStringList{"真的要修改記錄嗎?", "記錄已成功修改!"}));
    EXPECT_EQ(stored(kind().amountColumn, "2025-10-20"), "-50");
    EXPECT_EQ(stored("Ygname||Yguser||Ygmonth", "2025-10-20"), "舊名張三10");
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(w->Text6->text(), "2025-10-20");
}

// The stored year and month follow the date, so the wage of that month counts the record.
TEST_P(RegisterFormTest, EditToAnotherMonthStoresThatMonth)
{
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    openWindow();
    pick(QStringLiteral("2025-10-03"));
    setDates(QStringLiteral("2025-11-04"));
    w->cmdEdit_Click();
    if (shape() == RegisterShape::Amount) {
        EXPECT_EQ(boxes.texts(), QStringList{"只能選擇同一個月份!"});
        EXPECT_TRUE(w->DataCombo3->hasFocus());
        w->DataCombo3->setEditText(QStringLiteral("11"));
        w->cmdEdit_Click();
    }
    EXPECT_EQ(boxes.last().text, "記錄已成功修改!");
    EXPECT_EQ(stored("Ygyear||'/'||Ygmonth", "2025-11-04"), "2025/11");
}

TEST_P(RegisterFormTest, DeleteRemovesTheRecordOfTheShownDateOnly)
{
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    insertRecord(QStringLiteral("A25100002"), QStringLiteral("2025-10-03"));
    openWindow();
    pick(QStringLiteral("2025-10-03"));
    setDates(QStringLiteral("2025-10-04"));  // no record there: nothing happens after the question
    w->cmdDelete_Click();
    EXPECT_EQ(boxes.texts(), QStringList{"真的要刪除記錄嗎?"});
    EXPECT_EQ(records(), 2);

    setDates(QStringLiteral("2025-10-03"));
    w->cmdDelete_Click();
    EXPECT_EQ(boxes.last().text, "記錄已成功刪除!");
    EXPECT_EQ(scalar("select group_concat(YgId) from " + kind().table), "A25100002");
    EXPECT_EQ(gridColumn("工號"), QStringList{"A25100002"});
    EXPECT_EQ(w->DataCombo1->currentText(), "");
}

TEST_P(RegisterFormTest, ClearEmptiesTheEntryBoxesOnly)
{
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    openWindow();
    pick(QStringLiteral("2025-10-03"));
    w->cmdp_Click();
    QString left = w->DataCombo1->currentText() + w->Text1->text() + w->Text2->text() + w->Text3->text() + w->Text4->toPlainText();
    if (w->Combo1) left += w->Combo1->currentText();
    if (w->DataCombo4) left += w->DataCombo4->currentText();
    EXPECT_EQ(left, "");
    // medical costs and deductions keep the picked date for a following edit
    EXPECT_EQ(w->Text6->text(), shape() == RegisterShape::Amount ? "2025-10-03" : "");
    EXPECT_EQ(w->Text5->text() + w->DTPicker1->date().toString(Qt::ISODate) + w->DataCombo3->currentText(), "張三2025-10-0310");
    EXPECT_TRUE(w->cmdEdit->isEnabled());
}

TEST_P(RegisterFormTest, MonthPickerChangesTheListYearPickerAloneDoesNot)
{
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    insertRecord(QStringLiteral("A25100002"), QStringLiteral("2025-11-03"));
    insertRecord(QStringLiteral("Q'01"), QStringLiteral("2024-11-08"));
    openWindow();
    w->DataCombo2->setEditText(QStringLiteral("2024"));
    EXPECT_EQ(gridColumn("工號"), QStringList{"A25100001"});
    w->DataCombo3->setEditText(QStringLiteral("11"));
    EXPECT_EQ(gridColumn("工號"), QStringList{"Q'01"});
    pick(QStringLiteral("2024-11-08"), QStringLiteral("Q'01"));
    EXPECT_EQ(w->Text1->text(), "舊名");
    w->DataCombo2->setEditText(QStringLiteral("2025"));
    w->DataCombo3->setEditText(QStringLiteral("1"));
    w->DataCombo3->setEditText(QStringLiteral("11"));
    EXPECT_EQ(gridColumn("工號"), QStringList{"A25100002"});
}

TEST_P(RegisterFormTest, ALookupThatFindsNoEmployeeEmptiesNameAndUnit)
{
    openWindow();
    w->DataCombo1->setEditText(QStringLiteral("Q'01"));
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), "O'Neil三車間");
    w->DataCombo1->setEditText(QStringLiteral("A2510000"));
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), "");
    if (shape() == RegisterShape::Amount) {  // entering the number box looks it up again
        w->DataCombo1->setEditText(QStringLiteral("A25100001"));
        exec(QStringLiteral("update LYYgBase set Ygname = '王大明' where YgId = 'A25100001'"));
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(w->DataCombo1, &in);
        EXPECT_EQ(w->Text1->text(), "王大明");
    }
}

TEST_P(RegisterFormTest, AFailedWriteIsNeverReportedAsSuccess)
{
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    openWindow();
    db::setWriteFailureHook([](const QString&) { return true; });
    fillValid(QStringLiteral("A25100002"), QStringLiteral("2025-10-04"));
    w->cmdadd_Click();
    pick(QStringLiteral("2025-10-03"));
    setAmount(QStringLiteral("遲到"), QStringLiteral("-50"));
    w->cmdEdit_Click();
    w->cmdDelete_Click();
    QStringList texts = boxes.texts();
    EXPECT_EQ(texts.size(), 6);
    for (int i : {1, 3, 5}) {
        EXPECT_TRUE(texts[i].startsWith("查詢錯誤")) << texts[i].toStdString();
        EXPECT_EQ(boxes.boxes[i].title, "提示");
    }
    EXPECT_EQ(records(), 1);
    EXPECT_EQ(stored(kind().amountColumn, "2025-10-03"), "7");
    EXPECT_EQ(w->Text6->text(), "2025-10-03");
}

// Each window's checks, in their order; a refused add or edit asks nothing and writes nothing.
TEST_P(RegisterFormTest, ChecksRefuseWithTheirMessageAndFocus)
{
    struct Case {
        QStringList windows;  // empty: every window
        bool edit;
        std::function<void(RegisterForm*)> spoil;
        QString message;
        std::function<QWidget*(RegisterForm*)> focus;
    };
    const QStringList leave = {"frmxensat"};
    const QStringList amounts = {"frmYghospital", "frmYgothercost"};
    const auto text3 = [](RegisterForm* f) -> QWidget* { return f->Text3; };
    const auto end = [](RegisterForm* f) -> QWidget* { return f->DTPicker3; };
    const auto month = [](RegisterForm* f) -> QWidget* { return f->DataCombo3; };
    const auto year = [](RegisterForm* f) -> QWidget* { return f->DataCombo2; };
    const auto date = [](const char* d) { return [d](RegisterForm* f) { f->DTPicker1->setDate(QDate::fromString(d, Qt::ISODate)); }; };
    const QList<Case> cases = {
        {{}, false, [](RegisterForm* f) { f->DataCombo2->setEditText(" "); }, "請輸入年月!", month},
        {{}, false, [](RegisterForm* f) { f->DataCombo1->setEditText(""); }, "請輸入工號!", [](RegisterForm* f) -> QWidget* { return f->DataCombo1; }},
        {leave, false, [](RegisterForm* f) { f->Combo1->setEditText(" "); }, "請選擇請假類別", [](RegisterForm* f) -> QWidget* { return f->Combo1; }},
        {leave, false, [](RegisterForm* f) { f->Text3->setText(" "); }, "請假天數不能為空", text3},
        {leave, true, [](RegisterForm* f) { f->Text3->setText("1,5"); }, "只能輸入數字!", text3},
        {leave, false, [](RegisterForm* f) { f->DTPicker3->setDate({2026, 10, 3}); }, "只能輸入同一年的請假日期!", end},
        {leave, true, [](RegisterForm* f) { f->DTPicker3->setDate({2025, 11, 2}); },
         "只能輸入同一個月的請假日期!若請假日期為跨月的,請分開來輸入!", end},
        {{"frmYghospital"}, true, [](RegisterForm* f) { f->Text3->setText(""); }, "請輸入金額!", text3},
        {{"frmYgothercost"}, false, [](RegisterForm* f) { f->Text3->setText(""); }, "請輸入扣款金額!", text3},
        {amounts, false, [](RegisterForm* f) { f->Text3->setText("12a"); }, "只能輸入數字!", text3},
        {{"frmYghospital"}, false, [](RegisterForm* f) { f->Text4->setPlainText("  "); }, "請輸入醫療項目!",
         [](RegisterForm* f) -> QWidget* { return f->Text4; }},
        {{"frmYgothercost"}, false, [](RegisterForm* f) { f->Text4->setPlainText(""); }, "請輸入扣款原因!",
         [](RegisterForm* f) -> QWidget* { return f->Text4; }},
        {amounts, false, date("2024-11-03"), "只能選擇同一個年份", year},
        {amounts, true, date("2025-11-03"), "只能選擇同一個月份!", month},
        {amounts, false, [](RegisterForm* f) { f->DataCombo3->setEditText("010"); }, "只能選擇同一個月份!", month},
        {{"frmYgaddorout", "frmYghospital"}, true, [](RegisterForm* f) { f->DataCombo3->setEditText(""); }, "請輸入年月份!", year},
    };
    insertRecord(QStringLiteral("A25100001"), QStringLiteral("2025-10-03"));
    openWindow();
    for (const Case& c : cases) {
        if (!c.windows.isEmpty() && !c.windows.contains(name)) continue;
        w->DataCombo2->setEditText(QStringLiteral("2025"));
        w->DataCombo3->setEditText(QStringLiteral("10"));
        if (c.edit) pick(QStringLiteral("2025-10-03"));
        fillValid(QStringLiteral("A25100001"), c.edit ? QStringLiteral("2025-10-03") : QStringLiteral("2025-10-08"));
        c.spoil(w);
        boxes.boxes.clear();
        c.edit ? w->cmdEdit_Click() : w->cmdadd_Click();
        EXPECT_EQ(boxes.texts(), QStringList{c.message}) << c.message.toStdString();
        EXPECT_TRUE(c.focus(w)->hasFocus()) << c.message.toStdString();
        if (c.message == "只能輸入數字!") {
            EXPECT_EQ(w->Text3->selectedText(), w->Text3->text());
        }
        EXPECT_EQ(records(), 1);
        EXPECT_EQ(stored(kind().amountColumn, "2025-10-03"), "7");
    }
}

class RewardTest : public RegisterFixture {
protected:
    void SetUp() override
    {
        name = QStringLiteral("frmYgaddorout");
        RegisterFixture::SetUp();
    }
};

TEST_F(RewardTest, TheCategoryGivesTheAmountAndItsSignTheFlag)
{
    openWindow();
    const struct {
        const char* date;
        const char* category;
        const char* stored;  // amount and flag
    } cases[] = {{"2025-10-01", "遲到", "-50F"}, {"2025-10-02", "全勤", "30T"}, {"2025-10-03", "", "T"}};
    for (const auto& c : cases) {
        w->cmdp_Click();
        w->DataCombo1->setEditText(QStringLiteral("A25100001"));
        w->DTPicker1->setDate(QDate::fromString(QString::fromLatin1(c.date), Qt::ISODate));
        w->DataCombo4->setEditText(QString::fromUtf8(c.category));
        w->cmdadd_Click();
        EXPECT_EQ(stored("Ygmoney", c.date) + stored("YgAddorout||Ygaddorouttype", c.date), QString::fromUtf8(c.stored) + c.category);
    }
    // a picked record keeps its own amount though its category now has another
    exec(QStringLiteral("update LYGandF set YgF = -80 where YgG = '遲到'"));
    pick(QStringLiteral("2025-10-01"));
    EXPECT_EQ(w->Text3->text(), "-50");
}
