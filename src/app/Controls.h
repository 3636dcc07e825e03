#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// Named controls as the working windows lay them out.
namespace app {

// An editable combo that adds nothing typed to its list; items listed, none chosen.
QComboBox* makeCombo(QWidget* parent, const QString& name, const QStringList& items = {});
QLineEdit* makeText(QWidget* parent, const QString& name);
// Makes a combo editable. Unlike setEditable, it leaves the popup list to be built when it is
// first shown.
void makeEditable(QComboBox* combo);
// A date picker with a calendar, showing the stored form "yyyy-MM-dd".
QDateEdit* makeDate(QWidget* parent, const QString& name);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
// The window's title label repeating its caption: large, bold, blue, centred.
QLabel* makeTitle(QWidget* parent, const QString& name, const QString& text);
// The grid's row header as a column of empty selector boxes of a fixed width: it never measures
// its rows (a plain header measures a hundred of them each time the rows change).
void setRowSelectors(QTableView* grid, int width, int rowHeight);

}  // namespace app
