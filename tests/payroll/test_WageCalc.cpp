#include "payroll/WageCalc.h"

#include <gtest/gtest.h>

#include <QStringList>

using db::Money;
using namespace payroll;

namespace {

// "Text3=30;Combo2=女" -> boxes
WageBoxes boxesOf(const QString& text)
{
    WageBoxes b;
    for (const QString& pair : text.split(';', Qt::SkipEmptyParts)) b.insert(pair.section('=', 0, 0), pair.section('=', 1));
    return b;
}

// day pay, month pay, living cost a day, position allowance, social insurance, overtime an hour
WageRates ratesOf(const QString& text)
{
    const QStringList r = text.split(' ');
    const auto at = [&](int i) { return Money::leading(r.value(i)); };
    return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

const char* const kRates = "40 1200 3 300 80 12.5";
const char* const kMonth = "Text34=30;Text9=0;Text16=0;Text17=0;Text19=0;";

}  // namespace

TEST(WageCalcTest, CalculatesEveryBoxFromTheTable)
{
    // rates, paid by output, boxes before, the boxes expected after the calculation
    const struct { const char *name, *rates; bool byOutput; QByteArray in; const char* expected; } cases[] = {
        {"full month, no leave", kRates, false, QByteArray(kMonth) + "Text3=30;Combo2=女",
         "Text4=1200;Text6=300;Text13=90;Text14=80;Text15=0;Text18=0;Text8=60;Text12=1560;Text20=170;Text21=1390"},
        {"woman, 2 days sick", kRates, false, QByteArray(kMonth) + "Text3=28;Text1=2;Combo1=病假;Combo2=女",
         "Text4=1120;Text6=280;Text8=;Text13=84;Text12=1400;Text21=1236"},
        {"woman, 1 day sick", kRates, false, QByteArray(kMonth) + "Text3=29;Text1=1;Combo1=病假;Combo2=女", "Text8=60"},
        {"woman, 1 day personal", kRates, false, QByteArray(kMonth) + "Text3=29;Text1=1;Combo1=事假;Combo2=女", "Text8="},
        {"man, half day sick", kRates, false, QByteArray(kMonth) + "Text3=29.5;Text1=0.5;Combo1=病假;Combo2=男",
         "Text8=60;Text4=1180;Text6=295;Text13=88"},
        {"man, 1 day sick", kRates, false, QByteArray(kMonth) + "Text3=29;Text1=1;Combo1=病假;Combo2=男", "Text8="},
        {"days short of the month", kRates, false, QByteArray(kMonth) + "Text3=29;Text1=0.5;Combo1=病假;Combo2=男", "Text8=0"},
        {"unknown sex keeps the bonus box", kRates, false, QByteArray(kMonth) + "Text3=29;Text1=1;Combo1=病假;Text8=x", "Text8=x"},
        {"punishments off the assessment bonus", kRates, false, QByteArray(kMonth) + "Text3=30;Text5=100;Text16=30",
         "Text5=70;Text16=0;Text12=1630;Text20=170;Text21=1460"},
        {"no assessment bonus: punishments deducted", kRates, false, QByteArray(kMonth) + "Text3=30;Text5=;Text16=30",
         "Text5=;Text16=30;Text20=200"},
        {"folded once only", kRates, false, QByteArray(kMonth) + "Text3=30;Text5=70;Text16=0", "Text5=70;Text16=0"},
        {"empty punishments still fold", kRates, false, QByteArray(kMonth) + "Text3=30;Text5=70;Text16=", "Text5=70;Text16=0"},
        {"half allowance rounds down to even", "10 500 0 350 0 0", false, "Text34=28;Text3=9", "Text6=112;Text4=90"},
        {"half allowance rounds up to even", "10 500 0 150 0 0", false, "Text34=30;Text3=5.5", "Text6=28"},
        {"leap February, whole month", "10 500 0 290 0 0", false, "Text34=29;Text3=29", "Text4=500;Text6=290;Text8=60"},
        {"living costs round half even", "0 0 1.15 0 0 0", false, "Text34=30;Text3=10", "Text13=12"},
        {"overtime hours at the hourly rate", "0 0 0 0 0 10.5", false, "Text34=30;Text3=29;Text7=1.5",
         "Text12=15.75;Text21=16"},
        {"paid by output keeps typed pay and allowance", kRates, true, QByteArray(kMonth) + "Text3=29;Text4=2500;Text6=77",
         "Text4=2500;Text6=77;Text8=0;Text12=2577;Text13=87;Text20=167;Text21=2410"},
        {"net 1234.5 to 1234", "0 0 0 0 0 0", true, "Text34=30;Text3=29;Text4=1234.5", "Text12=1234.5;Text21=1234"},
        {"net 1235.5 to 1236", "0 0 0 0 0 0", true, "Text34=30;Text3=29;Text4=1235.5", "Text21=1236"},
        {"net -2.5 to -2", "0 0 0 0 0 0", true, "Text34=30;Text3=29;Text4=0;Text17=2.5", "Text20=2.5;Text21=-2"},
        {"null rates read as 0", "", false, "Text34=30;Text3=30", "Text4=0;Text6=0;Text13=0;Text14=0;Text21=60"},
    };
    for (const auto& c : cases) {
        const WageBoxes out = calculateWage(boxesOf(c.in), ratesOf(c.rates), c.byOutput);
        for (const auto& [box, value] : boxesOf(c.expected).asKeyValueRange())
            EXPECT_EQ(out.value(box), value) << c.name << ": " << box.toStdString();
    }
    EXPECT_EQ(overtimePay(boxesOf("Text7= 1.5 "), ratesOf("0 0 0 0 0 10.5")), "15.75");
}

TEST(WageCalcTest, RefusesEntriesInOrder)
{
    const QByteArray ok = "DataCombo1=A1;Text34=30;Text3=30";
    // an empty message: accepted
    const struct { const char *year, *month; QByteArray boxes; bool byOutput, requireNumber; WageRefusal expected; } cases[] = {
        {" ", "10", ok, false, true, {"請選擇年份!", "Combo3", false}},
        {"2025", "", ok, false, true, {"請選擇月份!", "Combo4", false}},
        {"25", "10", ok, false, true, {"請選擇年份!", "Combo3", true}},
        {"2025", "13", ok, false, true, {"請選擇月份!", "Combo4", true}},
        {"2025", "02", ok, false, true, {"請選擇月份!", "Combo4", true}},
        {"2025", "10", "Text34=30;Text3=30", false, true, {"請輸入工號!", "DataCombo1", false}},
        {"2025", "10", "Text34=30;Text3=", false, false, {"請輸入出勤天數!", "Text3", false}},
        {"2025", "10", ok + ";Text3=3O", false, true, {"只能輸入數字", "Text3", true}},
        {"2025", "10", ok + ";Text9=1,500;Text16=x", false, true, {"只能輸入數字", "Text9", true}},
        {"2025", "10", ok + ";Text4=1500元", true, true, {"只能輸入數字", "Text4", true}},
        {"2025", "10", ok + ";Text4=1500元", false, true, {}},
        {"2025", "10", ok + ";Text3=25;Text1=6", false, true, {"請輸入正確天數!", "Text3", true}},
        {"2025", "10", ok + ";Text3=-1", false, true, {"請輸入正確天數!", "Text3", true}},
        {"2025", "10", ok + ";Text1=-1", false, true, {"請輸入正確天數!", "Text3", true}},
        {" 2025 ", " 10 ", ok + ";Text3=29.5;Text1=0.5;Text5= 1e2 ", false, true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkWage(c.year, c.month, boxesOf(c.boxes), c.byOutput, c.requireNumber).value_or(WageRefusal{}), c.expected)
            << c.year << "/" << c.month << " " << c.boxes.constData();
}

TEST(WageCalcTest, StandardDaysOfTheMonth)
{
    const struct { const char *year, *month, *days; } cases[] = {
        {"2004", "2", "29"}, {"2003", "2", "28"},  {"2000", "2", "29"}, {"1900", "2", "28"}, {"2100", "2", "28"},
        {"2025", "02", "28"}, {" 2024 ", " 2 ", "29"}, {"2025", "7", "30"}, {"2025", "12", "30"}, {"2025", "1", "30"},
        {"2025", "13", ""}, {"2025", "0", ""}, {"2025", "", ""}};
    for (const auto& c : cases) EXPECT_EQ(standardDays(c.year, c.month), c.days) << c.year << "/" << c.month;
}

TEST(WageCalcTest, ProposesAttendanceFromHireAndLeavingDays)
{
    // days: standard days of October 2025 unless the case says otherwise
    const struct { const char *name, *days, *leave, *hired, *left, *expected; } cases[] = {
        {"no dates", "30", "0", "", "", "30"},
        {"leave of 1.5 days", "30", "1.5", "", "", "28.5"},
        {"hired on the 10th", "30", "0", "2025-10-10", "", "21"},
        {"hired on the 31st", "30", "0", "2025-10-31", "", "1"},
        {"month before the hire month", "30", "0", "2025-11-03", "", "0"},
        {"year before the hire year", "30", "0", "2026-01-05", "", "0"},
        {"hired long before", "30", "2", "2024-03-01", "", "28"},
        {"left on the 15th, 1 day leave", "30", "1", "", "2025-10-15", "14"},
        {"left on the 31st", "30", "0", "", "2025-10-31", "30"},
        {"month after leaving", "30", "0", "", "2025-09-30", "0"},
        {"year after leaving", "30", "0", "", "2024-12-31", "0"},
        {"leaving later", "30", "1", "", "2025-12-01", "29"},
        {"hired and left in the month", "30", "0", "2025-10-05", "2025-10-20", "16"},
        {"hired in the month, leaving later", "30", "0", "2025-10-10", "2026-05-01", "21"},
        {"more leave than days", "30", "10", "2025-10-25", "", "0"},
        {"unreadable hire date", "30", "1", "2025-13-01", "", "29"},
        {"no standard days", "", "0", "2025-10-10", "", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proposedAttendance("2025", "10", c.days, Money::leading(c.leave), c.hired, c.left), c.expected) << c.name;
    EXPECT_EQ(proposedAttendance("2024", "2", "29", Money(), "2024-02-29", ""), "1");
}
