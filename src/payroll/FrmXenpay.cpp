#include "FrmXenpay.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "data/Database.h"
#include "data/SqlText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace payroll {

using namespace app;

namespace {

struct Box {
    const char* label;      // objectName of its label
    const char* caption;    // label text
    const char* column;     // LYYgBase column
};

// Text1..Text14 in order; the four identity boxes first, then the ten amounts.
const Box kBoxes[] = {
    {"Label2", "工號", "YgId"},
    {"Label3", "姓名", "Ygname"},
    {"Label4", "單位", "Ygunit"},
    {"Label5", "職位", "Ygzu"},
    {"Label6", "日薪(元):", "Ygdaypay"},
    {"Label7", "底薪(元)", "Ygalldaypay"},
    {"Label11", "生活費", "Ygxenpay"},
    {"Label9", "職位津貼", "Ygzupay"},
    {"Label12", "社保費", "Ygsopay"},
    {"Label10", "其他補助", "Ygotherpay"},
    {"Label13", "福利金", "Yggoodpay"},
    {"Label14", "提留金", "Yglostpay"},
    {"Label15", "用品扣款金", "Ygusepay"},
    {"Label8", "加班費(元/小時)", "Ygaddpay"},
};
constexpr int kBoxCount = 14;
constexpr int kFirstAmount = 4;  // Text5

const app::CaptionList& gridCaptions()
{
    static const app::CaptionList captions = {
        {"YgId", "工號"},         {"Ygname", "姓名"},     {"Ygunit", "單位"},     {"Ygzu", "職位"},
        {"Ygdaypay", "日薪"},     {"Ygalldaypay", "底薪"}, {"Ygxenpay", "生活費"}, {"Ygzupay", "職位津貼"},
        {"Ygsopay", "社保費"},    {"Ygotherpay", "其他補助"}, {"Yggoodpay", "福利金"}, {"Yglostpay", "提留金"},
        {"Ygusepay", "用品扣款金"}, {"Ygaddpay", "加班費"},
    };
    return captions;
}

}  // namespace

FrmXenpay::FrmXenpay()
    : ChildWindow(QStringLiteral("frmxenpay"), QStringLiteral("薪資設定"), QStringLiteral("frmxenpay"))
{
    buildLayout();

    connect(DataList1, &QListView::clicked, this, [this] { DataList1_Click(); });
    connect(DataGrid1, &QTableView::clicked, this, [this] { DataGrid1_Click(); });
    connect(cmdfind, &QPushButton::clicked, this, [this] { cmdfind_Click(); });
    connect(cmdsave, &QPushButton::clicked, this, [this] { cmdsave_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdsave_Click(); });
    connect(cmdp, &QPushButton::clicked, this, [this] { AllText(); });
    connect(cmdcancle, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(Option1, &QRadioButton::clicked, this, [this] { OptionColor(Option1, {Option2}); });
    connect(Option2, &QRadioButton::clicked, this, [this] { OptionColor(Option2, {Option1}); });
    connect(Option4, &QRadioButton::clicked, this, [this] { showStatus(true); });
    connect(Option3, &QRadioButton::clicked, this, [this] { showStatus(false); });
}

void FrmXenpay::buildLayout()
{
    Label16 = makeHeading(this, QStringLiteral("Label16"), QStringLiteral("薪資設定"), font().pointSize() + 6);

    // Left column: the employee numbers.
    Frame1 = makeFrame(this, QStringLiteral("Frame1"));
    Label1 = makeLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("員工工號"));
    DataList1 = makeList(Frame1, QStringLiteral("DataList1"), 110);
    DataList1->setUniformItemSizes(true);
    auto* left = new QVBoxLayout(Frame1);
    left->addWidget(Label1);
    left->addWidget(DataList1, 1);

    // The fourteen boxes, four label-and-box pairs to a row.
    Frame2 = makeFrame(this, QStringLiteral("Frame2"));
    QList<Labelled> pairs;
    for (int i = 0; i < kBoxCount; ++i) {
        boxes << makeText(Frame2, QStringLiteral("Text%1").arg(i + 1), 80);
        pairs.append({QString::fromLatin1(kBoxes[i].label), QString::fromUtf8(kBoxes[i].caption), boxes.last()});
    }
    Frame2->setLayout(makeLabelledGrid(Frame2, pairs, {.perRow = 4, .spacing = 8}));

    // The buttons in one row.
    Frame3 = makeFrame(this, QStringLiteral("Frame3"));
    Frame3->setLayout(makeButtonRow(Frame3,
                                    {{&cmdsave, "cmdsave", "保存(&S)"},
                                     {&cmdEdit, "cmdEdit", "修改(&E)"},
                                     {&cmdp, "cmdp", "清空(&P)"},
                                     {&cmdcancle, "cmdcancle", "返回(&C)"}},
                                    96));

    // Search: by number or name, among employees in service or gone.
    Frame4 = makeFrame(this, QStringLiteral("Frame4"));
    Option1 = makeOption(Frame4, QStringLiteral("Option1"), QStringLiteral("按工號"));
    Option2 = makeOption(Frame4, QStringLiteral("Option2"), QStringLiteral("按姓名"));
    Text15 = makeText(Frame4, QStringLiteral("Text15"), 140);
    cmdfind = makeButton(Frame4, QStringLiteral("cmdfind"), QStringLiteral("查找(&F)"));
    Frame5 = makeFrame(Frame4, QStringLiteral("Frame5"), QStringLiteral("是否離職"));
    Option4 = makeOption(Frame5, QStringLiteral("Option4"), QStringLiteral("否"));
    Option3 = makeOption(Frame5, QStringLiteral("Option3"), QStringLiteral("是"));
    auto* keyGroup = new QButtonGroup(this);
    keyGroup->addButton(Option1);
    keyGroup->addButton(Option2);
    auto* flagGroup = new QButtonGroup(this);
    flagGroup->addButton(Option4);
    flagGroup->addButton(Option3);
    auto* flags = new QHBoxLayout(Frame5);
    flags->addWidget(Option4);
    flags->addWidget(Option3);
    auto* search = new QHBoxLayout(Frame4);
    search->addWidget(Option1);
    search->addWidget(Option2);
    search->addWidget(Text15, 1);
    search->addWidget(cmdfind);
    search->addSpacing(16);
    search->addWidget(Frame5);

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->horizontalHeader()->setMinimumSectionSize(50);
    DataGrid1->horizontalHeader()->setResizeContentsPrecision(200);
    DataGrid1->verticalHeader()->setDefaultSectionSize(22);

    StatusBar1 = makeStatusBar(this, &Panel1);

    auto* right = new QVBoxLayout;
    right->addWidget(Frame2);
    right->addWidget(Frame3);
    right->addWidget(Frame4);
    right->addWidget(DataGrid1, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(Frame1);
    body->addLayout(right, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 0);
    outer->addWidget(Label16);
    outer->addLayout(body, 1);
    outer->addWidget(StatusBar1);

    // Tab: the boxes row by row, then the buttons.
    setTabChain(QList<QWidget*>(boxes.begin(), boxes.end()) + QList<QWidget*>{cmdsave, cmdEdit, cmdp, cmdcancle});
}

void FrmXenpay::load()
{
    OptionColor(Option1, {Option2});
    showStatus(true);
}

QString FrmXenpay::panel1Text() const
{
    return Panel1->text();
}

QString FrmXenpay::statusFlag() const
{
    return Option3->isChecked() ? QStringLiteral("F") : QStringLiteral("T");
}

// The employees in service ("否") or those who have left ("是") in the list and the grid. When they
// cannot be read, the list, the grid and the count stand empty, and the failure is told (by the
// opening, when it is the opening's).
void FrmXenpay::showStatus(bool inService)
{
    if (inService) OptionColor(Option4, {Option3});
    else OptionColor(Option3, {Option4});
    runSql(QStringLiteral("select * from LYYgBase where YgYesOrNo ='") + (inService ? "T" : "F") + QStringLiteral("'"));
    app::bindList(DataList1, rs, QStringLiteral("YgId"));
    showInGrid();
    if (!rs) {
        Panel1->clear();
        if (!db::FailureWatch::active()) app::queryErrorNotice(msg);
        return;
    }
    Panel1->setText((inService ? QStringLiteral("公司總人數:") : QStringLiteral("公司離職總人數:"))
                    + QString::number(db::countOf(rs)));
}

// The current recordset in the grid, captioned, its columns as wide as their contents.
void FrmXenpay::showInGrid()
{
    app::bindGrid(DataGrid1, rs);
    app::GridC(DataGrid1, gridCaptions());
    DataGrid1->resizeColumnsToContents();
}

// Every box from the first row; a column without a value empties its box. A pick that could not be
// read is told and shows no one: no other employee's settings stay in the boxes.
void FrmXenpay::fillFrom(const db::RecordsetPtr& row)
{
    if (!row) {
        AllText();
        return app::queryErrorNotice(msg);
    }
    if (!db::hasRows(row)) return;
    row->moveFirst();
    for (int i = 0; i < kBoxCount; ++i) boxes[i]->setText(row->field(QString::fromLatin1(kBoxes[i].column)));
    m_loaded = row->loadedRow();
}

void FrmXenpay::AllText()
{
    for (QLineEdit* box : std::as_const(boxes)) box->clear();
    m_loaded = db::LoadedRow();
}

// Each empty amount box becomes "0".
void FrmXenpay::AllCon()
{
    for (int i = kFirstAmount; i < kBoxCount; ++i)
        if (boxes[i]->text().trimmed().isEmpty()) boxes[i]->setText(QStringLiteral("0"));
}

void FrmXenpay::DataList1_Click()
{
    const QModelIndex index = DataList1->currentIndex();
    if (!index.isValid()) return;
    runSql(db::registerRowSql(index.data().toString(), db::andRowId(app::currentRowId(DataList1))));
    fillFrom(rs);
}

// Loads a row only when the click fell on a number: the current cell is matched as YgId.
void FrmXenpay::DataGrid1_Click()
{
    const QModelIndex index = DataGrid1->currentIndex();
    if (!index.isValid()) return;
    const QString id = index.data().toString().trimmed();
    const QString name = app::cellByCaption(DataGrid1, QStringLiteral("姓名")).trimmed();
    runSql(db::registerRowSql(id, QStringLiteral(" and ") + db::sqlIs(QStringLiteral("Ygname"), name)));
    fillFrom(rs);
}

void FrmXenpay::cmdfind_Click()
{
    const QString text = Text15->text().trimmed();
    const bool byNumber = Option1->isChecked();
    if (text.isEmpty()) {
        app::notice(byNumber ? QStringLiteral("請輸入工號!") : QStringLiteral("請輸入姓名!"));
        Text15->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (byNumber)
        runSql(db::registerRowSql(text, QStringLiteral(" and YgYesOrNo ='") + statusFlag() + QStringLiteral("'")));
    else
        runSql(QStringLiteral("select * from LYYgBase where Ygname ='") + db::sqlQuote(text)
               + QStringLiteral("' and YgYesOrNo ='") + statusFlag() + QStringLiteral("' order by YgId"));

    if (!rs) return app::queryErrorNotice(msg);
    const int found = rs->recordCount();
    if (found == 0) {
        app::notice(QStringLiteral("沒有與之相關的記錄!請核查再輸入!"));
        AllText();
        SelectAllText(Text15);
        return;
    }
    if (byNumber || found == 1) {
        fillFrom(rs);
        return;
    }
    app::notice(QStringLiteral("找到了") + QString::number(found) + QStringLiteral("條記錄!"));
    showInGrid();
}

// Writes the ten amounts into the employee's existing row; nothing else of the row changes.
void FrmXenpay::cmdsave_Click()
{
    for (int i = kFirstAmount; i < kBoxCount; ++i) {
        const QString t = boxes[i]->text().trimmed();
        if (const QString refused = db::amountNotice(t, QStringLiteral("只能輸入數字")); !t.isEmpty() && !refused.isEmpty()) {
            app::notice(refused);
            SelectAllText(boxes[i]);
            return;
        }
    }
    // A number without a register row gets no settings: refused before the question and again
    // inside the write, where the row is read and changed.
    const QString id = boxes[0]->text().trimmed();
    if (const app::Refusal unknown = app::requireEmployee(id, boxes[0])) return unknown();
    if (!app::ask(QStringLiteral("真的要添加員工") + boxes[1]->text() + QStringLiteral("的薪資設定嗎?"))) return;

    // The row loaded into the boxes is written only while each amount still holds the value shown.
    db::RecordsetPtr row;
    const bool ok = writeChecked(
        [&] { return app::requireEmployee(id, boxes[0]); },
        [&] {
            sql = db::registerRowSql(id);
            row = db::ExecuteSQL(sql, msg);
            if (!db::hasRows(row)) return false;
            row->moveFirst();
            AllCon();
            for (int i = kFirstAmount; i < kBoxCount; ++i)
                row->setField(QString::fromLatin1(kBoxes[i].column), boxes[i]->text().trimmed());
            return row->update(m_loaded);
        });
    if (!ok) return;
    m_loaded = row->loadedRow();
    app::notice(QStringLiteral("資料已經成功添加!"));
}

}  // namespace payroll
