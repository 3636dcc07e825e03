#include "MovesFixture.h"

#include "data/Database.h"
#include "events/FrmJobmove.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

using app::MsgAnswer;
using events::FrmJobmove;

class JobmoveTest : public MovesFixture {
protected:
    void SetUp() override
    {
        MovesFixture::SetUp();
        w = qobject_cast<FrmJobmove*>(open("frmJobmove"));
        ASSERT_TRUE(w);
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

    QStringList listed() const
    {
        QStringList out;
        for (int r = 0; r < w->DataList1->model()->rowCount(); ++r)
            out << w->DataList1->model()->index(r, w->DataList1->modelColumn()).data().toString();
        return out;
    }

    void clickList(int row)
    {
        w->DataList1->setCurrentIndex(w->DataList1->model()->index(row, w->DataList1->modelColumn()));
        w->DataList1_Click();
    }

    QString transferRow(const QString& oldId)
    {
        return scalar("select YgId||'/'||Ygname||'/'||Ygmoveday||'/'||YgFUnit||'/'||YgSUnit||'/'||YgFZu||'/'||YgSZu||'/'||YgPart"
                      "||'/'||YgPartS||'/'||YgIdS from LYYgJobMove where YgId = '" + oldId + "'");
    }

    QString employeeRow(const QString& id)
    {
        return scalar("select Ygname||'/'||YgPart||'/'||Ygunit||'/'||Ygzu||'/'||YgYesOrNo||'/'||cast(Ygdaypay as integer) from LYYgBase where YgId = '" + id
                      + "'");
    }

    QStringList boxTexts() const
    {
        return {w->Text1->text(),         w->Text2->text(),         w->DataCombo1->currentText(), w->DataCombo2->currentText(),
                w->Text3->text(),         w->Text8->text(),         w->DataCombo3->currentText(), w->DataCombo4->currentText(),
                w->DataCombo5->currentText(), w->Text7->text()};
    }

    FrmJobmove* w = nullptr;
};

TEST_F(JobmoveTest, OpensEmptyWithTheStoredTransfersAndAnEnterChain)
{
    EXPECT_EQ(boxTexts(), QStringList(10, QString()));
    EXPECT_EQ(w->DTPicker1->date(), QDate(2025, 10, 15));
    EXPECT_FALSE(w->cmdYes->isEnabled() || w->cmdDelete->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);
    EXPECT_EQ(w->DataCombo3->count() * 100 + w->DataCombo4->count() * 10 + w->DataCombo5->count(), 232);
    pressEnter(w->DataCombo5);  // no lookup yet: the confirm cannot take the focus
    EXPECT_EQ(QApplication::focusWidget(), w->Text1);

    // Enter in the number box leaves it, which looks the employee up
    w->Text1->setText(" a25100002 ");
    pressEnter(w->Text1);
    EXPECT_EQ(boxTexts(), QStringList({" a25100002 ", "O'Neil", "生產部", "一廠", "作業員", "", "", "", "", ""}));
    EXPECT_TRUE(w->cmdYes->isEnabled());
    for (QWidget* next : QList<QWidget*>{w->DataCombo3, w->DataCombo4, w->DataCombo5, w->cmdYes}) {
        EXPECT_EQ(QApplication::focusWidget(), next == w->cmdYes ? next : next->focusProxy() ? next->focusProxy() : next);
        if (next != w->cmdYes) pressEnter(next);
    }
    // a number nobody has changes nothing
    w->Text1->setText("Z-404");
    w->Text1_LostFocus();
    EXPECT_EQ(w->Text2->text(), "O'Neil");
    EXPECT_TRUE(boxes.boxes.isEmpty());
    expectReadable(w);
}

TEST_F(JobmoveTest, TransferStoresTheRowAndRenumbersOnlyTheRegister)
{
    prepare("A25100001");
    boxes.answer(MsgAnswer::Yes);
    boxes.answer(MsgAnswer::No);
    w->cmdYes_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"真的要修改員工王小明的資料嗎?", "記錄已成功添加,是否繼續添加記錄?"}));
    EXPECT_EQ(w->Text8->text(), "B25100001");  // the unit's highest belongs to September: a new sequence
    EXPECT_EQ(transferRow("A25100001"), "A25100001/王小明/2025-10-15/生產部/管理部/一廠/二廠/作業員/組長/B25100001");
    EXPECT_EQ(employeeRow("B25100001"), "王小明/管理部/二廠/組長/T/45");
    EXPECT_EQ(rowsOf("A25100001"), QStringList({"LYYgPay:3", "LYXensat:1", "LYYgAddOrOut:1", "LYYghospital:1", "LYYgJobMove:1",
                                                "LYYgotherCost:1"}));
    EXPECT_EQ(listed(), QStringList{"B25100001"});

    // confirmed again: the old number has no employee any more, nothing is overwritten
    boxes.boxes.clear();
    w->cmdYes_Click();
    EXPECT_EQ(boxes.texts(), QStringList{"沒有與之相關的記錄!"});
    EXPECT_EQ(transferRow("A25100001").section('/', -1), "B25100001");

    // a stored row for the old number is rewritten; an empty target position is stored empty
    exec("insert into LYYgJobMove (YgId, YgIdS) values ('A25100002', 'OLD')");
    prepare("A25100002", "生產部", "一廠", "");
    w->cmdYes_Click();
    EXPECT_EQ(count("LYYgJobMove", "YgId = 'A25100002'"), 1);
    EXPECT_EQ(transferRow("A25100002"), "A25100002/O'Neil/2025-10-15/生產部/生產部/一廠/一廠/作業員//A25100003");
    EXPECT_EQ(employeeRow("A25100003"), "O'Neil/生產部/一廠//T/45");
    EXPECT_EQ(boxTexts(), QStringList(10, QString()));  // Yes to carrying on: all emptied, the date kept
}

TEST_F(JobmoveTest, SearchListPickDeleteAndSalaryWindow)
{
    prepare("A25100001");
    w->DTPicker1->setDate(QDate(2025, 11, 3));
    w->cmdYes_Click();
    w->Text7->setText(" a25100001 ");
    w->Command1_Click();
    EXPECT_EQ(boxTexts(), QStringList({"A25100001", "王小明", "生產部", "一廠", "作業員", "B25110001",
                                       "管理部", "二廠", "組長", " a25100001 "}));
    EXPECT_EQ(w->DTPicker1->date(), QDate(2025, 11, 3));
    EXPECT_TRUE(w->cmdDelete->isEnabled());

    // the new number is not an old number: not found, the search text selected
    w->Text7->setText("B25110001");
    w->Command1_Click();
    EXPECT_EQ(boxes.last().text, "沒有與之相關的記錄!");
    EXPECT_EQ(w->Text7->selectedText(), "B25110001");
    EXPECT_TRUE(w->Text1->text().isEmpty());

    // a list pick empties the search box and shows the transfer; the salary window gets the employee
    w->DTPicker1->setDate(QDate(2025, 1, 1));
    clickList(0);
    EXPECT_EQ(w->Text1->text() + w->Text8->text() + w->Text7->text(), "A25100001B25110001");
    EXPECT_EQ(w->DTPicker1->date(), QDate(2025, 11, 3));
    screenshot(w);
    w->cmdPayBase_Click();
    app::ChildWindow* salary = app::FrmMain::instance()->child("frmxenpay");
    ASSERT_TRUE(salary);
    EXPECT_EQ(child<QLineEdit>(salary, "Text1")->text() + child<QLineEdit>(salary, "Text2")->text()
                  + child<QLineEdit>(salary, "Text5")->text(),
              "B25110001王小明45");
    EXPECT_TRUE(app::FrmMain::instance()->child("frmJobmove"));

    // delete: the row goes, the renumbering stays; a second delete finds nothing and says nothing
    boxes.boxes.clear();
    w->cmdDelete_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"真的要刪除記錄嗎?", "資料已成功刪除!"}));
    EXPECT_EQ(count("LYYgJobMove"), 0);
    EXPECT_EQ(employeeRow("B25110001"), "王小明/管理部/二廠/組長/T/45");
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(boxTexts(), QStringList(10, QString()));
    w->Text1->setText("A25100001");
    w->cmdDelete_Click();
    EXPECT_EQ(boxes.texts().size(), 3);
}

// Each refused confirm names its reason, focuses the box to fix and writes nothing.
TEST_F(JobmoveTest, RefusedConfirms)
{
    employee("B25109999", "滿", "管理部", "二廠");  // the unit's October is full
    const struct {
        const char* what;
        std::function<void()> change;
        const char* message;
        QWidget* focus;
    } cases[] = {
        {"no department", [&] { w->DataCombo3->setEditText(" "); w->DataCombo4->setEditText(""); }, "調動后部門不能為空!", w->DataCombo3},
        {"no unit", [&] { w->DataCombo4->setEditText("  "); }, "調動後單位不能為空!", w->DataCombo4},
        {"unknown unit", [&] { w->DataCombo4->setEditText("三廠"); }, "無法產生調動后工號!", w->DataCombo4},
        {"unit without letter", [&] { w->DataCombo4->setEditText("無字廠"); }, "無法產生調動后工號!", w->DataCombo4},
        {"sequence used up", [] {}, "無法產生調動后工號!", w->DataCombo4},
        {"number retyped", [&] { w->Text1->setText("Z-404"); }, "沒有與之相關的記錄!", w->Text1},
        {"number emptied", [&] { w->Text1->clear(); }, "沒有與之相關的記錄!", w->Text1},
        {"quote in number", [&] { w->Text1->setText("A2510'0001"); }, "沒有與之相關的記錄!", w->Text1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prepare("A25100001");
        w->Text8->setText("A99999999");
        c.change();
        const QString before = snapshot();
        boxes.boxes.clear();
        w->cmdYes_Click();
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(boxes.last().title, "提示");
        EXPECT_TRUE(c.focus->hasFocus());
        EXPECT_EQ(snapshot(), before);
        // a number that could not be made leaves no earlier one behind; earlier refusals leave the box
        EXPECT_EQ(w->Text8->text(), QString::fromUtf8(c.message).startsWith("無法") ? "" : "A99999999");
    }
}

// A number taken between its making and the write (here while the question is open) is refused.
TEST_F(JobmoveTest, NumberTakenBeforeTheWriteIsRefused)
{
    struct TakingSink : testing_support::MessageRecorder {
        app::MsgAnswer show(app::MsgIcon icon, const QString& title, const QString& text, app::MsgButtons buttons) override
        {
            if (buttons == app::MsgButtons::YesNo && take) std::exchange(take, nullptr)();
            return MessageRecorder::show(icon, title, text, buttons);
        }
        std::function<void()> take;
    } sink;
    app::setMessageSink(&sink);
    sink.take = [this] { exec("insert into LYYgPay (YgId) values ('b25100001')"); };
    prepare("A25100001");
    w->cmdYes_Click();
    const QString before = snapshot();
    EXPECT_EQ(sink.texts(), QStringList({"真的要修改員工王小明的資料嗎?", "調動后工號B25100001已被使用,請核查!"}));
    EXPECT_EQ(count("LYYgJobMove"), 0);
    EXPECT_EQ(count("LYYgBase", "YgId = 'A25100001'"), 1);
    EXPECT_EQ(snapshot(), before);
}

// A write that fails at either step leaves both tables as they were, and no success is claimed.
TEST_F(JobmoveTest, FailedWriteChangesNothing)
{
    for (const char* failing : {"INSERT INTO \"LYYgJobMove\"", "UPDATE \"LYYgBase\""}) {
        SCOPED_TRACE(failing);
        db::setWriteFailureHook([failing](const QString& sql) { return sql.startsWith(QString::fromLatin1(failing)); });
        prepare("A25100001");
        const QString before = snapshot();
        boxes.boxes.clear();
        w->cmdYes_Click();
        EXPECT_EQ(boxes.texts(), QStringList({"真的要修改員工王小明的資料嗎?", "查詢錯誤forced failure"}));
        EXPECT_EQ(boxes.last().title, "提示");
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(listed().isEmpty());
    }
}
