#pragma once

#include "WageCalc.h"
#include "app/Binding.h"
#include "data/Recordset.h"

#include <QHash>
#include <QList>
#include <QPair>

// The LYYgPay wage row: which control stands for which column, and how a row is written.
namespace payroll {

// The texts of the wage entry controls by control name: "DataCombo1" (number), "DataCombo5"
// (unit), "Combo1" (leave type), "Combo2" (sex), "Text1".."Text21", "Text34" (standard days).
using WageBoxes = QHash<QString, QString>;

struct WageColumn {
    const char* column;   // LYYgPay column
    const char* control;  // control of the wage entry window
};
// The 25 columns shown in the entry controls, in the order a stored row is loaded into them.
extern const WageColumn kWageColumns[25];

// The grid captions of wage rows, in the grid's order of columns.
const app::CaptionList& wageGridCaptions();

// The salary settings of the current row of an LYYgBase recordset.
WageRates ratesFrom(const db::Recordset& employee);

// What a written row holds besides the boxes: from the employee record and the window's state.
struct WageRowContext {
    QString year, month;      // trimmed picker texts
    QString position, team;   // LYYgBase.Ygzu, Ygclass
    QString overtimePay;      // hours x hourly rate
    bool employed = true;     // YgYesOrNo "T", else "F"
};

// The wage rows matching where, with every column but YgNumId: the sequence number a print gives
// the month's rows changes nothing a clerk sees, so an edit or delete of a row so read does not
// compare it.
QString wageRowsQuery(const QString& where);

// Every written column of a wage row (YgNumId excepted) in the order of writing, with its text.
using WageFields = QList<QPair<QString, QString>>;
WageFields wageFields(const WageBoxes& boxes, const WageRowContext& context);

// Sets the fields on the recordset's current row (or the new one after addNew) and saves it;
// an edit of the row loaded compares with it (Recordset::update).
bool writeWage(db::Recordset& rs, const WageFields& fields, const db::LoadedRow& loaded = db::LoadedRow());

}  // namespace payroll
