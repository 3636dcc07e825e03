/*
 * Shows one month's wage rows from LYYgPay in a grid and prints them as one of five reports. The
 * constructor builds the window and wires the buttons, and load must then fill the year, month,
 * unit and class pickers. The query and print buttons both pass checks and then whereText, which
 * turns the pickers and the number range into a where clause. Printing goes by the checked option:
 * printRows renumbers the wages of one YgYesOrNo flag before its query, and printSummary sums per
 * unit. Every query result lands in the inherited rs, which both the grid and the report read.
 */
#include "FrmPayprint.h"

#include "PrintSupport.h"
#include "ReportView.h"
#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "app/YearMonthPickers.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"
#include "payroll/WageRecord.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

using namespace app;

namespace {

// One print choice: which rows, which report, which title.
struct PrintChoice {
    // Object name of the radio button built for this choice; caption is the button's text.
    const char* option;
    const char* caption;
    const char* flag;         // YgYesOrNo of the rows printed; nullptr: the summary of every row
    const char* countSuffix;  // after "共有" + N
    // Name of the report layout handed to showReport.
    const char* layout;
    const char* ending;       // of the title
    // Report section that holds the "label24" title label: the report header for the summary, the
    // page header for the others.
    int section;              // of the title label
};

// Option1..Option5, in the order the print button looks for the chosen one.
const PrintChoice kChoices[] = {
    {"Option1", "在職員工薪資條打印", "T", "記錄要打印", "rspYgPayPrintAllNew", "月份在職員工薪資條", PageHeader},
    {"Option2", "在職員工薪資表打印", "T", "條記錄要打印", "rspAllPayPrint", "月份在職員工薪資表", PageHeader},
    {"Option3", "薪資匯總表打印", nullptr, nullptr, "rspAllPayPrintAll", "月份薪資匯總表", ReportHeader},
    {"Option4", "離職員工薪資條打印", "F", "記錄要打印", "rspYgPayPrintAllNew", "月份離職員工薪資條", PageHeader},
    {"Option5", "離職員工薪資表打印", "F", "條記錄要打印", "rspAllPayPrint", "月份離職員工薪資表", PageHeader},
};
// cmdPrint_Click walks kChoices and options with one counter, so this must equal both the entries
// of kChoices and the buttons built from them.
constexpr int kChoiceCount = 5;

// sum() adds exactly, as decimals (db::registerExactSum): amounts that cancel leave nothing behind.
const QString kSummarySql = QStringLiteral(
    "select Ygyear,Ygmonth,Ygunit,sum(Ygjobpay) as Ygjobpay,sum(Ygaddpay) as Ygaddpay,sum(Ygzupay) as Ygzupay,"
    "sum(Ygallworkpay) as Ygallworkpay,sum(Ygcapay) as Ygcapay,sum(Ygotherpay) as Ygotherpay,"
    "sum(Ygzucenca) as Ygzucenca,sum(Ygorderpay) as Ygorderpay,sum(Ygshenpay) as Ygshenpay,"
    "sum(Ygsatpay) as Ygsatpay,sum(Ygfupay) as Ygfupay,sum(Ygcostpay) as Ygcostpay,sum(Ygcappay) as Ygcappay,"
    "sum(Ygtipay) as Ygtipay,sum(Ygothercostpay) as Ygothercostpay,sum(Ygallothercostpay) as Ygallothercostpay,"
    "sum(Ygmustpay) as Ygmustpay,sum(YgaddworkpayMust) as YgaddworkpayMust,count(YgId) as PeoPleTotal "
    "from LYYgPay where Ygyear='");

}  // namespace

FrmPayprint::FrmPayprint()
    : ChildWindow(QStringLiteral("frmpayprint"), QStringLiteral("員工工資查詢打印"), QStringLiteral("frmpayprint"))
{
    // The layout comes first because the connects below use the buttons and options it creates.
    buildLayout();
    connect(cmdYes, &QPushButton::clicked, this, [this] { cmdYes_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdp, &QPushButton::clicked, this, [this] { cmdp_Click(); });
    connect(cmdcancle, &QPushButton::clicked, this, [this] { closeWindow(); });
    // Each option passes itself to chooseOption, which recolours the checked one.
    for (QRadioButton* o : std::as_const(options))
        connect(o, &QRadioButton::clicked, this, [this, o] { chooseOption(o); });
}

void FrmPayprint::buildLayout()
{
    Label1 = makeHeading(this, QStringLiteral("Label1"), QStringLiteral("員工工資查詢打印"), font().pointSize() + 8);

    Frame1 = makeMonthFrame(this, DataCombo1, DataCombo2);

    Frame2 = makeFrame(this, QStringLiteral("Frame2"));
    DataCombo3 = makeCombo(Frame2, QStringLiteral("DataCombo3"));
    DataCombo4 = makeCombo(Frame2, QStringLiteral("DataCombo4"));
    Text1 = makeText(Frame2, QStringLiteral("Text1"));
    Text2 = makeText(Frame2, QStringLiteral("Text2"));
    // Unit, class and the number range. When a number range is given, whereText clears the unit
    // box.
    Frame2->setLayout(makeLabelledGrid(Frame2,
                                       {{"Label4", "單位", DataCombo3},
                                        {"Label5", "班組", DataCombo4},
                                        {"Label7", "工號從", Text1},
                                        {"Label8", "到", Text2}},
                                       {.labels = Qt::AlignLeft}));

    Frame4 = makeFrame(this, QStringLiteral("Frame4"));
    // The group makes the five options exclusive, so at most one is checked when cmdPrint_Click
    // looks for it.
    auto* group = new QButtonGroup(this);
    for (const PrintChoice& c : kChoices) {
        QRadioButton* o = makeOption(Frame4, c.option, QString::fromUtf8(c.caption));
        group->addButton(o);
        options << o;
    }
    options[0]->setChecked(true);
    auto* choices = new QGridLayout(Frame4);
    // The in-service slip and sheet go on the top row, the leaver slip and sheet under them, and
    // the summary at the end of the second row. The tab chain follows this visual order, not the
    // array order.
    choices->addWidget(options[0], 0, 0);
    choices->addWidget(options[1], 0, 1);
    choices->addWidget(options[3], 1, 0);
    choices->addWidget(options[4], 1, 1);
    choices->addWidget(options[2], 1, 2);

    Frame3 = makeFrame(this, QStringLiteral("Frame3"));
    Frame3->setLayout(makeButtonRow(Frame3,
                                    {{&cmdYes, "cmdYes", "查詢(&F)"},
                                     {&cmdPrint, "cmdPrint", "打印(&P)"},
                                     {&cmdp, "cmdp", "清空(&D)"},
                                     {&cmdcancle, "cmdcancle", "返回(&C)"}},
                                    90));

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // resizeColumnsToContents measures at most 200 rows per column, which keeps a large month from
    // slowing the resize.
    DataGrid1->horizontalHeader()->setResizeContentsPrecision(200);
    DataGrid1->verticalHeader()->setDefaultSectionSize(22);
    DataGrid1->setMinimumSize(760, 260);

    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(Frame2);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame4);
    right->addWidget(Frame3);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(Label1);
    outer->addLayout(top);
    outer->addWidget(DataGrid1, 1);
    setTabChain({DataCombo1, DataCombo2, DataCombo3, DataCombo4, Text1, Text2, options[0], options[1], options[3], options[4],
                 options[2], cmdYes, cmdPrint, cmdp, cmdcancle, DataGrid1});
}

void FrmPayprint::load()
{
    // Colours the default choice before the pickers are filled.
    chooseOption(options[0]);
    // The month table's rows become the current rs until the next query replaces them.
    rs = app::loadYearMonthPickers(DataCombo1, DataCombo2, QStringLiteral("select * from LYYearmonth"),
                                   app::PickerOrder::TextsFirst, db::today());
    app::bindCombo(DataCombo3, runSql(QStringLiteral("select * from LYUnit")), QStringLiteral("Ygunit"));
    app::bindCombo(DataCombo4, runSql(QStringLiteral("select * from LYClass")), QStringLiteral("YgClass"));
}

void FrmPayprint::chooseOption(QRadioButton* chosen)
{
    OptionColor(chosen, options);
}

void FrmPayprint::GridChina()
{
    app::GridC(DataGrid1, payroll::wageGridCaptions());
}

// The refusals shared by the query and the print button.
bool FrmPayprint::checks()
{
    // Each refusal shows its message, moves focus to the box that needs filling and yields false,
    // so the caller returns at once.
    const auto refuse = [](const QString& text, QWidget* focus) {
        app::notice(text);
        focus->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (DataCombo1->currentText().trimmed().isEmpty()) return refuse(QStringLiteral("請選擇年份!"), DataCombo1);
    if (DataCombo2->currentText().trimmed().isEmpty()) return refuse(QStringLiteral("請選擇月份!"), DataCombo2);
    // The number range needs both ends or neither, and a lone end puts focus on the empty one.
    const bool from = !Text1->text().trimmed().isEmpty();
    const bool to = !Text2->text().trimmed().isEmpty();
    if (from && !to) return refuse(QStringLiteral("請輸入工號"), Text2);
    if (to && !from) return refuse(QStringLiteral("請輸入工號"), Text1);
    return true;
}

// The month and the filters; a number range replaces the unit (and, printing, the class).
QString FrmPayprint::whereText(bool printing)
{
    const QString from = Text1->text().trimmed();
    const QString to = Text2->text().trimmed();
    // Year and month are always part of the clause; monthCondition builds the month test on
    // Ygmonth.
    QString where = QStringLiteral(" where Ygyear='") + db::sqlQuote(DataCombo1->currentText().trimmed())
                    + QStringLiteral("' and ") + monthCondition(QStringLiteral("Ygmonth"), DataCombo2->currentText());
    // This clears the unit box on the form itself, so after a ranged query the unit box shows
    // empty.
    if (!from.isEmpty() || !to.isEmpty()) {
        DataCombo3->setEditText(QString());
        // Only printing also clears the class, so a query with a number range still honours a
        // chosen class.
        if (printing) DataCombo4->setEditText(QString());
    }
    // Read after the clearing above, so a cleared box adds no condition.
    const QString unit = DataCombo3->currentText().trimmed();
    const QString team = DataCombo4->currentText().trimmed();
    if (!unit.isEmpty()) where += QStringLiteral(" and Ygunit ='") + db::sqlQuote(unit) + QStringLiteral("'");
    if (!team.isEmpty()) where += QStringLiteral(" and Ygclass ='") + db::sqlQuote(team) + QStringLiteral("'");
    // YgId is compared as quoted text with inclusive bounds: from "100" to "200" adds YgId >='100'
    // and YgId <='200'.
    if (!from.isEmpty()) where += QStringLiteral(" and YgId >='") + db::sqlQuote(from) + QStringLiteral("'");
    if (!to.isEmpty()) where += QStringLiteral(" and YgId <='") + db::sqlQuote(to) + QStringLiteral("'");
    return where;
}

void FrmPayprint::cmdYes_Click()
{
    if (!checks()) return;
    const QString where = whereText(false);
    if (!runSql(QStringLiteral("select * from LYYgPay") + where + QStringLiteral("order by YgId"))) {
        app::queryErrorNotice(msg);
        return;
    }
    // The count notice comes before the grid is bound.
    app::notice(QStringLiteral("找到了") + QString::number(rs->recordCount()) + QStringLiteral("條記錄!"));
    app::bindGrid(DataGrid1, rs);
    // Applied after bindGrid so the captions land on the new columns.
    GridChina();
    DataGrid1->resizeColumnsToContents();
}

void FrmPayprint::cmdPrint_Click()
{
    // If the company name cannot be read, nothing is checked or printed.
    QString company;
    if (!readCompanyName(&company)) return;
    if (!checks()) return;
    // whereText runs for every choice, so a number range clears the unit and class boxes even when
    // the summary is printed, though the summary ignores the clause.
    const QString where = whereText(true);
    // The first checked option wins; with none checked nothing is printed.
    for (int i = 0; i < kChoiceCount; ++i) {
        if (!options[i]->isChecked()) continue;
        if (kChoices[i].flag) printRows(i, where, company);
        else printSummary(i, company);
        return;
    }
}

// Company + year + "年" + month + the ending; the picker texts as they stand.
QString FrmPayprint::title(const QString& company, const QString& ending) const
{
    // The picker texts are used untrimmed: year "2005" and month "3" give company + "2005年3" +
    // ending.
    return company + DataCombo1->currentText() + QStringLiteral("年") + DataCombo2->currentText() + ending;
}

void FrmPayprint::printRows(int choice, const QString& where, const QString& company)
{
    const PrintChoice& c = kChoices[choice];
    // "T" or "F", which selects both the rows renumbered and the rows printed.
    const QString flag = QString::fromLatin1(c.flag);
    QString status;
    // The wages of the month and flag are renumbered before the query; on failure the status is
    // shown and nothing prints.
    if (!renumberWages(DataCombo1->currentText().trimmed(), DataCombo2->currentText().trimmed(), flag, &status)) {
        app::queryErrorNotice(status);
        return;
    }
    // The flag is added after the filters, and ordering by unit, class and number keeps each
    // unit's slips together.
    if (!runSql(QStringLiteral("select * from LYYgPay") + where + QStringLiteral(" and YgYesOrNo ='") + flag
                + QStringLiteral("' order by Ygunit,Ygclass,YgId"))) {
        app::queryErrorNotice(msg);
        return;
    }
    app::notice(QStringLiteral("共有") + QString::number(rs->recordCount()) + QString::fromUtf8(c.countSuffix));
    // The title goes into "label24" of the choice's section.
    showReport({QString::fromLatin1(c.layout), rs,
                {{c.section, QStringLiteral("label24"), title(company, QString::fromUtf8(c.ending))}}});
}

// Sums per unit of every row of the month: the filters and the flag play no part.
void FrmPayprint::printSummary(int choice, const QString& company)
{
    const PrintChoice& c = kChoices[choice];
    // kSummarySql stops after Ygyear=', so the quoted year and the closing quote are appended
    // here. count(YgId) gives each unit's head count as PeoPleTotal.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // one line per unit, whichever form of the month its rows were stored with
    runSql(kSummarySql + db::sqlQuote(DataCombo1->currentText().trimmed()) + QStringLiteral("' and ")
           + monthCondition(QStringLiteral("Ygmonth"), DataCombo2->currentText()) + QStringLiteral(" group by Ygunit,Ygyear"));
    // The cursor is restored before the result check, so an error notice never appears under the
    // busy cursor.
    QApplication::restoreOverrideCursor();
    // Success is judged by rs after the call.
    if (!rs) {
        app::queryErrorNotice(msg);
        return;
    }
    showReport({QString::fromLatin1(c.layout), rs,
                {{c.section, QStringLiteral("label24"), title(company, QString::fromUtf8(c.ending))}}});
}

// Clears only the filters; the year, month, chosen option and grid stay as they are.
void FrmPayprint::cmdp_Click()
{
    DataCombo3->setEditText(QString());
    Text1->clear();
    Text2->clear();
    DataCombo4->setEditText(QString());
}

}  // namespace reports
