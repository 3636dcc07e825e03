#pragma once

#include <QString>
#include <QVariant>

namespace db {

// Doubles every single quote so that a value can stand between single quotes in SQL text.
// Every value that a window places into an SQL text goes through here.
QString sqlQuote(const QString& value);
// The value quoted and between single quotes: a text in SQL.
QString sqlText(const QString& value);

// The leading number of a text, as the old Val(): "12abc" -> 12, "" or "abc" -> 0.
double Val(const QString& text);

// True when the whole text (blanks around it allowed) is one decimal number.
bool IsNumeric(const QString& text);

// A number as plain decimal text: whole values without ".0", at most 15 significant digits.
QString numberText(double value);

// Text to a number value for a numeric column: qlonglong for whole numbers, double otherwise.
// Empty text gives a null value; *ok is false for a text that is not a number.
QVariant toNumberValue(const QString& text, bool* ok);

}  // namespace db
