#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {

// Doubles every single quote so that a value can stand between single quotes in SQL text (a NUL
// in it becomes '||char(0)||', so the text between the quotes is still that value).
// Every value that a window places into an SQL text goes through here.
QString sqlQuote(const QString& value);
// The value quoted and between single quotes: a text in SQL.
QString sqlText(const QString& value);
// "column = 'value'" for a value read from a stored row: an empty one also finds NULL, which
// reads as "".
QString sqlIs(const QString& column, const QString& value);
// "column holds the employee number": as stored, blanks around it aside (an older file holds
// ' B03120001 ' too), letter case as the column compares; an empty number finds empty and NULL.
// It stays a range on the column, so an index on it serves.
QString sqlIsNumber(const QString& column, const QString& number);
// sqlIsNumber for any of the numbers ("0 = 1" for none).
QString sqlIsAnyNumber(const QString& column, const QStringList& numbers);
// The register row of an employee number (sqlIsNumber), narrowed as given.
QString registerRowSql(const QString& number, const QString& narrowing = QString());

// Every reading of a number from a box goes through Money::parse (whole text) or Money::leading
// (the number a text begins with), so that a text the check accepts is read alike everywhere.

// The leading number of a text: "12abc" -> 12, "" or "abc" -> 0; blanks before
// it, full-width and no-break spaces included, are skipped.
double Val(const QString& text);

// True when the whole text (blanks around it allowed) is one decimal number that is kept exactly:
// at most 15 significant digits and below 1e15 in size (see Money::parse).
bool IsNumeric(const QString& text);

// The most characters an amount prints with: the widest wage cell on the printed layouts (the pay
// slip's 實發工資, 840 twips inside its rules) holds 14 at 6 pt, the smallest legible size, where
// each digit, sign or point is 60 twips wide.
constexpr int kAmountChars = 14;

// True when the text is a number (IsNumeric) that a report prints exactly and legibly: its text as
// printed is plain decimal of at most kAmountChars characters. Every amount box and every
// calculated wage is held to it.
bool IsAmount(const QString& text);
// The notice refusing an amount text that IsAmount does not accept: notNumber for a text that is no
// number, else that it is too large or has too many decimals to print in kAmountChars characters;
// "" when IsAmount accepts it.
QString amountNotice(const QString& text, const QString& notNumber = QStringLiteral("只能輸入數字!"));

// True when the whole text (blanks around it allowed) is a code of digits rather than an amount:
// 1 to maxLength of the digits 0-9, kept as typed, with no sign, point or exponent. A code of
// exactly maxLength characters may end in the check character X or x (an ID card number's).
bool IsDigitCode(const QString& text, int maxLength);

// A number as plain decimal text: whole values without ".0", at most 15 significant digits.
QString numberText(double value);

// Text to a number value for a numeric column: qlonglong for whole numbers, double otherwise.
// Empty text gives a null value; *ok is false for a text that IsNumeric refuses.
QVariant toNumberValue(const QString& text, bool* ok);

}  // namespace db
