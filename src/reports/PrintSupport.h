#pragma once

#include "data/Recordset.h"

#include <QString>

class QComboBox;
class QGroupBox;
class QWidget;

// What the two printing windows share: the company part of every title, the print
// numbering of a month's wage rows, and their year and month frame.
namespace reports {

// The trimmed short name of the first FactoryName row into *name ("" when there is none). A read
// that fails is told with its status and gives false: no report is printed without the name.
bool readCompanyName(QString* name);

// The condition that `column` holds the month typed into a picker: "5", "05" and " 5 " alike
// match both stored forms "5" and "05"; a text that is no month 1 to 12 is compared as typed,
// trimmed.
QString monthCondition(const QString& column, const QString& typed);

// The wage rows of one year, month and flag ("T" or "F") get YgNumId "1", "2", ... in the
// order unit, class, employee number: all of them or, on a failure, none (status tells why).
bool renumberWages(const QString& year, const QString& month, const QString& flag, QString* status);

// Frame1 of the printing windows: the year picker DataCombo1 and the month picker DataCombo2.
QGroupBox* makeMonthFrame(QWidget* parent, QComboBox*& year, QComboBox*& month);

}  // namespace reports
