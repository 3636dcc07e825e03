/*
 * Edits the units of LYUnit: a name and an upper-cased letter code, listed by name. A click on a
 * list item clears the boxes, loads the row of that name and records it in m_loaded. Add refuses a
 * name already stored; change targets the row of the highlighted item and writes the boxes'
 * values; delete targets the name typed in the box. After each write the list is read again with a
 * chosen item reselected.
 */
#include "FrmUnit.h"

#include "app/Controls.h"
#include "app/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace codetables {
namespace {

const QString kTable = QStringLiteral("LYUnit");
const QString kName = QStringLiteral("Ygunit");
const QString kLetter = QStringLiteral("YgunitE");

}  // namespace

FrmUnit::FrmUnit() : CodeWindow(QStringLiteral("frmUnit"), QStringLiteral("單位設定"), QStringLiteral("frmUnit"))
{
    Label3 = addTitle(QStringLiteral("Label3"), QStringLiteral("單位設定"));
    Text1 = addBox(QStringLiteral("Label1"), QStringLiteral("單位名稱"), QStringLiteral("Text1"), &Label1);
    Text2 = addBox(QStringLiteral("Label2"), QStringLiteral("英文字母"), QStringLiteral("Text2"), &Label2);
    DataList1 = new QListView(this);
    DataList1->setObjectName(QStringLiteral("DataList1"));
    addList(DataList1);
    cmdadd = addButton(QStringLiteral("cmdadd"), QStringLiteral("增加(&A)"), &FrmUnit::cmdadd_Click);
    cmdedit = addButton(QStringLiteral("cmdedit"), QStringLiteral("修改(&E)"), &FrmUnit::cmdedit_Click);
    cmddelete = addButton(QStringLiteral("cmddelete"), QStringLiteral("刪除(&D)"), &FrmUnit::cmddelete_Click);
    cmdp = addButton(QStringLiteral("cmdp"), QStringLiteral("清空(&P)"), &FrmUnit::cmdp_Click);
    cmdcancle = addButton(QStringLiteral("cmdcancle"), QStringLiteral("返回(&C)"), &FrmUnit::closeWindow);
    cmdedit->setEnabled(false);
    cmddelete->setEnabled(false);
    // Enter moves from the name to the letter box and then presses the add button.
    enterChain({Text1, Text2, cmdadd});
    // Tab order runs from the boxes through the list to the buttons, in the order they sit on
    // screen.
    app::setTabChain({Text1, Text2, DataList1, cmdadd, cmdedit, cmddelete, cmdp, cmdcancle});
}

void FrmUnit::load()
{
    requery(QString());
}

void FrmUnit::requery(const QString& keep)
{
    runSql(QStringLiteral("select * from LYUnit"));
    listRows(DataList1, kName, keep);
}

QString FrmUnit::currentItem() const
{
    return chosenItem(DataList1);
}

void FrmUnit::cmdadd_Click()
{
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) {
        app::notice(QStringLiteral("單位名稱不能為空"));
        Text1->setFocus();
        return;
    }
    if (Text2->text().trimmed().isEmpty()) {
        app::notice(QStringLiteral("英文字母不能為空!"));
        Text2->setFocus();
        return;
    }
    // The upper-cased letter is written back to the box, so the box shows the value that is
    // stored.
    Text2->setText(Text2->text().toUpper());
    const QString letter = Text2->text().trimmed();
    // The item highlighted before the add, reselected afterwards; the new name itself is not made
    // current.
    const QString keep = currentItem();
    const bool ok = addUnlessFound(selectBy(kTable, kName, name),
                                   app::refuse(QStringLiteral("該單位名稱已經存在,請輸入別的單位名稱"), Text1, true),
                                   {{kName, name}, {kLetter, letter}});
    if (!ok) return;
    if (askContinue()) {
        Text1->clear();
        Text2->clear();
        Text1->setFocus();
    }
    // The list is reread whether or not the operator keeps entering.
    requery(keep);
}

// The row read before the question is changed only while it still holds the chosen name and
// what the boxes were filled with.
void FrmUnit::cmdedit_Click()
{
    if (Text2->text().trimmed().isEmpty()) {
        app::notice(QStringLiteral("英文字母不能為空!"));
        Text2->setFocus();
        return;
    }
    Text2->setText(Text2->text().toUpper());
    const QString name = Text1->text().trimmed();
    const QString letter = Text2->text().trimmed();
    // The highlighted item names the row to change; the box may hold a new name for it.
    const QString item = currentItem();
    db::RecordsetPtr row;
    // With no item highlighted the lookup is by the empty name and normally finds nothing.
    const Lookup found = lookupBy(kTable, kName, item, row);
    if (found == Lookup::Failed) return;
    if (!app::ask(QStringLiteral("真的要修改資料嗎?"))) return;
    // Only a highlighted item counts as chosen, so a missing row is told as renamed or deleted by
    // another clerk; otherwise as no row of that name.
    const bool ok = writeFound(found, !item.isEmpty(), [&] {
        row->setField(kName, name);
        row->setField(kLetter, letter);
        return row->update(m_loaded);
    });
    if (ok) {
        m_loaded = row->loadedRow();
        app::notice(QStringLiteral("記錄已成功修改"));
    }
    // Example: renaming "Sales" to "Marketing" reselects "Marketing"; after a refusal the list
    // reselects "Sales".
    requery(ok ? name : item);
}

void FrmUnit::cmddelete_Click()
{
    const QString keep = currentItem();
    // The delete targets the name in the box, not the highlighted item, which is only kept for
    // reselection.
    const std::optional<bool> deleted = deleteByName(kTable, kName, Text1->text().trimmed());
    if (!deleted) return;
    if (*deleted) {
        Text1->clear();
        Text2->clear();
    }
    // Both a delete and a refusal reread the list; only a No answer or a failed read returns
    // before it.
    requery(keep);
}

void FrmUnit::cmdp_Click()
{
    Text1->clear();
    Text2->clear();
}

void FrmUnit::listClicked(const QModelIndex& index)
{
    // Clearing first means an item whose row has gone leaves the boxes empty instead of showing
    // the previous item.
    Text1->clear();
    Text2->clear();
    db::RecordsetPtr row;
    const bool found = lookupBy(kTable, kName, index.data().toString().trimmed(), row, false) == Lookup::Found;
    // A row not found empties the snapshot, so a later delete of that name is told as no such row
    // instead of as gone since the fill.
    m_loaded = found ? row->loadedRow() : db::LoadedRow();
    if (found) {
        Text1->setText(row->field(kName));
        Text2->setText(row->field(kLetter));
    }
    // Change and delete are enabled on any click, whether the row was found or not.
    cmdedit->setEnabled(true);
    cmddelete->setEnabled(true);
}

}  // namespace codetables
