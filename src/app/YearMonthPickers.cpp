/*
 * Formats today's year and month as their stored texts and fills a year and month combo pair from
 * one recordset, in the order that a window's load asks for.
 */
#include "YearMonthPickers.h"

#include "Binding.h"
#include "Controls.h"
#include "data/ExecuteSQL.h"

#include <QComboBox>

namespace app {

QString yearText(const QDate& date)
{
    // Padded to four digits: year 25 gives "0025", while 2025 stays "2025".
    return QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
}

QString monthText(const QDate& date)
{
    return QString::number(date.month());
}

void setupPicker(QComboBox* picker)
{
    makeEditable(picker, false);
    picker->setInsertPolicy(QComboBox::NoInsert);
}

db::RecordsetPtr loadYearMonthPickers(QComboBox* year, QComboBox* month, const QString& query, PickerOrder order,
                                      const QDate& today)
{
    const auto setTexts = [&] {
        year->setEditText(yearText(today));
        month->setEditText(monthText(today));
    };
    const auto bind = [&]() -> db::RecordsetPtr {
        QString status;
        db::RecordsetPtr rs = db::ExecuteSQL(query, status);
        if (!rs) return nullptr;
        bindCombo(year, rs, QStringLiteral("Ygyear"));
        bindCombo(month, rs, QStringLiteral("Ygmonth"));
        return rs;
    };
    // The two orders differ only in whether the texts' change handlers run before or after the
    // lists are bound; both return the same recordset.
    if (order == PickerOrder::TextsFirst) {
        setTexts();
        return bind();
    }
    db::RecordsetPtr rs = bind();
    setTexts();
    return rs;
}

}  // namespace app
