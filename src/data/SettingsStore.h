#pragma once

#include <QDate>
#include <QPoint>
#include <QSettings>
#include <QString>
#include <memory>

namespace db {

// The per-user settings store of application "TolvaneSystem".
std::unique_ptr<QSettings> settingsStore();

// A window's saved place (section keys "left" and "top", in twips), in pixels.
// A missing or non-numeric value reads as 0.
QPoint readPosition(const QString& section);
void writePosition(const QString& section, const QPoint& pixels);

// Pixels <-> twips at 96 dpi.
constexpr int kTwipsPerPixel = 15;
inline int twips(int pixels) { return pixels * kTwipsPerPixel; }
int pixelsFromTwips(double twips);

// The system's short date style: a setting of the program, "yyyy-MM-dd" unless set.
QString shortDateStyle();
void setShortDateStyle(const QString& style);  // empty restores the default
QString shortDate(const QDate& date);
// A stored date: in the short date style, or year, month and day joined by "-" or "/", with or
// without zero padding ("2003-05-01", "1970/5/1"), either followed by a time of day; a null
// date for any other text.
QDate dateOfText(const QString& text);

// Today, replaceable by tests.
QDate today();
void setToday(const QDate& date);  // a null date restores the real clock

}  // namespace db
