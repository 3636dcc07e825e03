#pragma once

#include "support/AppFixture.h"

#include "app/FrmMain.h"
#include "data/SqlText.h"
#include "payroll/FrmPayIn.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

// Two units, three employees in service (one hired in October 2025) and one who has left,
// logged in; the clock on 2025-10-15.
class PayFixture : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        exec("insert into FactoryName values ('雲杉科技', '雲杉')");
        exec("insert into LYUnit values ('一廠', 'A')");
        exec("insert into LYUnit values ('二廠', 'B')");
        employee("A25100001", "王小明", "女", "一廠", "2025-10-10", "T");
        employee("A24010001", "李四", "男", "一廠", "2024-01-01", "T");
        employee("B24010001", "陳五", "男", "二廠", "2024-01-01", "T");
        employee("A23010009", "舊人", "男", "一廠", "2023-01-01", "F");
        ASSERT_TRUE(loginActive());
    }

    // Rates: day 40, month 1200, living 3 a day, allowance 300, insurance 80, overtime 12.5 an hour.
    void employee(const char* id, const char* name, const char* sex, const char* unit, const char* hired, const char* flag)
    {
        exec(QString::fromUtf8("insert into LYYgBase (YgId, Ygname, Ygsex, Ygunit, Ygzu, Ygclass, YgInFactory, YgYesOrNo, Ygdaypay, "
                               "Ygalldaypay, Ygxenpay, Ygzupay, Ygsopay, Ygaddpay) values ('%1','%2','%3','%4','組長','甲班','%5','%6',"
                               "40, 1200, 3, 300, 80, 12.5)")
                 .arg(id, name, sex, unit, hired, flag));
    }
    // A stored wage row.
    void wage(const char* id, const char* name, const char* unit, const char* year, const char* month, const char* flag = "T",
              const char* workdays = "30")
    {
        exec(QString::fromUtf8("insert into LYYgPay (YgId, Ygname, Ygunit, Ygsex, Ygworkday, Ygjobpay, Ygaddpay, Ygcostpay, Ygmustpay, "
                               "Ygyear, Ygmonth, YgYesOrNo) values ('%1','%2','%3','男',%4, 1200, 70, 0, 1500, '%5','%6','%7')")
                 .arg(id, name, unit, workdays, year, month, flag));
    }

    payroll::FrmPayIn* openPayIn()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return qobject_cast<payroll::FrmPayIn*>(open(QStringLiteral("frmPayIn")));
    }

    // Texts of boxes TextN, in the order given.
    static QStringList texts(payroll::FrmPayIn* w, std::initializer_list<int> numbers)
    {
        QStringList out;
        for (int n : numbers) out << w->text(n)->text();
        return out;
    }
    // A click on the cell under `caption` in the grid row of `id`.
    static void clickGrid(payroll::FrmPayIn* w, const QString& id, const QString& caption = QStringLiteral("工號"))
    {
        const QModelIndex cell = gridCell(w->DataGrid1, id, caption);
        ASSERT_TRUE(cell.isValid()) << "not in the grid: " << id.toStdString();
        w->DataGrid1_Click(cell);
    }
    static QTreeWidgetItem* node(payroll::FrmPayIn* w, const QString& text)
    {
        const auto found = w->tvTreeView->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
};
