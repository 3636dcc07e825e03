#pragma once

#include "data/Money.h"

#include <QHash>
#include <QString>

#include <optional>

// The month's wage arithmetic of the wage entry window, free of widgets and of the database.
namespace payroll {

// The texts of the wage entry controls by control name: "DataCombo1" (number), "DataCombo5"
// (unit), "Combo1" (leave type), "Combo2" (sex), "Text1".."Text21", "Text34" (standard days).
using WageBoxes = QHash<QString, QString>;

// The salary settings (LYYgBase) the calculation uses; a null setting reads as 0.
struct WageRates {
    db::Money dayPay;             // Ygdaypay
    db::Money monthPay;           // Ygalldaypay
    db::Money livingPerDay;       // Ygxenpay
    db::Money positionAllowance;  // Ygzupay, per month
    db::Money socialInsurance;    // Ygsopay
    db::Money overtimeRate;       // Ygaddpay, per hour
};

// A refused entry: the notice, the control that gets the focus and whether its text is selected.
struct WageRefusal {
    QString message;
    QString control;
    bool select = false;
    bool operator==(const WageRefusal&) const = default;
};

// The checks before an add (requireNumber) or a change, in their order; nullopt when all pass.
std::optional<WageRefusal> checkWage(const QString& year, const QString& month, const WageBoxes& boxes, bool pieceRate,
                                     bool requireNumber);

// The month's pay: every calculated box, each step reading the boxes as the previous steps left them.
WageBoxes calculateWage(WageBoxes boxes, const WageRates& rates, bool pieceRate);

// The calculated amounts must be numbers the database keeps exactly (below 1e15). When one is not,
// the typed box that weighs most in it is refused as no number ("只能輸入數字"); nullopt otherwise.
std::optional<WageRefusal> checkAmounts(const WageBoxes& calculated, const WageBoxes& typed, const WageRates& rates, bool pieceRate);

// Overtime pay of the row: the hours of Text7 times the hourly rate, not rounded.
QString overtimePay(const WageBoxes& boxes, const WageRates& rates);

// The month's standard days: 30, February 28 or 29; "" when the month is not 1..12.
QString standardDays(const QString& year, const QString& month);

// The proposed attendance days of a picked employee for the month: the standard days counted from
// the hire day and up to the leaving day, less the leave days, never below 0. Dates are
// "yyyy-mm-dd" texts; an empty or unreadable date sets no bound.
QString proposedAttendance(const QString& year, const QString& month, const QString& standardDays, const db::Money& leaveDays,
                           const QString& hireDate, const QString& leavingDate);

}  // namespace payroll
