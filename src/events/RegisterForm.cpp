/*
 * Registers one kind of monthly record (the table, columns, captions, checks and shape all come
 * from the RegisterKind passed in) for employees, listed by the year and month pickers. Typing a
 * number runs a lookup that fills name and unit from the register, and choosing a category fills
 * its amount. Clicking the grid reads the clicked row again into the boxes through pickRecord and
 * fillFrom, which keep it in m_loaded, the row that edits and deletes are checked against. Add,
 * edit and delete validate through passes and lookupsHold, write through writeChecked (a check run
 * inside the write, then the write), and list the month again. runSql leaves its result in the
 * shared rs, which later steps read.
 */
#include "RegisterForm.h"

#include "app/Controls.h"
#include "app/Platform.h"
#include "app/Shell.h"
#include "app/YearMonthPickers.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTimeEdit>

namespace events {
namespace {

// Times are always written in this 24-hour form with seconds, whatever form they were read in.
const QString kTimeFormat = QStringLiteral("HH:mm:ss");

// A stored time in the forms clerks' programs write: "08:00:00", "8:30", "5:30:00 PM", "下午 05:30:00".
QTime readTime(const QString& text)
{
    // An optional morning/afternoon marker may stand before or after the time, and seconds are
    // optional; the pattern is static, so it is built once.
    static const QRegularExpression re(
        QStringLiteral("^(上午|下午|AM|PM)?\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*(上午|下午|AM|PM)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text.trimmed());
    // A string that does not match is refused, and so is one with a marker on both sides, e.g. "PM
    // 5:30 PM".
    if (!m.hasMatch() || (!m.captured(1).isEmpty() && !m.captured(5).isEmpty())) return QTime();
    int hour = m.captured(2).toInt();
    const QString half = (m.captured(1) + m.captured(5)).toUpper();
    if (!half.isEmpty()) {
        // With a marker, only hours 1 to 12 are accepted, so "13:00 PM" reads as no time.
        if (hour < 1 || hour > 12) return QTime();
        const bool afternoon = half == QStringLiteral("PM") || half == QStringLiteral("下午");
        // "5:30:00 PM" gives 5 % 12 + 12 = 17; "12:15 AM" gives 0; "12:15 PM" gives 0 + 12 = 12.
        // Without a marker the hour stays as written, so "08:00:00" gives 8.
        hour = hour % 12 + (afternoon ? 12 : 0);
    }
    // A missing seconds group reads as 0. An hour or minute out of range, e.g. "25:00", makes
    // QTime invalid, which callers treat as unreadable.
    return QTime(hour, m.captured(3).toInt(), m.captured(4).toInt());
}

// Shows a stored time, keeping its text; one that cannot be read shows midnight, never the
// previous record's.
void showTime(QTimeEdit* picker, const QString& text)
{
    const QTime t = readTime(text);
    // The text is kept so that recordValues, on an edit, can pass the shown time through
    // app::keptText.
    picker->setTime(t.isValid() ? t : QTime(0, 0));
    app::keepStoredText(picker, text);
}

bool ignoredFocusChange(QEvent* event)
{
    // The cast holds because the only caller passes FocusIn events. Focus that comes back when the
    // window is activated or a popup closes counts as no entry.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

RegisterForm::RegisterForm(const RegisterKind& kind)
    : ChildWindow(kind.name, kind.caption, kind.name), m_kind(kind)
{
    // The layout comes first because connectHandlers connects to the widgets it creates.
    buildLayout();
    connectHandlers();
}

void RegisterForm::connectHandlers()
{
    connect(DataCombo1, &QComboBox::editTextChanged, this, &RegisterForm::EmployeeFill);
    connect(DataCombo3, &QComboBox::editTextChanged, this, &RegisterForm::MonthChange);
    // DataCombo4 and the focus filter exist only for some kinds, so each is hooked up only when
    // the kind has it.
    if (DataCombo4) connect(DataCombo4, &QComboBox::editTextChanged, this, &RegisterForm::CategoryChange);
    connect(DataGrid1, &QTableView::clicked, this, &RegisterForm::DataGrid1_Click);
    connect(cmdadd, &QPushButton::clicked, this, &RegisterForm::cmdadd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &RegisterForm::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &RegisterForm::cmdDelete_Click);
    connect(cmdp, &QPushButton::clicked, this, &RegisterForm::cmdp_Click);
    connect(cmdcancle, &QPushButton::clicked, this, &RegisterForm::closeWindow);
    if (m_kind.lookupOnFocus) DataCombo1->installEventFilter(this);
}

bool RegisterForm::eventFilter(QObject* watched, QEvent* event)
{
    // a message box or the list closing gives the focus back: that is no entering of the box
    if (watched == DataCombo1 && event->type() == QEvent::FocusIn && !ignoredFocusChange(event)) EmployeeFill();
    return ChildWindow::eventFilter(watched, event);
}

void RegisterForm::load()
{
    const QDate today = db::today();
    DTPicker1->setDate(today);
    if (DTPicker3) DTPicker3->setDate(today);
    Text5->setText(app::currentOperator());
    // cmdp_Click empties the boxes only; it leaves the dates just set untouched.
    if (m_kind.loadClears) cmdp_Click();

    DataCombo1->bindOnDemand(QStringLiteral("select * from LYYgBase"), QStringLiteral("YgId"));

    // Setting the month runs the month query into the grid.
    rs = app::loadYearMonthPickers(DataCombo2, DataCombo3, QStringLiteral("select * from LYyearmonth"),
                                   app::PickerOrder::BindFirst, today);

    if (DataCombo4) {
        runSql(QStringLiteral("select * from LYGandF"));
        // When the category table cannot be read, the category combo stays unbound.
        if (rs) app::bindCombo(DataCombo4, rs, QStringLiteral("YgG"));
    }
}

QString RegisterForm::employeeNumber() const
{
    return DataCombo1->currentText().trimmed();
}

QString RegisterForm::pickerYear() const
{
    return DataCombo2->currentText().trimmed();
}

QString RegisterForm::pickerMonth() const
{
    return DataCombo3->currentText().trimmed();
}

QString RegisterForm::dateText(bool adding) const
{
    // A new record writes the picker's short date. An edit goes through app::dateToWrite with the
    // picker.
    return adding ? db::shortDate(DTPicker1->date()) : app::dateToWrite(DTPicker1);
}

QString RegisterForm::endDateText(bool adding) const
{
    // Kinds without an end picker give a null string, which recordQuery takes as "no end-date
    // condition".
    if (!DTPicker3) return QString();
    return adding ? db::shortDate(DTPicker3->date()) : app::dateToWrite(DTPicker3);
}

void RegisterForm::GridC()
{
    app::GridC(DataGrid1, m_kind.captions);
}

// A number the register does not know empties name and unit: no record is stored under
// another employee's name; nor when the register could not be read.
void RegisterForm::EmployeeFill()
{
    // The lookup calls fillEmployee, which does the actual read.
    m_employeeLookup.run(employeeNumber(), [this] { fillEmployee(); });
}

void RegisterForm::fillEmployee()
{
    runSql(db::registerRowSql(employeeNumber()));
    // m_employee keeps the register row as this lookup read it, or is left empty when none was
    // found. The write checks compare the register against it through app::employeeAsRead.
    m_employee = db::hasRows(rs) ? rs->loadedRow(0) : db::LoadedRow();
    if (!db::hasRows(rs)) {
        Text1->clear();
        Text2->clear();
        return;
    }
    rs->moveFirst();
    Text1->setText(rs->field(QStringLiteral("Ygname")));
    Text2->setText(rs->field(QStringLiteral("Ygunit")));
}

void RegisterForm::MonthChange()
{
    m_monthLookup.run(pickerMonth(), [this] { requery(m_kind.monthEnd); });
}

// The category's standard amount into the locked amount box.
void RegisterForm::CategoryChange()
{
    m_categoryLookup.run(DataCombo4->currentText().trimmed(), [this] { fillAmount(); });
}

void RegisterForm::fillAmount()
{
    runSql(QStringLiteral("select * from LYGandF where YgG = '") + db::sqlQuote(DataCombo4->currentText().trimmed())
           + QStringLiteral("'"));
    // Only a failed read clears the amount; a read that finds no category returns on the next line
    // and leaves the box as it is.
    if (!rs) Text3->clear();  // no amount of another category stays
    if (!db::hasRows(rs)) return;
    rs->moveFirst();
    Text3->setText(rs->field(QStringLiteral("YgF")));
}

bool RegisterForm::lookupsHold()
{
    // The employee lookup is run again when its last run failed or was for another number.
    if (!m_employeeLookup.ensure(employeeNumber(), [this] { fillEmployee(); })) return false;
    const QString category = DataCombo4 ? DataCombo4->currentText().trimmed() : QString();
    // The category is read again only when its last lookup for this same text failed; kinds
    // without a category pass.
    return !DataCombo4 || !m_categoryLookup.failed(category) || m_categoryLookup.ensure(category, [this] { fillAmount(); });
}

void RegisterForm::requery(const QString& ending, bool afterWrite)
{
    // The month's quote is not closed here, so every ending passed in (monthEnd, editMonthEnd,
    // deleteMonthEnd) must begin by closing it.
    runSql(QStringLiteral("select * from ") + m_kind.table + QStringLiteral(" where Ygyear = '") + db::sqlQuote(pickerYear())
           + QStringLiteral("' and Ygmonth = '") + db::sqlQuote(pickerMonth()) + ending);
    // Outside a write, the grid is bound to whatever was read, a null result included.
    if (!rs && afterWrite) return;  // not read now (the database locked): the list stays as shown
    app::bindGrid(DataGrid1, rs);
    GridC();
}

db::RecordsetPtr RegisterForm::recordQuery(const QString& id, const QString& date, const QString& endDate,
                                           const QString& narrowing)
{
    // a date stored in another form of the same day is that day; none stored reads as ""
    const auto sameDay = [](const QString& column, const QString& day) {
        // A row matches when the column equals the day as given, or when isodate of both gives the
        // same result, so a day stored in another text form still matches.
        return QStringLiteral(" and (%1 or isodate(%2) = isodate(%3))").arg(db::sqlIs(column, day), column, db::sqlText(day));
    };
    QString text = QStringLiteral("select * from ") + m_kind.table + QStringLiteral(" where ")
                   + db::sqlIsNumber(QStringLiteral("YgId"), id)
                   + sameDay(m_kind.dateColumn, date);
    // Only a null endDate leaves out the end-day condition; an empty but non-null one still adds
    // it.
    if (!endDate.isNull()) text += sameDay(QStringLiteral("Ygendday"), endDate);
    return runSql(text + narrowing);
}

// The row clicked, read again: of two records of one number and date, the one clicked. One gone
// since the month was listed is told, and the month listed again.
void RegisterForm::DataGrid1_Click()
{
    // The number is read from the cell under the number column's caption and the date from the
    // kind's date caption, both by caption rather than by column position.
    const QString id = app::cellByCaption(DataGrid1, QStringLiteral("工號")).trimmed();
    const QString date = app::cellByCaption(DataGrid1, m_kind.dateCaption).trimmed();
    // The row id narrows the query to the clicked row. On failure dropRecord blocks the combos'
    // signals, so rs still holds pickRecord's query: a null there means the read failed and has
    // already been told.
    if (pickRecord(id, date, db::andRowId(app::currentRowId(DataGrid1))) || !rs) return;  // shown, or not read (told)
    // missingRecord returns a callable, which is run at once.
    app::missingRecord(true)();
    requery(m_kind.monthEnd, true);
}

bool RegisterForm::pickRecord(const QString& id, const QString& date, const QString& narrowing)
{
    const db::RecordsetPtr row = recordQuery(id, date, QString(), narrowing);
    // No row and a failed read are both handled by dropRecord; only the failed read is told here.
    // The caller tells a missing row itself.
    if (!db::hasRows(row)) {
        dropRecord();
        if (!row) app::queryErrorNotice(msg);
        return false;
    }
    fillFrom(row);
    cmdEdit->setEnabled(true);
    cmdDelete->setEnabled(true);
    return true;
}

// Nothing of the record before stays to be changed or deleted: the boxes emptied without a lookup
// (under a lock, one wait and one notice are enough), the operator as for a new record.
void RegisterForm::dropRecord()
{
    {
        const QSignalBlocker employee(DataCombo1);
        const QSignalBlocker category(DataCombo4);
        // With the signals blocked, the combos that cmdp_Click empties start no employee or
        // category lookup.
        cmdp_Click();
    }
    // Text6 is emptied here even for kinds whose clear keeps the key date, because no record is
    // picked any more.
    Text6->clear();
    Text5->setText(app::currentOperator());
    m_employee = db::LoadedRow();
    // Forgetting both lookups makes the next command read the employee and the category again.
    m_employeeLookup.forget();
    m_categoryLookup.forget();
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void RegisterForm::showStoredRecord()
{
    // With nothing picked there is no stored row to show. This is used after a write failed
    // against a stale row, to show the row as it is now stored.
    if (m_loaded.isEmpty()) return;
    pickRecord(m_loaded.field(QStringLiteral("YgId")), m_loaded.field(m_kind.dateColumn), db::andRowId(m_loaded.rowId()));
}

void RegisterForm::rereadEmployee()
{
    m_employeeLookup.reread(employeeNumber(), [this] { fillEmployee(); });
}

// Every box from the record. The lookups that setting the combos runs come first, so the
// record's own name, unit and amount are what the boxes end with.
void RegisterForm::fillFrom(const db::RecordsetPtr& row)
{
    row->moveFirst();
    // m_loaded is taken before any box is set; the edit's update and the delete's deleteCurrent
    // are checked against it.
    m_loaded = row->loadedRow();
    const auto field = [&row](const QString& column) { return row->field(column); };
    DataCombo1->setEditText(field(QStringLiteral("YgId")));
    if (DataCombo4) DataCombo4->setEditText(field(QStringLiteral("Ygaddorouttype")));
    Text1->setText(field(QStringLiteral("Ygname")));
    Text2->setText(field(QStringLiteral("Ygunit")));
    app::setDateText(DTPicker1, field(m_kind.dateColumn));
    // Only the leave shape has start and end times, an end day and Combo1.
    if (m_kind.shape == RegisterShape::Leave) {
        showTime(DTPicker2, field(QStringLiteral("Ygstarttime")));
        app::setDateText(DTPicker3, field(QStringLiteral("Ygendday")));
        showTime(DTPicker4, field(QStringLiteral("Ygendtime")));
        Combo1->setEditText(field(QStringLiteral("Ygsatwhat")));
    }
    Text3->setText(field(m_kind.amountColumn));
    Text4->setPlainText(field(m_kind.textColumn));
    Text5->setText(field(QStringLiteral("Yguser")));
    // Text6 keeps the record's stored date text; cmdEdit_Click uses it as the key date when
    // nothing is picked.
    Text6->setText(field(m_kind.dateColumn));
}

bool RegisterForm::passes(const QList<CheckRule>& rules)
{
    const QString amount = Text3->text().trimmed();
    const QDate date = DTPicker1->date();
    for (const CheckRule& rule : rules) {
        bool failed = false;
        QString notice = rule.message;
        bool select = false;
        QWidget* focus = nullptr;
        switch (rule.check) {
        case Check::PickersFilled:
            failed = pickerYear().isEmpty() || pickerMonth().isEmpty();
            focus = DataCombo2;
            break;
        case Check::KindEmpty:
            failed = Combo1->currentText().trimmed().isEmpty();
            focus = Combo1;
            break;
        case Check::AmountEmpty:
            failed = amount.isEmpty();
            focus = Text3;
            break;
        case Check::AmountNumeric:
            // For other shapes, db::amountNotice gives the notice to show, and an empty notice
            // counts as passing.
            if (m_kind.shape != RegisterShape::Leave) notice = db::amountNotice(amount, rule.message);
            // An empty amount never fails this rule; AmountEmpty is the rule that catches it.
            failed = !amount.isEmpty() && (m_kind.shape == RegisterShape::Leave ? !db::IsNumeric(amount) : !notice.isEmpty());
            focus = Text3;
            select = true;
            break;
        case Check::AmountNotNegative:
            // Only an amount that reads as a number can fail here, e.g. "-5"; text that is no
            // number is left to AmountNumeric.
            failed = db::IsNumeric(amount) && db::Val(amount) < 0;
            focus = Text3;
            select = true;
            break;
        case Check::TextEmpty:
            failed = Text4->toPlainText().trimmed().isEmpty();
            focus = Text4;
            break;
        case Check::EndSameYear:
            failed = DTPicker3->date().year() != date.year();
            focus = DTPicker3;
            break;
        case Check::EndSameMonth:
            failed = DTPicker3->date().month() != date.month();
            focus = DTPicker3;
            break;
        case Check::EndNotBeforeStart:
            failed = DTPicker3->date() < date;
            focus = DTPicker3;
            break;
        case Check::DateInPickerYear:
            failed = app::yearText(date) != pickerYear();
            focus = DataCombo2;
            break;
        case Check::DateInPickerMonth:
            failed = app::monthText(date) != pickerMonth();
            focus = DataCombo3;
            break;
        }
        if (!failed) continue;
        app::notice(notice);
        if (select) SelectAllText(focus);
        else focus->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// The record's year and month are always those of its date (the leave's start date); a stored
// date written back that is no date keeps them as stored.
QList<QPair<QString, QString>> RegisterForm::recordValues(bool adding) const
{
    // A new record writes the picker's time in kTimeFormat. An edit passes that text through
    // app::keptText with the box.
    const auto timeText = [adding](const QTimeEdit* box) {
        const QString shown = box->time().toString(kTimeFormat);
        return adding ? shown : app::keptText(box, shown);
    };
    const QString date = dateText(adding);
    const bool isLeave = m_kind.shape == RegisterShape::Leave;
    const QString amount = Text3->text().trimmed();
    QList<QPair<QString, QString>> v = {{QStringLiteral("YgId"), employeeNumber()},
                                        {QStringLiteral("Ygname"), Text1->text().trimmed()},
                                        {QStringLiteral("Ygunit"), Text2->text().trimmed()},
                                        {m_kind.dateColumn, date}};
    // Leave rows also get start time, end day and end time, in this column order.
    if (isLeave)
        v << qMakePair(QStringLiteral("Ygstarttime"), timeText(DTPicker2))
          << qMakePair(QStringLiteral("Ygendday"), endDateText(adding))
          << qMakePair(QStringLiteral("Ygendtime"), timeText(DTPicker4));
    v << qMakePair(m_kind.amountColumn, amount);
    if (isLeave) v << qMakePair(QStringLiteral("ygsatwhat"), Combo1->currentText().trimmed());
    v << qMakePair(m_kind.textColumn, Text4->toPlainText().trimmed())
      << qMakePair(QStringLiteral("Yguser"), Text5->text().trimmed());
    if (const QDate written = db::dateOfText(date); written.isValid())
        v << qMakePair(QStringLiteral("Ygmonth"), app::monthText(written))
          << qMakePair(QStringLiteral("Ygyear"), app::yearText(written));
    if (DataCombo4)
        v << qMakePair(QStringLiteral("Ygaddorouttype"), DataCombo4->currentText().trimmed())
          << qMakePair(QStringLiteral("YgAddorout"), amount.startsWith(QLatin1Char('-')) ? QStringLiteral("F") : QStringLiteral("T"));
    return v;
}

bool RegisterForm::writeRecord(const db::RecordsetPtr& row, bool adding)
{
    static const QStringList employee = {QStringLiteral("YgId"), QStringLiteral("Ygname"), QStringLiteral("Ygunit")};
    if (adding) row->addNew();
    for (const auto& [column, value] : recordValues(adding)) {
        // Kinds that keep the employee on edit never overwrite number, name or unit of a stored
        // row.
        if (!adding && m_kind.editKeepsEmployee && employee.contains(column)) continue;
        row->setField(column, value);
    }
    // The write is handed m_loaded, the row the boxes were filled from.
    return row->update(m_loaded);
}

app::Refusal RegisterForm::duplicateOf(const QString& id, const QString& date, const QString& endDate)
{
    const db::RecordsetPtr other = recordQuery(id, date, endDate);
    if (!other) return app::queryFailed(msg);
    // Any existing row with that key refuses the write, with the kind's message and the number box
    // selected.
    return other->recordCount() > 0 ? app::refuse(m_kind.duplicateMessage, DataCombo1, true) : app::Refusal();
}

void RegisterForm::cmdadd_Click()
{
    // Add checks in this order: year and month, the number, the kind's rules, the lookups, and
    // then whether the number is in the register.
    if (pickerYear().isEmpty() || pickerMonth().isEmpty()) {
        app::notice(QStringLiteral("請輸入年月!"));
        DataCombo3->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (employeeNumber().isEmpty()) {
        app::notice(QStringLiteral("請輸入工號!"));
        DataCombo1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!passes(m_kind.addChecks)) return;
    const QString id = employeeNumber();
    if (!lookupsHold()) return;
    if (const app::Refusal unknown = app::requireEmployee(id, DataCombo1)) return unknown();

    const QString endDate = m_kind.shape == RegisterShape::Leave ? endDateText(true) : QString();
    // Read before the question, so a failed read stops early; the same recordset then receives the
    // new row.
    const db::RecordsetPtr found = recordQuery(id, dateText(true), endDate);
    if (!found) {
        app::queryErrorNotice(msg);
        return;
    }
    if (!app::ask(QStringLiteral("真的要添加員工") + Text1->text() + QStringLiteral("的記錄嗎?"))) return;
    Text5->setText(app::currentOperator());
    const bool ok = writeChecked(
        [&] {
            // Inside the write, the register must still hold the employee as the lookup read him
            // (when he has changed, he is read again), and no record of that key may have been
            // added since.
            if (app::Refusal r = app::employeeAsRead(id, m_employee, DataCombo1, [this] { rereadEmployee(); })) return r;
            return duplicateOf(id, dateText(true), endDate);
        },
        [&] { return writeRecord(found, true); });
    // The month is listed again whether or not the add succeeded.
    requery(m_kind.monthEnd, true);
    if (ok && app::ask(QStringLiteral("記錄已成功添加,是否繼續添加新記錄?"))) cmdp_Click();
}

// The picked record, or without a pick the typed number's record of the kept key date.
void RegisterForm::cmdEdit_Click()
{
    if (!passes(m_kind.editChecks)) return;
    const bool writesNumber = !m_kind.editKeepsEmployee;
    if (!lookupsHold()) return;
    if (writesNumber)
        if (const app::Refusal unknown = app::requireEmployee(employeeNumber(), DataCombo1)) return unknown();
    const bool picked = !m_loaded.isEmpty();
    // A picked record is found by its own stored number and date, so changing those boxes changes
    // the values written, not the row that is edited.
    const QString keyId = picked ? m_loaded.field(QStringLiteral("YgId")) : employeeNumber();
    const QString keyDate = picked ? m_loaded.field(m_kind.dateColumn) : Text6->text().trimmed();
    const db::RecordsetPtr found = recordQuery(keyId, keyDate, QString(), db::andRowId(m_loaded.rowId()));
    if (!found) {
        app::queryErrorNotice(msg);
        return;
    }
    if (!app::ask(QStringLiteral("真的要修改記錄嗎?"))) return;
    // The count is checked after the question, so a row deleted meanwhile is reported rather than
    // written.
    if (found->recordCount() == 0) {
        app::missingRecord(picked)();
        if (picked) dropRecord();  // gone: nothing of it left to act on
        requery(m_kind.editMonthEnd, true);  // the record picked no longer listed
        return;
    }
    found->moveFirst();

    // The key the record would get must not be another record's.
    const bool isLeave = m_kind.shape == RegisterShape::Leave;
    const QString storedId = found->field(QStringLiteral("YgId"));
    const QString newId = writesNumber ? employeeNumber() : storedId;
    const QString newEnd = isLeave ? endDateText() : QString();
    // The number is compared trimmed and case-insensitively (" a12" matches "A12"), the date texts
    // exactly. Only a changed key is checked for duplicates, so the record is never refused as a
    // duplicate of itself.
    const bool keyChanged = newId.trimmed().compare(storedId.trimmed(), Qt::CaseInsensitive) != 0
                            || dateText() != found->field(m_kind.dateColumn)
                            || (isLeave && newEnd != found->field(QStringLiteral("Ygendday")));
    const bool ok = writeChecked(
        [&] {
            if (writesNumber)
                if (app::Refusal r = app::employeeAsRead(newId, m_employee, DataCombo1, [this] { rereadEmployee(); })) return r;
            return keyChanged ? duplicateOf(newId, dateText(), newEnd) : app::Refusal();
        },
        [&] { return writeRecord(found, false); });
    // After a successful write, the written row becomes the one that later edits and deletes
    // compare against. A stale-row failure shows the row as it is now stored.
    if (ok) m_loaded = found->loadedRow();
    else if (found->lastError() == db::staleRecordText()) showStoredRecord();
    requery(m_kind.editMonthEnd, true);
    if (ok) {
        // The key date follows the date just written.
        Text6->setText(dateText());
        app::notice(QStringLiteral("記錄已成功修改!"));
    }
}

void RegisterForm::cmdDelete_Click()
{
    // A pick counts only while the typed number (compared case-insensitively) and the date still
    // name it. Typing another number after a pick gives false, so the query uses the typed number
    // and date without a row id.
    const bool showsPicked = !m_loaded.isEmpty()
                             && m_loaded.field(QStringLiteral("YgId")).trimmed().compare(employeeNumber(), Qt::CaseInsensitive) == 0
                             && m_loaded.field(m_kind.dateColumn) == dateText();
    const db::RecordsetPtr found =
        recordQuery(employeeNumber(), dateText(), QString(), showsPicked ? db::andRowId(m_loaded.rowId()) : QString());
    if (!found) {
        app::queryErrorNotice(msg);
        return;
    }
    // a number or date typed since the pick: the record they name is shown before it is asked about
    if (!showsPicked && db::hasRows(found)) {
        // fillFrom also makes the row found m_loaded, so the delete is checked against what was
        // just read.
        fillFrom(found);
        cmdEdit->setEnabled(true);
    }
    if (!app::ask(QStringLiteral("真的要刪除記錄嗎?"))) return;
    bool ok = false;
    if (found->recordCount() == 0) {
        // the record picked was deleted since, or the number has none of that date
        app::missingRecord(showsPicked)();
        if (showsPicked) dropRecord();
    } else {
        // the row goes only while it holds, in every column, what the boxes were filled with (a typed
        // number and date: what was read before the question)
        found->moveFirst();
        // No check is run inside the write; deleteCurrent itself compares the row with m_loaded.
        ok = writeChecked([] { return app::Refusal(); }, [&] { return found->deleteCurrent(m_loaded); });
        if (ok) app::notice(QStringLiteral("記錄已成功刪除!"));
        else if (found->lastError() == db::staleRecordText()) showStoredRecord();
    }
    requery(m_kind.deleteMonthEnd, true);
    // Only a successful delete empties the boxes.
    if (ok) cmdp_Click();
}

void RegisterForm::cmdp_Click()
{
    // Unlike dropRecord, no signals are blocked here, so emptying the combos starts their lookups.
    DataCombo1->setEditText(QString());
    if (DataCombo4) DataCombo4->setEditText(QString());
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    if (Combo1) Combo1->setEditText(QString());
    // Some kinds keep the key date across a clear, so a later edit without a pick can still find
    // the record by the number and Text6.
    if (!m_kind.clearKeepsKeyDate) Text6->clear();
    for (QDateTimeEdit* box : std::initializer_list<QDateTimeEdit*>{DTPicker1, DTPicker2, DTPicker3, DTPicker4})
        if (box) app::forgetStoredText(box);
    // With m_loaded empty, edits fall back to the typed number and key date, and deletes to the
    // typed number and date.
    m_loaded = db::LoadedRow();
}

}  // namespace events
