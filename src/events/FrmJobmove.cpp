/*
 * Runs the job-transfer window. An old number typed in Text1 is looked up in the register when
 * focus leaves it; the user then picks the target department, unit and position. Confirming forms
 * a new number and, in one checked write, stores the LYYgJobMove row under the old number and
 * rewrites the register row with the new number and place. Stored transfers can be found by old
 * number in the search box or picked from the list of new numbers; this fills the boxes and
 * enables deletion. m_loadedEmployee and m_loadedTransfer hold the rows as the boxes were filled,
 * and writes and deletes check the stored rows against them.
 */
#include "FrmJobmove.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "app/Shell.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"
#include "employees/EmployeeNumber.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace events {

using namespace app;

namespace {

// A query in a recordset of its own, standing on its first row.
db::RecordsetPtr firstRow(const QString& sql)
{
    // The status text is dropped: callers only tell a failed query (null) from one with or without
    // rows.
    QString status;
    db::RecordsetPtr row = db::ExecuteSQL(sql, status);
    // An empty result is returned unpositioned; only a result with rows is moved to its first row.
    if (db::hasRows(row)) row->moveFirst();
    return row;
}

}  // namespace

FrmJobmove::FrmJobmove() : ChildWindow(QStringLiteral("frmJobmove"), QStringLiteral("職位調動"), QStringLiteral("frmJobmove"))
{
    buildLayout();
    connect(cmdYes, &QPushButton::clicked, this, &FrmJobmove::cmdYes_Click);
    connect(cmdp, &QPushButton::clicked, this, &FrmJobmove::cmdp_Click);
    connect(cmdcancle, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdDelete, &QPushButton::clicked, this, &FrmJobmove::cmdDelete_Click);
    connect(cmdPayBase, &QPushButton::clicked, this, &FrmJobmove::cmdPayBase_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmJobmove::Command1_Click);
    connect(DataList1, &QListView::clicked, this, &FrmJobmove::DataList1_Click);
    // The register lookup runs each time focus leaves the old-number box, not on each keystroke.
    onFocusOut(Text1, [this] { Text1_LostFocus(); });
    enterChain({Text1, DataCombo3, DataCombo4, DataCombo5, cmdYes});
    enterNext(Text8, DataCombo3);
}

void FrmJobmove::buildLayout()
{
    Label1 = makeHeading(this, QStringLiteral("Label1"), caption(), font().pointSize() + 6);

    Frame4 = makeFrame(this, QStringLiteral("Frame4"), QStringLiteral("工號"));
    DataList1 = makeList(Frame4, QStringLiteral("DataList1"), 130);
    (new QVBoxLayout(Frame4))->addWidget(DataList1);

    // Locked: the name comes only from the register read, so it always belongs to the number
    // looked up.
    Text2 = makeText(this, QStringLiteral("Text2"), kFormBoxWidth, true);
    DTPicker1 = makeDate(this, QStringLiteral("DTPicker1"));
    auto* top = new QHBoxLayout;
    top->addWidget(makeLabel(this, QStringLiteral("Label2"), QStringLiteral("姓名")));
    top->addWidget(Text2, 1);
    top->addSpacing(16);
    top->addWidget(makeLabel(this, QStringLiteral("Label3"), QStringLiteral("日期")));
    top->addWidget(DTPicker1);

    // before the transfer on the left, after it on the right
    Frame1 = makeFrame(this, QStringLiteral("Frame1"));
    const ComboLook combo = {.minWidth = kFormBoxWidth};
    Text1 = makeText(Frame1, QStringLiteral("Text1"), kFormBoxWidth);
    DataCombo1 = makeCombo(Frame1, QStringLiteral("DataCombo1"), {}, combo);
    DataCombo2 = makeCombo(Frame1, QStringLiteral("DataCombo2"), {}, combo);
    // Position and new number are locked: the first is read from the register, the second is made
    // by GongNum at confirm time.
    Text3 = makeText(Frame1, QStringLiteral("Text3"), kFormBoxWidth, true);
    Text8 = makeText(Frame1, QStringLiteral("Text8"), kFormBoxWidth, true);
    DataCombo3 = makeCombo(Frame1, QStringLiteral("DataCombo3"), {}, combo);
    DataCombo4 = makeCombo(Frame1, QStringLiteral("DataCombo4"), {}, combo);
    DataCombo5 = makeCombo(Frame1, QStringLiteral("DataCombo5"), {}, combo);
    Frame1->setLayout(makeLabelledGrid(Frame1,
                                       {{"Label4", "原工號", Text1},
                                        {"Label8", "調動后工號", Text8},
                                        {"Label5", "原部門", DataCombo1},
                                        {"Label9", "調動后部門", DataCombo3},
                                        {"Label6", "原單位", DataCombo2},
                                        {"Label10", "調動後單位", DataCombo4},
                                        {"Label7", "原職位", Text3},
                                        {"Label11", "調動後職位", DataCombo5}},
                                       {.spacing = 8}));

    Frame3 = makeFrame(this, QStringLiteral("Frame3"));
    Frame3->setLayout(makeButtonRow(Frame3, {{&cmdYes, "cmdYes", "確定(&O)"},
                                             {&cmdp, "cmdp", "清空(&P)"},
                                             {&cmdcancle, "cmdcancle", "取消(&C)"},
                                             {&cmdDelete, "cmdDelete", "刪除(&D)"},
                                             {&cmdPayBase, "cmdPayBase", "薪資設定"}}));
    // Confirm is enabled only once showEmployee has found a register row, and delete only once
    // fillFromTransfer has shown a stored transfer.
    cmdYes->setEnabled(false);
    cmdDelete->setEnabled(false);

    Frame5 = makeFrame(this, QStringLiteral("Frame5"), QStringLiteral("請輸入工號"));
    Text7 = makeText(Frame5, QStringLiteral("Text7"), kFormBoxWidth);
    Command1 = makeButton(Frame5, QStringLiteral("Command1"), QStringLiteral("查詢(&F)"));
    auto* search = new QHBoxLayout(Frame5);
    search->addWidget(Text7, 1);
    search->addWidget(Command1);

    auto* right = new QVBoxLayout;
    right->addLayout(top);
    right->addWidget(Frame1);
    right->addWidget(Frame3);
    right->addWidget(Frame5);
    right->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Frame4);
    middle->addLayout(right, 1);
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label1);
    root->addLayout(middle, 1);

    // Tab as the window reads: the pairs row by row, the buttons, the search, the list, then the top row.
    setTabChain({Text1, Text8, DataCombo1, DataCombo3, DataCombo2, DataCombo4, Text3, DataCombo5, cmdYes, cmdp, cmdcancle,
                 cmdDelete, cmdPayBase, Text7, Command1, DataList1, Text2, DTPicker1});
    resize(640, 420);
}

void FrmJobmove::load()
{
    // The date is set before cmdp_Click, which leaves the picker alone.
    DTPicker1->setDate(db::today());
    cmdp_Click();
    listTransfers();
    // One department recordset feeds both the old and the new department combos, and one unit
    // recordset feeds both unit combos.
    const db::RecordsetPtr parts = runSql(QStringLiteral("select * from LYPart"));
    app::bindCombo(DataCombo1, parts, QStringLiteral("YgPart"));
    app::bindCombo(DataCombo3, parts, QStringLiteral("YgPart"));
    const db::RecordsetPtr units = runSql(QStringLiteral("select * from LYUnit"));
    app::bindCombo(DataCombo2, units, QStringLiteral("Ygunit"));
    app::bindCombo(DataCombo4, units, QStringLiteral("Ygunit"));
    app::bindCombo(DataCombo5, runSql(QStringLiteral("select * from LYZu")), QStringLiteral("YgZu"));
    Text1->setFocus(Qt::OtherFocusReason);
}

QString FrmJobmove::oldNumber() const
{
    return trimmedText(Text1);
}

void FrmJobmove::listTransfers()
{
    // a list that cannot be read now (the database locked) stays as shown
    if (runSql(QStringLiteral("select * from LYYgJobMove"))) app::bindList(DataList1, rs, QStringLiteral("YgIdS"));
}

void FrmJobmove::clearBoxes(bool withSearch)
{
    // The search box is cleared only when withSearch is true, so Command1_Click keeps the number
    // it searched for and can select it after "not found".
    for (QLineEdit* box : {Text1, Text2, Text8, Text7, Text3})
        if (box != Text7 || withSearch) box->clear();
    for (QComboBox* combo : {DataCombo1, DataCombo2, DataCombo3, DataCombo4, DataCombo5}) combo->setEditText(QString());
    // Both loaded rows are reset with the boxes, so no later write or delete checks against a row
    // that is no longer shown.
    m_loadedEmployee = m_loadedTransfer = db::LoadedRow();
    m_lookup.forget();
}

void FrmJobmove::Text1_LostFocus()
{
    m_lookup.run(oldNumber(), [this] { showEmployee(); });
}

void FrmJobmove::showEmployee()
{
    // firstRow gives null for a failed read and an unpositioned recordset for an unknown number.
    const db::RecordsetPtr row = firstRow(db::registerRowSql(oldNumber()));
    if (!row) {
        // nothing of another employee stays to be stored with this number
        for (QLineEdit* box : {Text2, Text3}) box->clear();
        for (QComboBox* combo : {DataCombo1, DataCombo2}) combo->setEditText(QString());
        m_loadedEmployee = db::LoadedRow();
        return;
    }
    // An unknown number leaves the boxes and m_loadedEmployee as they were; cmdYes_Click checks
    // the number through requireEmployee before any write.
    if (!db::hasRows(row)) return;
    // Taken before the boxes are filled; this is the row saveTransfer's update must still find
    // stored.
    m_loadedEmployee = row->loadedRow();
    Text2->setText(row->field(QStringLiteral("Ygname")));
    DataCombo1->setEditText(row->field(QStringLiteral("YgPart")));
    DataCombo2->setEditText(row->field(QStringLiteral("Ygunit")));
    Text3->setText(row->field(QStringLiteral("Ygzu")));
    cmdYes->setEnabled(true);
}

bool FrmJobmove::GongNum()
{
    Text8->clear();
    const std::optional<QString> number = employees::nextEmployeeNumber(trimmedText(DataCombo4), DTPicker1->date());
    if (!number) return false;
    Text8->setText(*number);
    return true;
}

app::Refusal FrmJobmove::newNumberFree(const QString& newId)
{
    // Example: in use and readFailed false refuses as taken; in use with readFailed true reports
    // the query failure instead; not in use means the number is free.
    bool readFailed = false;
    if (!employees::employeeNumberInUse(newId, &readFailed)) return app::Refusal();
    if (readFailed) return app::queryFailed(db::lastFailureStatus());
    return app::refuse(QStringLiteral("調動后工號") + newId + QStringLiteral("已被使用,請核查!"));
}

app::Refusal FrmJobmove::notLeaving(const QString& oldId)
{
    // his rows stay under the number he left with, where the leaving purge finds them
    const QString id = db::sqlIsNumber(QStringLiteral("YgId"), oldId);
    // The number counts as leaving when it is marked 'F' in LYYgBase or has a row in LYYgOutTable;
    // either one is enough, so union all need not drop duplicates.
    return app::refuseWhen(QStringLiteral("select YgId from LYYgBase where ") + id
                               + QStringLiteral(" and YgYesOrNo = 'F' union all select YgId from LYYgOutTable where ") + id,
                           true, QStringLiteral("員工") + trimmedText(Text2) + QStringLiteral("已經離職,不能調動!"), Text1);
}

void FrmJobmove::cmdYes_Click()
{
    const struct {
        QComboBox* box;
        QString message;
    } required[] = {{DataCombo3, QStringLiteral("調動后部門不能為空!")}, {DataCombo4, QStringLiteral("調動後單位不能為空!")}};
    // The first empty target combo, in the order listed, gets the message and the focus. The new
    // position may be left empty.
    for (const auto& r : required) {
        if (trimmedText(r.box).isEmpty()) {
            app::notice(r.message);
            r.box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // a number typed since the last lookup (and not yet left) shows its own employee first
    if (!m_lookup.ensure(oldNumber(), [this] { showEmployee(); })) return;
    // A refusal is truthy, and calling it shows its message.
    if (const app::Refusal unknown = app::requireEmployee(oldNumber(), Text1)) return unknown();
    // Checked here before the question, and again inside the write, because another clerk may
    // register the leaving while the question is open.
    if (const app::Refusal left = notLeaving(oldNumber())) return left();
    if (!GongNum()) {
        // a read that failed is told as such, not as a unit without numbers
        if (db::lastCallFailed()) return app::queryErrorNotice(db::lastFailureStatus());
        app::notice(QStringLiteral("無法產生調動后工號!"));
        DataCombo4->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The question shows the name as displayed, untrimmed.
    if (!app::ask(QStringLiteral("真的要修改員工") + Text2->text() + QStringLiteral("的資料嗎?"))) return;
    saveTransfer();
}

void FrmJobmove::saveTransfer()
{
    // Both numbers are read once, so the checks and the write use the same values even if the
    // boxes change meanwhile.
    const QString oldId = oldNumber();
    const QString newId = trimmedText(Text8);
    // The columns match fillFromTransfer's, so a stored row fills the boxes it was written from:
    // for example DataCombo1 goes to YgFUnit, DataCombo2 to YgFZu and Text3 to YgPart.
    const QList<QPair<QString, QString>> transfer = {
        {QStringLiteral("YgId"), oldId},
        {QStringLiteral("Ygname"), trimmedText(Text2)},
        {QStringLiteral("Ygmoveday"), db::shortDate(DTPicker1->date())},
        {QStringLiteral("YgFUnit"), trimmedText(DataCombo1)},
        {QStringLiteral("YgSUnit"), trimmedText(DataCombo3)},
        {QStringLiteral("YgFZu"), trimmedText(DataCombo2)},
        {QStringLiteral("YgSZu"), trimmedText(DataCombo4)},
        {QStringLiteral("YgPart"), trimmedText(Text3)},
        {QStringLiteral("YgPartS"), trimmedText(DataCombo5)},
        {QStringLiteral("YgIdS"), newId},
    };
    // The register's YgPart, Ygunit and Ygzu are the columns showEmployee reads into the
    // department, unit and position boxes; reading the new number afterwards shows the new place.
    const QList<QPair<QString, QString>> employee = {
        {QStringLiteral("YgPart"), trimmedText(DataCombo3)},
        {QStringLiteral("Ygzu"), trimmedText(DataCombo5)},
        {QStringLiteral("YgId"), newId},
        {QStringLiteral("Ygunit"), trimmedText(DataCombo4)},
    };
    // each row written only while the columns written hold what the boxes were filled with
    const auto assign = [](db::Recordset& row, const QList<QPair<QString, QString>>& values, const db::LoadedRow& loaded) {
        // The first field that cannot be set stops the row, and update is never tried.
        for (const auto& v : values)
            if (!row.setField(v.first, v.second)) return false;
        return row.update(loaded);
    };
    // Made again after the answer, in the write's transaction: the employee may have been
    // renumbered or removed, and the new number taken, by another clerk meanwhile.
    db::RecordsetPtr row, person;
    const bool ok = writeChecked(
        [&] {
            // A register row changed since it was read is refused, and rereadEmployee shows it as
            // it now stands.
            if (app::Refusal r = app::employeeAsRead(oldId, m_loadedEmployee, Text1, [this] { rereadEmployee(); })) return r;
            if (app::Refusal r = notLeaving(oldId)) return r;
            // the new number was formed from the target unit's code letter
            const app::Refusal none = app::refuse(QStringLiteral("無法產生調動后工號!"), DataCombo4);
            // none is the refusal used when the new number does not carry the target unit's
            // letter.
            if (app::Refusal r = employees::unitLetterRefusal(newId, trimmedText(DataCombo4), none)) return r;
            return newNumberFree(newId);
        },
        [&] {
            QString status;
            // One transfer row per old number: an existing row is updated, otherwise a new one is
            // added.
            row = db::ExecuteSQL(QStringLiteral("select * from LYYgJobMove where ") + db::sqlIsNumber(QStringLiteral("YgId"), oldId),
                                 status);
            person = firstRow(db::registerRowSql(oldId));
            // A failed transfer query, or no register row for the old number, writes nothing.
            if (!row || !db::hasRows(person)) return false;
            if (row->recordCount() > 0) row->moveFirst();
            else row->addNew();
            // The transfer row is written first; if it fails, the && skips the register row.
            return assign(*row, transfer, m_loadedTransfer) && assign(*person, employee, m_loadedEmployee);
        });
    // a row changed since it was read: shown as now stored, for the next confirm to act on
    if (!ok && row && row->lastError() == db::staleRecordText()) showStoredTransfer();
    if (!ok && person && person->lastError() == db::staleRecordText()) rereadEmployee();
    listTransfers();  // after a refusal too: the transfers as they now stand
    if (!ok) return;
    // Taken from the rows just written, so a later write is checked against what this one stored.
    m_loadedTransfer = row->loadedRow();
    m_loadedEmployee = person->loadedRow();
    if (app::ask(QStringLiteral("記錄已成功添加,是否繼續添加記錄?"))) cmdp_Click();
}

void FrmJobmove::cmdDelete_Click()
{
    // The record of the old number is read before the question and goes only while it holds, in
    // every column, what was read then (the transfer the boxes show: what they were filled with).
    const bool shown = !m_loadedTransfer.isEmpty()
                       && m_loadedTransfer.field(QStringLiteral("YgId")).trimmed().compare(oldNumber(), Qt::CaseInsensitive) == 0;
    QString status;
    const db::RecordsetPtr row = db::ExecuteSQL(QStringLiteral("select * from LYYgJobMove where ")
                                                    + db::sqlIsNumber(QStringLiteral("YgId"), oldNumber())
                                                    + (shown ? db::andRowId(m_loadedTransfer.rowId()) : QString()),
                                                status);
    // A failed read is reported as a query error before any question.
    if (!row) return app::queryErrorNotice(status);
    if (!app::ask(QStringLiteral("真的要刪除記錄嗎?"))) return;
    bool ok = false;
    if (row->recordCount() == 0) {
        app::missingRecord(shown)();  // none of the number, or the one shown deleted since
    } else {
        row->moveFirst();
        // There are no checks to run; the delete goes only while the record still matches
        // m_loadedTransfer.
        ok = writeChecked([] { return app::Refusal(); }, [&] { return row->deleteCurrent(m_loadedTransfer); });
        if (!ok && row->lastError() == db::staleRecordText()) showStoredTransfer();
    }
    if (ok) {
        app::notice(QStringLiteral("資料已成功刪除!"));
        cmdp_Click();
    }
    // The list is read again whatever the outcome, so it shows the records as they now stand.
    listTransfers();
}

void FrmJobmove::fillFromTransfer()
{
    // This reads rs as left by the caller's runSql; a result with no rows leaves every box as it
    // is.
    if (!db::hasRows(rs)) return;
    rs->moveFirst();
    const QList<QPair<QLineEdit*, const char*>> texts = {
        {Text1, "YgId"}, {Text2, "Ygname"}, {Text8, "YgIdS"}, {Text3, "YgPart"}};
    const QList<QPair<QComboBox*, const char*>> combos = {
        {DataCombo1, "YgFUnit"}, {DataCombo3, "YgSUnit"}, {DataCombo2, "YgFZu"}, {DataCombo4, "YgSZu"}, {DataCombo5, "YgPartS"}};
    // The column names are plain ASCII, so the Latin-1 conversion keeps them as written.
    for (const auto& t : texts) t.first->setText(rs->field(QString::fromLatin1(t.second)));
    for (const auto& c : combos) c.first->setEditText(rs->field(QString::fromLatin1(c.second)));
    // A stored date that is not a valid date leaves the picker on its current date.
    setDateText(DTPicker1, rs->field(QStringLiteral("Ygmoveday")));
    m_loadedTransfer = rs->loadedRow();
    // Only a transfer actually shown can be deleted.
    cmdDelete->setEnabled(true);
}

void FrmJobmove::showStoredTransfer()
{
    // With no transfer loaded there is nothing to read again.
    if (m_loadedTransfer.isEmpty()) return;
    const QString id = m_loadedTransfer.field(QStringLiteral("YgId"));
    // The read is narrowed by the loaded row id, so it gets the same record and not another one
    // stored under the number.
    if (!runSql(QStringLiteral("select * from LYYgJobMove where ") + db::sqlIsNumber(QStringLiteral("YgId"), id)
                + db::andRowId(m_loadedTransfer.rowId())))
        app::queryErrorNotice(msg);
    if (db::hasRows(rs)) return fillFromTransfer();
    // A failed read is reported and then also ends here, since rs then holds no rows.
    clearBoxes(false);  // gone (or not read): nothing of it left to act on
    cmdDelete->setEnabled(false);
}

void FrmJobmove::rereadEmployee()
{
    m_lookup.reread(oldNumber(), [this] { showEmployee(); });
}

void FrmJobmove::Command1_Click()
{
    // The boxes are emptied before the search, so a search that finds nothing leaves nothing of
    // the previous transfer to confirm or delete.
    clearBoxes(false);
    // A failed query is reported as an error, not as "no records".
    if (!runSql(QStringLiteral("select * from LYYgJobMove where ") + db::sqlIsNumber(QStringLiteral("YgId"), Text7->text())))
        return app::queryErrorNotice(msg);  // a failed search is no "not found"
    if (db::hasRows(rs)) {
        fillFromTransfer();
        return;
    }
    app::notice(QStringLiteral("沒有與之相關的記錄!"));
    // The search text is selected, so the next number typed replaces it.
    SelectAllText(Text7);
}

void FrmJobmove::DataList1_Click()
{
    const QModelIndex index = DataList1->currentIndex();
    if (!index.isValid()) return;
    const QString number = index.data().toString().trimmed();
    // Everything, search box included, is cleared before the read, so a failed or empty read
    // leaves nothing of the previous transfer shown.
    clearBoxes(true);
    // the row clicked: another transfer may have been given the same new number
    if (!runSql(QStringLiteral("select * from LYYgJobMove where ") + db::sqlIsNumber(QStringLiteral("YgIdS"), number)
                + db::andRowId(app::currentRowId(DataList1))))
        return app::queryErrorNotice(msg);
    // If the clicked row has been deleted since the list was read, rs is empty and the boxes stay
    // cleared.
    fillFromTransfer();
}

void FrmJobmove::cmdPayBase_Click()
{
    // The register row is looked up by the new number, the one the employee is registered under
    // after the transfer.
    if (!runSql(db::registerRowSql(Text8->text())))
        return app::queryErrorNotice(msg);
    // The salary window gets the register row only if showChild returns one.
    if (app::ChildWindow* salary = app::showChild(QStringLiteral("frmxenpay"))) salary->showRecord(rs);
}

}  // namespace events
