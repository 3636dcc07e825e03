#include "SqlText.h"

#include <QRegularExpression>
#include <cmath>

namespace db {

QString sqlQuote(const QString& value)
{
    QString out = value;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return out;
}

QString sqlText(const QString& value)
{
    return QLatin1Char('\'') + sqlQuote(value) + QLatin1Char('\'');
}

double Val(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^[ \\t]*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return 0.0;
    bool ok = false;
    const double v = m.captured(1).toDouble(&ok);
    return ok ? v : 0.0;
}

bool IsNumeric(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return re.match(text).hasMatch() && std::isfinite(text.trimmed().toDouble());
}

QString numberText(double value)
{
    if (std::isnan(value) || std::isinf(value)) return QString::number(value);
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(static_cast<qlonglong>(value));
    QString s = QString::number(value, 'g', 15);
    const double a = std::fabs(value);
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
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        *ok = true;
        return QVariant();
    }
    if (!IsNumeric(t)) {
        *ok = false;
        return QVariant();
    }
    bool whole = false;
    const qlonglong n = t.toLongLong(&whole);
    if (whole) {
        *ok = true;
        return n;
    }
    const double d = t.toDouble();
    *ok = std::isfinite(d);  // "1e400" is no amount
    return *ok ? QVariant(d) : QVariant();
}

}  // namespace db
