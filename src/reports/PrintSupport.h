#pragma once

#include "data/Recordset.h"

#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// What the two printing windows share: the company part of every title, the print
// numbering of a month's wage rows, and the builders of their controls.
namespace reports {

// The trimmed short name of the first FactoryName row ("" when there is none).
QString companyShortName(const db::RecordsetPtr& company);

// The wage rows of one year, month and flag ("T" or "F") get YgNumId "1", "2", ... in the
// order unit, class, employee number: all of them or, on a failure, none (status tells why).
bool renumberWages(const QString& year, const QString& month, const QString& flag, QString* status);

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);
QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption);
QGroupBox* makeFrame(QWidget* parent, const char* name);
QLineEdit* makeBox(QWidget* parent, const char* name);
// An editable drop-down list that keeps what the operator types.
QComboBox* makeCombo(QWidget* parent, const char* name);
// Frame1 of the printing windows: the year picker DataCombo1 and the month picker DataCombo2.
QGroupBox* makeMonthFrame(QWidget* parent, QComboBox*& year, QComboBox*& month);
// Label-and-control pairs laid out two to a row in the frame, the controls taking the width.
void layPairs(QGroupBox* frame, const QList<QPair<QLabel*, QWidget*>>& pairs);
// The window's heading: large bold text, centred.
QLabel* makeHeading(QWidget* parent, const char* name, const QString& caption);

}  // namespace reports
