#pragma once

#include <QString>

class QDateEdit;
class QDateTimeEdit;
class QTimeEdit;
class QWidget;

// The date and time boxes of the working windows.
namespace app {

// A date picker with a calendar, showing the stored form "yyyy-MM-dd". A date typed as it shows
// (or with "/" or ".") is the date taken: a separator typed right after the picker moved on to
// the next part by itself is absorbed, one typed after a short month or day moves on. Tab and
// Shift+Tab leave the picker at once; reached from the keyboard typing starts at the year. Digits
// typed with the cursor put in a part (Left, Right, Home, End) type that part over; Backspace at
// the end of a part's digits types on from the rest. F4 or
// Alt+Down opens the calendar (Escape closes it, the date as it was). A date that does not exist
// ("2003-02-30", month 13 or 0) is told ("日期…不存在,請重新輸入!", quoting the parts typed) and
// not taken: the picker keeps the focus on the part to type again.
QDateEdit* makeDate(QWidget* parent, const QString& name);
// A time box showing "HH:mm:ss"; a time typed with its colons is the time taken, one that does
// not exist (hour 25, minute 75) is told as a date is ("時間…不存在,請重新輸入!").
QTimeEdit* makeTime(QWidget* parent, const QString& name);

// Whatever ends the typing in a box before a command reads it (Return, a button's access key, a
// shortcut) first has the focused date or time box take the part being typed, as leaving the box
// would. False when the box cannot take it: the box has told so and keeps the focus, and the
// command must not run. True for any other control.
bool finishTyping(QWidget* focused = nullptr);

// A date or time box filled from a stored text keeps that text while the clerk leaves the box
// showing what it showed then: a stored value goes back as it was stored, in whatever form.
void keepStoredText(QDateTimeEdit* box, const QString& stored);
void forgetStoredText(QDateTimeEdit* box);
// The kept stored text while the box still shows it, otherwise fresh (the box's own value).
QString keptText(const QDateTimeEdit* box, const QString& fresh);

// A stored date into a picker, which keeps the stored text. The usual forms are read
// (db::dateOfText); a text that is no date shows today's date.
void setDateText(QDateEdit* picker, const QString& stored);
// A picker's date as an edit writes it: the stored text while the picker shows it, otherwise
// the date in the short date style.
QString dateToWrite(const QDateEdit* picker);

}  // namespace app
