#include "PeopleFixture.h"

#include "app/ChildWindow.h"
#include "app/WindowRegistry.h"
#include "data/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QToolBar>

using employees::FrmPeopleBase;

namespace {

QLineEdit* salaryBox(QWidget* salary, int i)
{
    return salary->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i));
}

// Keys as the operator sends them: to the control that has the focus.
void key(QWidget* w, int code, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(w->window()->focusWidget(), &press);
}

}  // namespace

class PeopleBaseWindow : public PeopleFixture {
protected:
    void SetUp() override
    {
        PeopleFixture::SetUp();
        employee(QStringLiteral("A25100001"), QStringLiteral("王小明"));
        employee(QStringLiteral("A25100002"), QStringLiteral("李美華"));
        employee(QStringLiteral("B25100001"), QStringLiteral("王小明"), QStringLiteral("管理部"), QStringLiteral("二廠"));
        employee(QStringLiteral("B25100002"), QStringLiteral("O'Neil"), QStringLiteral("管理部"), QStringLiteral("二廠"));
        employee(QStringLiteral("A25090009"), QStringLiteral("已離職"), QStringLiteral("生產部"), QStringLiteral("一廠"), QStringLiteral("F"));
    }
};

TEST_F(PeopleBaseWindow, OpensWithTreeGridCountsAndCombos)
{
    exec(QStringLiteral("insert into FactoryName values('雲杉科技','雲杉')"));
    FrmPeopleBase* w = openRegister();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->panelText(), QStringLiteral("公司總人數:4"));
    QTreeWidgetItem* root = w->tvTreeView->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("雲杉公司各部門"));
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);  // employees' nodes come on opening
    EXPECT_EQ(openDepartment(w, 0)->childCount(), 2);  // the departed employee is not in the tree
    EXPECT_EQ(root->child(0)->child(1)->text(0), QStringLiteral("A25100002"));
    root->child(0)->setExpanded(false);
    EXPECT_EQ(openDepartment(w, 0)->childCount(), 2);  // opened again: no second set
    EXPECT_EQ(openDepartment(w, 2)->childCount(), 0);

    EXPECT_EQ(w->DataCombo5->itemText(1) + w->DataCombo5->currentText(), QStringLiteral("二廠"));
    EXPECT_TRUE(w->Option3->isChecked() && w->Option1->isChecked() && w->Text1->isReadOnly());
    EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());

    // the menu item and toolbar button 1 show the same single window
    app::FrmMain* m = app::FrmMain::instance();
    m->menuItem(QStringLiteral("mnufileRen"))->trigger();
    m->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions().at(0)->trigger();
    EXPECT_EQ(m->child(QStringLiteral("frmPeopleBase")), w);
    w->tvTreeView->setCurrentItem(root->child(0)->child(0));
    w->tvTreeView_NodeClick(root->child(0)->child(0));
    expectReadable(w);
}

TEST_F(PeopleBaseWindow, NodeAndGridClicksShowCountsOrRecords)
{
    exec(QStringLiteral("update LYYgBase set Ygborn = null, Ygsex = null, Ygbirth = 'bad' where YgId = 'A25100002'"));
    FrmPeopleBase* w = openRegister();
    QTreeWidgetItem* root = w->tvTreeView->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("公司各部門"));
    w->tvTreeView_NodeClick(root->child(1));
    w->tvTreeView_NodeClick(root->child(2));  // no active employees, then the root: nothing changes
    w->tvTreeView_NodeClick(root);
    EXPECT_EQ(w->panelText(), QStringLiteral("公司總人數:4  管理部人數:2"));
    EXPECT_FALSE(w->cmdEdit->isEnabled());
    w->tvTreeView_NodeClick(openDepartment(w, 1)->child(1));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(w->DataCombo5->currentText(), QStringLiteral("二廠"));
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());

    pick(w, QStringLiteral("A25100001"));
    EXPECT_EQ(w->DTPicker1->date(), QDate(1990, 1, 2));
    pick(w, QStringLiteral("A25100002"));  // nulls empty their boxes; a text that is no date leaves the picker
    EXPECT_EQ(w->Text2->text() + w->Text5->text() + w->Combo1->currentText(), QStringLiteral("李美華"));
    EXPECT_EQ(w->DTPicker1->date(), QDate(1990, 1, 2));
    w->AllTextP();
    w->DataGrid1_Click(w->DataGrid1->model()->index(0, 1));  // a name cell is looked up as a number
    EXPECT_TRUE(w->Text1->text().isEmpty());
}

TEST_F(PeopleBaseWindow, EnterChainOptionsAndTypingLimits)
{
    FrmPeopleBase* w = openRegister();
    const QList<QWidget*> chain = {w->Text1,      w->Text2,      w->DataCombo1, w->DataCombo2, w->Combo1, w->Combo2,
                                   w->DTPicker1,  w->DataCombo3, w->DataCombo4, w->DataCombo5, w->DataCombo6, w->DataCombo7,
                                   w->Text3,      w->DTPicker2,  w->Text4,      w->Text5,      w->cmdadd};
    chain.first()->setFocus();
    for (int i = 1; i < chain.size(); ++i) {
        key(w, Qt::Key_Return);
        QWidget* f = w->window()->focusWidget();
        EXPECT_TRUE(f == chain[i] || chain[i]->isAncestorOf(f)) << chain[i]->objectName().toStdString();
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());  // the chain ends on cmdadd without pressing it

    w->Option4->click();
    EXPECT_FALSE(w->Text1->isReadOnly());
    for (QLineEdit* box : {w->Text1, w->Text3}) {
        box->setFocus();
        for (int i = 0; i < 21; ++i) key(w, Qt::Key_1, QStringLiteral("1"));
    }
    EXPECT_EQ(w->Text1->text().size() * 100 + w->Text3->text().size(), 2018);
    w->Option3->click();
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_EQ(w->Text1->text().size(), 20);  // the typed number stays in the locked box
}

TEST_F(PeopleBaseWindow, LimitsHoldForPastedTextAndLongerStoredValuesStayWhole)
{
    const QString id = QStringLiteral("Z2510000000000000001X"), uid = QStringLiteral("1234567890123456789012");
    employee(id, QStringLiteral("長號"));
    exec(QStringLiteral("update LYYgBase set Yguid = '%1' where YgId = '%2'").arg(uid, id));
    FrmPeopleBase* w = openRegister();
    pick(w, id);
    w->Text3->setFocus();
    key(w, Qt::Key_9, QStringLiteral("9"));  // shown whole, but not lengthened
    EXPECT_EQ(w->Text1->text() + w->Text3->text(), id + uid);
    w->AllTextP();
    fillRequired(w);
    w->Option4->click();
    QApplication::clipboard()->setText(QStringLiteral("P23456789012345678901234567890"));
    w->Text3->paste();
    EXPECT_EQ(w->Text3->text(), QStringLiteral("P23456789012345678"));
    w->Text3->clear();
    w->Text1->paste();
    w->cmdadd_Click();
    EXPECT_EQ(count(QStringLiteral("LYYgBase"), QStringLiteral("YgId = 'P2345678901234567890'")), 1);
}

TEST_F(PeopleBaseWindow, SearchByNumberOrName)
{
    FrmPeopleBase* w = openRegister();
    const auto search = [&](QRadioButton* by, const QString& text) {
        by->click();
        w->Text6->setText(text);
        w->cmdseek_Click();
        return boxes.last().text;
    };
    EXPECT_EQ(search(w->Option1, QString()), QStringLiteral("請輸入姓名!"));
    EXPECT_EQ(search(w->Option2, QStringLiteral("   ")), QStringLiteral("請輸入工號!"));
    EXPECT_EQ(search(w->Option2, QStringLiteral(" a25100002 ")), QStringLiteral("找到了1條記錄!"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("李美華"));
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 1);
    EXPECT_EQ(search(w->Option2, QStringLiteral("A25090009")), QStringLiteral("沒有與之相關的記錄!"));  // has left
    EXPECT_EQ(w->Text6->selectedText(), QStringLiteral("A25090009"));
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 1);

    w->AllTextP();
    EXPECT_EQ(search(w->Option1, QStringLiteral("王小明")), QStringLiteral("找到了2條記錄!"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 2);
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());
    EXPECT_EQ(search(w->Option1, QStringLiteral("王小")), QStringLiteral("沒有與之相關的記錄!"));
    EXPECT_EQ(search(w->Option1, QStringLiteral("O'Neil")), QStringLiteral("找到了1條記錄!"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("B25100002"));
}

TEST_F(PeopleBaseWindow, SalaryButtonHandsTheEmployeeOver)
{
    exec(QStringLiteral("update LYYgBase set Ygdaypay = 350, Ygalldaypay = 8000.5, Ygaddpay = null, Ygzu = null "
                        "where YgId = 'A25100002'"));
    FrmPeopleBase* w = openRegister();
    w->cmdpay_Click();  // no number: the salary window opens as it was, the register stays
    app::FrmMain* m = app::FrmMain::instance();
    QWidget* salary = m->child(QStringLiteral("frmxenpay"));
    ASSERT_TRUE(salary);
    salaryBox(salary, 1)->setText(QStringLiteral("舊值"));
    w->cmdpay_Click();
    EXPECT_EQ(salaryBox(salary, 1)->text(), QStringLiteral("舊值"));
    EXPECT_EQ(m->child(QStringLiteral("frmPeopleBase")), w);

    pick(w, QStringLiteral("A25100002"));
    w->frame()->move(30, 45);
    w->cmdpay_Click();
    QStringList got;
    for (int i = 1; i <= 14; ++i) got << salaryBox(salary, i)->text();
    EXPECT_EQ(got, (QStringList{"A25100002", "李美華", "一廠", "", "350", "8000.5", "0", "0", "0", "0", "0", "0", "0", ""}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m->child(QStringLiteral("frmPeopleBase")), nullptr);
    EXPECT_EQ(db::readPosition(QStringLiteral("frmYgBase")), QPoint(30, 45));
}
