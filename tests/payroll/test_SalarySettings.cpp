#include "support/AppFixture.h"

#include "app/FrmMain.h"
#include "data/Database.h"
#include "data/SqlText.h"
#include "payroll/FrmXenpay.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

using testing_support::AppFixture;

class SalarySettingsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        const QStringList rows = {"A25100001,王小明,T,45", "A25100002,李四,T,50", "B25100001,李四,T,55",
                                  "B25090001,O'Neil,T,60", "A24010003,陳舊,F,40"};
        for (const QString& r : rows) {
            const QStringList f = r.split(',');
            exec(QStringLiteral("insert into LYYgBase (YgId, Ygname, Ygsex, Ygunit, Ygzu, YgInFactory, YgYesOrNo, Ygdaypay, "
                                "Ygalldaypay, Ygxenpay, Ygzupay, Ygsopay, Ygotherpay, Yggoodpay, Yglostpay, Ygusepay, Ygaddpay) "
                                "values ('%1', '%2', '男', '一車間', '組長', '2025-10-01', '%3', %4, 1200, 3, 100, 80, 20, 10, "
                                "5, 2, 12.5)")
                     .arg(f[0], db::sqlQuote(f[1]), f[2], f[3]));
        }
        app::FrmMain* m = loginActive();
        ASSERT_TRUE(m);
        m->findChild<QAction*>(QStringLiteral("Button3"))->trigger();
        w = qobject_cast<payroll::FrmXenpay*>(m->child(QStringLiteral("frmxenpay")));
        ASSERT_TRUE(w);
    }

    QLineEdit* box(int n) { return child<QLineEdit>(w, QStringLiteral("Text%1").arg(n)); }
    void press(const char* name) { child<QAbstractButton>(w, QString::fromLatin1(name))->click(); }
    QStringList boxTexts(int from = 1)
    {
        QStringList t;
        for (int i = from; i <= 14; ++i) t << box(i)->text();
        return t;
    }
    void search(const char* key, const QString& text)
    {
        press(key);
        box(15)->setText(text);
        press("cmdfind");
    }
    QStringList stored(const QString& id, const QStringList& columns)
    {
        QStringList t;
        for (const QString& c : columns) t << scalar("select " + c + " from LYYgBase where YgId ='" + id + "'");
        return t;
    }
    // A click on the cell under `caption` in the grid row of `id`.
    void clickGrid(const QString& id, const QString& caption)
    {
        auto* g = child<QTableView>(w, "DataGrid1");
        g->setCurrentIndex(gridCell(g, id, caption));
        emit g->clicked(g->currentIndex());
    }

    payroll::FrmXenpay* w = nullptr;
    const QStringList amounts = {"Ygdaypay", "Ygalldaypay", "Ygxenpay", "Ygzupay", "Ygsopay",
                                 "Ygotherpay", "Yggoodpay", "Yglostpay", "Ygusepay", "Ygaddpay"};
};

TEST_F(SalarySettingsTest, ListsEmployeesInServiceOrGone)
{
    auto* grid = child<QTableView>(w, "DataGrid1");
    auto* list = child<QListView>(w, "DataList1");
    EXPECT_EQ(w->panel1Text(), "公司總人數:4");

    search("Option1", "A25100001");
    expectReadable(w);

    // "是": those who have left, in list and grid; the boxes and the search text stay.
    press("Option3");
    EXPECT_EQ(w->panel1Text(), "公司離職總人數:1");
    EXPECT_EQ(gridColumn(grid, "工號").value(0), "A24010003");
    EXPECT_EQ(box(1)->text(), "A25100001");
    EXPECT_EQ(box(15)->text(), "A25100001");
    search("Option1", "A24010003");
    EXPECT_EQ(box(2)->text(), "陳舊");
    box(1)->clear();
    list->setCurrentIndex(list->model()->index(0, list->modelColumn()));
    emit list->clicked(list->currentIndex());
    EXPECT_EQ(box(1)->text(), "A24010003");
    press("Option4");
    EXPECT_EQ(w->panel1Text(), "公司總人數:4");
    EXPECT_EQ(list->model()->rowCount(), 4);

    // Closed and opened again from the menu, it starts afresh.
    press("Option2");
    press("cmdcancle");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app::FrmMain* m = app::FrmMain::instance();
    m->findChild<QAction*>(QStringLiteral("mnupayG"))->trigger();
    w = qobject_cast<payroll::FrmXenpay*>(m->child(QStringLiteral("frmxenpay")));
    ASSERT_TRUE(w);
    EXPECT_TRUE(child<QRadioButton>(w, "Option1")->isChecked() && child<QRadioButton>(w, "Option4")->isChecked());
    EXPECT_EQ(boxTexts(), QStringList(14, QString()));
    EXPECT_EQ(w->panel1Text(), "公司總人數:4");
}

TEST_F(SalarySettingsTest, SearchByNumberAndByName)
{
    search("Option1", "  ");
    EXPECT_EQ(boxes.texts(), QStringList{"請輸入工號!"});
    search("Option1", " a25100001 ");
    EXPECT_EQ(boxTexts(), QStringList({"A25100001", "王小明", "一車間", "組長", "45", "1200", "3", "100", "80", "20", "10", "5",
                                       "2", "12.5"}));

    // Gone while "否" is chosen: not found, boxes emptied, the search text selected.
    search("Option1", "A24010003");
    EXPECT_EQ(boxes.last().text, "沒有與之相關的記錄!請核查再輸入!");
    EXPECT_EQ(boxTexts(), QStringList(14, QString()));
    EXPECT_EQ(QApplication::focusWidget(), box(15));
    EXPECT_EQ(box(15)->selectedText(), "A24010003");

    search("Option2", "O'Neil");
    EXPECT_EQ(boxTexts().mid(0, 2), QStringList({"B25090001", "O'Neil"}));
    EXPECT_EQ(child<QTableView>(w, "DataGrid1")->model()->rowCount(), 4);

    // Two matches: the count, the grid shows both in number order, the boxes stay.
    search("Option2", "李四");
    EXPECT_EQ(boxes.last().text, "找到了2條記錄!");
    auto* grid = child<QTableView>(w, "DataGrid1");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(gridColumn(grid, "工號").value(1), "B25100001");
    EXPECT_EQ(box(2)->text(), "O'Neil");

    // Only a click in the number column loads a row.
    clickGrid("B25100001", "姓名");
    EXPECT_EQ(box(1)->text(), "B25090001");
    clickGrid("B25100001", "工號");
    EXPECT_EQ(box(5)->text(), "55");
}

TEST_F(SalarySettingsTest, SaveWritesOnlyTheTenAmountsOfTheRow)
{
    const QStringList all = {"YgId", "Ygname", "Ygsex", "Ygunit", "Ygzu", "YgInFactory", "YgYesOrNo"};
    const QStringList before = stored("B25090001", all), neighbour = stored("A25100001", all + amounts);
    search("Option2", "O'Neil");
    box(2)->setText("別名 ");  // identity boxes are never written
    box(3)->setText("二車間");
    const QStringList typed = {" 88 ", "2600", "", "150.5", "-20", "", "0", "7", "", "15"};
    for (int i = 0; i < 10; ++i) box(5 + i)->setText(typed[i]);
    press("cmdsave");

    ASSERT_EQ(boxes.texts(), QStringList({"真的要添加員工別名 的薪資設定嗎?", "資料已經成功添加!"}));
    EXPECT_EQ(boxes.boxes[0].title, "詢問");
    EXPECT_EQ(stored("B25090001", amounts), QStringList({"88", "2600", "0", "150.5", "-20", "0", "0", "7", "0", "15"}));
    EXPECT_EQ(stored("B25090001", all), before);
    EXPECT_EQ(stored("A25100001", all + amounts), neighbour);
    EXPECT_EQ(boxTexts(5), QStringList({" 88 ", "2600", "0", "150.5", "-20", "0", "0", "7", "0", "15"}));
}

TEST_F(SalarySettingsTest, SaveRefusalsWriteNothing)
{
    search("Option1", "A25100001");
    const QStringList before = stored("A25100001", amounts);
    box(5)->clear();  // empty boxes pass the numeric test
    box(8)->setText("abc");
    box(12)->setText("1,500");
    press("cmdsave");
    EXPECT_EQ(boxes.texts(), QStringList{"只能輸入數字"});
    EXPECT_EQ(QApplication::focusWidget(), box(8));
    EXPECT_EQ(box(8)->selectedText(), "abc");
    box(8)->setText("1e400");  // a number no amount column can hold
    press("cmdsave");
    EXPECT_EQ(boxes.texts(), QStringList(2, "只能輸入數字"));
    EXPECT_EQ(QApplication::focusWidget(), box(8));
    box(8)->setText("1");
    box(12)->setText("1500");

    boxes.answer(app::MsgAnswer::No);
    press("cmdsave");
    EXPECT_EQ(box(5)->text(), QString());
    // Unknown numbers, a quote among them: asked, then silent.
    for (const QString& id : {QString(), QStringLiteral("x' or '1'='1")}) {
        box(1)->setText(id);
        press("cmdsave");
    }
    EXPECT_EQ(boxes.boxes.size(), 5);
    EXPECT_EQ(stored("A25100001", amounts), before);

    // A refused write is reported, never as success (修改 is the same save).
    box(1)->setText("A25100001");
    db::setWriteFailureHook([](const QString& sql) { return sql.startsWith("UPDATE \"LYYgBase\""); });
    press("cmdEdit");
    EXPECT_EQ(boxes.boxes.at(5).text, "真的要添加員工王小明的薪資設定嗎?");
    EXPECT_EQ(boxes.last().title, "提示");
    EXPECT_TRUE(boxes.last().text.startsWith("查詢錯誤"));
    EXPECT_EQ(stored("A25100001", amounts), before);
}

TEST_F(SalarySettingsTest, FillsFromOutsideAndNullAmountsEmptyTheirBoxes)
{
    exec("insert into LYYgBase (YgId, Ygname, YgYesOrNo, Ygdaypay, Ygalldaypay, Ygxenpay, Ygzupay, Ygsopay, Ygotherpay, "
         "Yggoodpay, Yglostpay, Ygusepay, Ygaddpay) values ('C25100001', '趙六', 'T', NULL, NULL, NULL, NULL, NULL, NULL, "
         "NULL, NULL, NULL, NULL)");
    search("Option1", "A25100001");
    search("Option1", "C25100001");
    EXPECT_EQ(boxTexts(3), QStringList(12, QString()));

    // Another window shows the salary settings and fills the boxes by name; 清空 empties them again.
    ASSERT_EQ(app::FrmMain::instance()->showChild("frmxenpay"), w);
    const QStringList values = {"C25100001", "趙六", "", "", "56", "1450", "4", "110", "85", "25", "11", "6", "3", "13"};
    for (int i = 0; i < 14; ++i) w->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(i + 1))->setText(values[i]);
    press("cmdsave");
    EXPECT_EQ(stored("C25100001", amounts), values.mid(4));
    press("cmdp");
    EXPECT_EQ(boxTexts(), QStringList(14, QString()));
    EXPECT_EQ(box(15)->text(), "C25100001");

    // A caller handing over a row of its own query (as the job transfer does by the new number);
    // a query without rows leaves the boxes as they are.
    QString status;
    w->fillFrom(db::ExecuteSQL("select * from LYYgBase where YgId ='A24010003'", status));
    EXPECT_EQ(boxTexts(), QStringList({"A24010003", "陳舊", "一車間", "組長", "40", "1200", "3", "100", "80", "20", "10", "5",
                                       "2", "12.5"}));
    w->fillFrom(db::ExecuteSQL("select * from LYYgBase where YgId ='Z99'", status));
    w->fillFrom(nullptr);
    EXPECT_EQ(box(1)->text(), "A24010003");
}
