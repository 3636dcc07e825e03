/*
 * Turns values into SQL text and reads numbers typed into boxes. The quoting helpers build the
 * literals that the match conditions and the register query are made from. The number checks and
 * conversions all go through Money, so every caller agrees on which texts are numbers. numberText
 * formats a double back as plain decimal.
 */
#include "SqlText.h"

#include "Money.h"

#include <cmath>

namespace db {

QString sqlQuote(const QString& value)
{
    QString out = value;
    // Quotes are doubled before NULs are replaced; done the other way round, the quotes that the
    // NUL replacement inserts would be doubled too.
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    // the engine reads an SQL text only up to a NUL: one in a value is joined in as char(0)
    out.replace(QChar(0), QStringLiteral("'||char(0)||'"));
    return out;
}

QString sqlText(const QString& value)
{
    return QLatin1Char('\'') + sqlQuote(value) + QLatin1Char('\'');
}

QString sqlIs(const QString& column, const QString& value)
{
    // %1 is used twice, so "YgId" gives "(YgId = '' or YgId is null)".
    if (value.isEmpty()) return QStringLiteral("(%1 = '' or %1 is null)").arg(column);
    return column + QStringLiteral(" = ") + sqlText(value);
}

QString sqlIsNumber(const QString& column, const QString& number)
{
    const QString n = number.trimmed();
    if (n.isEmpty()) return QStringLiteral("(%1 is null or trim(%1) = '')").arg(column);
    // besides the number itself, only texts that begin with it and go on with a blank, or begin
    // with a blank, can trim to it: two ranges of the column's own order
    return QStringLiteral("((%1 >= %2 and %1 < %3 or %1 >= ' ' and %1 < '!') and trim(%1) = %2 collate nocase)")
        .arg(column, sqlText(n), sqlText(n + QLatin1Char('!')));
}

QString sqlIsAnyNumber(const QString& column, const QStringList& numbers)
{
    // A condition that is never true matches nothing, and the SQL stays valid for an empty list.
    if (numbers.isEmpty()) return QStringLiteral("0 = 1");
    QStringList each;
    for (const QString& n : numbers) each << sqlIsNumber(column, n);
    return QLatin1Char('(') + each.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

QString registerRowSql(const QString& number, const QString& narrowing)
{
    return QStringLiteral("select * from LYYgBase where ") + sqlIsNumber(QStringLiteral("YgId"), number) + narrowing;
}

double Val(const QString& text)
{
    return Money::leading(text).toDouble();
}

bool IsNumeric(const QString& text)
{
    return Money::parse(text).has_value();
}

bool IsAmount(const QString& text)
{
    const std::optional<Money> number = Money::parse(text);
    if (!number) return false;
    const QString printed = number->text();
    // Refuses numbers whose printed form uses an exponent, such as 1e20, or runs past 14
    // characters.
    return printed.size() <= kAmountChars && !printed.contains(QLatin1Char('e'));
}

QString amountNotice(const QString& text, const QString& notNumber)
{
    if (IsAmount(text)) return QString();
    const std::optional<qint64> whole = Money::wholeWidth(text);
    if (!whole) return notNumber;
    // wholeWidth having a value means the text is a number; above kAmountChars it is reported as
    // too large, otherwise as having too many decimals.
    return (*whole > kAmountChars ? QStringLiteral("數字太大") : QStringLiteral("小數位數太多"))
           + QStringLiteral(",最多只能輸入%1個字元!").arg(kAmountChars);
}

bool IsDigitCode(const QString& text, int maxLength)
{
    const QString code = text.trimmed();
    if (code.isEmpty() || code.size() > maxLength) return false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        // X counts only at the last allowed position: with maxLength 18 an 18-character code may
        // end in X, but "123X" is refused.
        const bool checkCharacter = i == maxLength - 1 && (c == QLatin1Char('X') || c == QLatin1Char('x'));
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && !checkCharacter) return false;
    }
    return true;
}

QString numberText(double value)
{
    if (std::isnan(value) || std::isinf(value)) return QString::number(value);
    // Whole values below 1e15 print through qlonglong, so 3.0 gives "3".
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(static_cast<qlonglong>(value));
    QString s = QString::number(value, 'g', 15);
    const double a = std::fabs(value);
    // 'g' switches to an exponent for small values, e.g. 0.00001234 gives "1.234e-05". It is
    // reprinted with 15 decimals ("0.000012340000000") and trailing zeros are chopped to give
    // "0.00001234".
    if (s.contains(QLatin1Char('e')) && a >= 1e-5 && a < 1e15) {
        const int intDigits = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 0;
        s = QString::number(value, 'f', qMax(0, 15 - intDigits));
        while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
            s.chop(1);
    }
    return s;
}

QVariant toNumberValue(const QString& text, bool* ok)
{
    const std::optional<Money> number = Money::parse(text);
    *ok = number || text.trimmed().isEmpty();
    if (!number) return QVariant();
    const double d = number->toDouble();
    // A value equal to its own rounding is whole and is returned as qlonglong; anything else stays
    // a double.
    if (number->rounded() == *number) return static_cast<qlonglong>(d);  // below 1e15: exact
    return d;
}

}  // namespace db
