#include "FrmPayIn.h"

#include "WageRecord.h"
#include "app/Checks.h"
#include "app/Platform.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace payroll {
namespace {

QString q(const QString& value)
{
    return db::sqlQuote(value);
}

// The stored row of an employee, year and month.
QString wageRowQuery(const QString& number, const QString& year, const QString& month)
{
    return wageRowsQuery(db::sqlIsNumber(QStringLiteral("YgId"), number) + QStringLiteral(" and Ygyear ='") + q(year)
                         + QStringLiteral("'and Ygmonth='") + q(month) + QStringLiteral("'"));
}

}  // namespace

// The checks, the employee's settings and the calculation into the boxes; nullptr when refused.
db::RecordsetPtr FrmPayIn::checkAndCalculate(bool requireNumber)
{
    const bool piece = Option1->isChecked();
    if (const auto refusal = checkWage(Combo3->currentText(), Combo4->currentText(), entry(), piece, requireNumber)) {
        refuse(*refusal);
        return nullptr;
    }
    QString status;
    const db::RecordsetPtr employee = db::ExecuteSQL(db::registerRowSql(DataCombo1->currentText()), status);
    if (const app::Refusal refused = employeeRefusal(employee, status)) {
        refused();
        return nullptr;
    }
    const WageRates rates = ratesFrom(*employee);
    const WageEntry calculated = calculateWage(entry(), rates, piece);
    if (const auto refusal = checkAmounts(calculated, entry(), rates, piece)) {
        refuse(*refusal);
        return nullptr;
    }
    showBoxes(calculated);
    return employee;
}

app::Refusal FrmPayIn::employeeRefusal(const db::RecordsetPtr& employee, const QString& status)
{
    if (!employee) return app::queryFailed(status);
    // Wages are kept only for employees of the register.
    if (employee->recordCount() == 0) return app::refuse(QStringLiteral("沒有與之相關的記錄!"), DataCombo1, true);
    employee->moveFirst();
    // The option 是否離職 must agree with the register: a leaver's final wage is entered under 是.
    const bool left = employee->field(QStringLiteral("YgYesOrNo")).trimmed().compare(QLatin1String("F"), Qt::CaseInsensitive) == 0;
    if (left == Option5->isChecked()) return {};
    return app::refuse(QStringLiteral("員工") + employee->field(QStringLiteral("Ygname")).trimmed()
                           + (left ? QStringLiteral("已經離職!請核查再錄入!") : QStringLiteral("沒有離職!請核查再錄入!")),
                       DataCombo1, true);
}

app::Refusal FrmPayIn::registerStill(const QString& number, const db::Recordset& before)
{
    QString status;
    const db::RecordsetPtr now =
        db::ExecuteSQL(db::registerRowSql(number), status);
    if (app::Refusal refused = employeeRefusal(now, status)) return refused;
    // The name and unit shown are those of the pick; the settings, position and team the row
    // takes were read before the question.
    const bool picked = !m_picked.isEmpty() && m_picked.field(QStringLiteral("YgId")) == now->field(QStringLiteral("YgId"));
    for (const char* column : {"Ygname", "Ygunit", "Ygzu", "Ygclass", "Ygdaypay", "Ygalldaypay", "Ygxenpay", "Ygzupay", "Ygsopay",
                               "Ygaddpay"}) {
        const QString name = QString::fromLatin1(column);
        const bool shown = picked && (name == QLatin1String("Ygname") || name == QLatin1String("Ygunit"));
        if (now->field(name) != (shown ? m_picked.field(name) : before.field(name))) return app::refuse(db::staleRecordText());
    }
    return {};
}

// The row as the boxes, the pickers and the employee's record give it.
WageFields FrmPayIn::rowFields(const db::Recordset& employee) const
{
    const WageBoxes shown = boxes();
    return wageFields(shown, {year(), month(), employee.field(QStringLiteral("Ygzu")), employee.field(QStringLiteral("Ygclass")),
                              overtimePay(entryOf(shown), ratesFrom(employee)), Option6->isChecked()});
}

void FrmPayIn::cmdadd_Click()
{
    if (!pickHolds()) return;
    const db::RecordsetPtr employee = checkAndCalculate(true);
    if (!employee) return;
    const QString number = DataCombo1->currentText().trimmed();
    const QString y = year(), m = month();
    const db::RecordsetPtr found = runSql(wageRowQuery(number, y, m));
    if (!app::ask(QStringLiteral("真的要添加員工") + text(2)->text() + QStringLiteral("在") + y + QStringLiteral("年") + m
                  + QStringLiteral("月的記錄嗎?")))
        return;
    if (!found) {
        reportWrite(false, msg);
        return;
    }
    // The month's row is looked for again with the write: another clerk may have stored it while
    // the question was open.
    const QString name = text(2)->text().trimmed();
    const bool ok = writeChecked(
        [&]() -> app::Refusal {
            if (app::Refusal changed = registerStill(number, *employee)) return changed;
            QString status;
            const int rows = db::CountSQL(wageRowQuery(number, y, m), status);
            if (rows < 0) return app::queryFailed(status);
            if (rows == 0) return {};
            return [this, name, y, m] {
                app::msgBox(app::MsgIcon::Critical, QStringLiteral("提示"),
                            QStringLiteral("員工") + name + QStringLiteral("在") + y + QStringLiteral("年") + m
                                + QStringLiteral("月的資料已經錄入,請核查"));
                SelectAllText(DataCombo1);
            };
        },
        [&] {
            found->addNew();
            return writeWage(*found, rowFields(*employee));
        });
    showMonth();  // after a refusal too: another clerk's row of the month shown
    if (!ok) return;
    m_loaded = found->loadedRow();
    if (app::ask(QStringLiteral("資料已成功保存!是否繼續錄入新資料"))) cmdp_Click();
}

db::RecordsetPtr FrmPayIn::shownWageRow(const QString& number)
{
    return runSql(wageRowQuery(number, year(), month()) + m_loaded.narrow({number, year(), month()}));
}

bool FrmPayIn::rowMissing(const db::RecordsetPtr& found)
{
    if (!found) return !reportWrite(false, msg);
    if (found->recordCount() == 0) {
        // the row loaded was deleted since, or the number shown has no row of the month
        app::missingRecord(!m_loaded.isEmpty())();
        return true;
    }
    found->moveFirst();
    return false;
}

// The month's row of the number shown, as read before the question: it is written only while it
// still is that employee's row of that month and holds, in every column, what the boxes were
// loaded with.
void FrmPayIn::cmdEdit_Click()
{
    if (!pickHolds()) return;
    const db::RecordsetPtr employee = checkAndCalculate(false);
    if (!employee) return;
    const QString number = DataCombo1->currentText().trimmed();
    const db::RecordsetPtr found = shownWageRow(number);
    if (app::ask(QStringLiteral("真的要修改員工") + text(2)->text() + QStringLiteral("在") + year() + QStringLiteral("年") + month()
                 + QStringLiteral("月的記錄嗎?"))) {
        if (!rowMissing(found) && writeChecked([&] { return registerStill(number, *employee); },
                                               [&] { return writeWage(*found, rowFields(*employee), m_loaded); })) {
            m_loaded = found->loadedRow();
            requeryGrid();
            app::msgBox(app::MsgIcon::Information, QStringLiteral("詢問"), QStringLiteral("資料已成功修改!"));
        } else {
            showMonth();  // the rows as they now stand
        }
    }
    cmdEdit->setEnabled(false);
}

void FrmPayIn::cmdDelete_Click()
{
    const QString number = DataCombo1->currentText().trimmed();
    const db::RecordsetPtr found = shownWageRow(number);
    // The question names the stored row's own employee, whatever the name box shows. The row goes
    // only while it holds, in every column, what the boxes were loaded with (a typed number's row:
    // what was read before the question).
    if (!rowMissing(found)
        && app::ask(QStringLiteral("真的要刪除員工") + found->field(QStringLiteral("Ygname")).trimmed() + QStringLiteral("在")
                    + Combo3->currentText() + QStringLiteral("年") + Combo4->currentText() + QStringLiteral("的記錄嗎?"))
        && writeChecked([] { return app::Refusal(); }, [&] { return found->deleteCurrent(m_loaded); })) {
        app::notice(QStringLiteral("記錄已成功刪除!"));
        cmdp_Click();
    }
    cmdDelete->setEnabled(false);
    showMonth();
}

}  // namespace payroll
