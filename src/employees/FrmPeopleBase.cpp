/*
 * Runs the employee register window: a department tree, a form of boxes for one employee, a button
 * row with a search bar, and a grid of active employees. The constructor only builds and wires
 * widgets; load() fills the combos from lookup tables, the grid, the tree and the head count. A
 * grid or tree click reads one register row through runSql into the shared rs recordset, copies it
 * into the boxes with recordFill, records it in m_loaded and enables edit and delete. A failed
 * read clears the form through dropShown. Employee nodes are created the first time their
 * department is expanded.
 */
#include "FrmPeopleBase.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Pictures.h"
#include "app/Platform.h"
#include "data/Database.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTreeWidget>

namespace employees {
namespace {

using app::makeButton;
using app::makeCombo;
using app::makeDate;
using app::makeFrame;
using app::makeHeading;
using app::makeOption;
using app::makeText;

// Only employees marked 'T', ordered by number; load() and refresh() both bind the grid to this
// query.
const QString kActiveList = QStringLiteral("select * from LYYgBase where YgYesOrNo ='T' order by YgId");
// Department nodes keep their name in this role; employee nodes keep "A" followed by the number.
constexpr int kKeyRole = Qt::UserRole;
// Cleared on the first expansion, so that addEmployeeNodes adds a department's children only once.
constexpr int kPendingRole = Qt::UserRole + 1;  // numbers of a department's employees not yet shown
constexpr int kIdLimit = 20;

const app::CaptionList& gridCaptions()
{
    // Each pair maps a column to its grid header; GridC applies them after the grid has been
    // bound.
    static const app::CaptionList captions = {
        {QStringLiteral("YgId"), QStringLiteral("員工工號")},    {QStringLiteral("Ygname"), QStringLiteral("姓名")},
        {QStringLiteral("Ygguang"), QStringLiteral("籍貫")},     {QStringLiteral("Ygming"), QStringLiteral("民族")},
        {QStringLiteral("Ygsex"), QStringLiteral("性別")},       {QStringLiteral("Ygmarried"), QStringLiteral("婚姻")},
        {QStringLiteral("Ygbirth"), QStringLiteral("出生日期")}, {QStringLiteral("Ygstudy"), QStringLiteral("學歷")},
        {QStringLiteral("YgPart"), QStringLiteral("部門")},      {QStringLiteral("Ygunit"), QStringLiteral("單位")},
        {QStringLiteral("Ygclass"), QStringLiteral("組")},       {QStringLiteral("Ygzu"), QStringLiteral("職位")},
        {QStringLiteral("Yguid"), QStringLiteral("身份證")},     {QStringLiteral("YgInFactory"), QStringLiteral("入廠日期")},
        {QStringLiteral("Ygborn"), QStringLiteral("地址")},      {QStringLiteral("Ygwork"), QStringLiteral("工作狀況")},
    };
    return captions;
}

}  // namespace

FrmPeopleBase::FrmPeopleBase()
    : ChildWindow(QStringLiteral("frmPeopleBase"), QStringLiteral("人事資料管理"), QStringLiteral("frmYgBase"))
{
    buildLayout();
    connectHandlers();
}

void FrmPeopleBase::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 0);
    root->setSpacing(4);

    // heading, with the new-employee options at the right
    auto* top = new QHBoxLayout;
    Label1 = makeHeading(this, QStringLiteral("Label1"), QStringLiteral("人事資料管理"), 18, app::kHeadingBlue);
    Option3 = makeOption(this, QStringLiteral("Option3"), QStringLiteral("是"));
    Option4 = makeOption(this, QStringLiteral("Option4"), QStringLiteral("否"));
    // Option3/Option4 decide whether Text1 is read-only (see connectHandlers).
    Frame5 = app::makeOptionPair(this, QStringLiteral("Frame5"), QStringLiteral("是否新進員工"), Option3, Option4, 16);
    top->addSpacing(220);
    top->addWidget(Label1, 1);
    top->addWidget(Frame5);
    root->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* Frame1 = makeFrame(this, QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    f1->setContentsMargins(3, 3, 3, 3);
    tvTreeView = app::makeTree(Frame1);
    f1->addWidget(tvTreeView);
    Frame1->setFixedWidth(210);
    middle->addWidget(Frame1);

    auto* right = new QVBoxLayout;
    auto* Frame2 = makeFrame(this, QStringLiteral("Frame2"));
    const app::ComboLook completing = {.completes = true};
    Text1 = makeText(Frame2, QStringLiteral("Text1"), 0, true);
    Text2 = makeText(Frame2, QStringLiteral("Text2"));
    DataCombo1 = makeCombo(Frame2, QStringLiteral("DataCombo1"), {}, completing);
    DataCombo2 = makeCombo(Frame2, QStringLiteral("DataCombo2"), {}, completing);
    Combo1 = makeCombo(Frame2, QStringLiteral("Combo1"), {QStringLiteral("男"), QStringLiteral("女")}, completing);
    Combo2 = makeCombo(Frame2, QStringLiteral("Combo2"), {QStringLiteral("已婚"), QStringLiteral("未婚")}, completing);
    DTPicker1 = makeDate(Frame2, QStringLiteral("DTPicker1"));
    DataCombo3 = makeCombo(Frame2, QStringLiteral("DataCombo3"), {}, completing);
    DataCombo4 = makeCombo(Frame2, QStringLiteral("DataCombo4"), {}, completing);
    DataCombo5 = makeCombo(Frame2, QStringLiteral("DataCombo5"), {}, completing);
    DataCombo6 = makeCombo(Frame2, QStringLiteral("DataCombo6"), {}, completing);
    DataCombo7 = makeCombo(Frame2, QStringLiteral("DataCombo7"), {}, completing);
    Text3 = makeText(Frame2, QStringLiteral("Text3"));
    DTPicker2 = makeDate(Frame2, QStringLiteral("DTPicker2"));
    Text4 = makeText(Frame2, QStringLiteral("Text4"), 0, true);
    Text5 = makeText(Frame2, QStringLiteral("Text5"));
    QGridLayout* grid = app::makeLabelledGrid(Frame2,
                                              {{{}, "工號", Text1},         {{}, "姓名", Text2},
                                               {{}, "籍貫", DataCombo1},    {{}, "民族", DataCombo2},
                                               {{}, "性別", Combo1},        {{}, "婚姻狀況", Combo2},
                                               {{}, "出生日期", DTPicker1}, {{}, "學歷", DataCombo3},
                                               {{}, "部門", DataCombo4},    {{}, "單位", DataCombo5},
                                               {{}, "組", DataCombo6},      {{}, "職位", DataCombo7},
                                               {{}, "身份證", Text3, nullptr, 2},
                                               {{}, "入廠日期", DTPicker2}, {{}, "工作狀況", Text4},
                                               {{}, "地址", Text5, nullptr, 4}},
                                              {.perRow = 4});
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(5);
    Frame2->setLayout(grid);
    right->addWidget(Frame2);

    auto* Frame3 = makeFrame(this, QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(Frame3);
    f3->setContentsMargins(8, 6, 8, 6);
    f3->addLayout(app::makeButtonRow(Frame3, {{&cmdadd, "cmdadd", "新增(&A)"},
                                              {&cmdEdit, "cmdEdit", "修改(&E)"},
                                              {&cmdDelete, "cmdDelete", "刪除(&D)"},
                                              {&cmdp, "cmdp", "清空(&P)"},
                                              {&cmdcancle, "cmdcancle", "退出(&C)"},
                                              {&cmdpay, "cmdpay", "薪資設定"}}));
    // Stay off until an employee's row has been shown in the boxes.
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    auto* Frame4 = makeFrame(Frame3, QStringLiteral("Frame4"));
    auto* f4 = new QHBoxLayout(Frame4);
    f4->setContentsMargins(8, 3, 8, 3);
    Option1 = makeOption(Frame4, QStringLiteral("Option1"), QStringLiteral("按姓名"));
    // Searching by name is the default.
    Option1->setChecked(true);
    Option2 = makeOption(Frame4, QStringLiteral("Option2"), QStringLiteral("按工號"));
    Text6 = makeText(Frame4, QStringLiteral("Text6"));
    cmdseek = makeButton(Frame4, QStringLiteral("cmdseek"), QStringLiteral("查詢(&F)"));
    f4->addWidget(Option1);
    f4->addWidget(Option2);
    f4->addWidget(Text6, 1);
    f4->addWidget(cmdseek);
    f3->addWidget(Frame4);
    right->addWidget(Frame3);

    DataGrid1 = app::makeGrid(this);
    right->addWidget(DataGrid1, 1);
    middle->addLayout(right, 1);
    root->addLayout(middle, 1);

    StatusBar1 = app::makeStatusBar(this, &m_panel1);
    root->addWidget(StatusBar1);

    // tab order: the Enter chain, then the buttons in their row
    const QList<QWidget*> chain = {Text1,      Text2,      DataCombo1, DataCombo2, Combo1, Combo2,    DTPicker1, DataCombo3, DataCombo4,
                                   DataCombo5, DataCombo6, DataCombo7, Text3,      DTPicker2, Text4, Text5,     cmdadd};
    enterChain(chain);
    app::setTabChain(chain + QList<QWidget*>{cmdEdit, cmdDelete, cmdp, cmdcancle, cmdpay});
    // The limits hold for typing and pasting alike. A longer stored value is shown uncut;
    // input can then only shorten it, down to the limit.
    for (auto [box, limit] : {std::pair{Text1, kIdLimit}, std::pair{Text3, kUidLimit}}) {
        box->setMaxLength(limit);
        connect(box, &QLineEdit::textChanged, box,
                [box, limit](const QString& text) { box->setMaxLength(qMax(limit, int(text.size()))); });
    }

    resize(1000, 520);
    setMinimumSize(900, 480);
}

void FrmPeopleBase::connectHandlers()
{
    connect(cmdadd, &QPushButton::clicked, this, &FrmPeopleBase::cmdadd_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &FrmPeopleBase::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmPeopleBase::cmdDelete_Click);
    connect(cmdp, &QPushButton::clicked, this, &FrmPeopleBase::cmdp_Click);
    connect(cmdcancle, &QPushButton::clicked, this, &FrmPeopleBase::cmdcancle_Click);
    connect(cmdseek, &QPushButton::clicked, this, &FrmPeopleBase::cmdseek_Click);
    connect(cmdpay, &QPushButton::clicked, this, &FrmPeopleBase::cmdpay_Click);
    connect(DataGrid1, &QTableView::clicked, this, &FrmPeopleBase::DataGrid1_Click);
    // The lambda drops the clicked column, which tvTreeView_NodeClick does not take.
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { tvTreeView_NodeClick(node); });
    // Expanding a department creates its employee nodes on demand.
    connect(tvTreeView, &QTreeWidget::itemExpanded, this, &FrmPeopleBase::addEmployeeNodes);
    connect(Option1, &QRadioButton::clicked, this, [this] { OptionColor(Option1, {Option2}); });
    connect(Option2, &QRadioButton::clicked, this, [this] { OptionColor(Option2, {Option1}); });
    connect(Option3, &QRadioButton::clicked, this, [this] {
        OptionColor(Option3, {Option4});
        // Marking a new employee makes the number box read-only; "否" makes it editable again.
        Text1->setReadOnly(true);
    });
    connect(Option4, &QRadioButton::clicked, this, [this] {
        OptionColor(Option4, {Option3});
        Text1->setReadOnly(false);
    });
}

void FrmPeopleBase::load()
{
    OptionColor(Option1, {Option2});
    OptionColor(Option3, {Option4});
    // Both date pickers start on the database's current day.
    DTPicker1->setDate(db::today());
    DTPicker2->setDate(db::today());
    CountAll();
    TreeViewShow();
    AllTextP();
    runSql(kActiveList);
    app::bindGrid(DataGrid1, rs);
    // Captions come after binding because binding replaces the grid's columns.
    GridC();
    const struct {
        QComboBox* combo;
        const char* table;
        const char* field;
    } sources[] = {
        {DataCombo1, "LYGuang", "YgGuang"}, {DataCombo2, "LYMing", "YgMing"}, {DataCombo3, "LYStudy", "Ygstudy"},
        {DataCombo4, "LYPart", "YgPart"},   {DataCombo5, "LYUnit", "Ygunit"}, {DataCombo6, "LYClass", "Ygclass"},
        {DataCombo7, "LYZu", "Ygzu"},
    };
    for (const auto& s : sources) {
        // Each lookup table is read into rs in turn; a failed read leaves that combo unbound and
        // the loop goes on.
        runSql(QStringLiteral("select * from ") + QString::fromLatin1(s.table));
        if (rs) app::bindCombo(s.combo, rs, QString::fromLatin1(s.field));
    }
}

QString FrmPeopleBase::panelText() const
{
    return m_panel1->text();
}

void FrmPeopleBase::CountAll()
{
    QString status;
    const int all = db::CountSQL(QStringLiteral("select * from LYYgBase where YgYesOrNo ='T'"), status);
    // A negative count leaves the panel's text as it was.
    if (all >= 0) m_panel1->setText(QStringLiteral("公司總人數:") + QString::number(all));
}

void FrmPeopleBase::TreeViewShow()
{
    QString status;
    tvTreeView->clear();
    // built detached and added in one step: thousands of employees fill it quickly
    auto* rootNode = app::companyTreeRoot();
    const QIcon department = app::treeNodeIcon(1);
    const db::RecordsetPtr parts = db::ExecuteSQL(QStringLiteral("select YgPart   from  LYPart "), status);
    for (int r = 0; r < db::countOf(parts); ++r) {
        const QString part = parts->text(r, 0);
        auto* partNode = new QTreeWidgetItem(rootNode, QStringList{part});
        partNode->setData(0, kKeyRole, part);
        partNode->setIcon(0, department);
        const db::RecordsetPtr people =
            db::ExecuteSQL(QStringLiteral("select YgId,YgPart,YgYesOrNo from LYYgBase where  YgPart ='") + db::sqlQuote(part)
                               + QStringLiteral("'and YgYesOrNo = 'T'  order by YgId"),
                           status);
        // the employees' nodes are made when the department is first opened
        QStringList ids;
        ids.reserve(db::countOf(people));
        for (int e = 0; e < db::countOf(people); ++e) ids << people->text(e, 0);
        // A department with no active employees gets no pending list and no expand indicator.
        if (ids.isEmpty()) continue;
        partNode->setData(0, kPendingRole, ids);
        // Shows the expand arrow even though the node has no children yet.
        partNode->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    tvTreeView->addTopLevelItem(rootNode);
    rootNode->setExpanded(true);
}

void FrmPeopleBase::addEmployeeNodes(QTreeWidgetItem* part)
{
    const QStringList ids = part->data(0, kPendingRole).toStringList();
    if (ids.isEmpty()) return;
    // Clearing first makes any later expansion return at the check above.
    part->setData(0, kPendingRole, QVariant());
    // Static, so the icon is made once and reused for every department.
    static const QIcon employee = app::treeNodeIcon(2);
    QList<QTreeWidgetItem*> nodes;
    nodes.reserve(ids.size());
    for (const QString& id : ids) {
        auto* node = new QTreeWidgetItem(QStringList{id});
        // The "A" prefix keeps an employee's key apart from a department's key, which is the bare
        // name.
        node->setData(0, kKeyRole, QStringLiteral("A") + id);
        node->setIcon(0, employee);
        node->setForeground(0, QColor(0, 0, 128));
        nodes << node;
    }
    part->addChildren(nodes);
}

void FrmPeopleBase::GridC()
{
    app::GridC(DataGrid1, gridCaptions());
}

void FrmPeopleBase::AllTextP()
{
    // Text6, the search box, is cleared together with the form.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6}) box->clear();
    for (QComboBox* box : {DataCombo1, DataCombo2, DataCombo3, DataCombo4, DataCombo5, DataCombo6, DataCombo7, Combo1, Combo2})
        box->setEditText(QString());
    for (QDateEdit* date : {DTPicker1, DTPicker2}) app::forgetStoredText(date);
    // Forgets the loaded row, so nothing counts as shown.
    m_loaded = db::LoadedRow();
}

QString FrmPeopleBase::boxText(QWidget* box) const
{
    // Values are compared trimmed; a date gives its short text, and any other widget type gives
    // "".
    if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text().trimmed();
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText().trimmed();
    if (auto* date = qobject_cast<QDateEdit*>(box)) return db::shortDate(date->date());
    return QString();
}

void FrmPeopleBase::recordFill(const db::RecordsetPtr& row)
{
    // With no row, the boxes keep what they showed.
    if (!db::hasRows(row)) return;
    row->moveFirst();
    // The loaded row is captured before the boxes change.
    m_loaded = row->loadedRow();
    const struct {
        QWidget* box;
        const char* column;
    } order[] = {
        {Text1, "YgId"},        {Text2, "Ygname"},      {DataCombo1, "Ygguang"}, {DataCombo2, "Ygming"},
        {Combo1, "Ygsex"},      {Combo2, "Ygmarried"},  {DTPicker1, "Ygbirth"},  {DataCombo3, "Ygstudy"},
        {DataCombo4, "YgPart"}, {DataCombo5, "Ygunit"}, {DataCombo6, "Ygclass"}, {DataCombo7, "Ygzu"},
        {Text3, "Yguid"},       {DTPicker2, "YgInFactory"}, {Text5, "Ygborn"},
    };
    for (const auto& f : order) {
        // a null text column empties its box, so nothing of the previous employee stays
        const QString value = row->field(QString::fromLatin1(f.column));
        if (auto* edit = qobject_cast<QLineEdit*>(f.box)) {
            // fillText raises the box limit first, so a stored value longer than the limit is
            // shown uncut.
            fillText(edit, value);
        } else if (auto* combo = qobject_cast<QComboBox*>(f.box)) {
            combo->setEditText(value);
        } else if (auto* date = qobject_cast<QDateEdit*>(f.box)) {
            app::setDateText(date, value);
        }
    }
}

// The grid is rebound, the tree rebuilt and the captions reapplied; the head count is reread only
// when withCount is set.
void FrmPeopleBase::refresh(bool withCount)
{
    runSql(kActiveList);
    app::bindGrid(DataGrid1, rs);
    TreeViewShow();
    GridC();
    if (withCount) CountAll();
}

void FrmPeopleBase::DataGrid1_Click(const QModelIndex& index)
{
    if (!index.isValid()) return;
    // Keeps the current index on the clicked cell, so later reads of the grid use the same row.
    if (DataGrid1->currentIndex() != index) DataGrid1->setCurrentIndex(index);
    const QString cell = index.data().toString().trimmed();
    const QString name = app::cellByCaption(DataGrid1, QStringLiteral("姓名")).trimmed();
    // The clicked cell's text and that row's name pick the register row together.
    runSql(db::registerRowSql(cell, QStringLiteral(" and ") + db::sqlIs(QStringLiteral("Ygname"), name)));
    if (!rs) {
        // A failed read clears the form and disables edit and delete before the notice is shown.
        dropShown();
        return app::queryErrorNotice(msg);
    }
    // No matching row leaves the form and buttons as they were.
    if (!db::hasRows(rs)) return;
    cmdEdit->setEnabled(true);
    cmdDelete->setEnabled(true);
    recordFill(rs);
}

void FrmPeopleBase::tvTreeView_NodeClick(QTreeWidgetItem* node)
{
    if (!node) return;
    const QString text = node->text(0);
    int all = 0, inPart = 0;
    QString failure;
    {
        const db::FailureWatch watch;  // under a lock, the first read waits and the others fail at once
        all = db::CountSQL(QStringLiteral("select * from LYYgBase where YgYesOrNo ='T'"), msg);
        sql = QStringLiteral("select * from LYYgBase where YgPart = '") + db::sqlQuote(text) + QStringLiteral("' and YgYesOrNo ='T'");
        inPart = db::CountSQL(sql, msg);
        runSql(db::registerRowSql(text));
        // Takes the first failure among the three reads above.
        failure = watch.firstFailure();
    }
    if (!failure.isEmpty()) {
        m_panel1->clear();  // no count that was not read
        if (node->parent() && node->parent()->parent()) dropShown();  // an employee's node
        return app::queryErrorNotice(failure);
    }
    // An employee node's text is a number that matches no department, so its count is 0 and the
    // panel keeps its previous text.
    if (inPart > 0)
        m_panel1->setText(QStringLiteral("公司總人數:") + QString::number(all) + QStringLiteral("  ") + text
                          + QStringLiteral("人數:") + QString::number(inPart));
    // A node whose text picks no register row leaves the boxes as they were.
    if (!db::hasRows(rs)) return;
    cmdEdit->setEnabled(true);
    cmdDelete->setEnabled(true);
    recordFill(rs);
}

void FrmPeopleBase::dropShown()
{
    AllTextP();
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
}

void FrmPeopleBase::fillText(QLineEdit* box, const QString& value)
{
    // setText cuts text to maxLength, so the limit is raised first; a 25-character value then sets
    // the limit to 25.
    if (value.size() > box->maxLength()) box->setMaxLength(int(value.size()));
    box->setText(value);
}

}  // namespace employees
