#include "WageCalc.h"

#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace payroll {
namespace {

using db::Money;

const Money kFullAttendanceBonus(60);
const QString kNotNumber = QStringLiteral("只能輸入數字");
const QString kSickLeave = QStringLiteral("病假");

// An amount as the rules count it: empty is 0.
Money val(const Amount& amount)
{
    return amount.value_or(Money());
}

Money sum(std::initializer_list<Amount> amounts)
{
    Money total;
    for (const Amount& a : amounts) total += val(a);
    return total;
}

// A calculated figure as its box shows it, at most 15 significant digits: the later steps read
// what the operator sees. One the box cannot show as a number stays as it is, to be refused.
Amount shown(const Money& figure)
{
    const Amount text = Money::parse(figure.text());
    return text ? text : figure;
}

bool isFourDigitYear(const QString& year)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{4}$"));
    return re.match(year).hasMatch();
}

bool isMonth(const QString& month)
{
    bool ok = false;
    const int m = month.toInt(&ok);
    return ok && m >= 1 && m <= 12 && month == QString::number(m);
}

struct YearMonthDay {
    Money year, month;
    int day = 0;
};

// A stored date read as the date boxes read it.
std::optional<YearMonthDay> dateParts(const QString& text)
{
    const QDate d = db::dateOfText(text);
    if (!d.isValid()) return std::nullopt;
    return YearMonthDay{Money(d.year()), Money(d.month()), d.day()};
}

// (y1, m1) against (y2, m2), year first.
int compareMonths(const Money& y1, const Money& m1, const Money& y2, const Money& m2)
{
    if (y1 != y2) return y1 < y2 ? -1 : 1;
    if (m1 != m2) return m1 < m2 ? -1 : 1;
    return 0;
}

}  // namespace

void WageEntry::read(WageField field, const QString& text)
{
    notNumbers.removeIf([field](const auto& refused) { return refused.first == field; });
    if (text.trimmed().isEmpty()) {
        this->*field = std::nullopt;
        return;
    }
    // a money amount only as wide as the reports print it; days and hours as IsNumeric accepts them
    const bool count = field == &WageEntry::standardDays || field == &WageEntry::attendanceDays || field == &WageEntry::leaveDays
                       || field == &WageEntry::overtimeHours;
    const Amount number = Money::parse(text);
    const QString refused = count ? (number ? QString() : kNotNumber) : db::amountNotice(text, kNotNumber);
    this->*field = refused.isEmpty() ? number : Money::leading(text);
    if (!refused.isEmpty()) notNumbers.append({field, refused});
}

QString WageEntry::refusalOf(WageField field) const
{
    for (const auto& [refusedField, notice] : notNumbers)
        if (refusedField == field) return notice;
    return QString();
}

std::optional<WageRefusal> checkWage(const QString& year, const QString& month, const WageEntry& entry, bool pieceRate,
                                     bool requireNumber)
{
    using E = WageEntry;
    const QString y = year.trimmed(), m = month.trimmed();
    if (y.isEmpty()) return WageRefusal{QStringLiteral("請選擇年份!"), WageRefusal::Year};
    if (m.isEmpty()) return WageRefusal{QStringLiteral("請選擇月份!"), WageRefusal::Month};
    // Rows are kept under a four-digit year and a month "1".."12"; others would never be found again.
    if (!isFourDigitYear(y)) return WageRefusal{QStringLiteral("請選擇年份!"), WageRefusal::Year, true};
    if (!isMonth(m)) return WageRefusal{QStringLiteral("請選擇月份!"), WageRefusal::Month, true};
    if (requireNumber && entry.number.trimmed().isEmpty()) return WageRefusal{QStringLiteral("請輸入工號!"), WageRefusal::Number};

    if (!entry.attendanceDays) return WageRefusal{QStringLiteral("請輸入出勤天數!"), WageRefusal::Field, false, &E::attendanceDays};
    QList<WageField> typed = {&E::attendanceDays, &E::leaveDays,      &E::assessmentBonus, &E::overtimeHours, &E::rewards,
                              &E::otherSubsidy,   &E::seniorityAward, &E::punishments,     &E::medicalCosts,  &E::otherDeductions};
    if (pieceRate) typed << &E::workPay;
    for (WageField field : typed)
        if (const QString refused = entry.refusalOf(field); !refused.isEmpty())
            return WageRefusal{refused, WageRefusal::Field, true, field};

    const Money w = val(entry.attendanceDays), a = val(entry.leaveDays), b = val(entry.standardDays);
    if (w + a > b || w.isNegative() || a.isNegative())
        return WageRefusal{QStringLiteral("請輸入正確天數!"), WageRefusal::Field, true, &E::attendanceDays};
    return std::nullopt;
}

WageEntry calculateWage(WageEntry e, const WageRates& rates, bool pieceRate)
{
    const Money w = val(e.attendanceDays), a = val(e.leaveDays), b = val(e.standardDays);

    // Paid by time: the month's pay for the whole month, else the day's pay for each day, and the
    // allowance for the days attended. Paid by output, both stay as entered.
    if (!pieceRate) {
        e.workPay = shown(w == b ? rates.monthPay : rates.dayPay * w);
        if (!b.isZero()) e.positionAllowance = shown(Money::quotientRounded(w * rates.positionAllowance, b));
    }
    e.livingCosts = shown((rates.livingPerDay * w).rounded());
    e.socialInsurance = shown(rates.socialInsurance);
    e.welfareFund = Money();
    e.retainedFund = Money();

    // Full attendance: the whole month accounted for, and at most a little sick leave.
    if (w + a != b) {
        e.fullAttendanceBonus = Money();
    } else if (!e.leaveDays) {
        e.fullAttendanceBonus = kFullAttendanceBonus;
    } else {
        const QString sex = e.sex.trimmed();
        const bool sick = e.leaveType.trimmed() == kSickLeave;
        const auto bonusIf = [](bool earned) { return earned ? Amount(kFullAttendanceBonus) : Amount(); };
        if (sex == QStringLiteral("女")) e.fullAttendanceBonus = bonusIf(sick && a <= Money(1));
        else if (sex == QStringLiteral("男")) e.fullAttendanceBonus = bonusIf(sick && a * Money(2) <= Money(1));
    }

    // Punishments come off the assessment bonus when there is one; 0 left means already taken off.
    if ((!e.punishments || !e.punishments->isZero()) && e.assessmentBonus) {
        e.assessmentBonus = shown(*e.assessmentBonus - val(e.punishments));
        e.punishments = Money();
    }

    e.grossPay = shown(sum({e.workPay, e.assessmentBonus, e.positionAllowance, e.fullAttendanceBonus, e.rewards, e.otherSubsidy,
                            e.seniorityAward})
                       + rates.overtimeRate * val(e.overtimeHours));
    e.totalDeductions =
        shown(sum({e.livingCosts, e.socialInsurance, e.welfareFund, e.punishments, e.medicalCosts, e.retainedFund, e.otherDeductions}));
    e.netPay = shown((*e.grossPay - *e.totalDeductions).rounded());
    return e;
}

std::optional<WageRefusal> checkAmounts(const WageEntry& calculated, const WageEntry& typed, const WageRates& rates,
                                        bool pieceRate)
{
    using E = WageEntry;
    // told as the first amount the reports cannot print
    QString refused = db::amountNotice(overtimePay(calculated, rates), kNotNumber);
    for (WageField field : {&E::workPay, &E::assessmentBonus, &E::positionAllowance, &E::grossPay, &E::livingCosts,
                            &E::socialInsurance, &E::totalDeductions, &E::netPay})
        if (refused.isEmpty() && calculated.*field) refused = db::amountNotice((calculated.*field)->text(), kNotNumber);
    if (refused.isEmpty()) return std::nullopt;
    // The amount with the largest share, the overtime hours counted at their pay.
    WageField culprit = nullptr;
    Money largest;
    for (WageField field : {&E::workPay, &E::assessmentBonus, &E::overtimeHours, &E::rewards, &E::otherSubsidy, &E::seniorityAward,
                            &E::punishments, &E::medicalCosts, &E::otherDeductions}) {
        if (field == &E::workPay && !pieceRate) continue;
        Money share = val(typed.*field) * (field == &E::overtimeHours ? rates.overtimeRate : Money(1));
        if (share.isNegative()) share = -share;
        if (share > largest) {
            largest = share;
            culprit = field;
        }
    }
    if (!culprit) return std::nullopt;  // the register's rates alone: the write reports it
    return WageRefusal{refused, WageRefusal::Field, true, culprit};
}

QString overtimePay(const WageEntry& entry, const WageRates& rates)
{
    return (val(entry.overtimeHours) * rates.overtimeRate).text();
}

QString standardDays(const QString& year, const QString& month)
{
    const QString m = Money::leading(month.trimmed()).text();
    if (!isMonth(m)) return QString();
    if (m != QStringLiteral("2")) return QStringLiteral("30");
    // The Gregorian rule: every fourth year, but of the century years only every fourth.
    const double y = Money::leading(year.trimmed()).rounded().toDouble();
    const auto divisible = [y](double k) { return std::fmod(y, k) == 0; };
    return divisible(4) && (!divisible(100) || divisible(400)) ? QStringLiteral("29") : QStringLiteral("28");
}

QString proposedAttendance(const QString& year, const QString& month, const QString& standardDays, const Money& leaveDays,
                           const QString& hireDate, const QString& leavingDate)
{
    const Money y = Money::leading(year.trimmed()), m = Money::leading(month.trimmed());
    const Money n = Money::leading(standardDays);
    const auto hired = dateParts(hireDate);
    const auto left = dateParts(leavingDate);

    Money first(1), last = n;
    if (hired) {
        const int c = compareMonths(y, m, hired->year, hired->month);
        if (c < 0) return QStringLiteral("0");
        if (c == 0) first = std::max(Money(1), std::min(Money(hired->day), n));
    }
    if (left) {
        const int c = compareMonths(y, m, left->year, left->month);
        if (c > 0) return QStringLiteral("0");
        if (c == 0) last = std::min(Money(left->day), n);
    }
    return std::max(Money(), last - first + Money(1) - leaveDays).text();
}

}  // namespace payroll
