#include "ReportsFixture.h"

#include "data/Database.h"

#include <QTableView>

class PayPrintTest : public ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        if (HasFatalFailure()) return;
        openBy("Button5", "frmpayprint");
    }
    void filters(const QString& unit, const QString& team, const QString& from, const QString& to)
    {
        type("DataCombo3", unit);
        type("DataCombo4", team);
        type("Text1", from);
        type("Text2", to);
    }
    QStringList ids() { return listed(child<QTableView>(w, "DataGrid1")); }
};

TEST_F(PayPrintTest, RefusalsComeInOrderAndKeepTheGrid)
{
    struct Case { const char* year; const char* month; const char* from; const char* to; const char* text; const char* focus; };
    const Case cases[] = {{" ", "", "A", "", "請選擇年份!", "DataCombo1"}, {"2025", " ", "A", "", "請選擇月份!", "DataCombo2"},
                          {"2025", "10", "A001", "", "請輸入工號", "Text2"}, {"2025", "10", "", "B001", "請輸入工號", "Text1"}};
    for (const Case& c : cases)
        for (const char* button : {"cmdYes", "cmdPrint"}) {
            boxes.boxes.clear();
            type("DataCombo1", c.year);
            type("DataCombo2", c.month);
            filters("", "", c.from, c.to);
            press(button);
            EXPECT_EQ(boxes.texts(), QStringList{c.text}) << button;
            EXPECT_EQ(focusName(), c.focus) << c.text;
        }
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(numbers("T"), "A001:- A002:- B001:- C001:-");
}

TEST_F(PayPrintTest, QueryFiltersTheMonthOfBothFlags)
{
    struct Case { const char* unit; const char* team; const char* from; const char* to; QStringList ids; const char* unitAfter; const char* teamAfter; };
    const Case cases[] = {
        {"", "", "", "", {"A001", "A002", "B001", "B002", "C001"}, "", ""},
        {"", "甲", "", "", {"A001", "B001", "B002"}, "", "甲"},
        {"O'K廠", "", "", "", {"C001"}, "O'K廠", ""},
        // a number range replaces the unit; the query keeps the class
        {"二廠", "甲", "A001", "B001", {"A001", "B001"}, "", "甲"},
        {"", "", "B002", "A001", {}, "", ""},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        filters(c.unit, c.team, c.from, c.to);
        press("cmdYes");
        EXPECT_EQ(ids(), c.ids) << c.unit << c.team << c.from;
        EXPECT_EQ(boxes.texts(), QStringList{QString("找到了%1條記錄!").arg(c.ids.size())});
        EXPECT_EQ(textOf("DataCombo3"), c.unitAfter);
        EXPECT_EQ(textOf("DataCombo4"), c.teamAfter);
    }
    expectReadable(w);
    press("cmdp");
    for (const char* box : {"DataCombo3", "DataCombo4", "Text1", "Text2"}) EXPECT_EQ(textOf(box), "");
    EXPECT_EQ(textOf("DataCombo2"), "10");
}

TEST_F(PayPrintTest, PrintNumbersTheWholeMonthThenShowsTheChosenReport)
{
    struct Case {
        const char* option; const char* unit; const char* team; const char* from; const char* to;
        const char* layout; const char* message; QStringList ids; const char* ending;
    };
    const Case cases[] = {
        {"Option1", "", "", "", "", "rspYgPayPrintAllNew", "共有4記錄要打印", {"C001", "A002", "A001", "B001"}, "在職員工薪資條"},
        {"Option2", "一廠", "", "", "", "rspAllPayPrint", "共有2條記錄要打印", {"A002", "A001"}, "在職員工薪資表"},
        {"Option4", "", "", "", "", "rspYgPayPrintAllNew", "共有1記錄要打印", {"B002"}, "離職員工薪資條"},
        {"Option5", "", "乙", "", "", "rspAllPayPrint", "共有0條記錄要打印", {}, "離職員工薪資表"},
        // printing with a range empties both the unit and the class
        {"Option1", "二廠", "乙", "A001", "A999", "rspYgPayPrintAllNew", "共有2記錄要打印", {"A002", "A001"}, "在職員工薪資條"},
    };
    for (const Case& c : cases) {
        boxes.boxes.clear();
        shown.clear();
        press(c.option);
        filters(c.unit, c.team, c.from, c.to);
        press("cmdPrint");
        EXPECT_EQ(boxes.texts(), QStringList{c.message});
        ASSERT_EQ(shown.size(), 1) << c.option;
        EXPECT_EQ(shown[0].layout, c.layout);
        EXPECT_EQ(column(shown[0]), c.ids) << c.option;
        EXPECT_EQ(labels(shown[0]), QStringList{QString("2:label24=ABC2025年10月份") + c.ending});
        EXPECT_EQ(textOf("DataCombo4"), *c.from ? "" : c.team);
    }
    // unit, class (乙 before 甲 by code point), number; "T" and "F" each from 1; September untouched
    EXPECT_EQ(numbers("T"), "A001:3 A002:2 B001:4 C001:1");
    EXPECT_EQ(numbers("F"), "B002:1");
    EXPECT_EQ(column(shown[0], "YgNumId"), QStringList({"2", "3"}));
    EXPECT_EQ(count("LYYgPay", "Ygmonth='9' and YgNumId is not null"), 0);
}

TEST_F(PayPrintTest, SummarySumsEveryUnitOfTheMonthWithoutTheFilters)
{
    exec("delete from FactoryName");
    press("Option3");
    filters("一廠", "甲", "", "");
    press("cmdPrint");
    EXPECT_TRUE(boxes.texts().isEmpty());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].layout, "rspAllPayPrintAll");
    EXPECT_EQ(column(shown[0], "Ygunit"), QStringList({"O'K廠", "一廠", "二廠"}));
    EXPECT_EQ(column(shown[0], "PeoPleTotal"), QStringList({"1", "2", "2"}));
    EXPECT_EQ(column(shown[0], "Ygjobpay"), QStringList({"500", "300", "700"}));
    EXPECT_EQ(labels(shown[0]), QStringList{"1:label24=2025年10月份薪資匯總表"});
    EXPECT_EQ(numbers("T"), "A001:- A002:- B001:- C001:-");
}

TEST_F(PayPrintTest, FailuresShowTheErrorAndOpenNoReport)
{
    // the numbering fails part way: no row keeps a new number
    int updates = 0;
    db::setWriteFailureHook([&](const QString& sql) { return sql.contains("YgNumId") && ++updates == 3; });
    press("cmdPrint");
    db::setWriteFailureHook(nullptr);
    EXPECT_EQ(numbers("T"), "A001:- A002:- B001:- C001:-");

    exec("alter table LYYgPay rename to LYYgPayOld");
    press("Option3");
    press("cmdPrint");
    ASSERT_EQ(boxes.boxes.size(), 2);
    for (const auto& box : boxes.boxes) EXPECT_TRUE(box.text.startsWith("查詢錯誤")) << box.text.toStdString();
    EXPECT_TRUE(shown.isEmpty());
}
