#include "ReportsFixture.h"

using PayPrintTest = ReportsFixture;

TEST_F(PayPrintTest, RefusalsComeInOrderAndFailuresOpenNoReport)
{
    ASSERT_TRUE(w = open("frmpayprint"));
    const struct { const char *year, *month, *from, *to, *text, *focus; } cases[] = {
        {" ", "", "A", "", "請選擇年份!", "DataCombo1"}, {"2025", " ", "A", "", "請選擇月份!", "DataCombo2"},
        {"2025", "10", "A001", "", "請輸入工號", "Text2"}, {"2025", "10", "", "B001", "請輸入工號", "Text1"}};
    for (const auto& c : cases)
        for (const char* button : {"cmdYes", "cmdPrint"}) {
            SCOPED_TRACE(button);
            run(button, {{"DataCombo1", c.year}, {"DataCombo2", c.month}, {"Text1", c.from}, {"Text2", c.to}});
            EXPECT_EQ(boxes.texts(), QStringList{c.text});
            EXPECT_EQ(focusName(), c.focus) << c.text;
            EXPECT_TRUE(shown.isEmpty());
        }

    // nothing numbered by a refused print, nor by one whose numbering fails part way; a failed query opens no report
    int updates = 0;
    db::setWriteFailureHook([&](const QString& sql) { return sql.contains("YgNumId") && ++updates == 3; });
    run("cmdPrint", {{"Text2", ""}});
    db::setWriteFailureHook(nullptr);
    EXPECT_EQ(numbers("T"), "A001:- A002:- B001:- C001:-");
    expectNoPrintWithoutTheCompany("Option2");
    exec("alter table LYYgPay rename to LYYgPayOld");
    press("Option3");
    press("cmdPrint");
    EXPECT_EQ(boxes.texts().filter("查詢錯誤").size(), 2) << boxes.texts().join('|').toStdString();
    EXPECT_TRUE(shown.isEmpty());
}

// The month typed " 3 " finds the rows stored as '3' and '03'. A print numbers the whole month (October
// here), then shows the chosen report.
TEST_F(PayPrintTest, QueryFiltersTheMonthOfBothFlagsPrintNumbersItThenShowsTheChosenReport)
{
    ASSERT_TRUE(w = open("frmpayprint"));
    const struct { const char *month, *unit, *team, *from, *to; QStringList ids; const char* unitAfter; } queries[] = {
        {" 3 ", "", "", "", "", {"A001", "A002"}, ""},
        {"10", "", "", "", "", {"A001", "A002", "B001", "B002", "C001"}, ""},
        {"10", "O'K廠", "", "", "", {"C001"}, "O'K廠"},
        {"10", "二廠", "甲", "A001", "B001", {"A001", "B001"}, ""},  // a number range replaces the unit; the class stays
    };
    for (const auto& c : queries) {
        SCOPED_TRACE(QString("%1 %2 %3 %4").arg(c.month, c.unit, c.team, c.from).toStdString());
        run("cmdYes",
            {{"DataCombo2", c.month}, {"DataCombo3", c.unit}, {"DataCombo4", c.team}, {"Text1", c.from}, {"Text2", c.to}});
        EXPECT_EQ(listed(child<QTableView>(w, "DataGrid1")), c.ids);
        EXPECT_EQ(boxes.texts(), QStringList{QString("找到了%1條記錄!").arg(c.ids.size())});
        EXPECT_EQ(textOf("DataCombo3"), c.unitAfter);
        EXPECT_EQ(textOf("DataCombo4"), c.team);
    }
    expectReadable(w);

    const struct { const char *option, *unit, *team, *from, *to, *layout, *message; QStringList ids; const char* ending; } cases[] = {
        {"Option1", "", "", "", "", "rspYgPayPrintAllNew", "共有4記錄要打印", {"C001", "A002", "A001", "B001"}, "在職員工薪資條"},
        {"Option2", "一廠", "", "", "", "rspAllPayPrint", "共有2條記錄要打印", {"A002", "A001"}, "在職員工薪資表"},
        {"Option4", "", "", "", "", "rspYgPayPrintAllNew", "共有1記錄要打印", {"B002"}, "離職員工薪資條"},
        {"Option5", "", "乙", "", "", "rspAllPayPrint", "共有0條記錄要打印", {}, "離職員工薪資表"},
        // printing with a range empties both the unit and the class
        {"Option1", "二廠", "乙", "A001", "A999", "rspYgPayPrintAllNew", "共有2記錄要打印", {"A002", "A001"}, "在職員工薪資條"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        print(c.option, {{"DataCombo3", c.unit}, {"DataCombo4", c.team}, {"Text1", c.from}, {"Text2", c.to}});
        EXPECT_EQ(boxes.texts(), QStringList{c.message});
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].layout, c.layout);
        EXPECT_EQ(column(shown[0]), c.ids);
        EXPECT_EQ(labels(shown[0]), QStringList{QString("2:label24=ABC2025年10月份") + c.ending});
        EXPECT_EQ(textOf("DataCombo4"), *c.from ? "" : c.team);
    }
    // unit, class (乙 before 甲 by code point), number; "T" and "F" each from 1; other months untouched
    EXPECT_EQ(numbers("T"), "A001:3 A002:2 B001:4 C001:1");
    EXPECT_EQ(numbers("F"), "B002:1");
    EXPECT_EQ(column(shown[0], "YgNumId"), QStringList({"2", "3"}));
    EXPECT_EQ(count("LYYgPay", "Ygmonth<>'10' and YgNumId is not null"), 0);
}

// One line per unit of the month, typed "03" or stored either way, whatever the filters; no numbering.
// Amounts add exactly: those that cancel leave no binary remainder; a unit without any leaves its cell empty.
TEST_F(PayPrintTest, SummarySumsEveryUnitOfTheMonthWithoutTheFilters)
{
    ASSERT_TRUE(w = open("frmpayprint"));
    exec("delete from FactoryName");
    exec("insert into LYYgPay (YgId, Ygunit, Ygjobpay, Ygyear, Ygmonth) values ('D1', '甲廠', -5047845.26, '2025', '11'), "
         "('D2', '甲廠', 4471042.69, '2025', '11'), ('E1', '乙廠', 578302.83, '2025', '11'), ('G1', '丙廠', NULL, '2025', '12')");
    // lines: the units, then their head counts, then their pay
    const struct { const char* month; QStringList lines; } cases[] = {
        {"10", {"O'K廠", "一廠", "二廠", "1", "2", "2", "500", "300", "700"}}, {"03", {"一廠", "2", "30"}},
        {"11", {"乙廠", "甲廠", "1", "2", "578302.83", "-576802.57"}}, {"12", {"丙廠", "1", ""}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        print("Option3", {{"DataCombo2", c.month}, {"DataCombo3", "一廠"}, {"DataCombo4", "甲"}});
        EXPECT_TRUE(boxes.texts().isEmpty());
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].layout, "rspAllPayPrintAll");
        EXPECT_EQ(column(shown[0], "Ygunit") + column(shown[0], "PeoPleTotal") + column(shown[0], "Ygjobpay"), c.lines);
        EXPECT_EQ(labels(shown[0]), QStringList{QString("1:label24=2025年%1月份薪資匯總表").arg(c.month)});
    }
    EXPECT_EQ(numbers("T"), "A001:- A002:- B001:- C001:-");
}
