/*
 * Builds the shared window frame and the steps around reads and writes of code tables. The
 * constructor lays out a vertical stack: a grid of labelled boxes, then a frame holding the button
 * row. addTitle inserts above the grid and addList inserts just before the frame, so the calls can
 * come in any order. Lookups fill a recordset the handler then passes to writeFound,
 * addUnlessFound or deleteByName. m_loaded, set by the subclasses when boxes are filled, is the
 * snapshot a write or delete must still match. listRows, selectRow and listChosen keep
 * programmatic list selection apart from the operator's.
 */
#include "CodeWindow.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "data/SqlText.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace codetables {

CodeWindow::CodeWindow(const QString& name, const QString& caption, const QString& section)
    : app::ChildWindow(name, caption, section)
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(14, 10, 14, 12);
    m_layout->setSpacing(10);
    m_fields = new QGridLayout;
    m_fields->setHorizontalSpacing(10);
    // Column 1 holds the boxes, so only the boxes widen with the window; the labels keep their
    // width.
    m_fields->setColumnStretch(1, 1);
    m_layout->addLayout(m_fields);
    m_frame = app::makeFrame(this, QStringLiteral("Frame1"));
    m_buttons = new QHBoxLayout(m_frame);
    m_buttons->setContentsMargins(8, 8, 8, 8);
    m_layout->addWidget(m_frame);
}

QLabel* CodeWindow::addTitle(const QString& name, const QString& text)
{
    QLabel* title = app::makeHeading(this, name, text, font().pointSizeF() * 1.6, QColor(0, 0, 128));
    // Index 0 puts the title above the field grid whether it is added before or after the boxes.
    m_layout->insertWidget(0, title);
    return title;
}

QLineEdit* CodeWindow::addBox(const QString& labelName, const QString& labelText, const QString& boxName, QLabel** label)
{
    QLabel* caption = app::makeLabel(this, labelName, labelText);
    QLineEdit* box = app::makeText(this, boxName);
    caption->setBuddy(box);
    m_fields->addWidget(caption, m_fieldRows, 0);
    m_fields->addWidget(box, m_fieldRows, 1);
    // Each addBox call takes the next grid row, so boxes appear top to bottom in call order.
    ++m_fieldRows;
    if (label) *label = caption;
    return box;
}

void CodeWindow::addList(QAbstractItemView* view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setMinimumHeight(200);
    m_view = view;
    // Inserting at the frame's index keeps the list between the boxes and the buttons; stretch 1
    // gives it the spare height.
    m_layout->insertWidget(m_layout->indexOf(m_frame), view, 1);
    connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) listClicked(index);
    });
}

QPushButton* CodeWindow::addButton(const QString& name, const QString& text)
{
    QPushButton* button = app::makeButton(m_frame, name, text, 80);
    m_buttons->addWidget(button);
    return button;
}

CodeWindow::Lookup CodeWindow::lookup(const QString& text, db::RecordsetPtr& row, bool report)
{
    sql = text;
    // A null recordset means the query failed; msg then holds the text shown by queryErrorNotice.
    row = db::ExecuteSQL(text, msg);
    if (!row) {
        if (report) app::queryErrorNotice(msg);
        return Lookup::Failed;
    }
    // Zero rows is NotFound, not Failed; only Found moves row onto its first record.
    if (row->recordCount() == 0) return Lookup::NotFound;
    row->moveFirst();
    return Lookup::Found;
}

QString CodeWindow::selectBy(const QString& table, const QString& column, const QString& value)
{
    return QStringLiteral("select * from ") + table + QStringLiteral(" where ") + column + QStringLiteral(" ='")
           + db::sqlQuote(value) + QStringLiteral("'");
}

CodeWindow::Lookup CodeWindow::lookupBy(const QString& table, const QString& column, const QString& value,
                                        db::RecordsetPtr& row, bool report)
{
    // The chosen row narrows the query only when the list's current item, trimmed and compared
    // without case, matches value. Example: current item "Sales " and value "sales" gives chosen,
    // so andRowId ties the select to that row id; value "Legal" leaves the plain select by name.
    const bool chosen = m_view && app::currentField(m_view, column).trimmed().compare(value, Qt::CaseInsensitive) == 0;
    return lookup(selectBy(table, column, value) + (chosen ? db::andRowId(app::currentRowId(m_view)) : QString()), row, report);
}

bool CodeWindow::writeFound(Lookup found, bool chosen, const std::function<bool()>& write)
{
    return writeChecked(
        [&]() -> app::Refusal {
            // An empty Refusal lets the write run; a missing row is refused as renamed or deleted
            // when chosen, otherwise as having no such name.
            return found == Lookup::Found ? app::Refusal() : app::missingRecord(chosen);
        },
        write);
}

bool CodeWindow::addUnlessFound(const QString& select, const app::Refusal& taken, const QList<QPair<QString, QString>>& values)
{
    db::RecordsetPtr row;
    return writeChecked(
        [&]() -> app::Refusal {
            // The lookup runs silently here because a failure becomes the queryFailed refusal
            // instead of its own notice.
            const Lookup found = lookup(select, row, false);
            if (found == Lookup::Failed) return app::queryFailed(msg);
            return found == Lookup::Found ? taken : app::Refusal();
        },
        [&] {
            // row is filled by the check lambda above, so the insert goes through the same
            // recordset the check queried.
            row->addNew();
            for (const auto& [column, value] : values) row->setField(column, value);
            return row->update();
        });
}

bool CodeWindow::askContinue()
{
    return app::ask(QStringLiteral("資料已成功錄入,是否繼續錄入新資料?"));
}

bool CodeWindow::askDelete()
{
    return app::msgBox(app::MsgIcon::Question, QStringLiteral("提示"), QStringLiteral("真的要刪除資料嗎?"), app::MsgButtons::YesNo)
           == app::MsgAnswer::Yes;
}

std::optional<bool> CodeWindow::deleteByName(const QString& table, const QString& column, const QString& name)
{
    db::RecordsetPtr row;
    const Lookup found = lookupBy(table, column, name, row);
    if (found == Lookup::Failed) return std::nullopt;
    if (found == Lookup::NotFound) {
        // A name the boxes were loaded from (m_loaded narrows to it) is told as gone since the
        // fill; the Refusal is shown at once by calling it.
        app::missingRecord(!m_loaded.narrow({name}).isEmpty())();
        return false;
    }
    if (!askDelete()) return std::nullopt;
    // the row goes only while it still holds what the clerk was shown
    if (!writeFound(found, true, [&] { return row->deleteCurrent(m_loaded); })) return false;
    // The deleted row no longer backs the boxes, so the snapshot is dropped.
    m_loaded = db::LoadedRow();
    app::notice(QStringLiteral("資料已成功刪除"));
    return true;
}

void CodeWindow::selectRow(QAbstractItemView* view, int column, const QString& text)
{
    QAbstractItemModel* model = view->model();
    if (!model) return;
    // Clearing first means a text with no match, an empty text or a negative column leaves nothing
    // current.
    view->setCurrentIndex(QModelIndex());
    if (!text.isEmpty() && column >= 0) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            // The match is exact and case-sensitive, with no trimming.
            if (index.data().toString() == text) {
                view->setCurrentIndex(index);
                break;
            }
        }
    }
}

void CodeWindow::listRows(QListView* list, const QString& field, const QString& keep)
{
    app::bindList(list, rs, field);
    if (QItemSelectionModel* selection = list->selectionModel())
        connect(selection, &QItemSelectionModel::selectionChanged, this, &CodeWindow::listChosen, Qt::UniqueConnection);
    // While selectRow places keep, m_placing is true, so the selection change it causes does not
    // count as the operator's click; the rollback restores it when the function returns.
    const QScopedValueRollback<bool> placing(m_placing, true);
    selectRow(list, list->modelColumn(), keep);
}

QString CodeWindow::chosenItem(const QListView* list)
{
    const QItemSelectionModel* selection = list->selectionModel();
    if (!selection) return QString();
    const QModelIndexList chosen = selection->selectedIndexes();
    // Single selection mode means at most one index is selected, so the first one is the item.
    return chosen.isEmpty() ? QString() : chosen.first().data().toString().trimmed();
}

void CodeWindow::listChosen(const QItemSelection& selected)
{
    // Skips selections made by the window itself and changes that only clear the selection.
    if (m_placing || selected.isEmpty()) return;
    const QModelIndexList indexes = selected.indexes();
    if (!indexes.isEmpty()) listClicked(indexes.first());
}

}  // namespace codetables
