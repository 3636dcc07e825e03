/*
 * Gives the two printing windows their shared pieces: the company name read from the FactoryName
 * table, an SQL condition for a month typed into a picker, the print numbering of one month's wage
 * rows, and the year and month frame. renumberWages builds its query with monthCondition and does
 * its numbering inside db::runInTransaction, so the numbering succeeds or fails as a whole.
 */
#include "PrintSupport.h"

#include "app/Controls.h"
#include "app/Platform.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SqlText.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace reports {

bool readCompanyName(QString* name)
{
    QString status;
    const db::RecordsetPtr company = db::ExecuteSQL(QStringLiteral("select * from FactoryName"), status);
    // A null recordset means the query failed: the status text is shown and false stops the print.
    if (!company) {
        app::queryErrorNotice(status);
        return false;
    }
    name->clear();
    // An empty table is no failure: the name stays cleared and true is returned.
    if (!db::hasRows(company)) return true;
    company->moveFirst();
    *name = company->field(QStringLiteral("facatorynames")).trimmed();
    return true;
}

QString monthCondition(const QString& column, const QString& typed)
{
    const QString text = typed.trimmed();
    bool ok = false;
    // Only texts of one or two characters are parsed; "123" leaves ok false. Example: " 05 " trims
    // to "05", month 5, and gives "Ygmonth in ('5','05')".
    const int month = text.size() <= 2 ? text.toInt(&ok) : 0;
    // The !ok test comes first, so front() is never reached on an empty text; the digit test sends
    // "+5" down the as-typed branch.
    if (!ok || month < 1 || month > 12 || !text.front().isDigit())
        return column + QStringLiteral(" ='") + db::sqlQuote(text) + QStringLiteral("'");
    QString forms = QStringLiteral("'") + QString::number(month) + QStringLiteral("'");
    // Only months below 10 have a zero-padded form: "12" gives just ('12').
    if (month < 10) forms += QStringLiteral(",'0") + QString::number(month) + QStringLiteral("'");
    return column + QStringLiteral(" in (") + forms + QStringLiteral(")");
}

bool renumberWages(const QString& year, const QString& month, const QString& flag, QString* status)
{
    const QString sql = QStringLiteral("select * from LYYgPay where YgYesOrNo ='") + db::sqlQuote(flag)
                        + QStringLiteral("' and Ygyear='") + db::sqlQuote(year) + QStringLiteral("' and ")
                        + monthCondition(QStringLiteral("Ygmonth"), month) + QStringLiteral("  order by Ygunit,Ygclass,YgId");
    // Any false from the lambda, whether a failed query or a failed update, makes the whole call
    // return false, with status filled by runInTransaction.
    return db::runInTransaction(
        [&] {
            QString msg;
            const db::RecordsetPtr rows = db::ExecuteSQL(sql, msg);
            if (!rows) return false;
            // The counter advances together with moveNext, so numbers follow the query's order by
            // unit, class and employee number.
            int counter = 1;
            for (rows->moveFirst(); !rows->eof(); rows->moveNext(), ++counter) {
                rows->setField(QStringLiteral("YgNumId"), QString::number(counter));
                // The first failed update stops the loop; later rows are not touched.
                if (!rows->update()) return false;
            }
            return true;
        },
        status);
}

QGroupBox* makeMonthFrame(QWidget* parent, QComboBox*& year, QComboBox*& month)
{
    QGroupBox* frame = app::makeFrame(parent, QStringLiteral("Frame1"));
    year = app::makeCombo(frame, QStringLiteral("DataCombo1"));
    month = app::makeCombo(frame, QStringLiteral("DataCombo2"));
    auto* row = new QHBoxLayout(frame);
    row->addWidget(app::makeLabel(frame, QStringLiteral("Label2"), QStringLiteral("請選擇年份")));
    row->addWidget(year, 1);
    row->addSpacing(16);
    row->addWidget(app::makeLabel(frame, QStringLiteral("Label3"), QStringLiteral("請選擇月份")));
    row->addWidget(month, 1);
    return frame;
}

}  // namespace reports
