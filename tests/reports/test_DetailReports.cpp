#include "ReportsFixture.h"

class DetailReportsTest : public ReportsFixture {
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        // the same three October rows and one September row in every event table
        for (const char* table : {"LYXensat", "LYYgAddOrOut", "LYYghospital", "LYYgOutTable", "LYYgotherCost"})
            for (const char* row : {"'B001','二廠','10'", "'A001','一廠','10'", "'A002','一廠','10'", "'A001','一廠','9'"})
                exec(QString("insert into %1 (YgId, Ygunit, Ygmonth, Ygyear) values (%2, '2025')").arg(table, row));
        ASSERT_TRUE(w = open("frmYgallthing"));
    }
};

// The month typed "3", "03" or " 03 " finds the rows stored as '3' or '03'; the title shows it as typed.
TEST_F(DetailReportsTest, EachOptionPrintsItsRowsUnderItsTitle)
{
    exec("insert into LYXensat (YgId, Ygunit, Ygmonth, Ygyear) values ('B001', '二廠', '3', '2025')");
    const struct { const char *option, *month, *unit, *number, *layout; QStringList ids; const char* title; } cases[] = {
        {"Option1", " 03 ", "", "", "rptQinsat", {"B001"}, "ABC2025年 03 月份請假明細表"},
        {"Option2", "10", "一廠", "", "rptXenSa", {"A001", "A002"}, "ABC2025年10月份獎懲明細表"},
        {"Option3", "10", "", "", "rptLYYghospital", {"A001", "A002", "B001"}, "ABC2025年10月份醫療費用明細"},
        {"Option4", "10", "二廠", "A002", "rptYgOutTable", {"A002"}, "ABC2025年10月份離職明細"},  // a number overrides the unit
        {"Option5", "10", "O'K廠", "", "rptLYYgotherCost", {}, "ABC2025年10月份扣款明細"},
        {"Option6", "10", "", "", "rptLYYgBirthday", {"A001", "A002"}, "ABC10月份員工生日明細表"},
        {"Option7", "3", "", "", "rstAddKo", {"A002", "A001"}, "ABC2025年3月份在職考核加給報表"},
        {"Option8", "10", "", "", "rstAddKo", {"B002"}, "ABC2025年10月份離職考核加給報表"},
        {"Option9", "10", "二廠", "", "rptYgBase", {"B001"}, "ABC公司職員人事資料表"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 «%2»").arg(c.option, c.month).toStdString());
        print(c.option, {{"DataCombo2", c.month}, {"DataCombo3", c.unit}, {"Text1", c.number}});
        EXPECT_EQ(boxes.texts(), QStringList{QString("共有%1條記錄要打印!").arg(c.ids.size())});
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].layout, c.layout);
        EXPECT_EQ(column(shown[0]), c.ids);
        QStringList titles{QString("2:label1=") + c.title};
        if (QString(c.option) == "Option6") titles << QString("5:label14=%1 個員工生日").arg(c.ids.size());
        EXPECT_EQ(labels(shown[0]), titles);
        EXPECT_EQ(textOf("DataCombo3"), *c.number ? "" : c.unit);
    }
    // the bonus sheets renumber the whole month of their flag first, whichever form the month is stored in
    EXPECT_EQ(scalar("select group_concat(YgId || ':' || YgNumId, ' ') from LYYgPay where Ygmonth in ('3', '03')"),
              "A001:2 A002:1");
    expectReadable(w);
}

// The month is required except for the personnel list; hire dates are year-month-day, compare with
// the stored ones as read (in any stored form) and are given both or neither.
TEST_F(DetailReportsTest, RefusalsAndFailures)
{
    exec("update LYYgBase set YgInFactory = '２０２２/３/１' where YgId = 'B001'");
    const char* badDate = "日期輸入格式應為:(yyyy-mm-dd)";
    // selected: the refused box's text is selected
    const struct { const char *option, *year, *month, *from, *to, *message, *focus; bool selected; QStringList ids; } cases[] = {
        {"Option6", "", "10", "", "", "請選擇年份!", "DataCombo1", false, {}},
        {"Option1", "2025", " ", "", "", "請選擇月份!", "DataCombo2", false, {}},
        {"Option9", "", "", "", "", nullptr, nullptr, false, {"A001", "A002", "B001"}},
        {"Option9", "", "", "2021-6-1", "2022/3/1", nullptr, nullptr, false, {"A002", "B001"}},
        {"Option9", "", "", "2022-03-02", "2030-1-1", nullptr, nullptr, false, {}},
        {"Option9", "", "", "2003-13-45", "", badDate, "Text2", true, {}},
        {"Option9", "", "", "2021-01-01", "x' or '1'='1", badDate, "Text3", true, {}},
        {"Option9", "", "", "2021-01-01", "", "請輸入完整的入廠日期段!", "Text3", false, {}},
        {"Option9", "", "", "", "2021-01-01", "請輸入完整的日期段!", "Text2", false, {}},
    };
    auto* from = child<QLineEdit>(w, "Text2");
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.option, c.from, c.to).toStdString());
        print(c.option, {{"DataCombo1", c.year}, {"DataCombo2", c.month}, {"Text2", c.from}, {"Text3", c.to}});
        EXPECT_EQ(boxes.texts(), QStringList{c.message ? c.message : QString("共有%1條記錄要打印!").arg(c.ids.size())});
        EXPECT_EQ(column(shown.value(0)), c.ids);
        if (!c.message) continue;
        EXPECT_EQ(focusName(), c.focus);
        if (auto* box = w->findChild<QLineEdit*>(c.focus)) { EXPECT_EQ(box->hasSelectedText(), c.selected); }
    }
    EXPECT_FALSE(from->isReadOnly());
    // a number empties the unit and the range; another option empties and locks the range
    print("Option9", {{"Text2", "2030-01-01"}, {"Text3", "2030-12-31"}, {"DataCombo3", "一廠"}, {"Text1", "B001"}});
    EXPECT_EQ(column(shown.value(0)), QStringList{"B001"});
    from->setText("2021-01-01");
    press("Option1");
    EXPECT_TRUE(from->isReadOnly());
    EXPECT_EQ(from->text(), "");
    // a failed query shows the error and opens nothing
    expectNoPrintWithoutTheCompany("Option1");
    exec("drop table LYXensat");
    print("Option1", {{"DataCombo1", "2025"}, {"DataCombo2", "10"}});
    EXPECT_TRUE(boxes.last().text.startsWith("查詢錯誤"));
    EXPECT_TRUE(shown.isEmpty());
}

