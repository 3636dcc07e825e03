/*
 * Turns the wage entry boxes and the employee's month context into the column texts of an LYYgPay
 * row, and writes them. wageFields reads the 25 boxes named in kWageColumns and adds seven columns
 * from WageRowContext. It lists all 32 columns in kWrittenColumns order, the same order
 * wageRowsQuery selects. writeWage sets those fields and saves through update. ratesFrom reads the
 * LYYgBase settings that calculateWage needs.
 */
#include "WageRecord.h"

#include "data/Database.h"

namespace payroll {

// wageFields walks these pairs; a control absent from the boxes gives QHash's empty default, so
// its column is written empty rather than skipped.
const WageColumn kWageColumns[25] = {
    {"YgId", "DataCombo1"},      {"Ygname", "Text2"},          {"Ygunit", "DataCombo5"},    {"Ygsex", "Combo2"},
    {"Ygworkday", "Text3"},      {"Ygqinday", "Text1"},        {"Ygqintype", "Combo1"},     {"Ygjobpay", "Text4"},
    {"Ygaddpay", "Text5"},       {"Ygzupay", "Text6"},         {"Ygaddworkpay", "Text7"},   {"Ygallworkpay", "Text8"},
    {"Ygcapay", "Text9"},        {"Ygotherpay", "Text10"},     {"Ygzucenca", "Text11"},     {"Ygorderpay", "Text12"},
    {"Ygshenpay", "Text13"},     {"Ygsatpay", "Text14"},       {"Ygfupay", "Text15"},       {"Ygcostpay", "Text16"},
    {"Ygcappay", "Text17"},      {"Ygtipay", "Text18"},        {"Ygothercostpay", "Text19"}, {"Ygallothercostpay", "Text20"},
    {"Ygmustpay", "Text21"},
};

namespace {

// Every column of a wage row but YgNumId, in the order of writing.
const char* const kWrittenColumns[] = {
    "YgId",      "Ygname",    "Ygunit",       "Ygworkday",      "Ygjobpay",          "Ygaddpay",  "Ygzupay",
    "Ygaddworkpay", "Ygallworkpay", "Ygcapay", "Ygotherpay",   "Ygzucenca",         "Ygorderpay", "Ygshenpay",
    "Ygsatpay",  "Ygfupay",   "Ygcostpay",    "Ygcappay",       "Ygtipay",           "Ygothercostpay",
    "Ygallothercostpay", "Ygmustpay", "Ygyear", "Ygmonth",      "Ygsex",             "Ygqinday",  "Ygqintype",
    "Ygzu",      "Ygclass",   "YgaddworkpayMust", "Ygyearmonth", "YgYesOrNo",
};

}  // namespace

// The where text is appended verbatim, so the caller supplies the whole condition; the select list
// is the written columns joined by bare commas.
QString wageRowsQuery(const QString& where)
{
    QStringList columns;
    for (const char* column : kWrittenColumns) columns << QString::fromLatin1(column);
    return QStringLiteral("select ") + columns.join(QLatin1Char(',')) + QStringLiteral(" from LYYgPay where ") + where;
}

// A function-local static, built on the first call; every caller shares the same list.
const app::CaptionList& wageGridCaptions()
{
    static const app::CaptionList captions = {
        {"YgId", "工號"},          {"Ygname", "姓名"},          {"Ygunit", "單位"},       {"Ygworkday", "出勤天數"},
        {"Ygjobpay", "工作薪資"},  {"Ygaddpay", "考核加給"},    {"Ygzupay", "職位津貼"},  {"Ygaddworkpay", "加班費用"},
        {"Ygallworkpay", "全勤獎"}, {"Ygcapay", "獎勵"},        {"Ygotherpay", "其他補助"}, {"Ygzucenca", "資深獎"},
        {"Ygorderpay", "應發工資"}, {"Ygyearmonth", "年月份"},   {"Ygshenpay", "生活費"},  {"Ygsatpay", "社保費"},
        {"Ygfupay", "福利金"},     {"Ygcostpay", "懲罰"},       {"Ygcappay", "醫療費用"}, {"Ygtipay", "提留金"},
        {"Ygothercostpay", "其他扣款"}, {"Ygallothercostpay", "應扣合計"}, {"Ygmustpay", "實發工資"}, {"Ygsex", "性別"},
        {"Ygqinday", "請假天數"},  {"Ygqintype", "請假類型"},
    };
    return captions;
}

WageRates ratesFrom(const db::Recordset& employee)
{
    const auto rate = [&](const char* column) { return db::Money::leading(employee.field(QString::fromLatin1(column))); };
    // The brace list fills WageRates by position, so these six must stay in the struct's field
    // order.
    return {rate("Ygdaypay"), rate("Ygalldaypay"), rate("Ygxenpay"), rate("Ygzupay"), rate("Ygsopay"), rate("Ygaddpay")};
}

WageFields wageFields(const WageBoxes& boxes, const WageRowContext& context)
{
    QHash<QString, QString> values;
    for (const WageColumn& c : kWageColumns)
        values.insert(QString::fromLatin1(c.column), boxes.value(QString::fromLatin1(c.control)).trimmed());
    values.insert(QStringLiteral("Ygyear"), context.year);
    values.insert(QStringLiteral("Ygmonth"), context.month);
    values.insert(QStringLiteral("Ygzu"), context.position);
    values.insert(QStringLiteral("Ygclass"), context.team);
    values.insert(QStringLiteral("YgaddworkpayMust"), context.overtimePay);
    // The month is joined as given, so month "3" ends the text in "/3", not "/03".
    values.insert(QStringLiteral("Ygyearmonth"), context.year + QLatin1Char('/') + context.month);
    values.insert(QStringLiteral("YgYesOrNo"), context.employed ? QStringLiteral("T") : QStringLiteral("F"));

    WageFields fields;
    // Every written column is looked up, so the result always holds 32 pairs in kWrittenColumns
    // order.
    for (const char* column : kWrittenColumns) {
        const QString name = QString::fromLatin1(column);
        fields.append({name, values.value(name)});
    }
    return fields;
}

bool writeWage(db::Recordset& rs, const WageFields& fields, const db::LoadedRow& loaded)
{
    for (const auto& [column, value] : fields) rs.setField(column, value);
    // All fields are set before update; the result is update's, with loaded passed on for its
    // comparison.
    return rs.update(loaded);
}

}  // namespace payroll
