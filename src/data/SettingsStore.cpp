/*
 * Keeps per-user settings and date handling. Each helper opens its own store through
 * settingsStore. Window positions are stored in twips and converted to pixels and back. One
 * short-date pattern serves both to print dates and to read them back. today can be pinned to a
 * fixed date for tests.
 */
#include "SettingsStore.h"

#include "SqlText.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace db {
namespace {

const QString kDefaultShortDate = QStringLiteral("yyyy-MM-dd");
const QString kShortDateKey = QStringLiteral("International/sShortDate");

// A function-local static starts as a null QDate, which today() takes as "use the real clock".
QDate& fixedToday()
{
    static QDate d;
    return d;
}

}  // namespace

std::unique_ptr<QSettings> settingsStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TolvaneSystem"),
                                       QStringLiteral("TolvaneSystem"));
}

int pixelsFromTwips(double twips)
{
    // Rounds to the nearest pixel: 100 twips / 15 = 6.67 gives 7.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QPoint readPosition(const QString& section)
{
    auto s = settingsStore();
    // Val reads only the leading number, so "1500abc" gives 1500 twips, or 100 pixels, and a
    // missing key reads as "" and so as 0.
    const double left = Val(s->value(section + QStringLiteral("/left")).toString());
    const double top = Val(s->value(section + QStringLiteral("/top")).toString());
    return QPoint(pixelsFromTwips(left), pixelsFromTwips(top));
}

void writePosition(const QString& section, const QPoint& pixels)
{
    auto s = settingsStore();
    s->setValue(section + QStringLiteral("/left"), QString::number(twips(pixels.x())));
    s->setValue(section + QStringLiteral("/top"), QString::number(twips(pixels.y())));
}

QString shortDateStyle()
{
    const QString style = settingsStore()->value(kShortDateKey).toString();
    return style.isEmpty() ? kDefaultShortDate : style;
}

void setShortDateStyle(const QString& style)
{
    auto s = settingsStore();
    if (style.isEmpty()) s->remove(kShortDateKey);
    else s->setValue(kShortDateKey, style);
}

QString shortDate(const QDate& date)
{
    // Uses the C locale, so the output does not follow the system's locale settings.
    return QLocale::c().toString(date, shortDateStyle());
}

QDate dateOfText(const QString& text)
{
    // a time of day after the date ("2003-12-07 00:00:00") leaves the day as it is
    static const QRegularExpression timeOfDay(QStringLiteral("\\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2})(?:\\.[0-9]+)?)?$"));
    // full-width digits and signs ("２００３－１２－１０") are the same day
    QString t = text.normalized(QString::NormalizationForm_KC).trimmed();
    if (const QRegularExpressionMatch m = timeOfDay.match(t); m.hasMatch()) {
        // A time of day that is out of range, such as " 25:00", makes the whole text invalid
        // rather than being cut off. A missing seconds group reads as 0.
        if (!QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid()) return QDate();
        t.truncate(m.capturedStart());
    }
    const QDate d = QDate::fromString(t, shortDateStyle());
    if (d.isValid()) return d;
    // The \2 back-reference requires both separators to be the same: "1970/5/1" matches, but
    // "1970/5-1" does not. An impossible day such as 2003-02-30 gives an invalid QDate.
    static const QRegularExpression usual(QStringLiteral("^([0-9]{4})([-/])([0-9]{1,2})\\2([0-9]{1,2})$"));
    const QRegularExpressionMatch m = usual.match(t);
    return m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt()) : QDate();
}

QDate today()
{
    return fixedToday().isValid() ? fixedToday() : QDate::currentDate();
}

void setToday(const QDate& date)
{
    fixedToday() = date;
}

}  // namespace db
