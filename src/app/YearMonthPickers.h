#pragma once

#include "data/Recordset.h"

#include <QDate>
#include <QString>

class QComboBox;

namespace app {

// The year and month pickers of the windows that work on one month: two editable combos
// listing the rows of LYYearmonth, opening on today's year and month.

// The stored forms: "2025" and "1".."12" (no leading zero).
QString yearText(const QDate& date);
QString monthText(const QDate& date);

// Makes an editable combo keep exactly what the operator types: nothing is inserted into the
// bound list and no completion is offered.
void setupPicker(QComboBox* picker);

// Which comes first in the window's load: setting today's texts or binding the lists.
enum class PickerOrder { TextsFirst, BindFirst };

// Loads the pair inside a window's load: today's year, then month, as texts (each a change of
// its picker, so the window's change handlers run) and the rows of `query` (one recordset for
// both lists). A failing query leaves the lists empty and the texts on today. Returns the
// recordset (nullptr when the query failed) for the window's rs member.
db::RecordsetPtr loadYearMonthPickers(QComboBox* year, QComboBox* month, const QString& query, PickerOrder order,
                                      const QDate& today);

}  // namespace app
