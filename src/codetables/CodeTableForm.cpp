/*
 * One window class serves seven single-column code tables, each described by an entry of the
 * members list: its window name, captions, table, column and messages. The list shows the column's
 * rows, and clicking a row fills the box and enables edit and delete, which act on that clicked
 * row, while add first checks that the typed name is not already stored. After each add, edit or
 * delete attempt that gets past its early checks, the table is read again and the item to keep
 * chosen is passed to the list.
 */
#include "CodeTableForm.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace codetables {

const QList<CodeTableKind>& CodeTableForm::members()
{
    static const QList<CodeTableKind> list{
        {QStringLiteral("frmGuang"), QStringLiteral("籍貫設置"), QStringLiteral("籍貫設置"), QStringLiteral("籍貫名稱"),
         QStringLiteral("LYGuang"), QStringLiteral("YgGuang"), QStringLiteral("籍貫名稱不能為空"),
         QStringLiteral("該籍貫已經存在,請輸入別的籍貫"), QStringLiteral("frmGuang")},
        {QStringLiteral("frmPart"), QStringLiteral("部門設定"), QStringLiteral("部門設定"), QStringLiteral("部門名稱"),
         QStringLiteral("LYPart"), QStringLiteral("YgPart"), QStringLiteral("部門名稱不能為空"),
         QStringLiteral("該部門已經存在,請輸入別的部門"), QStringLiteral("frmPart")},
        {QStringLiteral("frmMing"), QStringLiteral("民族設定"), QStringLiteral("民族設定"), QStringLiteral("民族名稱"),
         QStringLiteral("LYMing"), QStringLiteral("YgMing"), QStringLiteral("民族名稱不能為空"),
         QStringLiteral("該民族名稱已經存在,請輸入別的民族名稱"), QStringLiteral("frmMing")},
        {QStringLiteral("frmClass"), QStringLiteral("班組設定"), QStringLiteral("班組設定"), QStringLiteral("班組名稱"),
         QStringLiteral("LYClass"), QStringLiteral("YgClass"), QStringLiteral("班組名稱不能為空"),
         QStringLiteral("該班組已經存在,請輸入別的班組"), QStringLiteral("frmClass")},
        {QStringLiteral("frmZu"), QStringLiteral("職位設置"), QStringLiteral("職位設置"), QStringLiteral("職位名稱"),
         QStringLiteral("LYZu"), QStringLiteral("YgZu"), QStringLiteral("職位名稱不能為空"),
         QStringLiteral("該職位已經存在,請輸入別的職位"), QStringLiteral("frmZu")},
        {QStringLiteral("frmLeave"), QStringLiteral("離職類別設定"), QStringLiteral("離職類別設定"),
         QStringLiteral("離職類別名稱"), QStringLiteral("LYLeave"), QStringLiteral("YgLeave"),
         QStringLiteral("離職名稱不能為空"), QStringLiteral("該離職名稱已經存在,請輸入別的離職名稱"),
         QStringLiteral("frmLeave")},
        {QStringLiteral("frmstudy"), QStringLiteral("學歷資料設置"), QStringLiteral("學歷設置"), QStringLiteral("學歷名稱"),
         QStringLiteral("LYStudy"), QStringLiteral("Ygstudy"), QStringLiteral("學歷名稱不能為空"),
         QStringLiteral("該學歷名稱已經存在,請輸入別的學歷名稱"), QStringLiteral("frmstudy")},
    };
    return list;
}

CodeTableForm::CodeTableForm(const CodeTableKind& kind)
    : CodeWindow(kind.name, kind.caption, kind.section), m_kind(kind)
{
    Label2 = addTitle(QStringLiteral("Label2"), kind.title);
    Text1 = addBox(QStringLiteral("Label1"), kind.label, QStringLiteral("Text1"), &Label1);
    DataList1 = new QListView(this);
    DataList1->setObjectName(QStringLiteral("DataList1"));
    addList(DataList1);
    cmdadd = addButton(QStringLiteral("cmdadd"), QStringLiteral("增加(&A)"), &CodeTableForm::cmdadd_Click);
    cmdedit = addButton(QStringLiteral("cmdedit"), QStringLiteral("修改(&E)"), &CodeTableForm::cmdedit_Click);
    cmddelete = addButton(QStringLiteral("cmddelete"), QStringLiteral("刪除(&D)"), &CodeTableForm::cmddelete_Click);
    cmdp = addButton(QStringLiteral("cmdp"), QStringLiteral("清空(&P)"), &CodeTableForm::cmdp_Click);
    cmdcancle = addButton(QStringLiteral("cmdcancle"), QStringLiteral("返回(&C)"), &CodeTableForm::closeWindow);
    // Edit and delete start disabled because they act on a clicked row; listClicked enables them.
    cmdedit->setEnabled(false);
    cmddelete->setEnabled(false);
    app::setTabChain({Text1, DataList1, cmdadd, cmdedit, cmddelete, cmdp, cmdcancle});
}

void CodeTableForm::load()
{
    requery(QString());
}

void CodeTableForm::requery(const QString& keep)
{
    runSql(QStringLiteral("select * from ") + m_kind.table);
    listRows(DataList1, m_kind.column, keep);
}

QString CodeTableForm::currentItem() const
{
    return chosenItem(DataList1);
}

void CodeTableForm::cmdadd_Click()
{
    // Surrounding spaces are dropped before the empty check, so a name of only spaces is refused.
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) {
        app::notice(m_kind.emptyMessage);
        Text1->setFocus();
        return;
    }
    const QString keep = currentItem();
    // addUnlessFound selects the typed name first: when a row is found, the refusal tells the
    // duplicate message at Text1; otherwise one row is added with the column set to the name.
    const bool ok = addUnlessFound(selectBy(m_kind.table, m_kind.column, name),
                                   app::refuse(m_kind.duplicateMessage, Text1, true), {{m_kind.column, name}});
    if (!ok) return;
    // A yes to continuing empties the box for the next name; either way the list is read again.
    if (askContinue()) {
        Text1->clear();
        Text1->setFocus();
    }
    // keep was read before the add, so the item chosen then is passed, not the added name.
    requery(keep);
}

// The chosen item, as long as it is still a row of the list holding the name the list showed:
// one another clerk renamed or deleted since the list was read is told as such, and the list is
// read again.
void CodeTableForm::cmdedit_Click()
{
    const QString name = Text1->text().trimmed();
    const QString item = currentItem();
    db::RecordsetPtr row;
    // The row is looked up by the chosen item, not the typed name, so the row changed is the one
    // the list showed.
    const Lookup found = lookupBy(m_kind.table, m_kind.column, item, row);
    // On a failed read nothing is written and the list is left as it was.
    if (found == Lookup::Failed) return;
    // writeFound is given the lookup's outcome and whether an item was chosen; the write stores
    // the typed name into the found row and updates it against m_loaded, the row as read at the
    // click.
    const bool ok = writeFound(found, !item.isEmpty(), [&] {
        row->setField(m_kind.column, name);
        return row->update(m_loaded);
    });
    if (ok) {
        // The written row becomes the loaded row for a further edit made without a new click.
        m_loaded = row->loadedRow();
        app::notice(QStringLiteral("記錄已成功修改"));
    }
    // After a success the list is asked to choose the new name, otherwise the item chosen before.
    requery(ok ? name : item);
}

void CodeTableForm::cmddelete_Click()
{
    const QString keep = currentItem();
    // An empty result returns at once without reading the list again; false keeps the typed name
    // in the box, true clears it.
    const std::optional<bool> deleted = deleteByName(m_kind.table, m_kind.column, Text1->text().trimmed());
    if (!deleted) return;
    if (*deleted) Text1->clear();
    requery(keep);
}

void CodeTableForm::cmdp_Click()
{
    Text1->clear();
}

void CodeTableForm::listClicked(const QModelIndex& index)
{
    const db::RecordsetPtr listed = app::boundRecordset(DataList1);
    m_loaded = listed ? listed->loadedRow(index.row()) : db::LoadedRow();
    Text1->setText(index.data().toString().trimmed());
    cmdedit->setEnabled(true);
    cmddelete->setEnabled(true);
}

}  // namespace codetables
