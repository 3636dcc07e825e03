#include "WageCalc.h"

#include "data/SqlText.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace payroll {
namespace {

using db::Money;

const QString kFullAttendanceBonus = QStringLiteral("60");
const QString kSickLeave = QStringLiteral("病假");

Money v(const WageBoxes& boxes, const char* control)
{
    return Money::leading(boxes.value(QString::fromLatin1(control)));
}

Money sumOf(const WageBoxes& boxes, std::initializer_list<const char*> controls)
{
    Money total;
    for (const char* c : controls) total += v(boxes, c);
    return total;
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

std::optional<YearMonthDay> dateParts(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{1,4})-([0-9]{1,2})-([0-9]{1,2})"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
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

std::optional<WageRefusal> checkWage(const QString& year, const QString& month, const WageBoxes& boxes, bool pieceRate,
                                     bool requireNumber)
{
    const QString y = year.trimmed(), m = month.trimmed();
    if (y.isEmpty()) return WageRefusal{QStringLiteral("請選擇年份!"), QStringLiteral("Combo3")};
    if (m.isEmpty()) return WageRefusal{QStringLiteral("請選擇月份!"), QStringLiteral("Combo4")};
    // Rows are kept under a four-digit year and a month "1".."12"; others would never be found again.
    if (!isFourDigitYear(y)) return WageRefusal{QStringLiteral("請選擇年份!"), QStringLiteral("Combo3"), true};
    if (!isMonth(m)) return WageRefusal{QStringLiteral("請選擇月份!"), QStringLiteral("Combo4"), true};
    if (requireNumber && boxes.value(QStringLiteral("DataCombo1")).trimmed().isEmpty())
        return WageRefusal{QStringLiteral("請輸入工號!"), QStringLiteral("DataCombo1")};

    const QString days = boxes.value(QStringLiteral("Text3")).trimmed();
    if (days.isEmpty()) return WageRefusal{QStringLiteral("請輸入出勤天數!"), QStringLiteral("Text3")};
    QStringList numeric = {QStringLiteral("Text3"), QStringLiteral("Text1"),  QStringLiteral("Text5"),
                           QStringLiteral("Text7"), QStringLiteral("Text9"),  QStringLiteral("Text10"),
                           QStringLiteral("Text11"), QStringLiteral("Text16"), QStringLiteral("Text17"),
                           QStringLiteral("Text19")};
    if (pieceRate) numeric << QStringLiteral("Text4");  // typed work pay
    for (const QString& control : numeric) {
        const QString t = boxes.value(control).trimmed();
        if (!t.isEmpty() && !db::IsNumeric(t)) return WageRefusal{QStringLiteral("只能輸入數字"), control, true};
    }

    const Money w = v(boxes, "Text3"), a = v(boxes, "Text1"), b = v(boxes, "Text34");
    if (w + a > b || w.isNegative() || a.isNegative())
        return WageRefusal{QStringLiteral("請輸入正確天數!"), QStringLiteral("Text3"), true};
    return std::nullopt;
}

WageBoxes calculateWage(WageBoxes boxes, const WageRates& rates, bool pieceRate)
{
    const Money w = v(boxes, "Text3"), a = v(boxes, "Text1"), b = v(boxes, "Text34");

    if (!pieceRate) {
        boxes[QStringLiteral("Text4")] = (w == b ? rates.monthPay : rates.dayPay * w).text();
        if (!b.isZero()) boxes[QStringLiteral("Text6")] = Money::quotientRounded(w * rates.positionAllowance, b).text();
    }
    boxes[QStringLiteral("Text13")] = (rates.livingPerDay * w).rounded().text();
    boxes[QStringLiteral("Text14")] = rates.socialInsurance.text();
    boxes[QStringLiteral("Text15")] = QStringLiteral("0");
    boxes[QStringLiteral("Text18")] = QStringLiteral("0");

    // Full attendance: the whole month accounted for, and at most a little sick leave.
    QString& bonus = boxes[QStringLiteral("Text8")];
    if (w + a != b) {
        bonus = QStringLiteral("0");
    } else if (boxes.value(QStringLiteral("Text1")).trimmed().isEmpty()) {
        bonus = kFullAttendanceBonus;
    } else {
        const QString sex = boxes.value(QStringLiteral("Combo2")).trimmed();
        const bool sick = boxes.value(QStringLiteral("Combo1")).trimmed() == kSickLeave;
        if (sex == QStringLiteral("女")) bonus = sick && a <= Money(1) ? kFullAttendanceBonus : QString();
        else if (sex == QStringLiteral("男")) bonus = sick && a * Money(2) <= Money(1) ? kFullAttendanceBonus : QString();
    }

    // Punishments come off the assessment bonus when there is one; "0" left means already taken off.
    const QString punishments = boxes.value(QStringLiteral("Text16")).trimmed();
    if ((punishments.isEmpty() || !v(boxes, "Text16").isZero()) && !boxes.value(QStringLiteral("Text5")).trimmed().isEmpty()) {
        boxes[QStringLiteral("Text5")] = (v(boxes, "Text5") - v(boxes, "Text16")).text();
        boxes[QStringLiteral("Text16")] = QStringLiteral("0");
    }

    boxes[QStringLiteral("Text12")] =
        (sumOf(boxes, {"Text4", "Text5", "Text6", "Text8", "Text9", "Text10", "Text11"}) + rates.overtimeRate * v(boxes, "Text7"))
            .text();
    boxes[QStringLiteral("Text20")] = sumOf(boxes, {"Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19"}).text();
    boxes[QStringLiteral("Text21")] = (v(boxes, "Text12") - v(boxes, "Text20")).rounded().text();
    return boxes;
}

std::optional<WageRefusal> checkAmounts(const WageBoxes& calculated, const WageBoxes& typed, const WageRates& rates, bool pieceRate)
{
    const auto storable = [](const QString& amount) { return amount.isEmpty() || db::IsNumeric(amount); };
    bool fits = storable(overtimePay(calculated, rates));
    for (const char* amount : {"Text4", "Text5", "Text6", "Text12", "Text13", "Text14", "Text20", "Text21"})
        fits = fits && storable(calculated.value(QString::fromLatin1(amount)));
    if (fits) return std::nullopt;
    // The box with the largest share, the overtime hours counted at their pay.
    QString culprit;
    Money largest;
    for (const char* box : {"Text4", "Text5", "Text7", "Text9", "Text10", "Text11", "Text16", "Text17", "Text19"}) {
        const QString name = QString::fromLatin1(box);
        if (name == QLatin1String("Text4") && !pieceRate) continue;
        Money share = v(typed, box) * (name == QLatin1String("Text7") ? rates.overtimeRate : Money(1));
        if (share.isNegative()) share = -share;
        if (share > largest) {
            largest = share;
            culprit = name;
        }
    }
    if (culprit.isEmpty()) return std::nullopt;  // the register's rates alone: the write reports it
    return WageRefusal{QStringLiteral("只能輸入數字"), culprit, true};
}

QString overtimePay(const WageBoxes& boxes, const WageRates& rates)
{
    return (v(boxes, "Text7") * rates.overtimeRate).text();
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
