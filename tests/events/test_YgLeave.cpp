#include "MovesFixture.h"

#include "data/Database.h"
#include "events/FrmYgLeave.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>

using app::MsgAnswer;
using events::FrmYgLeave;

class YgLeaveTest : public MovesFixture {
protected:
    void SetUp() override
    {
        MovesFixture::SetUp();
        w = qobject_cast<FrmYgLeave*>(open("frmYgLeave"));
        ASSERT_TRUE(w);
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

    QStringList listed() const
    {
        QStringList out;
        for (int r = 0; r < w->DataList1->model()->rowCount(); ++r)
            out << w->DataList1->model()->index(r, w->DataList1->modelColumn()).data().toString();
        return out;
    }

    QString flags(const QString& id)
    {
        return scalar("select group_concat(YgYesOrNo, '') from (select YgYesOrNo from LYYgBase where YgId = '" + db::sqlQuote(id)
                      + "' union all select YgYesOrNo from LYYgPay where YgId = '" + db::sqlQuote(id) + "')");
    }

    QString leaving(const QString& id)
    {
        return scalar("select YgId||'/'||Ygname||'/'||Ygunit||'/'||YgTypeOut||'/'||YgDataOut||'/'||ygpayyesno||'/'||Ygyear||'/'||Ygmonth "
                      "from LYYgOutTable where YgId = '" + db::sqlQuote(id) + "'");
    }

    FrmYgLeave* w = nullptr;
};

TEST_F(YgLeaveTest, AddMarksTheEmployeeAndEveryWageRow)
{
    EXPECT_FALSE(w->cmdadd->isEnabled() || w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
    EXPECT_EQ(w->DTPicker1->date(), QDate(2025, 10, 15));
    EXPECT_EQ(w->DataCombo1->count(), 2);

    prepare("a25100002");
    EXPECT_EQ(w->Text1->text() + w->Text2->text() + w->Text3->text(), "A25100002O'Neil一廠");
    EXPECT_TRUE(w->cmdadd->isEnabled() && w->cmdEdit->isEnabled());
    boxes.answer(MsgAnswer::Yes);
    boxes.answer(MsgAnswer::No);
    w->cmdadd_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"真的要添加員工O'Neil的離職記錄嗎?", "資料已成功添加,是否繼續添加新資料?"}));
    EXPECT_EQ(leaving("A25100002"), "A25100002/O'Neil/一廠/辭職/2025-09-30/家中有事\n返鄉/2025/9");
    EXPECT_EQ(flags("A25100002"), "FFFF");  // the October wage row after the leaving date too
    EXPECT_EQ(flags("A25100001"), "TTTT");
    EXPECT_EQ(listed(), QStringList{"A25100002"});
    EXPECT_FALSE(w->cmdadd->isEnabled());
    EXPECT_EQ(w->Text1->text(), "A25100002");  // No: the boxes stay
    expectReadable(w);
    screenshot(w);

    // a second leaving for the number: asked, then refused with the number selected
    w->cmdadd->setEnabled(true);
    const QString before = snapshot();
    boxes.boxes.clear();
    w->cmdadd_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"真的要添加員工O'Neil的離職記錄嗎?", "員工O'Neil已經離職!請核查再錄入!"}));
    EXPECT_EQ(w->Text1->selectedText(), "A25100002");
    EXPECT_EQ(snapshot(), before);

    // a January date stores month "1"; Yes to carrying on empties the boxes but keeps the date
    prepare("B25090001", QDate(2026, 1, 5));
    w->cmdadd_Click();
    EXPECT_EQ(leaving("B25090001").section('/', 4), "2026-01-05/家中有事\n返鄉/2026/1");
    EXPECT_EQ(w->Text1->text() + w->Text2->text() + w->Text3->text() + w->DataCombo1->currentText() + w->Text4->toPlainText(), "");
    EXPECT_EQ(w->DTPicker1->date(), QDate(2026, 1, 5));
}

TEST_F(YgLeaveTest, ListPickAndEditMarkRowsAddedSince)
{
    prepare("A25100001");
    w->cmdadd_Click();
    exec("insert into LYYgPay (YgId, Ygyear, Ygmonth, YgYesOrNo) values ('A25100001', '2025', '11', 'T')");
    w->cmdp_Click();
    w->DataList1->setCurrentIndex(w->DataList1->model()->index(0, w->DataList1->modelColumn()));
    w->DataList1_Click();
    EXPECT_EQ(w->Text2->text() + w->DataCombo1->currentText() + w->Text4->toPlainText(), "王小明辭職家中有事\n返鄉");
    EXPECT_EQ(w->DTPicker1->date(), QDate(2025, 9, 30));
    EXPECT_TRUE(w->cmdadd->isEnabled() && w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());

    w->DataCombo1->setEditText("辭退");
    w->DTPicker1->setDate(QDate(2025, 10, 1));
    boxes.boxes.clear();
    w->cmdEdit_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"真的要修改員工王小明的離職記錄嗎?", "資料已修改成功!"}));
    EXPECT_EQ(leaving("A25100001"), "A25100001/王小明/一廠/辭退/2025-10-01/家中有事\n返鄉/2025/10");
    EXPECT_EQ(flags("A25100001"), "FFFFF");
    EXPECT_FALSE(w->cmdEdit->isEnabled());

    // an edit for a number without a leaving record ends silently after its question
    w->Text1->setText("B25090001");
    boxes.boxes.clear();
    w->cmdEdit_Click();
    EXPECT_EQ(boxes.texts(), QStringList{"真的要修改員工王小明的離職記錄嗎?"});
    EXPECT_EQ(flags("B25090001"), "TTTT");
}

TEST_F(YgLeaveTest, DeleteRemovesExactlyTheEmployeesRows)
{
    prepare("A25100002");
    w->cmdadd_Click();
    exec("insert into LYYgJobMove (YgId, YgIdS) values ('A25100002', 'X1')");
    exec("insert into LYYgJobMove (YgId, YgIdS) values ('A24010001', 'A25100002')");  // how the number was given: kept
    prepare("B25090001");
    w->cmdadd_Click();
    const QStringList others = rowsOf("B25090001");

    w->Text1->setText("A25100002");
    w->Text1_Validate();
    w->cmdDelete->setEnabled(true);
    boxes.boxes.clear();
    w->cmdDelete_Click();
    EXPECT_EQ(boxes.texts(), QStringList({"真的要刪除離職員工O'Neil的資料嗎?,如果選擇<是>,員工O'Neil的所有資料將被刪除",
                                          "資料已成功刪除!"}));
    EXPECT_TRUE(rowsOf("A25100002").isEmpty());
    EXPECT_EQ(rowsOf("B25090001"), others);
    EXPECT_EQ(rowsOf("A25100001").size(), 6);
    EXPECT_EQ(count("LYYgJobMove", "YgIdS = 'A25100002'"), 1);
    EXPECT_EQ(listed(), QStringList{"B25090001"});
    EXPECT_EQ(w->Text1->text() + w->Text2->text(), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Refusals speak, focus the number box and change nothing.
TEST_F(YgLeaveTest, RefusedWithoutNumberOrLeavingRecord)
{
    const struct {
        const char* typed;
        void (FrmYgLeave::*press)();
        const char* message;
    } cases[] = {
        {"  ", &FrmYgLeave::cmdadd_Click, "請輸入工號!"},
        {"", &FrmYgLeave::cmdEdit_Click, "請輸入工號!"},
        {" ", &FrmYgLeave::cmdDelete_Click, "請輸入工號!"},
        {"A25100001", &FrmYgLeave::cmdDelete_Click, "該員工沒有離職記錄,不能刪除!"},  // still employed
        {"A2510'0001", &FrmYgLeave::cmdDelete_Click, "該員工沒有離職記錄,不能刪除!"},
    };
    exec("insert into LYYgOutTable (YgId) values ('')");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->Text1->setText(QString::fromUtf8(c.typed));
        const QString before = snapshot();
        boxes.boxes.clear();
        (w->*c.press)();
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(w->Text1->hasFocus());
        EXPECT_EQ(snapshot(), before);
    }

    // a lookup that finds nobody leaves no name or unit of the employee looked up before
    prepare("A25100001");
    w->Text1->setText("Z-404");
    w->Text1_Validate();
    EXPECT_EQ(w->Text1->text() + w->Text2->text() + w->Text3->text(), "Z-404");
}

// A failure inside either unit of work leaves every table as it was, and no success is claimed.
TEST_F(YgLeaveTest, FailedWritesChangeNothing)
{
    prepare("B25090001");
    w->cmdadd_Click();
    const struct {
        const char* failing;
        void (FrmYgLeave::*press)();
        const char* number;
        const char* question;
    } cases[] = {
        {"update LYYgPay", &FrmYgLeave::cmdadd_Click, "A25100001", "真的要添加員工王小明的離職記錄嗎?"},
        {"update LYYgBase", &FrmYgLeave::cmdEdit_Click, "B25090001", "真的要修改員工李美華的離職記錄嗎?"},
        {"delete from LYYgotherCost", &FrmYgLeave::cmdDelete_Click, "B25090001",
         "真的要刪除離職員工李美華的資料嗎?,如果選擇<是>,員工李美華的所有資料將被刪除"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        db::setWriteFailureHook([&c](const QString& sql) { return sql.startsWith(QString::fromLatin1(c.failing)); });
        prepare(QString::fromLatin1(c.number));
        const QString before = snapshot();
        boxes.boxes.clear();
        (w->*c.press)();
        EXPECT_EQ(boxes.texts(), QStringList({QString::fromUtf8(c.question), "查詢錯誤forced failure"}));
        EXPECT_EQ(boxes.last().title, "提示");
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(w->Text1->text(), QString::fromLatin1(c.number));
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
