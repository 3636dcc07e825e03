/*
 * Prints one of nine detail reports chosen by radio button. cmdPrint_Click builds each query as
 * the option's head, a filter made from the pickers, and the option's tail, then titles the report
 * according to its Kind. The personnel list filters by unit, number and an optional hire-date
 * range and takes no month. The other kinds require a year and month, and the bonus sheets
 * renumber the month's wages of their flag before the query. chooseOption keeps the hire-date
 * boxes editable only for the personnel list, and load must fill the pickers before printing.
 */
#include "FrmYgallthing.h"

#include "PrintSupport.h"
#include "ReportView.h"
#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Platform.h"
#include "app/YearMonthPickers.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reports {

using namespace app;

namespace {

enum class Kind {
    Events,     // a month of an event table; title ends with the report's caption
    Birthdays,  // employees in service born in the month, any year
    Bonus,      // the month's wage rows of one flag, renumbered first
    Personnel,  // employees in service, by unit, number and hire-date range
};

// One option: query = head + filter + tail.
struct DetailOption {
    const char* option;
    const char* caption;
    Kind kind;
    const char* head;
    const char* tail;
    const char* layout;
    const char* flag;    // Bonus: the YgYesOrNo renumbered and printed
    const char* ending;  // Bonus and Personnel: the fixed end of the title
};

// Shared by both bonus options; only their tails differ, by the YgYesOrNo tested.
const char kBonusColumns[] = "select YgId,Ygname,YgNumId,Ygunit,Ygzu,Ygclass,Ygyear,Ygmonth,Ygworkday from LYYgPay";

// The event, birthday and bonus heads carry no where because cmdPrint_Click opens their filter
// with " where ". The personnel head carries its own where, so its filter starts with " and ". The
// birthday and bonus tails add their YgYesOrNo test after the filter.
const DetailOption kOptions[] = {
    {"Option1", "請假明細", Kind::Events, "select * from LYXensat ", "order by YgId", "rptQinsat", nullptr, nullptr},
    {"Option2", "獎懲明細", Kind::Events, "select * from LYYgAddOrOut", " order by YgId", "rptXenSa", nullptr, nullptr},
    {"Option3", "醫療費用明細", Kind::Events, "select * from LYYghospital", "order by YgId,Yghosdata", "rptLYYghospital",
     nullptr, nullptr},
    {"Option4", "離職明細", Kind::Events, "select * from LYYgOutTable", " order by YgId", "rptYgOutTable", nullptr, nullptr},
    {"Option5", "扣款明細", Kind::Events, "select * from LYYgotherCost", " order by YgId", "rptLYYgotherCost", nullptr,
     nullptr},
    {"Option6", "生日明細", Kind::Birthdays, "select * from LYYgBase", " and YgYesOrNo ='T' order by YgId",
     "rptLYYgBirthday", nullptr, nullptr},
    {"Option7", "考核加給(在職)", Kind::Bonus, kBonusColumns, " and YgYesOrNo ='T' order by Ygunit,Ygclass,YgId", "rstAddKo",
     "T", "月份在職考核加給報表"},
    {"Option8", "考核加給(離職)", Kind::Bonus, kBonusColumns, " and YgYesOrNo ='F' order by Ygunit,Ygclass,YgId", "rstAddKo",
     "F", "月份離職考核加給報表"},
    {"Option9", "人事資料明細", Kind::Personnel, "select * from LYYgBase where YgYesOrNo ='T'", " order by YgId", "rptYgBase",
     nullptr, "公司職員人事資料表"},
};
// Must equal the entries of kOptions, since the loops below build and index options with it.
constexpr int kOptionCount = 9;

// A hire date typed as a stored date is read (db::dateOfText: "2003-1-5", "2003/01/05") in the
// form "2003-01-05"; "" for anything else.
QString storedDate(const QString& text)
{
    // "2003/1/5" becomes "2003-01-05", and text that is not a date becomes "".
    const QDate d = db::dateOfText(text);
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

}  // namespace

FrmYgallthing::FrmYgallthing()
    : ChildWindow(QStringLiteral("frmYgallthing"), QStringLiteral("員工資料明細"), QStringLiteral("frmYgallthing"))
{
    buildLayout();
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdp, &QPushButton::clicked, this, [this] { cmdp_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { closeWindow(); });
    // The index is captured, so chooseOption can look up the option's Kind.
    for (int i = 0; i < kOptionCount; ++i)
        connect(options[i], &QRadioButton::clicked, this, [this, i] { chooseOption(i); });
}

void FrmYgallthing::buildLayout()
{
    Label1 = makeHeading(this, QStringLiteral("Label1"), QStringLiteral("請選擇員工資料類別"), font().pointSize() + 8);

    Frame2 = makeFrame(this, QStringLiteral("Frame2"));
    auto* group = new QButtonGroup(this);
    auto* choices = new QGridLayout(Frame2);
    choices->setHorizontalSpacing(18);
    for (int i = 0; i < kOptionCount; ++i) {
        QRadioButton* o = makeOption(Frame2, kOptions[i].option, QString::fromUtf8(kOptions[i].caption));
        QFont f = o->font();
        f.setBold(true);
        f.setPointSize(12);
        o->setFont(f);
        group->addButton(o);
        options << o;
        // Five options per row: i from 0 to 4 takes row 0, column i, and i = 7 takes row 1, column
        // 2.
        choices->addWidget(o, i < 5 ? 0 : 1, i < 5 ? i : i - 5);
    }
    options[0]->setChecked(true);

    Frame1 = makeMonthFrame(this, DataCombo1, DataCombo2);

    Frame3 = makeFrame(this, QStringLiteral("Frame3"));
    DataCombo3 = makeCombo(Frame3, QStringLiteral("DataCombo3"));
    Text1 = makeText(Frame3, QStringLiteral("Text1"));
    Text2 = makeText(Frame3, QStringLiteral("Text2"), 0, true);
    Text3 = makeText(Frame3, QStringLiteral("Text3"), 0, true);
    Frame3->setLayout(makeLabelledGrid(Frame3,
                                       {{"Label4", "部門", DataCombo3},
                                        {"Label6", "工號", Text1},
                                        {"Label5", "入廠日期從", Text2},
                                        {"Label7", "到", Text3}},
                                       {.labels = Qt::AlignLeft}));

    Frame4 = makeFrame(this, QStringLiteral("Frame4"));
    QHBoxLayout* buttons = makeButtonRow(
        Frame4, {{&cmdPrint, "cmdPrint", "打印(&P)"}, {&cmdp, "cmdp", "清空(&A)"}, {&cmdcancel, "cmdcancel", "返回(&C)"}}, 90);
    // The stretches on both sides centre the buttons in their frame.
    buttons->insertStretch(0, 1);
    buttons->addStretch(1);
    Frame4->setLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 8, 10, 10);
    outer->addWidget(Label1);
    outer->addWidget(Frame2);
    outer->addWidget(Frame1);
    outer->addWidget(Frame3);
    outer->addWidget(Frame4);
    // Tabbing starts at the options, then moves through the pickers and the buttons.
    setTabChain(QList<QWidget*>(options.begin(), options.end())
                + QList<QWidget*>{DataCombo1, DataCombo2, DataCombo3, Text1, Text2, Text3, cmdPrint, cmdp, cmdcancel});
}

void FrmYgallthing::load()
{
    // Colours Option1 and locks the hire-date boxes before the pickers are filled.
    chooseOption(0);
    rs = app::loadYearMonthPickers(DataCombo1, DataCombo2, QStringLiteral("select * from LYYearmonth"),
                                   app::PickerOrder::BindFirst, db::today());
    app::bindCombo(DataCombo3, runSql(QStringLiteral("select * from LYUnit")), QStringLiteral("Ygunit"));
}

// The chosen option in red; the hire-date boxes open only for the personnel list.
void FrmYgallthing::chooseOption(int index)
{
    OptionColor(options[index], options);
    const bool personnel = kOptions[index].kind == Kind::Personnel;
    // Clearing stops a locked box from keeping dates typed while the personnel list was chosen.
    if (!personnel) {
        Text2->clear();
        Text3->clear();
    }
    Text2->setReadOnly(!personnel);
    Text3->setReadOnly(!personnel);
}

int FrmYgallthing::chosenOption() const
{
    for (int i = 0; i < kOptionCount; ++i)
        if (options[i]->isChecked()) return i;
    return 5;  // none chosen: the birthdays
}

// Year, month and chosen option are kept.
void FrmYgallthing::cmdp_Click()
{
    DataCombo3->setEditText(QString());
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

// Used by every kind except the personnel list, which takes no month.
bool FrmYgallthing::monthChecks()
{
    if (DataCombo1->currentText().trimmed().isEmpty()) {
        app::notice(QStringLiteral("請選擇年份!"));
        DataCombo1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (DataCombo2->currentText().trimmed().isEmpty()) {
        app::notice(QStringLiteral("請選擇月份!"));
        DataCombo2->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// The unit part and the number part shared by every filter.
QString FrmYgallthing::unitAndNumber() const
{
    const QString unit = DataCombo3->currentText().trimmed();
    const QString number = Text1->text().trimmed();
    QString part;
    if (!unit.isEmpty()) part += QStringLiteral(" and Ygunit = '") + db::sqlQuote(unit) + QStringLiteral("'");
    // db::sqlIsNumber builds the test on YgId from the typed number.
    if (!number.isEmpty()) part += QStringLiteral(" and ") + db::sqlIsNumber(QStringLiteral("YgId"), number);
    return part;
}

// Appends the hire-date range when both ends are dates; refuses a bad or half range.
bool FrmYgallthing::hireDateFilter(QString* filter)
{
    const QString from = Text2->text().trimmed();
    const QString to = Text3->text().trimmed();
    const QString fromDate = storedDate(from);
    const QString toDate = storedDate(to);
    const auto refuse = [](const QString& text, QLineEdit* box, bool select) {
        app::notice(text);
        if (select) SelectAllText(box);
        else box->setFocus(Qt::OtherFocusReason);
        return false;
    };
    // Format is checked before completeness. "2003/1/5" with an empty end passes the format checks
    // and is then refused at the missing end; "abc" is refused with its text selected.
    if (!from.isEmpty() && fromDate.isEmpty()) return refuse(QStringLiteral("日期輸入格式應為:(yyyy-mm-dd)"), Text2, true);
    if (!to.isEmpty() && toDate.isEmpty()) return refuse(QStringLiteral("日期輸入格式應為:(yyyy-mm-dd)"), Text3, true);
    if (!from.isEmpty() && to.isEmpty()) return refuse(QStringLiteral("請輸入完整的入廠日期段!"), Text3, false);
    if (from.isEmpty() && !to.isEmpty()) return refuse(QStringLiteral("請輸入完整的日期段!"), Text2, false);
    // Only a full range of two valid dates gets this far with a start, and the dates are compared
    // in yyyy-MM-dd form.
    if (!from.isEmpty())
        *filter += QStringLiteral(" and isodate(YgInFactory)>= '") + fromDate + QStringLiteral("' and isodate(YgInFactory) <=  '")
                   + toDate + QStringLiteral("'");
    return true;
}

void FrmYgallthing::cmdPrint_Click()
{
    QString company;
    if (!readCompanyName(&company)) return;
    // chosenOption falls back to the birthdays when no option is checked.
    const DetailOption& opt = kOptions[chosenOption()];
    // Kept untrimmed for the title; the SQL gets trimmed copies.
    const QString year = DataCombo1->currentText();
    const QString month = DataCombo2->currentText();
    const bool numbered = !Text1->text().trimmed().isEmpty();

    QString filter;
    if (opt.kind == Kind::Personnel) {
        // A number overrides the unit and the hire-date range, which are cleared on the form as
        // well.
        if (numbered) {
            DataCombo3->setEditText(QString());
            Text2->clear();
            Text3->clear();
        }
        filter = unitAndNumber();
        // A refused date range stops the print with the refusal already shown.
        if (!hireDateFilter(&filter)) return;
    } else {
        if (!monthChecks()) return;
        // Here a number overrides only the unit.
        if (numbered) DataCombo3->setEditText(QString());
        // Birthdays match the month of Ygbirth in any year; the other kinds match Ygyear and
        // Ygmonth.
        if (opt.kind == Kind::Birthdays)
            filter = QStringLiteral(" where ") + monthCondition(QStringLiteral("month(Ygbirth)"), month);
        else
            filter = QStringLiteral(" where Ygyear = '") + db::sqlQuote(year.trimmed()) + QStringLiteral("' and ")
                     + monthCondition(QStringLiteral("Ygmonth"), month);
        filter += unitAndNumber();
        QString status;
        // The bonus rows are renumbered before the query reads them; on failure nothing is
        // queried.
        if (opt.kind == Kind::Bonus
            && !renumberWages(year.trimmed(), month.trimmed(), QString::fromLatin1(opt.flag), &status)) {
            app::queryErrorNotice(status);
            return;
        }
    }

    if (!runSql(QString::fromUtf8(opt.head) + filter + QString::fromUtf8(opt.tail))) {
        app::queryErrorNotice(msg);
        return;
    }
    const QString count = QString::number(rs->recordCount());
    app::notice(QStringLiteral("共有") + count + QStringLiteral("條記錄要打印!"));

    const QString layout = QString::fromLatin1(opt.layout);
    // The event and birthday titles end with the layout's own caption.
    const QString ownCaption = layoutCaption(layout).trimmed();
    ReportRequest request{layout, rs, {}};
    QString title;
    switch (opt.kind) {
    case Kind::Events:
        title = company + year + QStringLiteral("年") + month + QStringLiteral("月份") + ownCaption;
        break;
    case Kind::Birthdays:
        title = company + month + QStringLiteral("月份") + ownCaption;
        // The birthday footer shows the count, e.g. "12 個員工生日".
        request.labels << LabelCaption{ReportFooter, QStringLiteral("Label14"), count + QStringLiteral(" 個員工生日")};
        break;
    case Kind::Bonus:
        title = company + year + QStringLiteral("年") + month + QString::fromUtf8(opt.ending);
        break;
    case Kind::Personnel:
        title = company + QString::fromUtf8(opt.ending);
        break;
    }
    // The title label is prepended, so it comes before the footer label in the request.
    request.labels.prepend(LabelCaption{PageHeader, QStringLiteral("label1"), title});
    showReport(request);
}

}  // namespace reports
