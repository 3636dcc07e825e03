#pragma once

#include "data/Money.h"

#include <QList>
#include <QString>

#include <optional>

// The month's wage arithmetic of the wage entry window, free of widgets and of the database.
namespace payroll {

// An amount of the entry: empty when its box is. An empty amount is stored as no value, and a few
// rules tell it from 0; elsewhere it counts as 0.
using Amount = std::optional<db::Money>;

struct WageEntry;
using WageField = Amount WageEntry::*;

// One employee's month: what the operator and the pick enter, and what the calculation fills in.
struct WageEntry {
    QString number;     // employee number
    QString sex;        // 男 or 女
    QString leaveType;  // 事假 or 病假

    Amount standardDays;  // of the month: 30, February 28 or 29
    Amount attendanceDays;
    Amount leaveDays;
    // Pay
    Amount workPay;            // typed when paid by output
    Amount assessmentBonus;    // net of the month's punishments once calculated
    Amount positionAllowance;  // for the days attended
    Amount overtimeHours;
    Amount fullAttendanceBonus;  // 60, 0 or empty
    Amount rewards;
    Amount otherSubsidy;
    Amount seniorityAward;
    Amount grossPay;
    // Deductions
    Amount livingCosts;
    Amount socialInsurance;
    Amount welfareFund;
    Amount punishments;  // those not taken off the assessment bonus
    Amount medicalCosts;
    Amount retainedFund;
    Amount otherDeductions;
    Amount totalDeductions;
    Amount netPay;  // whole

    // The amounts whose text is refused, each with its notice: no number, or a money amount wider than
    // the reports print (db::amountNotice). Each reads as the number the text begins with.
    QList<std::pair<WageField, QString>> notNumbers;
    // The notice refusing the amount's text; "" when it was read as it stands.
    QString refusalOf(WageField field) const;

    // Sets an amount from its box text: blanks only leave it empty.
    void read(WageField field, const QString& text);
};

// The salary settings (LYYgBase) the calculation uses; a null setting reads as 0.
struct WageRates {
    db::Money dayPay;             // Ygdaypay
    db::Money monthPay;           // Ygalldaypay
    db::Money livingPerDay;       // Ygxenpay
    db::Money positionAllowance;  // Ygzupay, per month
    db::Money socialInsurance;    // Ygsopay
    db::Money overtimeRate;       // Ygaddpay, per hour
};

// A refused entry: the notice, what gets the focus and whether its text is selected.
struct WageRefusal {
    enum Focus { Year, Month, Number, Field };
    QString message;
    Focus focus = Field;
    bool select = false;
    WageField field = nullptr;  // the amount refused, with focus Field
    bool operator==(const WageRefusal&) const = default;
};

// The checks before an add (requireNumber) or a change, in their order; nullopt when all pass.
std::optional<WageRefusal> checkWage(const QString& year, const QString& month, const WageEntry& entry, bool pieceRate,
                                     bool requireNumber);

// The month's pay: every calculated amount, each step reading the amounts as the previous steps left them.
WageEntry calculateWage(WageEntry entry, const WageRates& rates, bool pieceRate);

// The calculated amounts must be amounts the reports print exactly (db::IsAmount). When one is not,
// the typed amount that weighs most in it is refused with that amount's notice (db::amountNotice);
// nullopt otherwise.
std::optional<WageRefusal> checkAmounts(const WageEntry& calculated, const WageEntry& typed, const WageRates& rates,
                                        bool pieceRate);

// Overtime pay of the row: the overtime hours times the hourly rate, not rounded.
QString overtimePay(const WageEntry& entry, const WageRates& rates);

// The month's standard days: 30, February 28 or 29; "" when the month is not 1..12.
QString standardDays(const QString& year, const QString& month);

// The proposed attendance days of a picked employee for the month: the standard days counted from
// the hire day and up to the leaving day, less the leave days, never below 0. Dates are
// "yyyy-mm-dd" texts; an empty or unreadable date sets no bound.
QString proposedAttendance(const QString& year, const QString& month, const QString& standardDays, const db::Money& leaveDays,
                           const QString& hireDate, const QString& leavingDate);

}  // namespace payroll
