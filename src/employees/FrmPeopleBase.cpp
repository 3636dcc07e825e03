#include "FrmPeopleBase.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Pictures.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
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
using app::makeText;

const QString kActiveList = QStringLiteral("select * from LYYgBase where YgYesOrNo ='T' order by YgId");
constexpr int kKeyRole = Qt::UserRole;
constexpr int kPendingRole = Qt::UserRole + 1;  // numbers of a department's employees not yet shown
constexpr int kIdLimit = 20;
constexpr int kUidLimit = 18;

const app::CaptionList& gridCaptions()
{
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

QDate dateOfText(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, db::shortDateStyle());
    if (!d.isValid()) d = QDate::fromString(t, Qt::ISODate);
    return d;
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
    Label1 = app::makeHeading(this, QStringLiteral("Label1"), QStringLiteral("人事資料管理"));
    Frame5 = new QGroupBox(QStringLiteral("是否新進員工"), this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* f5 = new QHBoxLayout(Frame5);
    f5->setContentsMargins(10, 2, 10, 4);
    Option3 = new QRadioButton(QStringLiteral("是"), Frame5);
    Option3->setObjectName(QStringLiteral("Option3"));
    Option3->setChecked(true);
    Option4 = new QRadioButton(QStringLiteral("否"), Frame5);
    Option4->setObjectName(QStringLiteral("Option4"));
    f5->addWidget(Option3);
    f5->addSpacing(16);
    f5->addWidget(Option4);
    top->addSpacing(220);
    top->addWidget(Label1, 1);
    top->addWidget(Frame5);
    root->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    f1->setContentsMargins(3, 3, 3, 3);
    tvTreeView = new QTreeWidget(Frame1);
    tvTreeView->setObjectName(QStringLiteral("tvTreeView"));
    tvTreeView->setHeaderHidden(true);
    tvTreeView->setColumnCount(1);
    tvTreeView->setUniformRowHeights(true);
    f1->addWidget(tvTreeView);
    Frame1->setFixedWidth(210);
    middle->addWidget(Frame1);

    auto* right = new QVBoxLayout;
    auto* Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(Frame2);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    Text1 = makeText(Frame2, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text2 = makeText(Frame2, QStringLiteral("Text2"));
    DataCombo1 = app::makeCombo(Frame2, QStringLiteral("DataCombo1"));
    DataCombo2 = app::makeCombo(Frame2, QStringLiteral("DataCombo2"));
    Combo1 = app::makeCombo(Frame2, QStringLiteral("Combo1"), {QStringLiteral("男"), QStringLiteral("女")});
    Combo2 = app::makeCombo(Frame2, QStringLiteral("Combo2"), {QStringLiteral("已婚"), QStringLiteral("未婚")});
    DTPicker1 = makeDate(Frame2, QStringLiteral("DTPicker1"));
    DataCombo3 = app::makeCombo(Frame2, QStringLiteral("DataCombo3"));
    DataCombo4 = app::makeCombo(Frame2, QStringLiteral("DataCombo4"));
    DataCombo5 = app::makeCombo(Frame2, QStringLiteral("DataCombo5"));
    DataCombo6 = app::makeCombo(Frame2, QStringLiteral("DataCombo6"));
    DataCombo7 = app::makeCombo(Frame2, QStringLiteral("DataCombo7"));
    Text3 = makeText(Frame2, QStringLiteral("Text3"));
    DTPicker2 = makeDate(Frame2, QStringLiteral("DTPicker2"));
    Text4 = makeText(Frame2, QStringLiteral("Text4"));
    Text4->setReadOnly(true);
    Text5 = makeText(Frame2, QStringLiteral("Text5"));
    for (QComboBox* c : {DataCombo1, DataCombo2, Combo1, Combo2, DataCombo3, DataCombo4, DataCombo5, DataCombo6, DataCombo7})
        c->setMinimumWidth(110);

    const auto label = [&](const QString& text, int row, int col) {
        auto* l = new QLabel(text, Frame2);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, row, col);
    };
    const struct {
        const char* caption;
        QWidget* box;
        int row, col, span;
    } cells[] = {
        {"工號", Text1, 0, 0, 1},      {"姓名", Text2, 0, 2, 1},      {"籍貫", DataCombo1, 0, 4, 1},
        {"民族", DataCombo2, 0, 6, 1}, {"性別", Combo1, 1, 0, 1},     {"婚姻狀況", Combo2, 1, 2, 1},
        {"出生日期", DTPicker1, 1, 4, 1}, {"學歷", DataCombo3, 1, 6, 1}, {"部門", DataCombo4, 2, 0, 1},
        {"單位", DataCombo5, 2, 2, 1}, {"組", DataCombo6, 2, 4, 1},   {"職位", DataCombo7, 2, 6, 1},
        {"身份證", Text3, 3, 0, 3},    {"入廠日期", DTPicker2, 3, 4, 1}, {"工作狀況", Text4, 3, 6, 1},
        {"地址", Text5, 4, 0, 7},
    };
    for (const auto& c : cells) {
        label(QString::fromUtf8(c.caption), c.row, c.col);
        grid->addWidget(c.box, c.row, c.col + 1, 1, c.span);
    }
    for (int col = 1; col < 8; col += 2) grid->setColumnStretch(col, 1);
    right->addWidget(Frame2);

    auto* Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(Frame3);
    f3->setContentsMargins(8, 6, 8, 6);
    auto* buttons = new QHBoxLayout;
    cmdadd = app::makeButton(Frame3, QStringLiteral("cmdadd"), QStringLiteral("新增(&A)"));
    cmdEdit = app::makeButton(Frame3, QStringLiteral("cmdEdit"), QStringLiteral("修改(&E)"));
    cmdDelete = app::makeButton(Frame3, QStringLiteral("cmdDelete"), QStringLiteral("刪除(&D)"));
    cmdp = app::makeButton(Frame3, QStringLiteral("cmdp"), QStringLiteral("清空(&P)"));
    cmdcancle = app::makeButton(Frame3, QStringLiteral("cmdcancle"), QStringLiteral("退出(&C)"));
    cmdpay = app::makeButton(Frame3, QStringLiteral("cmdpay"), QStringLiteral("薪資設定"));
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    for (QPushButton* b : {cmdadd, cmdEdit, cmdDelete, cmdp, cmdcancle, cmdpay}) {
        b->setMinimumWidth(86);
        buttons->addWidget(b);
    }
    f3->addLayout(buttons);
    auto* Frame4 = new QGroupBox(Frame3);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QHBoxLayout(Frame4);
    f4->setContentsMargins(8, 3, 8, 3);
    Option1 = new QRadioButton(QStringLiteral("按姓名"), Frame4);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("按工號"), Frame4);
    Option2->setObjectName(QStringLiteral("Option2"));
    Text6 = makeText(Frame4, QStringLiteral("Text6"));
    cmdseek = app::makeButton(Frame4, QStringLiteral("cmdseek"), QStringLiteral("查詢(&F)"));
    cmdseek->setMinimumWidth(86);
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
    QList<QWidget*> tabs = chain;
    tabs << cmdEdit << cmdDelete << cmdp << cmdcancle << cmdpay;
    for (int i = 0; i + 1 < tabs.size(); ++i) setTabOrder(tabs[i], tabs[i + 1]);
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
    connect(tvTreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { tvTreeView_NodeClick(node); });
    connect(tvTreeView, &QTreeWidget::itemExpanded, this, &FrmPeopleBase::addEmployeeNodes);
    connect(Option1, &QRadioButton::clicked, this, [this] { OptionColor(Option1, {Option2}); });
    connect(Option2, &QRadioButton::clicked, this, [this] { OptionColor(Option2, {Option1}); });
    connect(Option3, &QRadioButton::clicked, this, [this] {
        OptionColor(Option3, {Option4});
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
    DTPicker1->setDate(db::today());
    DTPicker2->setDate(db::today());
    CountAll();
    TreeViewShow();
    AllTextP();
    runSql(kActiveList);
    app::bindGrid(DataGrid1, rs);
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
        if (ids.isEmpty()) continue;
        partNode->setData(0, kPendingRole, ids);
        partNode->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    tvTreeView->addTopLevelItem(rootNode);
    rootNode->setExpanded(true);
}

void FrmPeopleBase::addEmployeeNodes(QTreeWidgetItem* part)
{
    const QStringList ids = part->data(0, kPendingRole).toStringList();
    if (ids.isEmpty()) return;
    part->setData(0, kPendingRole, QVariant());
    static const QIcon employee = app::treeNodeIcon(2);
    QList<QTreeWidgetItem*> nodes;
    nodes.reserve(ids.size());
    for (const QString& id : ids) {
        auto* node = new QTreeWidgetItem(QStringList{id});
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
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5, Text6}) box->clear();
    for (QComboBox* box : {DataCombo1, DataCombo2, DataCombo3, DataCombo4, DataCombo5, DataCombo6, DataCombo7, Combo1, Combo2})
        box->setEditText(QString());
}

QString FrmPeopleBase::boxText(QWidget* box) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit->text().trimmed();
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText().trimmed();
    if (auto* date = qobject_cast<QDateEdit*>(box)) return db::shortDate(date->date());
    return QString();
}

void FrmPeopleBase::recordFill(const db::RecordsetPtr& row)
{
    if (!db::hasRows(row)) return;
    row->moveFirst();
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
            fillText(edit, value);
        } else if (auto* combo = qobject_cast<QComboBox*>(f.box)) {
            combo->setEditText(value);
        } else if (auto* date = qobject_cast<QDateEdit*>(f.box)) {
            const QDate d = dateOfText(value);
            if (d.isValid()) date->setDate(d);
        }
    }
}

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
    if (DataGrid1->currentIndex() != index) DataGrid1->setCurrentIndex(index);
    const QString cell = index.data().toString().trimmed();
    const QString name = app::cellByCaption(DataGrid1, QStringLiteral("姓名")).trimmed();
    runSql(QStringLiteral("select * from LYYgBase where YgId ='") + db::sqlQuote(cell) + QStringLiteral("'and Ygname = '")
           + db::sqlQuote(name) + QStringLiteral("'"));
    if (!db::hasRows(rs)) return;
    cmdEdit->setEnabled(true);
    cmdDelete->setEnabled(true);
    recordFill(rs);
}

void FrmPeopleBase::tvTreeView_NodeClick(QTreeWidgetItem* node)
{
    if (!node) return;
    const QString text = node->text(0);
    const int all = db::CountSQL(QStringLiteral("select * from LYYgBase where YgYesOrNo ='T'"), msg);
    sql = QStringLiteral("select * from LYYgBase where YgPart = '") + db::sqlQuote(text) + QStringLiteral("' and YgYesOrNo ='T'");
    const int inPart = db::CountSQL(sql, msg);
    if (inPart > 0)
        m_panel1->setText(QStringLiteral("公司總人數:") + QString::number(qMax(all, 0)) + QStringLiteral("  ") + text
                          + QStringLiteral("人數:") + QString::number(inPart));
    runSql(QStringLiteral("select * from LYYgBase where YgId ='") + db::sqlQuote(text.trimmed()) + QStringLiteral("'"));
    if (!db::hasRows(rs)) return;
    cmdEdit->setEnabled(true);
    cmdDelete->setEnabled(true);
    recordFill(rs);
}

void FrmPeopleBase::fillText(QLineEdit* box, const QString& value)
{
    if (value.size() > box->maxLength()) box->setMaxLength(int(value.size()));
    box->setText(value);
}

}  // namespace employees
