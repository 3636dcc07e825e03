#include "ReportsFixture.h"

#include "data/Database.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>

class PayPrintTest : public ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        if (HasFatalFailure()) return;
        w = open("frmpayprint");
        ASSERT_TRUE(w);
    }
    void filters(const QString& unit, const QString& team, const QString& from, const QString& to)
    {
        type(w, "DataCombo3", unit);
        type(w, "DataCombo4", team);
        type(w, "Text1", from);
        type(w, "Text2", to);
    }
    QStringList gridIds()
    {
        auto* grid = child<QTableView>(w, "DataGrid1");
        QStringList out;
        for (int r = 0; grid->model() && r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, 0).data().toString();
        return out;
    }

    app::ChildWindow* w = nullptr;
};

TEST_F(PayPrintTest, OpensOnTodayWithEmptyFiltersAndCaptionsTheGrid)
{
    EXPECT_EQ(textOf(w, "DataCombo1"), "2025");
    EXPECT_EQ(textOf(w, "DataCombo2"), "10");
    EXPECT_EQ(child<QComboBox>(w, "DataCombo1")->count(), 12);
    EXPECT_EQ(textOf(w, "DataCombo3"), "");
    EXPECT_EQ(child<QComboBox>(w, "DataCombo4")->count(), 0);
    EXPECT_TRUE(child<QRadioButton>(w, "Option1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w, "Option1")->styleSheet().contains("255, 0, 0"));

    press(w, "cmdYes");
    auto* grid = child<QTableView>(w, "DataGrid1");
    QStringList shownCaptions;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) shownCaptions << grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(shownCaptions.size(), 26);
    EXPECT_EQ(shownCaptions.mid(0, 4), QStringList({"工號", "姓名", "單位", "出勤天數"}));
    EXPECT_TRUE(shownCaptions.contains("加班費用"));
    EXPECT_FALSE(shownCaptions.contains("YgNumId"));
    screenshot(w, "frmpayprint.png");
}

TEST_F(PayPrintTest, RefusalsComeInOrderAndKeepTheGrid)
{
    press(w, "cmdYes");
    const QStringList before = gridIds();
    struct Case { const char* year; const char* month; const char* from; const char* to; const char* text; const char* focus; };
    const Case cases[] = {{" ", "", "A", "", "請選擇年份!", "DataCombo1"}, {"2025", " ", "A", "", "請選擇月份!", "DataCombo2"},
                          {"2025", "10", "A001", "", "請輸入工號", "Text2"}, {"2025", "10", "", "B001", "請輸入工號", "Text1"}};
    for (const Case& c : cases)
        for (const char* button : {"cmdYes", "cmdPrint"}) {
            boxes.boxes.clear();
            type(w, "DataCombo1", c.year);
            type(w, "DataCombo2", c.month);
            filters("", "", c.from, c.to);
            press(w, button);
            ASSERT_EQ(boxes.texts(), QStringList{c.text}) << button;
            EXPECT_EQ(boxes.last().title, "提示");
            EXPECT_EQ(focusName(), c.focus) << c.text;
        }
    EXPECT_EQ(gridIds(), before);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(PayPrintTest, QueryFiltersTheMonthOfBothFlags)
{
    struct Case { const char* unit; const char* team; const char* from; const char* to; QStringList ids; const char* unitAfter; const char* teamAfter; };
    const Case cases[] = {
        {"", "", "", "", {"A001", "A002", "B001", "B002", "C001"}, "", ""},
        {"", "甲", "", "", {"A001", "B001", "B002"}, "", "甲"},
        {"一廠", "", "", "", {"A001", "A002"}, "一廠", ""},
        {"O'K廠", "", "", "", {"C001"}, "O'K廠", ""},
        // a number range replaces the unit; the query keeps the class
        {"二廠", "甲", "A001", "B001", {"A001", "B001"}, "", "甲"},
        {"", "", "B002", "A001", {}, "", ""},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        filters(c.unit, c.team, c.from, c.to);
        press(w, "cmdYes");
        EXPECT_EQ(gridIds(), c.ids) << c.unit << c.team << c.from;
        EXPECT_EQ(boxes.texts(), QStringList{QString("找到了%1條記錄!").arg(c.ids.size())});
        EXPECT_EQ(textOf(w, "DataCombo3"), c.unitAfter);
        EXPECT_EQ(textOf(w, "DataCombo4"), c.teamAfter);
    }
    press(w, "cmdp");
    for (const char* box : {"DataCombo3", "DataCombo4", "Text1", "Text2"}) EXPECT_EQ(textOf(w, box), "");
    EXPECT_EQ(textOf(w, "DataCombo2"), "10");
}

TEST_F(PayPrintTest, PrintNumbersTheWholeMonthThenShowsTheChosenReport)
{
    struct Case {
        const char* option; const char* unit; const char* team; const char* from; const char* to;
        const char* layout; const char* message; QStringList ids; const char* title;
    };
    const Case cases[] = {
        {"Option1", "", "", "", "", "rspYgPayPrintAllNew", "共有4記錄要打印", {"C001", "A002", "A001", "B001"}, "ABC2025年10月份在職員工薪資條"},
        {"Option2", "一廠", "", "", "", "rspAllPayPrint", "共有2條記錄要打印", {"A002", "A001"}, "ABC2025年10月份在職員工薪資表"},
        {"Option4", "", "", "", "", "rspYgPayPrintAllNew", "共有1記錄要打印", {"B002"}, "ABC2025年10月份離職員工薪資條"},
        {"Option5", "", "乙", "", "", "rspAllPayPrint", "共有0條記錄要打印", {}, "ABC2025年10月份離職員工薪資表"},
        // printing with a range empties both the unit and the class
        {"Option1", "二廠", "乙", "A001", "A999", "rspYgPayPrintAllNew", "共有2記錄要打印", {"A002", "A001"}, "ABC2025年10月份在職員工薪資條"},
        {"Option1", "O'K廠", "", "", "", "rspYgPayPrintAllNew", "共有1記錄要打印", {"C001"}, "ABC2025年10月份在職員工薪資條"},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        shown.clear();
        press(w, c.option);
        filters(c.unit, c.team, c.from, c.to);
        press(w, "cmdPrint");
        EXPECT_EQ(boxes.texts(), QStringList{c.message});
        ASSERT_EQ(shown.size(), 1) << c.option;
        EXPECT_EQ(shown[0].layout, c.layout);
        EXPECT_EQ(column(shown[0]), c.ids);
        EXPECT_EQ(labels(shown[0]), QStringList{QString("2:label24=") + c.title});
        if (QString(c.from).size()) {
            EXPECT_EQ(textOf(w, "DataCombo3"), "");
            EXPECT_EQ(textOf(w, "DataCombo4"), "");
        }
    }
    // unit, class, number order (乙 before 甲 by code point); "T" and "F" each from 1; the September row untouched
    EXPECT_EQ(numbers("T"), "A001:3 A002:2 B001:4 C001:1");
    EXPECT_EQ(numbers("F"), "B002:1");
    EXPECT_EQ(column(shown[0], "YgNumId"), QStringList{"1"});
    EXPECT_EQ(scalar("select count(*) from LYYgPay where Ygmonth='9' and YgNumId is not null"), "0");
}

TEST_F(PayPrintTest, SummarySumsEveryUnitOfTheMonthWithoutTheFilters)
{
    exec("delete from FactoryName");
    press(w, "Option3");
    filters("一廠", "甲", "", "");
    press(w, "cmdPrint");
    EXPECT_TRUE(boxes.texts().isEmpty());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].layout, "rspAllPayPrintAll");
    EXPECT_EQ(column(shown[0], "Ygunit"), QStringList({"O'K廠", "一廠", "二廠"}));
    EXPECT_EQ(column(shown[0], "PeoPleTotal"), QStringList({"1", "2", "2"}));
    EXPECT_EQ(column(shown[0], "Ygjobpay"), QStringList({"500", "300", "700"}));
    EXPECT_EQ(labels(shown[0]), QStringList{"1:label24=2025年10月份薪資匯總表"});
    EXPECT_EQ(numbers("T"), "A001:- A002:- B001:- C001:-");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PayPrintTest, FailuresShowTheErrorAndOpenNoReport)
{
    // the numbering fails part way: no row keeps a new number
    int updates = 0;
    db::setWriteFailureHook([&](const QString& sql) { return sql.contains("YgNumId") && ++updates == 3; });
    press(w, "cmdPrint");
    db::setWriteFailureHook(nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith("查詢錯誤"));
    EXPECT_EQ(numbers("T"), "A001:- A002:- B001:- C001:-");

    // the print query itself fails
    exec("alter table LYYgPay rename to LYYgPayOld");
    for (const char* option : {"Option3", "Option2"}) {
        boxes.boxes.clear();
        press(w, option);
        press(w, "cmdPrint");
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith("查詢錯誤"));
    }
    EXPECT_TRUE(shown.isEmpty());
}
