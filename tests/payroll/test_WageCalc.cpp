/*
 * Unit tests for the payroll wage rules, run without the database or the form. entryOf builds a
 * WageEntry from box texts and ratesOf builds WageRates from a space-separated line. The tests
 * then check four things: the amounts calculateWage and overtimePay produce, the order in which
 * checkWage refuses entries, the month's standard days, and the attendance proposedAttendance
 * suggests from hire and leaving dates. Each case lists only the amounts it checks.
 */
#include "payroll/WageCalc.h"

#include <gtest/gtest.h>

#include <QStringList>

using db::Money;
using namespace payroll;

namespace {

using E = WageEntry;
using R = WageRefusal;
// amounts as their boxes' texts
using Texts = std::vector<std::pair<WageField, const char*>>;

// A month of 30 standard days, all attended by A1, unless the texts say otherwise.
WageEntry entryOf(const Texts& texts, const char* sex = "", const char* leaveType = "", const char* number = "A1")
{
    WageEntry e;
    e.number = number;
    e.sex = sex;
    e.leaveType = leaveType;
    // Read before the case's texts, so a case that types its own standard or attendance days
    // replaces these 30s.
    e.read(&E::standardDays, "30");
    e.read(&E::attendanceDays, "30");
    for (const auto& [field, text] : texts) e.read(field, text);
    return e;
}

// day pay, month pay, living cost a day, position allowance, social insurance, overtime an hour
WageRates ratesOf(const QString& text)
{
    const QStringList r = text.split(' ');
    // QStringList::value gives an empty text past the end, so a rates line with fewer than six
    // numbers hands empty texts to Money::leading for the rest.
    const auto at = [&](int i) { return Money::leading(r.value(i)); };
    return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

// Day pay 40, month pay 1200, living cost 3 a day, position allowance 300, social insurance 80,
// overtime 12.5 an hour. For a full 30-day month this gives work pay 1200 and living costs 90.
// Gross is 1200 + 300 + 60 full-attendance bonus = 1560, deductions are 90 + 80 = 170, and net is
// 1390.
const char* const kRates = "40 1200 3 300 80 12.5";

}  // namespace

TEST(WageCalcTest, CalculatesEveryAmountFromTheTable)
{
    // Worked values in the table: 28 of 30 days gives 40 * 28 = 1120 pay, 300 * 28 / 30 = 280
    // allowance and 84 living costs, so net is 1400 - 164 = 1236. Allowance 350 * 9 / 28 = 112.5
    // goes to 112 and 150 * 5.5 / 30 = 27.5 goes to 28. Living costs 1.15 * 10 = 11.5 go to 12.
    // Overtime 10.5 * 1.5 = 15.75 is kept in gross pay while net pay rounds it to 16. Nets 1235.5
    // and -2.5 round to 1236 and -2.
    const struct { const char *name, *rates; bool byOutput; const char *sex, *leaveType; Texts in, expected; } cases[] = {
        {"full month, no leave", kRates, false, "女", "", {},
         {{&E::workPay, "1200"}, {&E::positionAllowance, "300"}, {&E::livingCosts, "90"}, {&E::socialInsurance, "80"},
          {&E::welfareFund, "0"}, {&E::retainedFund, "0"}, {&E::fullAttendanceBonus, "60"}, {&E::grossPay, "1560"},
          {&E::totalDeductions, "170"}, {&E::netPay, "1390"}}},
        {"woman, 2 days sick", kRates, false, "女", "病假", {{&E::attendanceDays, "28"}, {&E::leaveDays, "2"}},
         {{&E::workPay, "1120"}, {&E::positionAllowance, "280"}, {&E::fullAttendanceBonus, ""}, {&E::livingCosts, "84"},
          {&E::grossPay, "1400"}, {&E::netPay, "1236"}}},
        {"woman, 1 day sick", kRates, false, "女", "病假", {{&E::attendanceDays, "29"}, {&E::leaveDays, "1"}},
         {{&E::fullAttendanceBonus, "60"}}},
        {"woman, 1 day personal", kRates, false, "女", "事假", {{&E::attendanceDays, "29"}, {&E::leaveDays, "1"}},
         {{&E::fullAttendanceBonus, ""}}},
        {"man, half day sick", kRates, false, "男", "病假", {{&E::attendanceDays, "29.5"}, {&E::leaveDays, "0.5"}},
         {{&E::fullAttendanceBonus, "60"}, {&E::workPay, "1180"}, {&E::positionAllowance, "295"}, {&E::livingCosts, "88"}}},
        {"man, 1 day sick", kRates, false, "男", "病假", {{&E::attendanceDays, "29"}, {&E::leaveDays, "1"}},
         {{&E::fullAttendanceBonus, ""}}},
        {"days short of the month", kRates, false, "男", "病假", {{&E::attendanceDays, "29"}, {&E::leaveDays, "0.5"}},
         {{&E::fullAttendanceBonus, "0"}}},
        {"unknown sex keeps the bonus", kRates, false, "", "事假",
         {{&E::attendanceDays, "29"}, {&E::leaveDays, "1"}, {&E::fullAttendanceBonus, "60"}}, {{&E::fullAttendanceBonus, "60"}}},
        {"punishments off the assessment bonus", kRates, false, "", "", {{&E::assessmentBonus, "100"}, {&E::punishments, "30"}},
         {{&E::assessmentBonus, "70"}, {&E::punishments, "0"}, {&E::grossPay, "1630"}, {&E::totalDeductions, "170"}, {&E::netPay, "1460"}}},
        {"no assessment bonus: punishments deducted", kRates, false, "", "", {{&E::punishments, "30"}},
         {{&E::assessmentBonus, ""}, {&E::punishments, "30"}, {&E::totalDeductions, "200"}}},
        {"folded once only", kRates, false, "", "", {{&E::assessmentBonus, "70"}, {&E::punishments, "0"}},
         {{&E::assessmentBonus, "70"}, {&E::punishments, "0"}}},
        {"empty punishments still fold", kRates, false, "", "", {{&E::assessmentBonus, "70"}},
         {{&E::assessmentBonus, "70"}, {&E::punishments, "0"}}},
        {"half allowance rounds down to even", "10 500 0 350 0 0", false, "", "",
         {{&E::standardDays, "28"}, {&E::attendanceDays, "9"}}, {{&E::positionAllowance, "112"}, {&E::workPay, "90"}}},
        {"half allowance rounds up to even", "10 500 0 150 0 0", false, "", "", {{&E::attendanceDays, "5.5"}},
         {{&E::positionAllowance, "28"}}},
        {"living costs round half even", "0 0 1.15 0 0 0", false, "", "", {{&E::attendanceDays, "10"}}, {{&E::livingCosts, "12"}}},
        {"overtime hours at the hourly rate", "0 0 0 0 0 10.5", false, "", "",
         {{&E::attendanceDays, "29"}, {&E::overtimeHours, "1.5"}}, {{&E::grossPay, "15.75"}, {&E::netPay, "16"}}},
        {"net pay from the gross pay as shown", "0 0 0 0 0 12.5", false, "", "",
         {{&E::attendanceDays, "29"}, {&E::overtimeHours, "80.0400000000001"}}, {{&E::grossPay, "1000.5"}, {&E::netPay, "1000"}}},
        {"paid by output keeps typed pay and allowance", kRates, true, "", "",
         {{&E::attendanceDays, "29"}, {&E::workPay, "2500"}, {&E::positionAllowance, "77"}},
         {{&E::workPay, "2500"}, {&E::positionAllowance, "77"}, {&E::fullAttendanceBonus, "0"}, {&E::grossPay, "2577"},
          {&E::livingCosts, "87"}, {&E::totalDeductions, "167"}, {&E::netPay, "2410"}}},
        {"net 1235.5 to 1236", "0 0 0 0 0 0", true, "", "", {{&E::attendanceDays, "29"}, {&E::workPay, "1235.5"}}, {{&E::netPay, "1236"}}},
        {"net -2.5 to -2", "0 0 0 0 0 0", true, "", "", {{&E::attendanceDays, "29"}, {&E::workPay, "0"}, {&E::medicalCosts, "2.5"}},
         {{&E::totalDeductions, "2.5"}, {&E::netPay, "-2"}}},
    };
    for (const auto& c : cases) {
        const WageEntry out = calculateWage(entryOf(c.in, c.sex, c.leaveType), ratesOf(c.rates), c.byOutput);
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // Each expected entry holds a pointer to a WageEntry member. An amount without a value
            // compares as an empty text, so an expected "" checks for no value and "0" checks for
            // a stored zero.
            const Amount& amount = out.*c.expected[i].first;
            EXPECT_EQ(amount ? amount->text() : QString(), c.expected[i].second) << c.name << ", amount " << i + 1;
        }
    }
    // The hours are read with the spaces around them ignored, and the pay comes back as text: 1.5
    // * 10.5 = 15.75.
    EXPECT_EQ(overtimePay(entryOf({{&E::overtimeHours, " 1.5 "}}), ratesOf("0 0 0 0 0 10.5")), "15.75");
}

// Checks run in this order: year, month, number, then the day fields and the amounts. Only the
// first refusal is reported. Examples: with "1,500" rewards and "x" punishments the refusal names
// rewards. "1500元" work pay is refused only when paid by output. An empty number passes when
// requireNumber is false, so the check goes on to the empty attendance days.
TEST(WageCalcTest, RefusesEntriesInOrder)
{
    // an empty message: accepted
    const struct { const char *year, *month, *number; Texts texts; bool byOutput, requireNumber; WageRefusal expected; } cases[] = {
        {" ", "10", "A1", {}, false, true, {"請選擇年份!", R::Year}}, {"2025", "", "A1", {}, false, true, {"請選擇月份!", R::Month}},
        {"25", "10", "A1", {}, false, true, {"請選擇年份!", R::Year, true}},
        {"2025", "13", "A1", {}, false, true, {"請選擇月份!", R::Month, true}},
        {"2025", "02", "A1", {}, false, true, {"請選擇月份!", R::Month, true}},
        {"2025", "10", " ", {}, false, true, {"請輸入工號!", R::Number}},
        {"2025", "10", "", {{&E::attendanceDays, " "}}, false, false, {"請輸入出勤天數!", R::Field, false, &E::attendanceDays}},
        {"2025", "10", "A1", {{&E::attendanceDays, "3O"}}, false, true, {"只能輸入數字", R::Field, true, &E::attendanceDays}},
        {"2025", "10", "A1", {{&E::rewards, "1,500"}, {&E::punishments, "x"}}, false, true, {"只能輸入數字", R::Field, true, &E::rewards}},
        {"2025", "10", "A1", {{&E::workPay, "1500元"}}, true, true, {"只能輸入數字", R::Field, true, &E::workPay}},
        {"2025", "10", "A1", {{&E::workPay, "1500元"}}, false, true, {}},
        {"2025", "10", "A1", {{&E::attendanceDays, "25"}, {&E::leaveDays, "6"}}, false, true,
         {"請輸入正確天數!", R::Field, true, &E::attendanceDays}},
        {"2025", "10", "A1", {{&E::attendanceDays, "-1"}}, false, true, {"請輸入正確天數!", R::Field, true, &E::attendanceDays}},
        {"2025", "10", "A1", {{&E::leaveDays, "-1"}}, false, true, {"請輸入正確天數!", R::Field, true, &E::attendanceDays}},
        {" 2025 ", " 10 ", "A1", {{&E::attendanceDays, "29.5"}, {&E::leaveDays, "0.5"}, {&E::assessmentBonus, " 1e2 "}}, false, true, {}},
    };
    // value_or turns "no refusal" into a default WageRefusal, so the cases with an empty message
    // expect the entry to be accepted.
    for (const auto& c : cases)
        EXPECT_EQ(checkWage(c.year, c.month, entryOf(c.texts, "", "", c.number), c.byOutput, c.requireNumber).value_or(WageRefusal{}),
                  c.expected)
            << c.year << "/" << c.month << " " << c.expected.message.toStdString();
}

TEST(WageCalcTest, StandardDaysOfTheMonthAndAttendanceProposedFromHireAndLeavingDays)
{
    // Leap years follow the century rule: 2000 has a February of 29 days and 1900 of 28. Every
    // other month counts 30 days, including December and January. Months outside 1 to 12 give an
    // empty text, and spaces around the year or month are ignored.
    const struct { const char *year, *month, *days; } cases[] = {
        {"2004", "2", "29"},  {"2003", "2", "28"},      {"2000", "2", "29"},  {"1900", "2", "28"}, {"2025", "02", "28"},
        {" 2024 ", " 2 ", "29"}, {"2025", "12", "30"}, {"2025", "1", "30"}, {"2025", "13", ""}, {"2025", "0", ""}};
    for (const auto& c : cases) EXPECT_EQ(standardDays(c.year, c.month), c.days) << c.year << "/" << c.month;

    // days: standard days of October 2025 unless the case says otherwise
    const struct { const char *name, *days, *leave, *hired, *left, *expected; } proposals[] = {
        {"leave of 1.5 days", "30", "1.5", "", "", "28.5"}, {"month before the hire month", "30", "0", "2025-11-03", "", "0"},
        {"hired on the 10th", "30", "0", "2025-10-10", "", "21"}, {"hired on the 31st", "30", "0", "2025-10-31", "", "1"},
        {"hired on the 10th, stored with /", "30", "0", "2025/10/10", "", "21"},
        {"left on the 5th, stored with / unpadded", "30", "0", "", "2025/10/5", "5"},
        {"year before the hire year", "30", "0", "2026-01-05", "", "0"}, {"hired long before", "30", "2", "2024-03-01", "", "28"},
        {"left on the 15th, 1 day leave", "30", "1", "", "2025-10-15", "14"},
        {"left on the 31st", "30", "0", "", "2025-10-31", "30"}, {"month after leaving", "30", "0", "", "2025-09-30", "0"},
        {"year after leaving", "30", "0", "", "2024-12-31", "0"}, {"more leave than days", "30", "10", "2025-10-25", "", "0"},
        {"hired and left in the month", "30", "0", "2025-10-05", "2025-10-20", "16"},
        {"hired in the month, leaving later", "30", "0", "2025-10-10", "2026-05-01", "21"},
        {"unreadable hire date", "30", "1", "2025-13-01", "", "29"}, {"no standard days", "", "0", "2025-10-10", "", "0"},
    };
    // Days worked are counted inclusively from the hire day and up to the leaving day, less leave.
    // Hired on the 10th gives 30 - 10 + 1 = 21. Left on the 15th with 1 day of leave gives 14.
    // Hired on the 5th and left on the 20th gives 16. Leaving on the 31st still gives only the
    // month's 30 standard days, and too much leave gives 0, never a negative. An unreadable hire
    // date is ignored, so 30 - 1 = 29.
    for (const auto& c : proposals)
        EXPECT_EQ(proposedAttendance("2025", "10", c.days, Money::leading(c.leave), c.hired, c.left), c.expected) << c.name;
}
