#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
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

// A row of buttons made in the order given; each lands in its member.
struct ButtonSpec {
    QPushButton** button;
    const char* name;
    const char* caption;
};
QHBoxLayout* makeButtonRow(QWidget* parent, std::initializer_list<ButtonSpec> buttons);

// Label-and-box pairs, `perRow` pairs to a grid row: labels right-aligned (at the top beside a
// box that grows downwards), boxes stretching. A pair holds either a box or a layout of boxes.
struct Labelled {
    const char* name;
    const char* caption;
    QWidget* box;
    QLayout* layout = nullptr;
};
QGridLayout* makeLabelledGrid(QWidget* parent, std::initializer_list<Labelled> pairs, int perRow);

// Tab moves through the controls in this order.
void setTabChain(const QList<QWidget*>& controls);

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

// Runs handler each time the focus leaves the control.
void onFocusOut(QWidget* control, std::function<void()> handler);

}  // namespace events
