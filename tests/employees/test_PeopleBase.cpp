#include "PeopleFixture.h"

#include "app/ChildWindow.h"
#include "app/WindowRegistry.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>

using employees::FrmPeopleBase;

namespace {

// Stands in for the salary settings window: fourteen boxes Text1..Text14.
class SalaryStandIn : public app::ChildWindow {
public:
    SalaryStandIn() : ChildWindow(QStringLiteral("frmxenpay"), QStringLiteral("薪資設定"), QStringLiteral("frmxenpay"))
    {
        for (int i = 1; i <= 14; ++i) {
            auto* box = new QLineEdit(QStringLiteral("舊值"), this);
            box->setObjectName(QStringLiteral("Text%1").arg(i));
        }
    }
    QString box(int i) const { return findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i))->text(); }
};

QStringList visibleCaptions(QTableView* grid)
{
    QStringList out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) out << grid->model()->headerData(c, Qt::Horizontal).toString();
    return out;
}

void type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

}  // namespace

class PeopleBaseWindow : public PeopleFixture {
protected:
    void SetUp() override
    {
        PeopleFixture::SetUp();
        app::registerWindow(QStringLiteral("frmxenpay"), [] { return new SalaryStandIn; });
        employee(QStringLiteral("A25100001"), QStringLiteral("王小明"));
        employee(QStringLiteral("A25100002"), QStringLiteral("李美華"), QStringLiteral("生產部"));
        employee(QStringLiteral("B25100001"), QStringLiteral("王小明"), QStringLiteral("管理部"), QStringLiteral("二廠"));
        employee(QStringLiteral("B25100002"), QStringLiteral("O'Neil"), QStringLiteral("管理部"), QStringLiteral("二廠"));
        employee(QStringLiteral("A25090009"), QStringLiteral("已離職"), QStringLiteral("生產部"), QStringLiteral("一廠"),
                 QStringLiteral("F"));
    }
};

TEST_F(PeopleBaseWindow, OpensWithTreeGridCountsAndCombos)
{
    exec(QStringLiteral("insert into FactoryName values('雲杉科技','雲杉')"));
    FrmPeopleBase* w = openRegister();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("人事資料管理"));
    EXPECT_EQ(w->section(), QStringLiteral("frmYgBase"));
    EXPECT_EQ(w->panelText(), QStringLiteral("公司總人數:4"));

    QTreeWidgetItem* root = w->tvTreeView->topLevelItem(0);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(0), QStringLiteral("雲杉公司各部門"));
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("生產部"));
    EXPECT_EQ(root->child(0)->childCount(), 2);  // the departed employee is not in the tree
    EXPECT_EQ(root->child(0)->child(1)->text(0), QStringLiteral("A25100002"));
    EXPECT_EQ(root->child(0)->child(1)->foreground(0).color(), QColor(0, 0, 128));
    EXPECT_EQ(root->child(2)->childCount(), 0);
    EXPECT_FALSE(root->child(0)->isExpanded());

    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 4);
    EXPECT_EQ(visibleCaptions(w->DataGrid1),
              (QStringList{"員工工號", "姓名", "籍貫", "民族", "性別", "婚姻", "出生日期", "學歷", "部門", "單位", "組", "職位", "身份證",
                           "入廠日期", "地址", "工作狀況"}));
    EXPECT_EQ(w->DataCombo5->count(), 3);
    EXPECT_EQ(w->DataCombo5->itemText(1), QStringLiteral("二廠"));
    EXPECT_TRUE(w->DataCombo5->currentText().isEmpty());
    EXPECT_EQ(w->DTPicker2->date(), QDate(2025, 10, 15));
    EXPECT_TRUE(w->Option3->isChecked() && w->Option1->isChecked());
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());

    // menu item and toolbar button open the same single window
    app::FrmMain* m = app::FrmMain::instance();
    m->menuItem(QStringLiteral("mnufileRen"))->trigger();
    m->findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions().at(0)->trigger();
    EXPECT_EQ(m->child(QStringLiteral("frmPeopleBase")), w);

    w->tvTreeView->setCurrentItem(root->child(0)->child(0));
    w->frame()->grab().save(QStringLiteral("/tmp/frmPeopleBase.png"));
}

TEST_F(PeopleBaseWindow, TreeNodesShowCountsOrRecords)
{
    FrmPeopleBase* w = openRegister();
    QTreeWidgetItem* root = w->tvTreeView->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("公司各部門"));
    w->tvTreeView_NodeClick(root->child(1));
    EXPECT_EQ(w->panelText(), QStringLiteral("公司總人數:4  管理部人數:2"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    w->tvTreeView_NodeClick(root->child(2));  // no active employees: nothing changes
    w->tvTreeView_NodeClick(root);
    EXPECT_EQ(w->panelText(), QStringLiteral("公司總人數:4  管理部人數:2"));
    EXPECT_FALSE(w->cmdEdit->isEnabled());

    w->tvTreeView_NodeClick(root->child(1)->child(1));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("B25100002"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(w->DataCombo5->currentText(), QStringLiteral("二廠"));
    EXPECT_EQ(w->DTPicker1->date(), QDate(1990, 1, 2));
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());
    EXPECT_EQ(w->panelText(), QStringLiteral("公司總人數:4  管理部人數:2"));
}

TEST_F(PeopleBaseWindow, GridClickFillsAndNullsEmptyTheBoxes)
{
    exec(QStringLiteral("update LYYgBase set Ygborn = null, Ygsex = null, Ygbirth = 'bad' where YgId = 'A25100002'"));
    FrmPeopleBase* w = openRegister();
    pick(w, QStringLiteral("A25100001"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("台北"));
    pick(w, QStringLiteral("A25100002"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("李美華"));
    EXPECT_TRUE(w->Text5->text().isEmpty());
    EXPECT_TRUE(w->Combo1->currentText().isEmpty());
    EXPECT_EQ(w->DTPicker1->date(), QDate(1990, 1, 2));  // not a date: the picker keeps its value

    // a click on the name column looks the name up as a number: nothing changes
    w->AllTextP();
    w->DataGrid1_Click(w->DataGrid1->model()->index(0, 1));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(w->DTPicker1->date(), QDate(1990, 1, 2));  // cmdp leaves the dates
}

TEST_F(PeopleBaseWindow, EnterChainOptionsAndTypingLimits)
{
    FrmPeopleBase* w = openRegister();
    // the window need not be active offscreen: the focus is the one its top level remembers
    const auto focused = [](QWidget* c) {
        QWidget* f = c->window()->focusWidget();
        return f && (f == c || c->isAncestorOf(f));
    };
    QList<QWidget*> chain = {w->Text1,      w->Text2,      w->DataCombo1, w->DataCombo2, w->Combo1,    w->Combo2,
                             w->DTPicker1,  w->DataCombo3, w->DataCombo4, w->DataCombo5, w->DataCombo6, w->DataCombo7,
                             w->Text3,      w->DTPicker2,  w->Text4,      w->Text5,      w->cmdadd};
    for (int i = 0; i + 1 < chain.size(); ++i) {
        chain[i]->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(chain[i]->window()->focusWidget(), &enter);
        EXPECT_TRUE(focused(chain[i + 1])) << "after " << chain[i]->objectName().toStdString();
    }
    EXPECT_TRUE(boxes.boxes.isEmpty());  // the chain ends on cmdadd without pressing it

    w->Option4->click();
    EXPECT_FALSE(w->Text1->isReadOnly());
    EXPECT_EQ(w->Option4->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    type(w->Text1, QStringLiteral("123456789012345678901"));
    EXPECT_EQ(w->Text1->text().size(), 20);
    w->Option3->click();
    EXPECT_TRUE(w->Text1->isReadOnly());
    EXPECT_EQ(w->Text1->text().size(), 20);  // the typed number stays in the locked box
    type(w->Text3, QStringLiteral("1234567890123456789"));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("123456789012345678"));
    w->Text3->setText(QStringLiteral("12345678901234567890"));  // a fill is not cut
    EXPECT_EQ(w->Text3->text().size(), 20);
}

TEST_F(PeopleBaseWindow, SearchByNumberOrName)
{
    FrmPeopleBase* w = openRegister();
    w->cmdseek_Click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("請輸入姓名!"));
    w->Option2->click();
    w->Text6->setText(QStringLiteral("   "));
    w->cmdseek_Click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("請輸入工號!"));

    w->Text6->setText(QStringLiteral(" a25100002 "));
    w->cmdseek_Click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("找到了1條記錄!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("李美華"));
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 1);

    w->Text6->setText(QStringLiteral("A25090009"));  // departed: never found
    w->cmdseek_Click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("沒有與之相關的記錄!"));
    EXPECT_EQ(w->Text6->selectedText(), QStringLiteral("A25090009"));
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 1);

    w->Option1->click();
    w->AllTextP();
    w->Text6->setText(QStringLiteral("王小明"));
    w->cmdseek_Click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("找到了2條記錄!"));
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_EQ(w->DataGrid1->model()->rowCount(), 2);
    EXPECT_TRUE(w->cmdEdit->isEnabled() && w->cmdDelete->isEnabled());

    for (const char* text : {"O'Neil", "王小"}) {
        w->Text6->setText(QString::fromUtf8(text));
        w->cmdseek_Click();
    }
    EXPECT_EQ(boxes.texts().mid(boxes.boxes.size() - 2),
              (QStringList{QStringLiteral("找到了1條記錄!"), QStringLiteral("沒有與之相關的記錄!")}));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("B25100002"));
}

TEST_F(PeopleBaseWindow, SalaryButtonHandsTheEmployeeOver)
{
    exec(QStringLiteral("update LYYgBase set Ygdaypay = 350, Ygalldaypay = 8000.5, Ygaddpay = null, Ygzu = null "
                        "where YgId = 'A25100002'"));
    FrmPeopleBase* w = openRegister();
    w->cmdpay_Click();  // no number: the salary window opens, the register stays
    app::FrmMain* m = app::FrmMain::instance();
    auto* salary = static_cast<SalaryStandIn*>(m->child(QStringLiteral("frmxenpay")));
    ASSERT_TRUE(salary);
    EXPECT_EQ(salary->box(1), QStringLiteral("舊值"));
    EXPECT_EQ(m->child(QStringLiteral("frmPeopleBase")), w);

    m->showChild(QStringLiteral("frmPeopleBase"));
    pick(w, QStringLiteral("A25100002"));
    w->cmdpay_Click();
    QStringList got;
    for (int i = 1; i <= 14; ++i) got << salary->box(i);
    EXPECT_EQ(got, (QStringList{"A25100002", "李美華", "一廠", "", "350", "8000.5", "0", "0", "0", "0", "0", "0", "0", ""}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m->child(QStringLiteral("frmPeopleBase")), nullptr);
}
