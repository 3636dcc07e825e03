#include "FrmYgLeave.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "app/YearMonthPickers.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"
#include "employees/EmployeeHistory.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace events {

using namespace app;

FrmYgLeave::FrmYgLeave() : ChildWindow(QStringLiteral("frmYgLeave"), QStringLiteral("離職登記"), QStringLiteral("frmYgLeave"))
{
    buildLayout();
    connect(cmdadd, &QPushButton::clicked, this, &FrmYgLeave::cmdadd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &FrmYgLeave::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmYgLeave::cmdDelete_Click);
    connect(cmdp, &QPushButton::clicked, this, &FrmYgLeave::cmdp_Click);
    connect(cmdexit, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(DataList1, &QListView::clicked, this, &FrmYgLeave::DataList1_Click);
    onFocusOut(Text1, [this] { Text1_Validate(); });
}

void FrmYgLeave::buildLayout()
{
    Label1 = makeHeading(this, QStringLiteral("Label1"), caption(), font().pointSize() + 6);

    QGroupBox* list = makeFrame(this, QStringLiteral("Frame1"));
    DataList1 = makeList(list, QStringLiteral("DataList1"), 130);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->addWidget(makeLabel(list, QStringLiteral("Label2"), QStringLiteral("員工工號")));
    listLayout->addWidget(DataList1, 1);

    QGroupBox* record = makeFrame(this, QStringLiteral("Frame2"));
    Text1 = makeText(record, QStringLiteral("Text1"), kFormBoxWidth);
    Text2 = makeText(record, QStringLiteral("Text2"), kFormBoxWidth, true);
    Text3 = makeText(record, QStringLiteral("Text3"), kFormBoxWidth, true);
    DataCombo1 = makeCombo(record, QStringLiteral("DataCombo1"), {}, {.minWidth = kFormBoxWidth});
    DTPicker1 = makeDate(record, QStringLiteral("DTPicker1"));
    Text4 = new QPlainTextEdit(record);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setTabChangesFocus(true);
    record->setLayout(makeLabelledGrid(record,
                                       {{"Label3", "員工工號", Text1},
                                        {"Label4", "員工姓名", Text2},
                                        {"Label5", "所屬單位", Text3},
                                        {"Label6", "離職類別", DataCombo1},
                                        {"Label7", "離職日期", DTPicker1},
                                        {"Label8", "離職原因", Text4}},
                                       {.perRow = 1, .spacing = 8}));

    QHBoxLayout* buttons = makeButtonRow(this, {{&cmdadd, "cmdadd", "新增(&A)"},
                                                {&cmdEdit, "cmdEdit", "修改(&E)"},
                                                {&cmdDelete, "cmdDelete", "刪除(&D)"},
                                                {&cmdp, "cmdp", "清空(&P)"},
                                                {&cmdexit, "cmdexit", "退出(&C)"}});
    for (QPushButton* b : {cmdadd, cmdEdit, cmdDelete}) b->setEnabled(false);

    auto* middle = new QHBoxLayout;
    middle->addWidget(list);
    middle->addWidget(record, 1);
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label1);
    root->addLayout(middle, 1);
    root->addLayout(buttons);

    setTabChain({Text1, DataCombo1, DTPicker1, Text4, cmdadd, cmdEdit, cmdDelete, cmdp, cmdexit, DataList1});
    resize(560, 400);
}

void FrmYgLeave::load()
{
    cmdp_Click();
    DTPicker1->setDate(db::today());
    app::bindCombo(DataCombo1, runSql(QStringLiteral("select * from LYLeave")), QStringLiteral("YgLeave"));
    listLeavers();
}

QString FrmYgLeave::number() const
{
    return trimmedText(Text1);
}

db::RecordsetPtr FrmYgLeave::leavingRecord(const QString& narrowing)
{
    return db::ExecuteSQL(QStringLiteral("select * from LYYgOutTable where ") + db::sqlIsNumber(QStringLiteral("YgId"), number())
                              + narrowing,
                          msg);
}

app::Refusal FrmYgLeave::leavingRecordIs(bool wanted, const QString& text, bool select)
{
    const db::RecordsetPtr found = leavingRecord();
    if (!found) return app::queryFailed(msg);
    return (found->recordCount() > 0) == wanted ? app::Refusal() : app::refuse(text, Text1, select);
}

void FrmYgLeave::listLeavers()
{
    // a list that cannot be read now (the database locked) stays as shown
    if (runSql(QStringLiteral("select * from LYYgOutTable"))) app::bindList(DataList1, rs, QStringLiteral("YgId"));
}

bool FrmYgLeave::requireNumber()
{
    if (!number().isEmpty()) return true;
    app::notice(QStringLiteral("請輸入工號!"));
    Text1->setFocus(Qt::OtherFocusReason);
    return false;
}

void FrmYgLeave::cmdp_Click()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    DataCombo1->setEditText(QString());
    Text4->clear();
    m_shown.clear();
    forgetStoredText(DTPicker1);
    m_loaded = m_employee = db::LoadedRow();
    m_lookup.forget();
}

void FrmYgLeave::Text1_Validate()
{
    if (number() != m_shown) forgetStoredText(DTPicker1);  // the picked record's date is not this employee's
    m_lookup.run(number(), [this] { showEmployee(); });
}

void FrmYgLeave::showEmployee()
{
    runSql(db::registerRowSql(number()));
    if (!db::hasRows(rs)) {
        // no stale name or unit may be stored under this number (nor when the read failed)
        Text2->clear();
        Text3->clear();
        m_shown.clear();
        keepEmployee(rs);
        return;
    }
    rs->moveFirst();
    Text1->setText(rs->field(QStringLiteral("YgId")));
    Text2->setText(rs->field(QStringLiteral("Ygname")));
    Text3->setText(rs->field(QStringLiteral("Ygunit")));
    m_shown = number();
    keepEmployee(rs);
    cmdadd->setEnabled(true);
    cmdEdit->setEnabled(true);
}

void FrmYgLeave::DataList1_Click()
{
    const QModelIndex index = DataList1->currentIndex();
    if (!index.isValid()) return;
    const bool read = pickLeaving(index.data().toString().trimmed(), app::currentRowId(DataList1));
    if (read && m_loaded.isEmpty()) {  // gone since the list was read
        app::missingRecord(true)();
        listLeavers();
    }
}

bool FrmYgLeave::pickLeaving(const QString& id, qint64 rowid)
{
    bool found = false;
    const bool read = m_lookup.reread(id, [&] {
        const db::RecordsetPtr record =
            runSql(QStringLiteral("select * from LYYgOutTable where ") + db::sqlIsNumber(QStringLiteral("YgId"), id)
                   + db::andRowId(rowid));
        if (!db::hasRows(record)) return;
        record->moveFirst();
        Text1->setText(record->field(QStringLiteral("YgId")));
        Text2->setText(record->field(QStringLiteral("Ygname")));
        Text3->setText(record->field(QStringLiteral("Ygunit")));
        DataCombo1->setEditText(record->field(QStringLiteral("YgTypeOut")));
        setDateText(DTPicker1, record->field(QStringLiteral("YgDataOut")));
        Text4->setPlainText(record->field(QStringLiteral("ygpayyesno")));
        m_shown = number();
        m_loaded = record->loadedRow();
        keepEmployee(readEmployee());
        found = true;
    });
    const bool shown = read && found;
    if (!shown) cmdp_Click();  // nothing of the record before stays to be changed or deleted
    for (QPushButton* b : {cmdadd, cmdEdit, cmdDelete}) b->setEnabled(shown);
    return read;
}

// A number typed since the last lookup (the cursor still in its box) shows its own employee
// before a handler asks about him or writes his name.
bool FrmYgLeave::employeeShown()
{
    return m_lookup.ensure(number(), [this] { showEmployee(); });
}

void FrmYgLeave::rereadEmployee()
{
    m_lookup.reread(number(), [this] { showEmployee(); });
}

db::RecordsetPtr FrmYgLeave::readEmployee(const QString& narrowing)
{
    return db::ExecuteSQL(db::registerRowSql(number(), narrowing), msg);
}

void FrmYgLeave::keepEmployee(const db::RecordsetPtr& person)
{
    m_employee = db::hasRows(person) ? person->loadedRow(0) : db::LoadedRow();
}

app::Refusal FrmYgLeave::registerRowAsRead(db::RecordsetPtr* row)
{
    *row = readEmployee(m_employee.narrow({number()}));
    if (!*row) return app::queryFailed(msg);
    // the row read gone or renumbered since, or one given the number where none was
    if (db::hasRows(*row) == m_employee.isEmpty()) return app::refuse(db::staleRecordText());
    if (db::hasRows(*row)) (*row)->moveFirst();
    return {};
}

bool FrmYgLeave::writeAndMark(const db::RecordsetPtr& row, bool adding)
{
    const QString dateText = adding ? db::shortDate(DTPicker1->date()) : dateToWrite(DTPicker1);
    QList<QPair<QString, QString>> values = {
        {QStringLiteral("YgId"), number()},
        {QStringLiteral("Ygname"), trimmedText(Text2)},
        {QStringLiteral("Ygunit"), trimmedText(Text3)},
        {QStringLiteral("YgTypeOut"), trimmedText(DataCombo1)},
        {QStringLiteral("YgDataOut"), dateText},
        {QStringLiteral("ygpayyesno"), Text4->toPlainText().trimmed()},
    };
    // a stored date written back that is no date keeps the record's year and month
    if (const QDate date = db::dateOfText(dateText); date.isValid())
        values << qMakePair(QStringLiteral("Ygyear"), app::yearText(date))
               << qMakePair(QStringLiteral("Ygmonth"), app::monthText(date));
    const QString his = QStringLiteral(" set YgYesOrNo = 'F' where ") + db::sqlIsNumber(QStringLiteral("YgId"), number());
    if (adding) row->addNew();
    else row->moveFirst();
    for (const auto& v : values)
        if (!row->setField(v.first, v.second)) return false;
    // the marks follow only a write that reached the record; a record without a number marks no one
    if (!row->update(m_loaded)) return false;
    return number().isEmpty()
           || (db::runStatement(QStringLiteral("update LYYgBase") + his) && db::runStatement(QStringLiteral("update LYYgPay") + his));
}

void FrmYgLeave::cmdadd_Click()
{
    if (!requireNumber() || !employeeShown()) return;
    if (const app::Refusal unknown = app::requireEmployee(number(), Text1)) return unknown();
    const QString name = Text2->text();
    const db::RecordsetPtr found = leavingRecord();
    if (!found) {
        app::queryErrorNotice(msg);  // nothing is added when the look-up itself failed
        return;
    }
    if (!app::ask(QStringLiteral("真的要添加員工") + name + QStringLiteral("的離職記錄嗎?"))) return;
    // a leaving record found before the question, or stored by another clerk while it was open
    const QString gone = QStringLiteral("員工") + name + QStringLiteral("已經離職!請核查再錄入!");
    const bool ok = writeChecked(
        [&] {
            if (app::Refusal r = app::employeeAsRead(number(), m_employee, Text1, [this] { rereadEmployee(); })) return r;
            return leavingRecordIs(false, gone, true);
        },
        [&] { return writeAndMark(found, true); });
    listLeavers();  // after a refusal too: another clerk's record listed
    if (!ok) return;
    m_lookup.run(number(), [this] { keepEmployee(readEmployee()); });  // marked as gone: as he now stands
    if (app::ask(QStringLiteral("資料已成功添加,是否繼續添加新資料?"))) cmdp_Click();
    cmdadd->setEnabled(false);
}

bool FrmYgLeave::numberlessPicked() const
{
    return number().isEmpty() && !m_loaded.isEmpty() && m_loaded.field(QStringLiteral("YgId")).trimmed().isEmpty();
}

void FrmYgLeave::cmdEdit_Click()
{
    // a record stored without a number is changed as it is: no employee to check or mark
    const bool numberless = numberlessPicked();
    if (!numberless && (!requireNumber() || !employeeShown())) return;
    if (const app::Refusal unknown = numberless ? app::Refusal() : app::requireEmployee(number(), Text1)) {
        unknown();
        listLeavers();  // one purged since the list was read goes from it
        return;
    }
    const QString name = Text2->text();
    const QString picked = m_loaded.narrow({number()});
    const db::RecordsetPtr found = leavingRecord(picked);
    if (!found) {
        app::queryErrorNotice(msg);
        return;
    }
    if (!app::ask(QStringLiteral("真的要修改員工") + name + QStringLiteral("的離職記錄嗎?"))) return;
    bool ok = false;
    if (found->recordCount() == 0) {
        // no leaving record of the number, or the one picked was deleted since
        app::missingRecord(!picked.isEmpty())();
        if (!picked.isEmpty()) pickLeaving(number(), m_loaded.rowId());  // nothing of it left shown
    } else {
        // the record read is written only while it still holds its number and, in every column
        // written, what the boxes were filled with
        ok = writeChecked(
            [&] {
                if (numberless) return app::Refusal();
                return app::employeeAsRead(number(), m_employee, Text1, [this] { rereadEmployee(); });
            },
            [&] { return writeAndMark(found, false); });
        // the record picked changed since: shown as now stored (gone: nothing left shown)
        if (!ok && found->lastError() == db::staleRecordText() && !picked.isEmpty()) pickLeaving(number(), m_loaded.rowId());
    }
    listLeavers();  // as the records now stand
    if (!ok) return;
    m_loaded = found->loadedRow();
    if (!numberless) m_lookup.run(number(), [this] { keepEmployee(readEmployee()); });
    app::notice(QStringLiteral("資料已修改成功!"));
    cmdEdit->setEnabled(false);
}

void FrmYgLeave::cmdDelete_Click()
{
    const bool numberless = numberlessPicked();
    if (!numberless && !requireNumber()) return;
    // only an employee registered as gone can be removed
    const QString none = QStringLiteral("該員工沒有離職記錄,不能刪除!");
    if (!numberless && !employeeShown()) return;
    const QString picked = m_loaded.narrow({number()});
    const db::RecordsetPtr found = leavingRecord(picked);
    if (!found) return app::queryErrorNotice(msg);
    if (found->recordCount() == 0) {
        if (picked.isEmpty()) return app::refuse(none, Text1)();
        app::missingRecord(true)();  // the record picked was deleted since
        pickLeaving(number(), m_loaded.rowId());  // nothing of it left shown
        listLeavers();
        return;
    }
    found->moveFirst();
    // He goes as one person: every row under each number he has held, read now and written only
    // while the transfers linking them and his register row still stand as read. A record without a
    // number names no one: it goes alone.
    const employees::EmployeeHistory history =
        numberless ? employees::EmployeeHistory() : employees::EmployeeHistory::read(number());
    if (const app::Refusal r = history.refusal(Text1)) return r();
    QString name = Text2->text();
    if (name.trimmed().isEmpty())  // a number he moved on from: the name he is registered under, or left with
        name = history.registeredName().isEmpty() ? found->field(QStringLiteral("Ygname")) : history.registeredName();
    if (!app::ask(QStringLiteral("真的要刪除離職員工") + name + QStringLiteral("的資料嗎?,如果選擇<是>,員工") + name
                  + QStringLiteral("的所有資料將被刪除")))
        return;
    // The leaving record goes first, only while it holds, in every column, what the boxes were filled
    // with (a typed number's: what was read before the question); then the register row read for the
    // number, only while it holds what was read; then every row of each of his numbers. Any of it
    // refused, nothing goes; what was found changed is shown as it now stands.
    db::RecordsetPtr person;
    bool changed = false;
    const bool ok = writeChecked(
        [&] {
            app::Refusal r = leavingRecordIs(true, none, false);
            if (!r && !numberless) r = registerRowAsRead(&person);
            if (!r && !numberless) r = history.stillHolds();
            changed = r && !db::lastCallFailed();
            return r;
        },
        [&] {
            app::BusyPointer busy;
            if (!found->deleteCurrent(m_loaded)) {
                changed = found->lastError() == db::staleRecordText();
                return false;
            }
            if (numberless) return true;
            if (!m_employee.isEmpty() && !person->deleteCurrent(m_employee)) return false;
            return history.removeAll();
        });
    if (ok) {
        app::notice(QStringLiteral("資料已成功刪除!"));
        cmdp_Click();
    } else if (changed) {
        if (m_loaded.isEmpty()) rereadEmployee();
        else pickLeaving(number(), m_loaded.rowId());
    }
    listLeavers();
}

}  // namespace events
