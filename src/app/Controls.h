#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QTreeWidgetItem;
class QWidget;

// Controls as the working windows make them, named for the handlers and tests that find them.
namespace app {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption);
// An editable combo that keeps what is typed: nothing is inserted, no item is chosen at first.
QComboBox* makeCombo(QWidget* parent, const QString& name, const QStringList& items = {});
QLineEdit* makeText(QWidget* parent, const QString& name);
// Makes a combo editable. Unlike setEditable, it leaves the popup list to be built when it is
// first shown.
void makeEditable(QComboBox* combo);
// A date picker with a calendar, showing the stored form "yyyy-MM-dd".
QDateEdit* makeDate(QWidget* parent, const QString& name);
// The window's title repeating its caption: large, bold, blue, centred.
QLabel* makeHeading(QWidget* parent, const QString& name, const QString& text, int pointSize = 18);

// The grid "DataGrid1" of a window's rows: one cell chosen at a time, nothing edited in place.
QTableView* makeGrid(QWidget* parent);
// The grid's row header as a column of empty selector boxes of a fixed width: it never measures
// its rows (a plain header measures a hundred of them each time the rows change).
void setRowSelectors(QTableView* grid, int width, int rowHeight);
// The status bar "StatusBar1" with its first panel "Panel1", a label filling the bar.
QStatusBar* makeStatusBar(QWidget* parent, QLabel** panel1);

// The root of the department and unit trees: the company's short name and "公司各部門",
// key "ACCT", in dark red.
QTreeWidgetItem* companyTreeRoot();

}  // namespace app
