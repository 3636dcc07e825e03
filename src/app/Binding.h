#pragma once

#include "data/Recordset.h"

#include <QList>
#include <QPair>
#include <QString>

class QAbstractItemView;
class QComboBox;
class QListView;
class QTableView;

// Binding recordsets to grids, lists and combos, and captioning grid columns.
namespace app {

using CaptionList = QList<QPair<QString, QString>>;  // (field name, caption)

// Shows rs in the grid (a model is created once per grid and reused).
void bindGrid(QTableView* grid, const db::RecordsetPtr& rs);

// GridC: each listed field (exact, case-sensitive) is shown with its caption; the others are
// hidden, or left as they are when hideUnlisted is false. Columns keep the query's order.
void GridC(QTableView* grid, const CaptionList& captions, bool hideUnlisted = true);

// The text of a cell of the grid's current row, found by the column's caption.
QString cellByCaption(QTableView* grid, const QString& caption);
// The text of a cell of the given row, found by field name.
QString cellByField(QTableView* grid, int row, const QString& field);

// The rowid of the current row of a bound grid or list (-1 when none), and a field's text in it.
qint64 currentRowId(const QAbstractItemView* view);
QString currentField(const QAbstractItemView* view, const QString& field);

// Lists one field of rs in the combo without changing its text or firing its change signals.
void bindCombo(QComboBox* combo, const db::RecordsetPtr& rs, const QString& listField);
void bindList(QListView* list, const db::RecordsetPtr& rs, const QString& listField);

// The recordset behind a bound grid, list or combo (nullptr when unbound).
db::RecordsetPtr boundRecordset(QTableView* grid);
db::RecordsetPtr boundRecordset(QListView* list);
db::RecordsetPtr boundRecordset(QComboBox* combo);

}  // namespace app
