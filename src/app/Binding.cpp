/*
 * Connects recordsets to Qt views and combos through one db::RecordsetModel per widget, and reads
 * values back from the current row. The bind functions reuse a RecordsetModel already set on the
 * widget, or create one owned by the widget, and then swap the new recordset into it. The readers
 * find that model with qobject_cast. When the widget holds any other model they return an empty
 * string, -1 or nullptr, and GridC does nothing. GridC matches captions against the bound
 * recordset's column names, so it must run after bindGrid.
 */
#include "Binding.h"

#include "data/RecordsetModel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListView>
#include <QSignalBlocker>
#include <QTableView>

namespace app {
namespace {

// Null when the view has no model or its model is not a RecordsetModel; every reader below treats
// that as unbound.
db::RecordsetModel* modelOf(const QAbstractItemView* view)
{
    return qobject_cast<db::RecordsetModel*>(view->model());
}

// Rebinding keeps the widget's existing RecordsetModel; only a widget without one gets a new
// model, parented to owner so it is deleted with the widget.
db::RecordsetModel* ensureModel(QObject* owner, QAbstractItemModel* current)
{
    if (auto* m = qobject_cast<db::RecordsetModel*>(current)) return m;
    return new db::RecordsetModel(nullptr, owner);
}

}  // namespace

void bindGrid(QTableView* grid, const db::RecordsetPtr& rs)
{
    auto* model = ensureModel(grid, grid->model());
    model->setRecordset(rs);
    // setModel runs only on the first bind; a rebind just changes the recordset inside the same
    // model.
    if (grid->model() != model) grid->setModel(model);
    // Unhides every column, so columns hidden by an earlier GridC on another recordset do not stay
    // hidden; a GridC after this decides again.
    for (int c = 0; c < model->columnCount(); ++c) grid->setColumnHidden(c, false);
}

// For each column, the first pair whose field name matches gives the caption. Example: captions
// hold only YgId, and the columns are YgId and Ygname. YgId is shown with its caption and Ygname
// is hidden; with hideUnlisted false, Ygname keeps its header and visibility.
void GridC(QTableView* grid, const CaptionList& captions, bool hideUnlisted)
{
    auto* model = modelOf(grid);
    if (!model || !model->recordset()) return;
    const db::RecordsetPtr rs = model->recordset();
    for (int c = 0; c < rs->columnCount(); ++c) {
        const QString field = rs->column(c).name;
        bool listed = false;
        for (const auto& pair : captions) {
            if (pair.first == field) {
                model->setHeaderData(c, Qt::Horizontal, pair.second);
                grid->setColumnHidden(c, false);
                listed = true;
                break;
            }
        }
        if (!listed && hideUnlisted) grid->setColumnHidden(c, true);
    }
}

QString cellByCaption(QTableView* grid, const QString& caption)
{
    auto* model = modelOf(grid);
    if (!model) return QString();
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : -1;
    if (row < 0) return QString();
    // Matches against the header text, so it finds captions set by GridC; the first matching
    // column wins. An empty result can also mean an empty cell.
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == caption) return model->index(row, c).data().toString();
    return QString();
}

QString cellByField(QTableView* grid, int row, const QString& field)
{
    auto* model = modelOf(grid);
    if (!model) return QString();
    // A negative column means the recordset has no such field, which gives an empty string.
    const int c = model->fieldColumn(field);
    return c < 0 ? QString() : model->index(row, c).data().toString();
}

qint64 currentRowId(const QAbstractItemView* view)
{
    auto* model = modelOf(view);
    const db::RecordsetPtr rs = model ? model->recordset() : nullptr;
    // The id comes from the recordset, not the model, taken at the view's current row.
    return rs && view->currentIndex().isValid() ? rs->rowId(view->currentIndex().row()) : -1;
}

QString currentField(const QAbstractItemView* view, const QString& field)
{
    auto* model = modelOf(view);
    const int c = model ? model->fieldColumn(field) : -1;
    return c < 0 || !view->currentIndex().isValid() ? QString() : model->index(view->currentIndex().row(), c).data().toString();
}

void bindCombo(QComboBox* combo, const db::RecordsetPtr& rs, const QString& listField)
{
    // Keeps the model swap and index changes below from firing the combo's change signals into the
    // window's handlers; it is released on return.
    const QSignalBlocker blocker(combo);
    // Read before the new model replaces the list, so the shown text can be restored afterwards.
    const QString text = combo->currentText();
    auto* model = ensureModel(combo, combo->model());
    model->setRecordset(rs);
    if (combo->model() != model) combo->setModel(model);
    // An unknown field falls back to column 0.
    const int col = qMax(0, model->fieldColumn(listField));
    if (col != combo->modelColumn()) combo->setModelColumn(col);  // a new column builds the popup list
    if (combo->isEditable()) {
        // NoInsert keeps Enter from adding typed text to the bound list; index -1 clears any
        // selection before the typed text is restored.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    } else {
        // Selects the item with the earlier text, or none (-1) when the new list lacks it.
        combo->setCurrentIndex(combo->findText(text));
    }
}

void bindList(QListView* list, const db::RecordsetPtr& rs, const QString& listField)
{
    auto* model = ensureModel(list, list->model());
    model->setRecordset(rs);
    if (list->model() != model) list->setModel(model);
    const int col = model->fieldColumn(listField);
    list->setModelColumn(col < 0 ? 0 : col);
}

db::RecordsetPtr boundRecordset(QTableView* grid)
{
    auto* m = modelOf(grid);
    return m ? m->recordset() : nullptr;
}

db::RecordsetPtr boundRecordset(QListView* list)
{
    auto* m = modelOf(list);
    return m ? m->recordset() : nullptr;
}

db::RecordsetPtr boundRecordset(QComboBox* combo)
{
    // QComboBox is not an item view, so modelOf cannot be used here.
    auto* m = qobject_cast<db::RecordsetModel*>(combo->model());
    return m ? m->recordset() : nullptr;
}

}  // namespace app
