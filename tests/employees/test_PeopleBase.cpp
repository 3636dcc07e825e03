#include "PeopleFixture.h"

#include <QClipboard>

using employees::FrmPeopleBase;

class PeopleBaseWindow : public PeopleFixture {
protected:
    void SetUp() override
    {
        PeopleFixture::SetUp();
        employee("A25100001", "王小明");
        employee("A25100002", "李美華");
        employee("B25100001", "王小明", "管理部", "二廠");
        employee("B25100002", "O'Neil", "管理部", "二廠");
        departed("A25090009");
    }
};

TEST_F(PeopleBaseWindow, TreeNodeAndGridClicksShowCountsOrRecords)
{
    exec("update LYYgBase set Ygborn = null, Ygsex = null, Ygbirth = 'bad' where YgId = 'A25100002'");
    FrmPeopleBase* w = openRegister();
    ASSERT_TRUE(w);
    QTreeWidgetItem* root = w->tvTreeView->topLevelItem(0);
    ASSERT_TRUE(root->isExpanded() && root->childCount() == 3);
    EXPECT_EQ(root->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);  // employees' nodes come on opening
    EXPECT_EQ(openDepartment(w, 0)->childCount(), 2);  // the departed employee is not in the tree
    root->child(0)->setExpanded(false);
    EXPECT_EQ(openDepartment(w, 0)->childCount(), 2);  // opened again: no second set

    // a department, one without active employees, then the root: the last two change nothing
    for (QTreeWidgetItem* node : {root->child(1), root->child(2), root}) w->tvTreeView_NodeClick(node);
    EXPECT_EQ(w->panelText(), "公司總人數:4  管理部人數:2");
    EXPECT_FALSE(w->cmdEdit->isEnabled());
    w->tvTreeView_NodeClick(openDepartment(w, 1)->child(1));
    EXPECT_EQ(w->Text2->text() + w->DataCombo5->currentText(), "O'Neil二廠");
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());
    expectReadable(w);

    pickCell(w, "A25100001");
    EXPECT_EQ(w->DTPicker1->date(), QDate(1990, 1, 2));
    pickCell(w, "A25100002");  // nulls empty their boxes; a text that is no date shows today, not the previous date
    EXPECT_EQ(shown({w->Text2, w->Text5, w->Combo1, w->DTPicker1}), "李美華|||2025-10-15");
    w->AllTextP();
    w->DataGrid1_Click(w->DataGrid1->model()->index(0, 1));  // a name cell is looked up as a number
    EXPECT_TRUE(w->Text1->text().isEmpty());

    // picked or his node clicked under a lock: one wait, one notice, no one left to act on, no count unread
    const std::function<void()> clicks[] = {[&] { pickCell(w, "B25100001"); }, [&] { w->tvTreeView_NodeClick(openDepartment(w, 1)->child(1)); }};
    for (const auto& click : clicks) {
        pickCell(w, "A25100001");
        EXPECT_EQ(toldWhileLocked(click, 300, 2), QStringList{kLocked});
        EXPECT_EQ(shown({w->Text1, w->Text2, w->DataCombo5}), "||");
        EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
    }
    EXPECT_EQ(w->panelText(), "");
}

// The limits hold for text put into the boxes; longer stored values stay whole.
TEST_F(PeopleBaseWindow, OptionsAndTextLimits)
{
    exec("update LYYgBase set Yguid = '1234567890123456789012' where YgId = 'A25100001'");
    FrmPeopleBase* w = openRegister();
    pickCell(w, "A25100001");
    w->Text3->insert("9");  // shown whole, but not lengthened
    EXPECT_EQ(w->Text3->text(), "1234567890123456789012");
    w->AllTextP();
    QApplication::clipboard()->setText("P23456789012345678901234567890");
    w->Text3->paste();
    EXPECT_EQ(w->Text3->text(), "P23456789012345678");
    w->Option4->click();
    w->Text1->paste();
    w->Option3->click();  // the typed number stays in the locked box
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_EQ(w->Text1->text(), "P2345678901234567890");
}

// Each search shows its message, the rows found in the grid and a single find (number and name) in the boxes.
TEST_F(PeopleBaseWindow, SearchByNumberOrName)
{
    FrmPeopleBase* w = openRegister();
    const struct { QRadioButton* by; const char *text, *message; int rows; const char* shown; bool editable; } searches[] = {
        {w->Option1, "", "請輸入姓名!", 4, "", false},
        {w->Option1, "王小明", "找到了2條記錄!", 2, "", true},
        {w->Option1, "王小", "沒有與之相關的記錄!", 2, "", true},
        {w->Option1, "O'Neil", "找到了1條記錄!", 1, "B25100002O'Neil", true},
        {w->Option2, "   ", "請輸入工號!", 1, "B25100002O'Neil", true},
        {w->Option2, " a25100002 ", "找到了1條記錄!", 1, "A25100002李美華", true},
        {w->Option2, "A25090009", "沒有與之相關的記錄!", 1, "A25100002李美華", true},  // has left
    };
    for (const auto& s : searches) {
        s.by->click();
        w->Text6->setText(s.text);
        w->cmdseek_Click();
        EXPECT_EQ(boxes.last().text, s.message) << s.text;
        EXPECT_EQ(w->DataGrid1->model()->rowCount(), s.rows) << s.text;
        EXPECT_EQ(w->Text1->text() + w->Text2->text(), s.shown) << s.text;
        EXPECT_EQ(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled(), s.editable) << s.text;
        EXPECT_TRUE(!boxes.last().text.startsWith("沒有") || w->Text6->selectedText() == s.text) << s.text;
    }
}

TEST_F(PeopleBaseWindow, SalaryButtonHandsTheEmployeeOver)
{
    FrmPeopleBase* w = openRegister();
    w->cmdpay_Click();  // no number: the salary window opens, the register stays
    shell::FrmMain* m = shell::FrmMain::instance();
    QWidget* salary = m->child("frmxenpay");
    ASSERT_TRUE(salary);
    EXPECT_EQ(m->child("frmPeopleBase"), w);

    pickCell(w, "A25100002");
    w->frame()->move(30, 45);
    w->cmdpay_Click();
    EXPECT_EQ(child<QLineEdit>(salary, "Text1")->text() + child<QLineEdit>(salary, "Text2")->text(), "A25100002李美華");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m->child("frmPeopleBase"), nullptr);
    EXPECT_EQ(db::readPosition("frmYgBase"), QPoint(30, 45));
}
