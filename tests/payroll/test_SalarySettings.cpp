#include "PayFixture.h"

#include "payroll/FrmXenpay.h"

// Five employees (one gone) with the same rates but their day pay.
class SalarySettingsTest : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const char* row : {"'A25100001','王小明','T',45", "'A25100002','李四','T',50", "'B25100001','李四','T',55",
                                "'B25090001','O''Neil','T',60", "'A24010003','陳舊','F',40"})
            exec(QString("insert into LYYgBase (YgId, Ygname, YgYesOrNo, Ygdaypay, Ygsex, Ygunit, Ygzu, YgInFactory, Ygalldaypay, "
                         "Ygxenpay, Ygzupay, Ygsopay, Ygotherpay, Yggoodpay, Yglostpay, Ygusepay, Ygaddpay) "
                         "values (%1, '男', '一車間', '組長', '2025-10-01', 1200, 3, 100, 80, 20, 10, 5, 2, 12.5)")
                     .arg(row));
        ASSERT_TRUE(loginActive());
        ASSERT_TRUE(w = openAs<payroll::FrmXenpay>("frmxenpay"));
    }

    QLineEdit* box(int n) { return child<QLineEdit>(w, QString("Text%1").arg(n)); }
    QTableView* grid() { return child<QTableView>(w, "DataGrid1"); }
    QStringList press(const char* name, std::initializer_list<MsgAnswer> answers = {})
    {
        return told(child<QAbstractButton>(w, name), answers);
    }
    QStringList boxTexts(int from = 1)
    {
        QStringList t;
        for (int i = from; i <= 14; ++i) t << box(i)->text();
        return t;
    }
    QStringList search(const char* key, const QString& text)
    {
        press(key);
        box(15)->setText(text);
        return press("cmdfind");
    }
    QStringList stored(const QString& id, const QStringList& columns)
    {
        return scalar("select " + columns.join("||'|'||") + " from LYYgBase where YgId ='" + id + "'").split('|');
    }

    payroll::FrmXenpay* w = nullptr;
    const QStringList amounts = {"Ygdaypay", "Ygalldaypay", "Ygxenpay", "Ygzupay", "Ygsopay",
                                 "Ygotherpay", "Yggoodpay", "Yglostpay", "Ygusepay", "Ygaddpay"};
    const QStringList sharedRates = {"1200", "3", "100", "80", "20", "10", "5", "2", "12.5"};  // all but the day pay
    const QStringList empty = QStringList(14, QString());
};

TEST_F(SalarySettingsTest, SearchByNumberOrNameAmongEmployeesInServiceOrGoneNullAmountsEmptyTheirBoxes)
{
    EXPECT_EQ(search("Option1", "  "), QStringList{"請輸入工號!"});
    search("Option1", " a25100001 ");
    EXPECT_EQ(boxTexts(), QStringList({"A25100001", "王小明", "一車間", "組長", "45"}) + sharedRates);

    // Gone while "否" is chosen: not found, boxes emptied, the search text selected.
    EXPECT_EQ(search("Option1", "A24010003"), QStringList{"沒有與之相關的記錄!請核查再輸入!"});
    EXPECT_EQ(boxTexts() << focusName() << box(15)->selectedText(), empty + QStringList({"Text15", "A24010003"}));

    search("Option2", "O'Neil");  // one found: loaded, the grid left as it was
    EXPECT_EQ(boxTexts().mid(0, 2) << QString::number(grid()->model()->rowCount()), QStringList({"B25090001", "O'Neil", "4"}));

    // Two matches: the count, the grid shows both in number order, the boxes stay.
    EXPECT_EQ(search("Option2", "李四"), QStringList{"找到了2條記錄!"});
    EXPECT_EQ(gridColumn(grid(), "工號") << box(2)->text(), QStringList({"A25100002", "B25100001", "O'Neil"}));

    // Only a click in the number column loads a row.
    clickGrid(grid(), "B25100001", "姓名");
    EXPECT_EQ(box(1)->text(), "B25090001");
    clickGrid(grid(), "B25100001", "工號");
    EXPECT_EQ(box(5)->text(), "55");
    expectReadable(w);

    // "是": those who have left, in list and grid; the boxes and the search text stay.
    press("Option3");
    EXPECT_EQ(w->panel1Text(), "公司離職總人數:1");
    EXPECT_EQ(gridColumn(grid(), "工號"), QStringList{"A24010003"});
    EXPECT_EQ(box(1)->text() + "/" + box(15)->text(), "B25100001/李四");
    search("Option1", "A24010003");
    EXPECT_EQ(box(2)->text(), "陳舊");
    box(1)->clear();
    pickCell(w, "A24010003");  // in the list
    EXPECT_EQ(box(1)->text(), "A24010003");
    press("Option4");
    EXPECT_EQ(w->panel1Text(), "公司總人數:4");
    EXPECT_EQ(listed(child<QListView>(w, "DataList1")).size(), 4);

    // Null amounts empty their boxes.
    exec("insert into LYYgBase (YgId, Ygname, YgYesOrNo, " + amounts.join(',') + ") values ('C25100001', '趙六', 'T'"
         + QString(", NULL").repeated(10) + ")");
    search("Option1", "A25100001");
    search("Option1", "C25100001");
    EXPECT_EQ(boxTexts(3), empty.mid(2));
    press("cmdp");  // 清空 empties the boxes, not the search text
    EXPECT_EQ(boxTexts(), empty);
    EXPECT_EQ(box(15)->text(), "C25100001");

    // A caller's query without rows (the job transfer's, by the new number) leaves the boxes as they are.
    search("Option1", "A25100001");
    QString status;
    w->fillFrom(db::ExecuteSQL("select * from LYYgBase where YgId ='Z99'", status));
    w->showRecord(nullptr);  // nor a caller's query that failed: the caller tells it
    EXPECT_EQ(box(1)->text(), "A25100001");
    // a pick in the list that cannot be read (another program's lock) is told and shows no one; the switch to
    // "是" waits and tells once each, and shows no count it never read
    const auto pickAndSwitch = [this] { pickCell(w, "A25100001"), child<QRadioButton>(w, "Option3")->click(); };
    EXPECT_EQ(toldWhileLocked(pickAndSwitch, 300, 3), QStringList(2, kLocked));
    EXPECT_EQ(boxTexts() << w->panel1Text(), empty + QStringList{""});
}

TEST_F(SalarySettingsTest, SaveRefusesOrWritesOnlyTheTenAmountsOfTheRow)
{
    search("Option1", "A25100001");
    const QStringList before = stored("A25100001", amounts);
    box(5)->clear();  // empty boxes pass the numeric test
    box(12)->setText("1,500");
    // numbers no amount column keeps exactly, or wider than an amount prints, are told too large
    for (const char* bad : {"abc", "1e400", "1e308", "9999999999999999", "999999999999999"}) {
        box(8)->setText(bad);
        EXPECT_EQ(press("cmdsave"), QStringList{*bad == 'a' ? "只能輸入數字" : "數字太大,最多只能輸入14個字元!"}) << bad;
        EXPECT_TRUE(QApplication::focusWidget() == box(8) && box(8)->selectedText() == bad) << bad;
    }
    box(8)->setText("1");
    box(12)->setText("1500");

    EXPECT_EQ(press("cmdsave", {MsgAnswer::No}).size(), 1);
    EXPECT_EQ(box(5)->text(), QString());
    // Unknown numbers, a quote among them: refused before the question, the number selected.
    for (const char* id : {"", "x' or '1'='1", "Z999"}) {
        box(1)->setText(id);
        EXPECT_EQ(press("cmdsave"), QStringList{"沒有與之相關的記錄!"}) << id;
        EXPECT_TRUE(QApplication::focusWidget() == box(1) && box(1)->selectedText() == id) << id;
    }
    EXPECT_EQ(stored("A25100001", amounts), before);

    // A refused write is reported, never as success (修改 is the same save).
    box(1)->setText("A25100001");
    expectFailureChangesNothing("UPDATE \"LYYgBase\"", [this] { press("cmdEdit"); });
    EXPECT_EQ(boxes.texts().first(), "真的要添加員工王小明的薪資設定嗎?");

    // A save writes only the ten amounts of the row.
    const QStringList all = {"YgId", "Ygname", "Ygsex", "Ygunit", "Ygzu", "YgInFactory", "YgYesOrNo"};
    const QStringList identity = stored("B25090001", all), neighbour = stored("A25100001", all + amounts);
    search("Option2", "O'Neil");
    box(2)->setText("別名 ");  // identity boxes are never written
    box(3)->setText("二車間");
    const QStringList typed = {" 88 ", "2600", "", "150.5", "-20", "", "0", "7", "", "15"};
    for (int i = 0; i < 10; ++i) box(5 + i)->setText(typed[i]);

    ASSERT_EQ(press("cmdsave"), QStringList({"真的要添加員工別名 的薪資設定嗎?", "資料已經成功添加!"}));
    EXPECT_EQ(stored("B25090001", all + amounts),
              identity + QStringList({"88.0", "2600.0", "0.0", "150.5", "-20.0", "0.0", "0.0", "7.0", "0.0", "15.0"}));
    EXPECT_EQ(stored("A25100001", all + amounts), neighbour);
    EXPECT_EQ(boxTexts(5), QStringList({" 88 ", "2600", "0", "150.5", "-20", "0", "0", "7", "0", "15"}));
    box(6)->setText("2700");  // saved again as it stands: what the last save stored is what the boxes show
    EXPECT_EQ(press("cmdsave").value(1), "資料已經成功添加!");
}
