/*
 * Runs the monthly wage entry window. The year and month pickers and the employed/left option
 * drive it: each change empties the boxes through cmdp_Click, and a month or option change then
 * reads that month's LYYgPay rows for the chosen flag into the grid, the unit tree and the
 * status-panel counts. A stored row reaches the boxes from a grid click, a tree click or a search
 * through loadStoredRow. That sets the number without running the pick and records in m_held and
 * m_loaded which wage row the boxes hold. kAmountBoxes ties each amount box to its WageEntry
 * field, so entries are read from the boxes and shown in them through one table.
 */
#include "FrmPayIn.h"

#include "WageRecord.h"
#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Pictures.h"
#include "app/Platform.h"
#include "app/YearMonthPickers.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>

namespace payroll {
namespace {

// Every year, month and unit put between single quotes in the queries below goes through this.
QString q(const QString& value)
{
    return db::sqlQuote(value);
}

// An employee node of the tree: its number, the employee picture, and the tree's own colour.
// Thousands of them are made at each refresh, so they keep only the number and the row's rowid.
class EmployeeNode : public QTreeWidgetItem {
public:
    EmployeeNode(const QString& id, qint64 rowid) : m_id(id), m_rowid(rowid) {}
    qint64 rowId() const { return m_rowid; }
    // No foreground is set, so these nodes take the navy Text colour buildLayout gives the tree,
    // while unit nodes set black.
    QVariant data(int column, int role) const override
    {
        if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) return m_id;
        if (column == 0 && role == Qt::DecorationRole) {
            // Built once, on first display, and shared by every employee node instead of being
            // stored per item.
            static const QIcon picture = app::treeNodeIcon(2);
            return picture;
        }
        return QTreeWidgetItem::data(column, role);
    }

private:
    QString m_id;
    qint64 m_rowid;
};

// The first column of the first row of a count query (0 when it fails).
qint64 countBy(const QString& sql)
{
    QString status;
    const db::RecordsetPtr rs = db::ExecuteSQL(sql, status);
    return db::hasRows(rs) ? rs->text(0, 0).toLongLong() : 0;
}

// The amount of the entry each box shows. The number, sex and leave type are DataCombo1, Combo2
// and Combo1 (entryOf).
const struct AmountBox {
    const char* box;
    // A pointer to a WageEntry member, read as entry.*field in amountBoxes and showBoxes.
    WageField field;
} kAmountBoxes[] = {
    {"Text34", &WageEntry::standardDays},
    {"Text3", &WageEntry::attendanceDays},
    {"Text1", &WageEntry::leaveDays},
    {"Text4", &WageEntry::workPay},
    {"Text5", &WageEntry::assessmentBonus},
    {"Text6", &WageEntry::positionAllowance},
    {"Text7", &WageEntry::overtimeHours},
    {"Text8", &WageEntry::fullAttendanceBonus},
    {"Text9", &WageEntry::rewards},
    {"Text10", &WageEntry::otherSubsidy},
    {"Text11", &WageEntry::seniorityAward},
    {"Text12", &WageEntry::grossPay},
    {"Text13", &WageEntry::livingCosts},
    {"Text14", &WageEntry::socialInsurance},
    {"Text15", &WageEntry::welfareFund},
    {"Text16", &WageEntry::punishments},
    {"Text17", &WageEntry::medicalCosts},
    {"Text18", &WageEntry::retainedFund},
    {"Text19", &WageEntry::otherDeductions},
    {"Text20", &WageEntry::totalDeductions},
    {"Text21", &WageEntry::netPay},
};

QString amountText(const Amount& amount)
{
    // An absent amount shows as an empty box.
    return amount ? amount->text() : QString();
}

}  // namespace

QString FrmPayIn::nocaseKey(const QString& text)
{
    // Only ASCII A-Z are lowered, by adding 32, so "Ab1" keys as "ab1"; other characters keep
    // their case, and a text without capitals is returned as it is.
    const auto upper = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    if (std::none_of(text.begin(), text.end(), upper)) return text;
    QString key = text;
    for (QChar& c : key)
        if (upper(c)) c = QChar(c.unicode() + 32);
    return key;
}

FrmPayIn::FrmPayIn()
    : ChildWindow(QStringLiteral("frmPayIn"), QStringLiteral("員工工資錄入計算"), QStringLiteral("frmPayin"))
{
    buildLayout();
    connectHandlers();
}

void FrmPayIn::connectHandlers()
{
    connect(Combo3, &QComboBox::editTextChanged, this, [this] { Combo3_Change(); });
    connect(Combo4, &QComboBox::editTextChanged, this, [this] { Combo4_Change(); });
    // Typing a number and choosing one from the list both reach DataCombo1_Change, which compares
    // against the last pick.
    connect(DataCombo1, &QComboBox::editTextChanged, this, [this] { DataCombo1_Change(); });
    connect(DataCombo1, &QComboBox::activated, this, [this] { DataCombo1_Change(); });
    connect(cmdadd, &QPushButton::clicked, this, &FrmPayIn::cmdadd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &FrmPayIn::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmPayIn::cmdDelete_Click);
    connect(cmdp, &QPushButton::clicked, this, &FrmPayIn::cmdp_Click);
    connect(cmdseek, &QPushButton::clicked, this, &FrmPayIn::cmdseek_Click);
    connect(cmdcancle, &QPushButton::clicked, this, &FrmPayIn::cmdcancle_Click);
    connect(DataGrid1, &QTableView::clicked, this, &FrmPayIn::DataGrid1_Click);
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { tvTreeView_NodeClick(node); });
    connect(Option1, &QRadioButton::clicked, this, [this] { pieceRate(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] { pieceRate(false); });
    connect(Option3, &QRadioButton::clicked, this, [this] { OptionColor(Option3, {Option4}); });
    connect(Option4, &QRadioButton::clicked, this, [this] { OptionColor(Option4, {Option3}); });
    connect(Option5, &QRadioButton::clicked, this, [this] { groupChange(false); });
    connect(Option6, &QRadioButton::clicked, this, [this] { groupChange(true); });
    // A non-blank leave-days box makes the leave type choosable; emptying it does not disable the
    // list again.
    connect(text(1), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.trimmed().isEmpty()) Combo1->setEnabled(true);
    });
    connect(text(22), &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty()) cmdseek->setEnabled(true);
    });
    // textEdited fires only on the user's own edits, not on setText, so m_typed collects just the
    // clerk's typing; for the three combos a choice from the list also counts.
    const auto typedInto = [this](QLineEdit* box) {
        connect(box, &QLineEdit::textEdited, this, [this, box] { m_typed.insert(box); });
    };
    for (int n = 1; n <= 21; ++n) typedInto(text(n));
    for (QComboBox* c : {DataCombo5, Combo1, Combo2}) {
        typedInto(c->lineEdit());
        connect(c, &QComboBox::activated, this, [this, c] { m_typed.insert(c->lineEdit()); });
    }
}

void FrmPayIn::load()
{
    // Today's year and month: their change handlers fill the days, the grid, the tree and the
    // counts (of the staff employed, whose option is chosen from the start).
    rs = app::loadYearMonthPickers(Combo3, Combo4, QStringLiteral("select * from LYYearmonth"), app::PickerOrder::TextsFirst,
                                   db::today());
    // Starting choices are time rate, search by number and employed staff; the boxes start empty
    // with change and delete disabled, and the number list holds the employed numbers.
    OptionColor(Option2, {Option1});
    OptionColor(Option3, {Option4});
    OptionColor(Option6, {Option5});
    cmdp_Click();
    runSql(QStringLiteral("select YgId from LYYgBase where YgYesOrNo ='T'"));
    if (rs) app::bindCombo(DataCombo1, rs, QStringLiteral("YgId"));
}

QString FrmPayIn::panelText() const
{
    return m_panel1->text();
}

QString FrmPayIn::flag() const
{
    // Any state other than Option5 checked, including neither option checked, counts as employed.
    return Option5->isChecked() ? QStringLiteral("F") : QStringLiteral("T");
}

QString FrmPayIn::year() const
{
    return Combo3->currentText().trimmed();
}

QString FrmPayIn::month() const
{
    return Combo4->currentText().trimmed();
}

QWidget* FrmPayIn::control(const QString& name) const
{
    // A name starting "Text" resolves by its number, so "Text12" gives text(12); slots buildLayout
    // never made hold null, and names other than the six combos give null too.
    if (name.startsWith(QLatin1String("Text"))) return text(name.mid(4).toInt());
    for (QComboBox* c : {Combo1, Combo2, Combo3, Combo4, DataCombo1, DataCombo5})
        if (c->objectName() == name) return c;
    return nullptr;
}

WageBoxes FrmPayIn::boxes() const
{
    WageBoxes b;
    for (const WageColumn& c : kWageColumns) {
        const QString name = QString::fromLatin1(c.control);
        QWidget* w = control(name);
        // A control that is not a line edit is treated as a combo, which holds for every name
        // control resolves.
        b.insert(name, qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text() : static_cast<QComboBox*>(w)->currentText());
    }
    // Text34, the hidden standard days, is added beyond the wage columns because entryOf reads
    // standardDays from it.
    b.insert(QStringLiteral("Text34"), text(34)->text());
    return b;
}

WageEntry FrmPayIn::entryOf(const WageBoxes& boxes)
{
    WageEntry e;
    e.number = boxes.value(QStringLiteral("DataCombo1"));
    e.sex = boxes.value(QStringLiteral("Combo2"));
    e.leaveType = boxes.value(QStringLiteral("Combo1"));
    // Each amount text is parsed into its field by WageEntry::read; the number, sex and leave type
    // stay as plain text.
    for (const AmountBox& a : kAmountBoxes) e.read(a.field, boxes.value(QString::fromLatin1(a.box)));
    return e;
}

WageBoxes FrmPayIn::amountBoxes(const WageEntry& entry)
{
    WageBoxes texts;
    for (const AmountBox& a : kAmountBoxes) texts.insert(QString::fromLatin1(a.box), amountText(entry.*a.field));
    return texts;
}

// A box changes only where its amount did, or where it held no number: a typed text stays as typed.
void FrmPayIn::showBoxes(const WageEntry& calculated)
{
    // If a box shows 300 and 300 is calculated, its text is left untouched; a box whose text
    // refusalOf reports as not a number is always replaced.
    const WageEntry shown = entry();
    for (const AmountBox& a : kAmountBoxes)
        if (calculated.*a.field != shown.*a.field || !shown.refusalOf(a.field).isEmpty())
            static_cast<QLineEdit*>(control(QString::fromLatin1(a.box)))->setText(amountText(calculated.*a.field));
}

void FrmPayIn::refuse(const WageRefusal& refusal)
{
    app::notice(refusal.message);
    QWidget* w = nullptr;
    switch (refusal.focus) {
    case WageRefusal::Year: w = Combo3; break;
    case WageRefusal::Month: w = Combo4; break;
    case WageRefusal::Number: w = DataCombo1; break;
    case WageRefusal::Field:
        // Finds the box that shows the refused field, so the focus or selection lands there.
        for (const AmountBox& a : kAmountBoxes)
            if (a.field == refusal.field) w = control(QString::fromLatin1(a.box));
        break;
    }
    if (refusal.select) SelectAllText(w);
    else if (w) w->setFocus(Qt::OtherFocusReason);
}

// Year change: the standard days. Every change starts from empty boxes: figures of one month are
// never stored in another's row.
void FrmPayIn::Combo3_Change()
{
    cmdp_Click();
    if (month().isEmpty()) text(3)->clear();
    if (year().isEmpty()) {
        text(3)->clear();
        return;
    }
    // The standard days go both to Text3, the attendance days, and to the hidden Text34; an empty
    // answer leaves the boxes as they were.
    const QString days = standardDays(year(), month());
    if (days.isEmpty()) return;
    text(3)->setText(days);
    text(34)->setText(days);
}

// Month change: the standard days, then the month's rows in the grid, the tree and the counts.
void FrmPayIn::Combo4_Change()
{
    cmdp_Click();
    if (year().isEmpty()) {
        text(3)->clear();
        text(34)->clear();
        app::notice(QStringLiteral("請選擇年份!"));
        Combo3->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (month().isEmpty()) {
        text(3)->clear();
        text(34)->clear();
        return;
    }
    const QString days = standardDays(year(), month());
    if (!days.isEmpty()) {
        text(3)->setText(days);
        text(34)->setText(days);
    }
    // Fetched once and handed to showTree, so the tree is built from the same result the grid
    // shows instead of from a second query.
    const db::RecordsetPtr rows = runSql(QStringLiteral("select * from LYYgPay where YgYear ='") + q(year()) + QStringLiteral("' and YgMonth ='")
                                         + q(month()) + QStringLiteral("' and YgYesOrNo ='") + flag() + QStringLiteral("' order by YgId"));
    app::bindGrid(DataGrid1, rs);
    GridChina();
    showTree(rows);
    CountAll();
}

void FrmPayIn::GridChina()
{
    app::GridC(DataGrid1, wageGridCaptions());
}

db::RecordsetPtr FrmPayIn::requeryGrid()
{
    runSql(QStringLiteral("select * from LYYgPay where  Ygyear ='") + q(year()) + QStringLiteral("'and Ygmonth='") + q(month())
           + QStringLiteral("' and YgYesOrNo ='") + flag() + QStringLiteral("'  order by YgId"));
    if (!rs) return rs;  // not read now (the database locked): the month stays as shown
    app::bindGrid(DataGrid1, rs);
    GridChina();
    return rs;
}

void FrmPayIn::showMonth()
{
    // The tree and counts change only when the requery succeeded, so grid, tree and panel never
    // come from different reads.
    if (const db::RecordsetPtr rows = requeryGrid()) {
        showTree(rows);
        CountAll();
    }
}

void FrmPayIn::TreeViewShow()
{
    // Null makes showTree fetch the month's rows itself.
    showTree(nullptr);
}

// The units, and under each the month's wage rows of the flag that carry its name; monthRows
// are those rows in number order when the caller has just fetched them for the grid.
void FrmPayIn::showTree(db::RecordsetPtr monthRows)
{
    QString status;
    tvTreeView->clear();
    QTreeWidgetItem* root = app::companyTreeRoot();

    // One query for the month, its rows shared out to the units as the database matches names.
    runSql(QStringLiteral("select Ygunit from LYUnit "));
    QHash<QString, QList<QTreeWidgetItem*>> employees;
    // Units come from LYUnit in its order, each with an empty child list keyed by nocaseKey, so a
    // wage row whose unit differs only in A-Z case still lands under it.
    for (int u = 0; u < db::countOf(rs); ++u) employees.insert(nocaseKey(rs->text(u, 0)), {});
    if (!monthRows)
        monthRows = db::ExecuteSQL(QStringLiteral("select YgId,Ygunit from LYYgPay where Ygyear = '") + q(year())
                                       + QStringLiteral("' and Ygmonth = '") + q(month()) + QStringLiteral("' and YgYesOrNo ='") + flag()
                                       + QStringLiteral("' order by YgId"),
                                   status);
    // Column positions are looked up by name, so the loop works both on a "select *" result and on
    // the two-column query above.
    const int idColumn = monthRows ? monthRows->columnIndex(QStringLiteral("YgId")) : -1;
    const int unitColumn = monthRows ? monthRows->columnIndex(QStringLiteral("Ygunit")) : -1;
    for (int r = 0; r < db::countOf(monthRows); ++r) {
        const auto unit = employees.find(nocaseKey(monthRows->text(r, unitColumn)));
        if (unit == employees.end()) continue;  // a unit no longer in the code table gets no node
        unit->append(new EmployeeNode(monthRows->text(r, idColumn), monthRows->rowId(r)));
    }
    const QIcon unitIcon = app::treeNodeIcon(1);
    for (int u = 0; u < db::countOf(rs); ++u) {
        const QString unit = rs->text(u, 0);
        auto* unitNode = new QTreeWidgetItem(root, QStringList{unit});
        unitNode->setData(0, Qt::UserRole, unit);
        unitNode->setIcon(0, unitIcon);
        unitNode->setForeground(0, Qt::black);
        // take hands the children over and removes the key, so a second unit whose name folds to
        // the same key gets no children.
        unitNode->addChildren(employees.take(nocaseKey(unit)));
    }
    tvTreeView->addTopLevelItem(root);
    root->setExpanded(true);
}

// Panel 1: the head count of the flag and the month's entered and missing wage rows.
void FrmPayIn::CountAll()
{
    const QString f = flag();
    const qint64 people = countBy(QStringLiteral("select count(*) from LYYgBase where YgYesOrNo ='") + f + QStringLiteral("'"));
    const qint64 entered = countBy(QStringLiteral("select count(*) from LYYgPay where Ygyear='") + q(year())
                                   + QStringLiteral("' and Ygmonth ='") + q(month()) + QStringLiteral("' and YgYesOrNo ='") + f
                                   + QStringLiteral("'"));
    // For example, 120 staff of the flag and 95 rows entered this month show 120, 95 and 25 still
    // to enter.
    m_panel1->setText((f == QLatin1String("T") ? QStringLiteral("公司總人數: ") : QStringLiteral("離職總人數: "))
                      + QString::number(people) + QStringLiteral("   已錄入員工工資:  ") + QString::number(entered)
                      + QStringLiteral("  還未錄入員工工資:") + QString::number(people - entered));
}

void FrmPayIn::cmdp_Click()
{
    DataCombo1->setEditText(QString());  // a change of the number, as typing it away would be
    text(2)->clear();
    DataCombo5->setEditText(QString());
    text(1)->clear();
    Combo1->setEditText(QString());
    Combo2->setEditText(QString());
    // Text22 (the search text) and Text34 (the standard days) are kept.
    for (int n = 3; n <= 21; ++n) text(n)->clear();
    // Forgets which employee and which stored row the boxes held, so change and delete stay off
    // until a row is loaded again.
    m_held.clear();
    m_picked = m_loaded = db::LoadedRow();
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void FrmPayIn::pieceRate(bool piece)
{
    // Piece rate opens the working pay, other subsidy and other deductions and locks the overtime
    // hours; time rate opens the assessment bonus and overtime and locks the working pay.
    if (piece) {
        OptionColor(Option1, {Option2});
        text(7)->setReadOnly(true);
        for (int n : {10, 19, 4}) text(n)->setReadOnly(false);
    } else {
        OptionColor(Option2, {Option1});
        for (int n : {5, 7}) text(n)->setReadOnly(false);
        text(4)->setReadOnly(true);
    }
}

// Employed staff or those who have left, in the number list, the grid, the tree and the counts.
void FrmPayIn::groupChange(bool employed)
{
    if (employed) OptionColor(Option6, {Option5});
    else OptionColor(Option5, {Option6});
    cmdp_Click();
    const QString f = flag();
    runSql(QStringLiteral("select * from LYYgBase where YgYesOrNo ='") + f + QStringLiteral("'"));
    // The number list is rebound to the register rows of the new flag.
    if (rs) app::bindCombo(DataCombo1, rs, QStringLiteral("YgId"));
    QString status;
    const db::RecordsetPtr rows =
        db::ExecuteSQL(QStringLiteral("select * from LYYgPay where YgYesOrNo = '") + f + QStringLiteral("' and Ygyear = '") + q(year())
                           + QStringLiteral("' and Ygmonth ='") + q(month()) + QStringLiteral("' order by YgId"),
                       status);
    app::bindGrid(DataGrid1, rows);
    GridChina();
    showTree(rows);
    CountAll();
}

void FrmPayIn::loadStoredRow(const db::RecordsetPtr& row)
{
    if (!db::hasRows(row)) return;
    // Only the first record is loaded, even when the query returned several.
    row->moveFirst();
    setNumberQuietly(row->field(QStringLiteral("YgId")));
    // m_held and m_loaded record the number and the exact wage row now shown; any earlier pick's
    // lookup is dropped with m_lookup.forget.
    m_held = row->field(QStringLiteral("YgId"));
    m_picked = db::LoadedRow();  // name and unit come from the stored row
    m_loaded = row->loadedRow();
    m_lookup.forget();
    for (const WageColumn& c : kWageColumns) {
        const QString value = row->field(QString::fromLatin1(c.column));
        QWidget* w = control(QString::fromLatin1(c.control));
        // DataCombo1 was already set quietly above; an empty stored value leaves its box as the
        // caller cleared it.
        if (w == DataCombo1 || value.isEmpty()) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(value);
        else static_cast<QComboBox*>(w)->setEditText(value);
    }
}

void FrmPayIn::loadEmployeeMonth(const QString& query)
{
    // Cleared first so that fields the stored row leaves empty do not keep the previous employee's
    // figures.
    cmdp_Click();
    runSql(query);
    loadStoredRow(rs);
    cmdDelete->setEnabled(true);
    cmdEdit->setEnabled(true);
}

void FrmPayIn::DataGrid1_Click(const QModelIndex& index)
{
    if (!index.isValid()) return;
    if (DataGrid1->currentIndex() != index) DataGrid1->setCurrentIndex(index);
    // The clicked cell's text is matched as the number and the row's 姓名 cell as the name, and the
    // current grid row's id goes through andRowId to pick the clicked one of two same-number rows.
    const QString cell = index.data().toString().trimmed();
    const QString name = app::cellByCaption(DataGrid1, QStringLiteral("姓名")).trimmed();
    loadEmployeeMonth(QStringLiteral("select * from LYYgPay where ") + db::sqlIsNumber(QStringLiteral("YgId"), cell)
                      + QStringLiteral(" and Ygyear ='") + q(year()) + QStringLiteral("' and Ygmonth ='") + q(month())
                      + QStringLiteral("' and ") + db::sqlIs(QStringLiteral("Ygname"), name)
                      + db::andRowId(app::currentRowId(DataGrid1)));
}

// An employee node loads the stored row; a unit node shows the unit's counts.
void FrmPayIn::tvTreeView_NodeClick(QTreeWidgetItem* node)
{
    if (!node) return;
    const QString nodeText = node->text(0);
    const QString key = q(nodeText.trimmed());
    const auto* employee = dynamic_cast<const EmployeeNode*>(node);  // its own row, of two of one month
    // A unit node has no row id (-1), and its text is also tried as a YgId.
    loadEmployeeMonth(QStringLiteral("select * from LYYgPay where ") + db::sqlIsNumber(QStringLiteral("YgId"), nodeText)
                      + QStringLiteral(" and Ygyear ='") + q(year())
                      + QStringLiteral("' and Ygmonth ='") + q(month()) + QStringLiteral("'")
                      + db::andRowId(employee ? employee->rowId() : -1));
    const QString f = flag();
    // The counts treat the node's text as a unit name; the panel changes only when that unit has
    // entered rows this month, so a node that names no such unit leaves it as it was.
    const qint64 entered = countBy(QStringLiteral("select count(*) from LYYgPay where Ygunit = '") + key
                                   + QStringLiteral("'and Ygyear ='") + q(year()) + QStringLiteral("' and Ygmonth ='") + q(month())
                                   + QStringLiteral("'and YgYesOrNo ='") + f + QStringLiteral("'"));
    const qint64 people = countBy(QStringLiteral("select count(*) from LYYgBase where Ygunit = '") + key
                                  + QStringLiteral("'and YgYesOrNo ='") + f + QStringLiteral("'"));
    if (entered == 0) return;
    m_panel1->setText(nodeText + (f == QLatin1String("T") ? QStringLiteral("總人數: ") : QStringLiteral("離職總人數: "))
                      + QString::number(people) + QStringLiteral(";   ") + Combo3->currentText() + QStringLiteral("年")
                      + Combo4->currentText() + QStringLiteral("月已錄員工工資人數: ") + QString::number(entered)
                      + QStringLiteral("  未錄入員工工資人數: ") + QString::number(people - entered));
}

// Finds the month's rows by number or name: one is loaded, several are listed in the grid.
void FrmPayIn::cmdseek_Click()
{
    cmdp_Click();
    if (Combo3->currentText().isEmpty()) {
        app::notice(QStringLiteral("請選擇年份!"));
        Combo3->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Combo4->currentText().isEmpty()) {
        app::notice(QStringLiteral("請選擇月份!"));
        Combo4->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString sought = text(22)->text().trimmed();
    const QString ofMonth = QStringLiteral(" and Ygyear ='") + q(year()) + QStringLiteral("' and Ygmonth ='") + q(month())
                            + QStringLiteral("' and YgYesOrNo = '") + flag() + QStringLiteral("'");
    // By number the match goes through sqlIsNumber; by name the text is compared exactly, and only
    // name results are ordered by number.
    const QString byWhat = Option3->isChecked() ? db::sqlIsNumber(QStringLiteral("YgId"), sought)
                                                : QStringLiteral("Ygname=") + db::sqlText(sought);
    runSql(QStringLiteral("select * from LYYgPay where ") + byWhat + ofMonth
           + (Option3->isChecked() ? QString() : QStringLiteral(" order by YgId")));

    const int found = db::countOf(rs);
    // No row selects the search text for retyping, one row is loaded with change and delete
    // enabled, and several are only listed in the grid.
    if (found == 0) {
        app::notice(QStringLiteral("沒有與之相關的記錄!"));
        SelectAllText(text(22));
    } else if (found == 1) {
        loadStoredRow(rs);
        cmdEdit->setEnabled(true);
        cmdDelete->setEnabled(true);
    } else {
        app::notice(QStringLiteral("找到") + QString::number(found) + QStringLiteral("條記錄!"));
        app::bindGrid(DataGrid1, rs);
        GridChina();
    }
}

}  // namespace payroll
