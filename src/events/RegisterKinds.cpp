/*
 * Describes the four registration windows as data: leave and reward are written out in full, and
 * medical costs and other deductions are built by one function from two tables of texts. kinds()
 * builds all four once, on its first call, and returns the same list after that. Each check list
 * is in the order the checks run, so its first failing entry decides the message shown.
 */
#include "RegisterForm.h"

namespace events {
namespace {

const QString kNotNumber = QStringLiteral("只能輸入數字!");
const QString kNoYearMonth = QStringLiteral("請輸入年月份!");
const QString kOtherYear = QStringLiteral("只能選擇同一個年份");
const QString kOtherMonth = QStringLiteral("只能選擇同一個月份!");

// A leave add checks the kind first, then the days, then the dates; an edit runs the same checks
// without the kind. All three month endings only close the quote, so the leave month list has no
// ordering.
RegisterKind leave()
{
    const QList<CheckRule> dates = {
        {Check::EndSameYear, QStringLiteral("只能輸入同一年的請假日期!")},
        {Check::EndSameMonth, QStringLiteral("只能輸入同一個月的請假日期!若請假日期為跨月的,請分開來輸入!")},
        {Check::EndNotBeforeStart, QStringLiteral("結束日期不能早於開始日期!")},
    };
    // Within the days checks an empty box is caught first and a non-number next, so for "abc" the
    // numeric message is shown, never the negative-days one.
    const QList<CheckRule> days = {
        {Check::AmountEmpty, QStringLiteral("請假天數不能為空")},
        {Check::AmountNumeric, kNotNumber},
        {Check::AmountNotNegative, QStringLiteral("請輸入正確天數!")},
    };
    return {
        .shape = RegisterShape::Leave,
        .name = QStringLiteral("frmxensat"),
        .caption = QStringLiteral("請假登記"),
        .table = QStringLiteral("LYXensat"),
        .dateColumn = QStringLiteral("Ygstartday"),
        .dateLabel = QStringLiteral("開始日期:"),
        .dateCaption = QStringLiteral("開始日期"),
        .amountColumn = QStringLiteral("Ygnumday"),
        .amountLabel = QStringLiteral("天數:"),
        .textColumn = QStringLiteral("Ygsatwhy"),
        .textLabel = QStringLiteral("請假原因"),
        .employeeLocked = false,
        .editKeepsEmployee = false,
        .lookupOnFocus = false,
        .loadClears = false,
        .clearKeepsKeyDate = false,
        .monthEnd = QStringLiteral("'"),
        .editMonthEnd = QStringLiteral("'"),
        .deleteMonthEnd = QStringLiteral("'"),
        .captions = {{QStringLiteral("YgId"), QStringLiteral("工號")},
                     {QStringLiteral("Ygstartday"), QStringLiteral("開始日期")},
                     {QStringLiteral("Ygendday"), QStringLiteral("結束日期")},
                     {QStringLiteral("Ygnumday"), QStringLiteral("天數")},
                     {QStringLiteral("Ygsatwhat"), QStringLiteral("類別")}},
        .addChecks = QList<CheckRule>{{Check::KindEmpty, QStringLiteral("請選擇請假類別")}} + days + dates,
        .editChecks = days + dates,
        .duplicateMessage = QStringLiteral("該員工在該日期已經有了請假,請核查再輸入"),
    };
}

// The add list has no picker check because an add already checks the year and month before its own
// list; the edit list starts with it. After a delete the month is re-read without ordering.
RegisterKind reward()
{
    return {
        .shape = RegisterShape::Reward,
        .name = QStringLiteral("frmYgaddorout"),
        .caption = QStringLiteral("獎懲登記"),
        .table = QStringLiteral("LYYgAddOrOut"),
        .dateColumn = QStringLiteral("Ygaddoroutdate"),
        .dateLabel = QStringLiteral("獎懲日期:"),
        .dateCaption = QStringLiteral("獎懲日期"),
        .amountColumn = QStringLiteral("Ygmoney"),
        .amountLabel = QStringLiteral("金額:"),
        .textColumn = QStringLiteral("Ygwhat"),
        .textLabel = QStringLiteral("獎懲原因"),
        .employeeLocked = false,
        .editKeepsEmployee = false,
        .lookupOnFocus = false,
        .loadClears = true,
        .clearKeepsKeyDate = false,
        .monthEnd = QStringLiteral("'order by YgId,Ygaddoroutdate"),
        .editMonthEnd = QStringLiteral("' order by YgId,Ygaddoroutdate"),
        .deleteMonthEnd = QStringLiteral("'"),
        .captions = {{QStringLiteral("YgId"), QStringLiteral("工號")},
                     {QStringLiteral("Ygname"), QStringLiteral("姓名")},
                     {QStringLiteral("Ygaddoroutdate"), QStringLiteral("獎懲日期")},
                     {QStringLiteral("Ygunit"), QStringLiteral("單位")},
                     {QStringLiteral("Ygmoney"), QStringLiteral("金額")},
                     {QStringLiteral("Ygaddorouttype"), QStringLiteral("獎懲類別")},
                     {QStringLiteral("Ygwhat"), QStringLiteral("獎懲原因")}},
        .addChecks = {{Check::AmountNumeric, kNotNumber}},
        .editChecks = {{Check::PickersFilled, kNoYearMonth}, {Check::AmountNumeric, kNotNumber}},
        .duplicateMessage = QStringLiteral("該員工在該日期已經有了獎懲登記,請核查再輸入"),
    };
}

// Medical costs and other deductions differ only in these texts.
struct AmountTexts {
    // The identifier fields (name, table and the column names) are read as Latin-1 in amount();
    // every caption and message field is read as UTF-8.
    const char* name;
    const char* caption;
    const char* table;
    const char* dateColumn;
    const char* dateCaption;
    const char* amountColumn;
    const char* amountCaption;
    const char* textColumn;
    const char* textCaption;
    const char* amountEmpty;
    const char* textEmpty;
    const char* duplicate;
};

// Builds one amount kind, with the employee locked and kept on edit, the lookup on focus, clearing
// on load and the key date kept by Clear.
RegisterKind amount(const AmountTexts& t)
{
    const QString dateColumn = QString::fromLatin1(t.dateColumn);
    const QString dateCaption = QString::fromUtf8(t.dateCaption);
    const QString textCaption = QString::fromUtf8(t.textCaption);
    // The same ending serves the month change, the edit and the delete; for kMedical it is "'order
    // by YgId,Yghosdata".
    const QString monthEnd = QStringLiteral("'order by YgId,") + dateColumn;
    // The add order comes out as amount empty, amount numeric, text empty, date year, date month.
    // An edit is pickers filled, then the two amount checks, then the two date checks, with no
    // text check.
    const QList<CheckRule> amountChecks = {{Check::AmountEmpty, QString::fromUtf8(t.amountEmpty)},
                                           {Check::AmountNumeric, kNotNumber}};
    const QList<CheckRule> dateChecks = {{Check::DateInPickerYear, kOtherYear}, {Check::DateInPickerMonth, kOtherMonth}};
    return {
        .shape = RegisterShape::Amount,
        .name = QString::fromLatin1(t.name),
        .caption = QString::fromUtf8(t.caption),
        .table = QString::fromLatin1(t.table),
        .dateColumn = dateColumn,
        .dateLabel = dateCaption + QStringLiteral(":"),
        .dateCaption = dateCaption,
        .amountColumn = QString::fromLatin1(t.amountColumn),
        .amountLabel = QStringLiteral("金額:"),
        .textColumn = QString::fromLatin1(t.textColumn),
        .textLabel = textCaption,
        .employeeLocked = true,
        .editKeepsEmployee = true,
        .lookupOnFocus = true,
        .loadClears = true,
        .clearKeepsKeyDate = true,
        .monthEnd = monthEnd,
        .editMonthEnd = monthEnd,
        .deleteMonthEnd = monthEnd,
        .captions = {{QStringLiteral("YgId"), QStringLiteral("工號")},
                     {QStringLiteral("Ygname"), QStringLiteral("姓名")},
                     {dateColumn, dateCaption},
                     {QStringLiteral("Ygunit"), QStringLiteral("單位")},
                     {QString::fromLatin1(t.amountColumn), QString::fromUtf8(t.amountCaption)},
                     {QString::fromLatin1(t.textColumn), textCaption}},
        .addChecks = amountChecks + QList<CheckRule>{{Check::TextEmpty, QString::fromUtf8(t.textEmpty)}} + dateChecks,
        .editChecks = QList<CheckRule>{{Check::PickersFilled, kNoYearMonth}} + amountChecks + dateChecks,
        .duplicateMessage = QString::fromUtf8(t.duplicate),
    };
}

// Values are given by position in AmountTexts field order, so two swapped entries would silently
// swap, say, a column name and a caption.
const AmountTexts kMedical = {"frmYghospital", "醫療費登記", "LYYghospital", "Yghosdata", "醫療日期", "Ygmoney", "金額",
                              "Yghostype", "醫療項目", "請輸入金額!", "請輸入醫療項目!",
                              "該員工在該日期已經有了醫療費登記,請核查再輸入"};
const AmountTexts kOtherCost = {"frmYgothercost", "其他扣款登記", "LYYgotherCost", "Ygcostday", "扣款日期", "Ygcostmoney",
                                "扣款金額", "Ygcostcause", "扣款原因", "請輸入扣款金額!",
                                "請輸入扣款原因!", "該員工在該日期已經有了扣款登記,請核查再輸入"};

}  // namespace

const QList<RegisterKind>& RegisterForm::kinds()
{
    // A function-local static is built on the first call, by which time the file's QString
    // constants used by leave() and amount() already exist; the order is leave, reward, medical,
    // other deductions.
    static const QList<RegisterKind> list = {leave(), reward(), amount(kMedical), amount(kOtherCost)};
    return list;
}

}  // namespace events
