#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QDate;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Controls of the event windows, made the same way in each of them.
namespace events {

QLabel* makeTitle(QWidget* parent, const QString& caption);  // the large heading that repeats the caption
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text);
QLineEdit* makeText(QWidget* parent, const QString& name, bool locked = false);
// Editable; keeps exactly what is typed (nothing inserted into its list, no completion).
QComboBox* makeCombo(QWidget* parent, const QString& name);
QDateEdit* makeDate(QWidget* parent, const QString& name);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption = QString());

// The trimmed text of a box or combo.
QString trimmedText(const QLineEdit* box);
QString trimmedText(const QComboBox* combo);

// A stored "yyyy-mm-dd" date into a picker; a text that is no date leaves the picker as it is.
void setDateText(QDateEdit* picker, const QString& stored);

// Runs one statement; false when it failed.
bool execute(const QString& sql);

// Runs body as one unit of work (all its writes or none). On failure *status holds the
// "查詢錯誤" text to show in place of the success message.
bool writeAll(const std::function<bool()>& body, QString* status);

// Runs handler each time the focus leaves the control (after the control's own handling).
void onFocusOut(QWidget* control, std::function<void()> handler);

}  // namespace events
