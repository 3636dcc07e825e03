/*
 * Edits the reward-and-punishment items of LYGandF, name and amount, in a grid. The grid lets a
 * single cell be current, so handlers remember that cell's column and text and reselect it after
 * each requery. Clicking a cell looks up the row whose name equals the cell text and fills the
 * boxes and m_loaded; change and delete are enabled only after such a click. Add refuses a name
 * already stored; change targets the row of the chosen name cell; delete targets the name typed in
 * the box.
 */
#include "FrmGandF.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "data/SqlText.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace codetables {
namespace {

const QString kTable = QStringLiteral("LYGandF");
const QString kName = QStringLiteral("YgG");
const QString kAmount = QStringLiteral("YgF");

}  // namespace

FrmGandF::FrmGandF() : CodeWindow(QStringLiteral("frmGandF"), QStringLiteral("獎懲設置"), QStringLiteral("frmGandF"))
{
    Label3 = addTitle(QStringLiteral("Label3"), QStringLiteral("獎懲設置"));
    Text1 = addBox(QStringLiteral("Label1"), QStringLiteral("獎懲名稱"), QStringLiteral("Text1"), &Label1);
    Text2 = addBox(QStringLiteral("Label2"), QStringLiteral("獎懲金額"), QStringLiteral("Text2"), &Label2);
    DataList1 = new QTableView(this);
    DataList1->setObjectName(QStringLiteral("DataList1"));
    // Single cells are selected, so the current cell may hold an amount instead of a name.
    DataList1->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Rows are eight pixels taller than the text.
    DataList1->verticalHeader()->setDefaultSectionSize(DataList1->fontMetrics().height() + 8);
    DataList1->verticalHeader()->hide();
    DataList1->horizontalHeader()->setStretchLastSection(true);
    // Columns start 200 wide and the last one stretches to fill the grid.
    DataList1->horizontalHeader()->setDefaultSectionSize(200);
    addList(DataList1);
    cmdadd = addButton(QStringLiteral("cmdadd"), QStringLiteral("增加(&A)"), &FrmGandF::cmdadd_Click);
    cmdedit = addButton(QStringLiteral("cmdedit"), QStringLiteral("修改(&E)"), &FrmGandF::cmdedit_Click);
    cmddelete = addButton(QStringLiteral("cmddelete"), QStringLiteral("刪除(&D)"), &FrmGandF::cmddelete_Click);
    cmdp = addButton(QStringLiteral("cmdp"), QStringLiteral("清空(&P)"), &FrmGandF::cmdp_Click);
    cmdcancle = addButton(QStringLiteral("cmdcancle"), QStringLiteral("返回(&C)"), &FrmGandF::closeWindow);
    // Change and delete stay disabled until a grid click fills the boxes.
    cmdedit->setEnabled(false);
    cmddelete->setEnabled(false);
    app::setTabChain({Text1, Text2, DataList1, cmdadd, cmdedit, cmddelete, cmdp, cmdcancle});
}

void FrmGandF::load()
{
    // Column -1 makes selectRow find no cell, so nothing is current after the first load.
    requery(-1, QString());
}

void FrmGandF::GridC()
{
    app::GridC(DataList1, {{kName, QStringLiteral("獎懲名稱")}, {kAmount, QStringLiteral("獎懲金額")}}, false);
}

void FrmGandF::requery(int column, const QString& text)
{
    runSql(QStringLiteral("select * from LYGandF"));
    app::bindGrid(DataList1, rs);
    GridC();
    selectRow(DataList1, column, text);
}

QString FrmGandF::chosenCell() const
{
    return DataList1->currentIndex().data().toString().trimmed();
}

bool FrmGandF::amountAccepted()
{
    const QString amount = Text2->text().trimmed();
    // A non-empty amount that db::amountNotice returns a message for is refused with that message;
    // an empty amount falls through to its own notice below.
    if (const QString refused = db::amountNotice(amount); !amount.isEmpty() && !refused.isEmpty()) {
        app::notice(refused);
        SelectAllText(Text2);
        return false;
    }
    if (amount.isEmpty()) {
        app::notice(QStringLiteral("獎懲金額不能為空"));
        return false;
    }
    return true;
}

void FrmGandF::cmdadd_Click()
{
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) {
        app::notice(QStringLiteral("獎懲名稱不能為空"));
        Text1->setFocus();
        return;
    }
    if (!amountAccepted()) return;
    // The current cell is noted before the write so the same cell can be made current again after
    // the grid is reread.
    const int column = DataList1->currentIndex().column();
    const QString keep = chosenCell();
    const bool ok = addUnlessFound(selectBy(kTable, kName, name),
                                   app::refuse(QStringLiteral("該獎懲名稱已經存在,請輸入別的獎懲名稱"), Text1, true),
                                   {{kName, name}, {kAmount, Text2->text().trimmed()}});
    if (!ok) return;
    if (askContinue()) {
        Text1->clear();
        Text2->clear();
        Text1->setFocus();
    }
    // The grid is reread whether or not the operator keeps entering, with the earlier cell current
    // again.
    requery(column, keep);
}

// The item of the chosen name cell, as long as it is still in the table: one another clerk
// renamed or deleted since the grid was read is told as such, and the grid is read again. A cell
// naming no item (an amount) finds nothing to change, and says so.
void FrmGandF::cmdedit_Click()
{
    if (!amountAccepted()) return;
    const int column = DataList1->currentIndex().column();
    const QString cell = chosenCell();
    const db::RecordsetPtr shown = app::boundRecordset(DataList1);
    // True only when the current cell lies in the name column of the bound recordset.
    const bool nameColumn = shown && column == shown->columnIndex(kName);
    db::RecordsetPtr row;
    // The lookup uses the current cell's text, so an amount cell looks for a name equal to that
    // amount and usually finds nothing.
    const Lookup found = lookupBy(kTable, kName, cell, row);
    if (found == Lookup::Failed) return;
    const QString name = Text1->text().trimmed();
    // An amount cell or empty cell is not a chosen name, so a missing row is told as no row having
    // that name.
    const bool ok = writeFound(found, nameColumn && !cell.isEmpty(), [&] {
        row->setField(kName, name);
        row->setField(kAmount, Text2->text().trimmed());
        return row->update(m_loaded);
    });
    if (ok) {
        m_loaded = row->loadedRow();
        app::notice(QStringLiteral("記錄已成功修改"));
    }
    // Example: renaming the cell "Late" to "Tardy" reselects "Tardy" in the same column; after a
    // refusal the old text "Late" is reselected; when no row was found, column -1 leaves nothing
    // current.
    requery(found == Lookup::Found ? column : -1, ok && nameColumn ? name : cell);
}

void FrmGandF::cmddelete_Click()
{
    const int column = DataList1->currentIndex().column();
    const QString keep = chosenCell();
    // The delete targets the name in the box, not the current cell, which is only remembered for
    // reselection.
    const std::optional<bool> deleted = deleteByName(kTable, kName, Text1->text().trimmed());
    if (!deleted) return;
    if (*deleted) {
        Text1->clear();
        Text2->clear();
    }
    // Both a delete and a refusal reread the grid; only a No answer or a failed read returns
    // before it.
    requery(column, keep);
}

void FrmGandF::cmdp_Click()
{
    Text1->clear();
    Text2->clear();
}

void FrmGandF::listClicked(const QModelIndex& index)
{
    db::RecordsetPtr row;
    // Clicking an amount cell looks that amount up as a name; when nothing matches, the boxes and
    // m_loaded keep what they held.
    if (lookupBy(kTable, kName, index.data().toString().trimmed(), row, false) == Lookup::Found) {
        m_loaded = row->loadedRow();
        Text1->setText(row->field(kName));
        Text2->setText(row->field(kAmount));
    }
    // The buttons are enabled on any click, found or not.
    cmddelete->setEnabled(true);
    cmdedit->setEnabled(true);
}

}  // namespace codetables
