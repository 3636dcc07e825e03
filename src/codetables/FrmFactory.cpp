/*
 * Keeps the single company row: full name and short name. Every read selects the whole FactoryName
 * table and works on its first row, so the list shows short names but any click loads that first
 * row. Adding is refused once any row exists; change and delete go through writeCompany, which
 * reads the row, asks, writes only while the row still matches m_loaded, and lists the table
 * again.
 */
#include "FrmFactory.h"

#include "app/Controls.h"
#include "app/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace codetables {
namespace {

// No where clause: lookups on this text reach the first row of the table, whichever item is shown
// or clicked.
const QString kSelect = QStringLiteral("select * from FactoryName");
const QString kFull = QStringLiteral("Factoryname");
const QString kShort = QStringLiteral("facatorynames");

}  // namespace

FrmFactory::FrmFactory()
    : CodeWindow(QStringLiteral("frmFactory"), QStringLiteral("註冊公司名稱"), QStringLiteral("frmFactory"))
{
    Label1 = addTitle(QStringLiteral("Label1"), QStringLiteral("註冊公司名稱"));
    Text1 = addBox(QStringLiteral("Label2"), QStringLiteral("公司名稱"), QStringLiteral("Text1"), &Label2);
    Text2 = addBox(QStringLiteral("Label3"), QStringLiteral("公司簡稱"), QStringLiteral("Text2"), &Label3);
    DataList1 = new QListView(this);
    DataList1->setObjectName(QStringLiteral("DataList1"));
    addList(DataList1);
    DataList1->setMinimumHeight(120);
    cmdAddNew = addButton(QStringLiteral("cmdAddNew"), QStringLiteral("增加(&A)"), &FrmFactory::cmdAddNew_Click);
    cmdEdit = addButton(QStringLiteral("cmdEdit"), QStringLiteral("修改(&E)"), &FrmFactory::cmdEdit_Click);
    cmdDelete = addButton(QStringLiteral("cmdDelete"), QStringLiteral("刪除(&D)"), &FrmFactory::cmdDelete_Click);
    cmdClose = addButton(QStringLiteral("cmdClose"), QStringLiteral("返回(&C)"), &FrmFactory::closeWindow);
    enterNext(Text1, Text2);
    enterPress(Text2, cmdAddNew);
    // Tab order runs from the boxes through the list to the buttons, in the order they sit on
    // screen.
    app::setTabChain({Text1, Text2, DataList1, cmdAddNew, cmdEdit, cmdDelete, cmdClose});
}

void FrmFactory::load()
{
    Text1->clear();
    Text2->clear();
    requery();
}

void FrmFactory::requery()
{
    runSql(kSelect);
    // The list shows the short-name column.
    listRows(DataList1, kShort);
}

bool FrmFactory::namesGiven()
{
    if (Text1->text().trimmed().isEmpty()) {
        app::notice(QStringLiteral("公司名稱不能為空!"));
        Text1->setFocus();
        return false;
    }
    if (Text2->text().trimmed().isEmpty()) {
        app::notice(QStringLiteral("公司簡稱不能為空!"));
        Text2->setFocus();
        return false;
    }
    return true;
}

void FrmFactory::cmdAddNew_Click()
{
    if (!namesGiven()) return;
    if (!app::ask(QStringLiteral("真的要增加資料嗎?"))) return;
    // any row blocks the add, also one another clerk stored while the question was open
    const app::Refusal exists = [this] {
        app::msgBox(app::MsgIcon::Critical, QStringLiteral("錯誤"), QStringLiteral("公司名稱已經存在!"));
        SelectAllText(Text1);
    };
    // Passing kSelect as the test means any existing row, whatever its names, refuses the add.
    if (!addUnlessFound(kSelect, exists, {{kFull, Text1->text().trimmed()}, {kShort, Text2->text().trimmed()}})) {
        // The list is read again after a refusal too, so a row another clerk stored meanwhile
        // appears.
        requery();
        return;
    }
    app::notice(QStringLiteral("資料已成功保存!"));
    requery();
    Text1->clear();
    Text2->clear();
}

// The company's row is read before the question and written only while it still holds the
// names read and those the boxes were filled with. No row while the list showed one: another
// clerk deleted it, told after the answer; the list is read again either way.
bool FrmFactory::writeCompany(const QString& question, const std::function<bool(db::Recordset&)>& write)
{
    // A list with rows counts as a chosen item, so a row missing at write time is told as deleted
    // by another clerk rather than as never existing.
    const bool listed = DataList1->model() && DataList1->model()->rowCount() > 0;
    db::RecordsetPtr row;
    const Lookup found = lookup(kSelect, row);
    // A failed read has already shown its error (report defaults to true); a No answer leaves the
    // row untouched.
    if (found == Lookup::Failed || !app::ask(question)) return false;
    const bool ok = writeFound(found, listed, [&] { return write(*row); });
    // The snapshot takes the values just written, so a following change compares against them and
    // not the older ones.
    if (ok) m_loaded = row->loadedRow();
    requery();
    return ok;
}

void FrmFactory::cmdEdit_Click()
{
    if (!namesGiven()) return;
    const QString full = Text1->text().trimmed(), brief = Text2->text().trimmed();
    const bool ok = writeCompany(QStringLiteral("真的要修改資料嗎?"), [&](db::Recordset& row) {
        row.setField(kFull, full);
        row.setField(kShort, brief);
        // update receives m_loaded, so the change reaches the row only while it still holds the
        // names the boxes were filled with.
        return row.update(m_loaded);
    });
    if (ok) app::notice(QStringLiteral("資料已成功修改!"));
}

void FrmFactory::cmdDelete_Click()
{
    // Any refusal, failure or No answer keeps the boxes as typed.
    if (!writeCompany(QStringLiteral("真的要刪除資料嗎?"), [this](db::Recordset& row) { return row.deleteCurrent(m_loaded); })) return;
    app::notice(QStringLiteral("資料已成功刪除!"));
    Text1->clear();
    Text2->clear();
}

void FrmFactory::listClicked(const QModelIndex&)
{
    db::RecordsetPtr row;
    // The clicked index is not used: the boxes always show the table's first row, and a failed
    // read stays silent and leaves them as they were.
    if (lookup(kSelect, row, false) != Lookup::Found) return;
    m_loaded = row->loadedRow();
    Text1->setText(row->field(kFull).trimmed());
    Text2->setText(row->field(kShort).trimmed());
}

}  // namespace codetables
