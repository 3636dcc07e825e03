#include "support/AppFixture.h"

#include "app/FrmMain.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"
#include "payroll/FrmXenpay.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using payroll::FrmXenpay;
using testing_support::AppFixture;

namespace {

const QStringList kIdentity = {"YgId", "Ygname", "Ygunit", "Ygzu"};
const QStringList kAmounts = {"Ygdaypay", "Ygalldaypay", "Ygxenpay", "Ygzupay", "Ygsopay",
                              "Ygotherpay", "Yggoodpay", "Yglostpay", "Ygusepay", "Ygaddpay"};

}  // namespace

class SalarySettingsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        addEmployee("A25100001", "王小明", "T", "45", "1200");
        addEmployee("A25100002", "李四", "T", "50", "1300");
        addEmployee("B25100001", "李四", "T", "55", "1400");
        addEmployee("B25090001", "O'Neil", "T", "60", "1500");
        addEmployee("A24010003", "陳舊", "F", "40", "1000");
        app::FrmMain* m = login();
        ASSERT_TRUE(m);
        QApplication::setActiveWindow(m);  // focus moves only inside the active window
        w = qobject_cast<FrmXenpay*>(open("frmxenpay"));
        ASSERT_TRUE(w);
    }

    void addEmployee(const QString& id, const QString& name, const QString& flag, const QString& day, const QString& base)
    {
        exec(QStringLiteral("insert into LYYgBase (YgId, Ygname, Ygsex, YgPart, Ygunit, Ygzu, YgInFactory, YgYesOrNo, "
                            "Ygdaypay, Ygalldaypay, Ygxenpay, Ygzupay, Ygsopay, Ygotherpay, Yggoodpay, Yglostpay, Ygusepay, "
                            "Ygaddpay) values ('%1', '%2', '男', '生產部', '一車間', '組長', '2025-10-01', '%3', %4, %5, "
                            "3, 100, 80, 20, 10, 5, 2, 12.5)")
                 .arg(db::sqlQuote(id), db::sqlQuote(name), flag, day, base));
    }

    QLineEdit* box(int n) { return child<QLineEdit>(w, QStringLiteral("Text%1").arg(n)); }
    QPushButton* button(const char* name) { return child<QPushButton>(w, QString::fromLatin1(name)); }
    QRadioButton* option(const char* name) { return child<QRadioButton>(w, QString::fromLatin1(name)); }
    QTableView* grid() { return child<QTableView>(w, QStringLiteral("DataGrid1")); }
    QListView* list() { return child<QListView>(w, QStringLiteral("DataList1")); }

    QStringList boxTexts()
    {
        QStringList t;
        for (int i = 1; i <= 14; ++i) t << box(i)->text();
        return t;
    }
    // The stored row as text, column by column.
    QStringList row(const QString& id, const QStringList& columns)
    {
        QStringList t;
        for (const QString& c : columns)
            t << scalar(QStringLiteral("select ") + c + QStringLiteral(" from LYYgBase where YgId ='") + id + QStringLiteral("'"));
        return t;
    }
    QStringList allColumns()
    {
        QStringList c;
        QString status;
        const db::RecordsetPtr rs = db::ExecuteSQL(QStringLiteral("select * from LYYgBase"), status);
        for (int i = 0; rs && i < rs->columnCount(); ++i) c << rs->column(i).name;
        return c;
    }
    QStringList gridColumn(const QString& caption)
    {
        QStringList t;
        auto* m = grid()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == caption)
                for (int r = 0; r < m->rowCount(); ++r) t << m->index(r, c).data().toString();
        return t;
    }
    void clickGrid(int rowIndex, const QString& caption)
    {
        auto* m = grid()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == caption) {
                const QModelIndex idx = m->index(rowIndex, c);
                grid()->setCurrentIndex(idx);
                emit grid()->clicked(idx);
                return;
            }
        ADD_FAILURE() << "no grid column " << caption.toStdString();
    }
    void clickList(const QString& id)
    {
        auto* m = list()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex idx = m->index(r, list()->modelColumn());
            if (idx.data().toString() == id) {
                list()->setCurrentIndex(idx);
                emit list()->clicked(idx);
                return;
            }
        }
        ADD_FAILURE() << "no list entry " << id.toStdString();
    }
    void search(const char* key, const QString& text)
    {
        option(key)->click();
        box(15)->setText(text);
        button("cmdfind")->click();
    }

    FrmXenpay* w = nullptr;
};

TEST_F(SalarySettingsTest, OpensFromMenuAndToolbarWithTheEmployeesInService)
{
    app::FrmMain* m = app::FrmMain::instance();
    w->closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(m->child(QStringLiteral("frmxenpay")));
    m->menuItem(QStringLiteral("mnupayG"))->trigger();
    ASSERT_TRUE(m->child(QStringLiteral("frmxenpay")));
    m->child(QStringLiteral("frmxenpay"))->closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(m->child(QStringLiteral("frmxenpay")));
    m->findChild<QAction*>(QStringLiteral("Button3"))->trigger();
    w = qobject_cast<FrmXenpay*>(m->child(QStringLiteral("frmxenpay")));
    ASSERT_TRUE(w);

    EXPECT_EQ(w->windowTitle(), QStringLiteral("薪資設定"));
    EXPECT_EQ(m->panelText(2), QStringLiteral("【薪資設定】"));
    EXPECT_EQ(w->panel1Text(), QStringLiteral("公司總人數:4"));
    EXPECT_TRUE(option("Option1")->isChecked());
    EXPECT_TRUE(option("Option4")->isChecked());
    EXPECT_EQ(boxTexts(), QStringList(14, QString()));

    QStringList ids;
    for (int r = 0; r < list()->model()->rowCount(); ++r) ids << list()->model()->index(r, list()->modelColumn()).data().toString();
    ids.sort();
    EXPECT_EQ(ids, QStringList({"A25100001", "A25100002", "B25090001", "B25100001"}));

    // Fourteen captioned columns in table order, every other column hidden.
    QStringList shown;
    for (int c = 0; c < grid()->model()->columnCount(); ++c)
        if (!grid()->isColumnHidden(c)) shown << grid()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(shown, QStringList({"工號", "姓名", "單位", "職位", "日薪", "底薪", "生活費", "職位津貼", "社保費", "其他補助",
                                  "福利金", "提留金", "用品扣款金", "加班費"}));
    EXPECT_EQ(gridColumn(QStringLiteral("加班費")).first(), QStringLiteral("12.5"));
}

TEST_F(SalarySettingsTest, LeftAndInServiceOptionsSwitchListGridAndCount)
{
    option("Option3")->click();
    EXPECT_EQ(w->panel1Text(), QStringLiteral("公司離職總人數:1"));
    EXPECT_EQ(gridColumn(QStringLiteral("工號")), QStringList{"A24010003"});
    EXPECT_EQ(list()->model()->rowCount(), 1);
    EXPECT_EQ(option("Option3")->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
    EXPECT_EQ(option("Option4")->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));

    option("Option4")->click();
    EXPECT_EQ(w->panel1Text(), QStringLiteral("公司總人數:4"));
    EXPECT_EQ(list()->model()->rowCount(), 4);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(SalarySettingsTest, SearchByNumber)
{
    search("Option1", QStringLiteral("   "));
    EXPECT_EQ(boxes.texts(), QStringList{"請輸入工號!"});
    EXPECT_EQ(QApplication::focusWidget(), box(15));

    search("Option1", QStringLiteral("  a25100001 "));
    EXPECT_EQ(boxTexts(), QStringList({"A25100001", "王小明", "一車間", "組長", "45", "1200", "3", "100", "80", "20", "10", "5",
                                       "2", "12.5"}));

    // An employee who has left is not found among those in service: the boxes empty, the text selected.
    search("Option1", QStringLiteral("A24010003"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("沒有與之相關的記錄!請核查再輸入!"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
    EXPECT_EQ(boxes.last().icon, app::MsgIcon::Information);
    EXPECT_EQ(boxTexts(), QStringList(14, QString()));
    EXPECT_EQ(box(15)->text(), QStringLiteral("A24010003"));
    EXPECT_EQ(box(15)->selectedText(), QStringLiteral("A24010003"));

    option("Option3")->click();
    const int shown = boxes.boxes.size();
    search("Option1", QStringLiteral("A24010003"));
    EXPECT_EQ(boxes.boxes.size(), shown);
    EXPECT_EQ(box(2)->text(), QStringLiteral("陳舊"));
}

TEST_F(SalarySettingsTest, SearchByName)
{
    search("Option2", QString());
    EXPECT_EQ(boxes.texts(), QStringList{"請輸入姓名!"});
    EXPECT_EQ(option("Option2")->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));

    // One match fills the boxes and leaves the grid; a quote in the name is found as typed.
    search("Option2", QStringLiteral("O'Neil"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("B25090001"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(gridColumn(QStringLiteral("工號")).size(), 4);

    // Two matches: the count, the grid shows both in number order, the boxes keep what they showed.
    search("Option2", QStringLiteral("李四"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("找到了2條記錄!"));
    EXPECT_EQ(gridColumn(QStringLiteral("工號")), QStringList({"A25100002", "B25100001"}));
    EXPECT_EQ(box(2)->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(list()->model()->rowCount(), 4);

    // A part of a name finds nothing.
    search("Option2", QStringLiteral("李"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("沒有與之相關的記錄!請核查再輸入!"));
    EXPECT_EQ(boxTexts(), QStringList(14, QString()));
}

TEST_F(SalarySettingsTest, ListAndGridClicksLoadTheEmployee)
{
    clickList(QStringLiteral("B25100001"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("B25100001"));
    EXPECT_EQ(box(5)->text(), QStringLiteral("55"));

    const int row = gridColumn(QStringLiteral("工號")).indexOf(QStringLiteral("B25090001"));
    ASSERT_GE(row, 0);
    clickGrid(row, QStringLiteral("姓名"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("B25100001"));  // only the number column loads
    clickGrid(row, QStringLiteral("日薪"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("B25100001"));
    clickGrid(row, QStringLiteral("工號"));
    EXPECT_EQ(box(1)->text(), QStringLiteral("B25090001"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("O'Neil"));
    EXPECT_EQ(box(6)->text(), QStringLiteral("1500"));
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(SalarySettingsTest, NullColumnsEmptyTheirBoxes)
{
    exec(QStringLiteral("insert into LYYgBase (YgId, Ygname, YgYesOrNo, Ygdaypay, Ygalldaypay, Ygxenpay, Ygzupay, Ygsopay, "
                        "Ygotherpay, Yggoodpay, Yglostpay, Ygusepay, Ygaddpay) values ('C25100001', '趙六', 'T', NULL, NULL, "
                        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"));
    search("Option1", QStringLiteral("A25100001"));
    ASSERT_EQ(box(14)->text(), QStringLiteral("12.5"));
    search("Option1", QStringLiteral("C25100001"));
    EXPECT_EQ(boxTexts(), QStringList({"C25100001", "趙六", "", "", "", "", "", "", "", "", "", "", "", ""}));

    // Saving then stores zeros and shows them.
    button("cmdsave")->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("資料已經成功添加!"));
    EXPECT_EQ(row(QStringLiteral("C25100001"), kAmounts), QStringList(10, QStringLiteral("0")));
    EXPECT_EQ(boxTexts().mid(4), QStringList(10, QStringLiteral("0")));
}

TEST_F(SalarySettingsTest, SaveWritesOnlyTheTenAmountsOfTheExistingRow)
{
    const QStringList columns = allColumns();
    QStringList others = columns;
    for (const QString& a : kAmounts) others.removeAll(a);
    const QStringList before = row(QStringLiteral("B25090001"), others);
    const QStringList neighbour = row(QStringLiteral("A25100001"), columns);
    const int rows = count(QStringLiteral("LYYgBase"));

    search("Option2", QStringLiteral("O'Neil"));
    // Identity boxes edited before the save are not written, though the question names the edit.
    box(2)->setText(QStringLiteral("別名 "));
    box(3)->setText(QStringLiteral("二車間"));
    box(4)->setText(QStringLiteral("主任"));
    const QStringList typed = {" 88 ", "2600", "", "150.5", "-20", "", "0", "7", "", "15"};
    for (int i = 0; i < 10; ++i) box(5 + i)->setText(typed[i]);
    button("cmdsave")->click();

    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("真的要添加員工別名 的薪資設定嗎?"));
    EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("詢問"));
    EXPECT_EQ(boxes.boxes[0].icon, app::MsgIcon::Question);
    EXPECT_EQ(boxes.boxes[0].buttons, app::MsgButtons::YesNo);
    EXPECT_EQ(boxes.boxes[1].text, QStringLiteral("資料已經成功添加!"));
    EXPECT_EQ(boxes.boxes[1].title, QStringLiteral("提示"));

    EXPECT_EQ(row(QStringLiteral("B25090001"), kAmounts),
              QStringList({"88", "2600", "0", "150.5", "-20", "0", "0", "7", "0", "15"}));
    EXPECT_EQ(row(QStringLiteral("B25090001"), others), before);
    EXPECT_EQ(row(QStringLiteral("A25100001"), columns), neighbour);
    EXPECT_EQ(count(QStringLiteral("LYYgBase")), rows);
    EXPECT_EQ(boxTexts().mid(4), QStringList({" 88 ", "2600", "0", "150.5", "-20", "0", "0", "7", "0", "15"}));
    // The grid still shows the amounts as last queried.
    const int r = gridColumn(QStringLiteral("工號")).indexOf(QStringLiteral("B25090001"));
    EXPECT_EQ(gridColumn(QStringLiteral("日薪")).at(r), QStringLiteral("60"));

    // 修改 is the same save.
    boxes.boxes.clear();
    box(5)->setText(QStringLiteral("99"));
    button("cmdEdit")->click();
    EXPECT_EQ(boxes.texts(), QStringList({"真的要添加員工別名 的薪資設定嗎?", "資料已經成功添加!"}));
    EXPECT_EQ(scalar(QStringLiteral("select Ygdaypay from LYYgBase where YgId ='B25090001'")), QStringLiteral("99"));
}

TEST_F(SalarySettingsTest, SaveRefusals)
{
    search("Option1", QStringLiteral("A25100001"));
    const QStringList stored = row(QStringLiteral("A25100001"), kAmounts);

    // The first non-numeric amount is reported, before any question; empty boxes pass.
    box(5)->clear();
    box(8)->setText(QStringLiteral("abc"));
    box(12)->setText(QStringLiteral("1,500"));
    button("cmdsave")->click();
    EXPECT_EQ(boxes.texts(), QStringList{"只能輸入數字"});
    EXPECT_EQ(QApplication::focusWidget(), box(8));
    EXPECT_EQ(box(8)->selectedText(), QStringLiteral("abc"));
    box(8)->setText(QStringLiteral("1"));
    boxes.boxes.clear();
    button("cmdsave")->click();
    EXPECT_EQ(boxes.texts(), QStringList{"只能輸入數字"});
    EXPECT_EQ(QApplication::focusWidget(), box(12));
    box(12)->setText(QStringLiteral("1500"));

    // No to the question: nothing written, the empty box stays empty.
    boxes.boxes.clear();
    boxes.answer(app::MsgAnswer::No);
    button("cmdsave")->click();
    EXPECT_EQ(boxes.texts(), QStringList{"真的要添加員工王小明的薪資設定嗎?"});
    EXPECT_EQ(box(5)->text(), QString());
    EXPECT_EQ(row(QStringLiteral("A25100001"), kAmounts), stored);

    // An empty or unknown number: the question, then nothing is written or said.
    for (const QString& id : {QString(), QStringLiteral("Z99999999"), QStringLiteral("x' or '1'='1")}) {
        boxes.boxes.clear();
        box(1)->setText(id);
        button("cmdsave")->click();
        EXPECT_EQ(boxes.boxes.size(), 1) << id.toStdString();
        EXPECT_EQ(row(QStringLiteral("A25100001"), kAmounts), stored);
    }
    EXPECT_EQ(count(QStringLiteral("LYYgBase"), QStringLiteral("Ygdaypay = 0")), 0);
}

TEST_F(SalarySettingsTest, FailedWriteIsReportedNotAsSuccess)
{
    search("Option1", QStringLiteral("A25100002"));
    box(5)->setText(QStringLiteral("77"));
    db::setWriteFailureHook([](const QString& sql) { return sql.startsWith(QStringLiteral("UPDATE \"LYYgBase\"")); });
    button("cmdsave")->click();
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.last().title, QStringLiteral("提示"));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("查詢錯誤"))) << boxes.last().text.toStdString();
    EXPECT_FALSE(boxes.texts().contains(QStringLiteral("資料已經成功添加!")));
    EXPECT_EQ(scalar(QStringLiteral("select Ygdaypay from LYYgBase where YgId ='A25100002'")), QStringLiteral("50"));
}

TEST_F(SalarySettingsTest, FilledFromOutsideThenSavedAndCleared)
{
    // Another window shows the salary settings and fills the fourteen boxes by name.
    app::ChildWindow* shown = app::FrmMain::instance()->showChild(QStringLiteral("frmxenpay"));
    ASSERT_EQ(shown, w);
    const QStringList values = {"B25100001", "李四", "一車間", "組長", "56", "1450", "4", "110", "85", "25", "11", "6", "3", "13"};
    for (int i = 0; i < 14; ++i) shown->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1))->setText(values[i]);
    button("cmdsave")->click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("資料已經成功添加!"));
    EXPECT_EQ(row(QStringLiteral("B25100001"), kAmounts), values.mid(4));
    EXPECT_EQ(row(QStringLiteral("A25100002"), QStringList{"Ygdaypay"}), QStringList{"50"});

    // 清空 empties the fourteen boxes only.
    box(15)->setText(QStringLiteral("李四"));
    button("cmdp")->click();
    EXPECT_EQ(boxTexts(), QStringList(14, QString()));
    EXPECT_EQ(box(15)->text(), QStringLiteral("李四"));

    // 返回 closes the window and keeps its place.
    w->frame()->move(30, 45);
    button("cmdcancle")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app::FrmMain::instance()->child(QStringLiteral("frmxenpay")), nullptr);
    EXPECT_EQ(db::readPosition(QStringLiteral("frmxenpay")), QPoint(30, 45));
}
