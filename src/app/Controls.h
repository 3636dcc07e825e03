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
// A date picker with a calendar, showing the stored form "yyyy-MM-dd".
QDateEdit* makeDate(QWidget* parent, const QString& name);
// The window's title repeating its caption: large, bold, blue, centred.
QLabel* makeHeading(QWidget* parent, const QString& name, const QString& text, int pointSize = 18);

// The grid "DataGrid1" of a window's rows: one cell chosen at a time, nothing edited in place.
QTableView* makeGrid(QWidget* parent);
// The status bar "StatusBar1" with its first panel "Panel1", a label filling the bar.
QStatusBar* makeStatusBar(QWidget* parent, QLabel** panel1);

// The root of the department and unit trees: the company's short name and "公司各部門",
// key "ACCT", in dark red.
QTreeWidgetItem* companyTreeRoot();

}  // namespace app
