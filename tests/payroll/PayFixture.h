/*
 * Gives the payroll tests a logged-in database seeded with a factory name, two units and four
 * employees on identical rates, plus helpers that add wage rows and read back stored rows,
 * numbered boxes and the department tree of the pay-entry form. SetUp runs the base fixture first,
 * then the seed, then the login; a failed login stops the test. Helper arguments go into the SQL
 * text as they are, inside single quotes.
 */
#pragma once

#include "support/AppFixture.h"

#include "payroll/FrmPayIn.h"

#include <QRadioButton>
#include <QTreeWidget>

using app::MsgAnswer;
using payroll::FrmPayIn;

// Two units, three employees in service (one hired in October 2025) and one who has left; logged in.
class PayFixture : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        exec("insert into FactoryName values ('雲杉科技', '雲杉'); insert into LYUnit values ('一廠', 'A'), ('二廠', 'B')");
        // Three employees carry flag T and count as in service; A23010009 with F is the one who
        // left.
        employee("A25100001", "王小明", "女", "一廠", "2025-10-10", "T");
        employee("A24010001", "李四", "男", "一廠", "2024-01-01", "T");
        employee("B24010001", "陳五", "男", "二廠", "2024-01-01", "T");
        employee("A23010009", "舊人", "男", "一廠", "2023-01-01", "F");
        ASSERT_TRUE(loginActive());
    }

    // Rates: day 40, month 1200, living 3 a day, allowance 300, insurance 80, overtime 12.5 an hour.
    void employee(const char* id, const char* name, const char* sex, const char* unit, const char* hired, const char* flag)
    {
        // Only number, name, sex, unit, hire date and flag vary; position, team and every rate are
        // the same for all.
        exec(QString("insert into LYYgBase (YgId, Ygname, Ygsex, Ygunit, Ygzu, Ygclass, YgInFactory, YgYesOrNo, Ygdaypay, Ygalldaypay, "
                     "Ygxenpay, Ygzupay, Ygsopay, Ygaddpay) values ('%1','%2','%3','%4','組長','甲班','%5','%6', 40, 1200, 3, 300, 80, 12.5)")
                 .arg(id, name, sex, unit, hired, flag));
    }
    void wage(const char* id, const char* name, const char* unit, const char* year, const char* month, const char* flag = "T")
    {
        // Each wage row stores 30 days worked, job pay 1200, add pay 70, cost 0 and pay due 1500,
        // with sex fixed to 男.
        exec(QString("insert into LYYgPay (YgId, Ygname, Ygunit, Ygsex, Ygworkday, Ygjobpay, Ygaddpay, Ygcostpay, Ygmustpay, Ygyear, "
                     "Ygmonth, YgYesOrNo) values ('%1','%2','%3','男', 30, 1200, 70, 0, 1500, '%4','%5','%6')")
                 .arg(id, name, unit, year, month, flag));
    }

    // The employee's wage row: the columns joined by '/', '-' for an empty one.
    QString payRow(const QString& id, const QStringList& columns)
    {
        QStringList values;
        // ifnull turns a NULL column into '-', so {Ygname, Ygqinday} with no attendance reads
        // "李四/-" instead of one NULL for the whole concatenation.
        for (const QString& c : columns) values << "ifnull(" + c + ", '-')";
        return scalar("select " + values.join("||'/'||") + " from LYYgPay where YgId = '" + id + "'");
    }

    FrmPayIn* openPayIn() { return openAs<FrmPayIn>("frmPayIn"); }

    static QStringList texts(FrmPayIn* w, std::initializer_list<int> numbers)
    {
        QStringList out;
        for (int n : numbers) out << w->text(n)->text();
        return out;
    }
    static QTreeWidgetItem* node(FrmPayIn* w, const QString& text)
    {
        const auto found = w->tvTreeView->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // Returns the first exact match at any depth, or nullptr when none exists.
        return found.isEmpty() ? nullptr : found.first();
    }
    // The tree as "root(node(leaf,leaf),node)".
    static QString tree(const QTreeWidgetItem* item)
    {
        QStringList children;
        for (int i = 0; i < item->childCount(); ++i) children << tree(item->child(i));
        // Depth-first: a leaf shows its text alone, so a root with 一廠 holding one leaf and an
        // empty 二廠 gives "root(一廠(leaf),二廠)".
        return item->text(0) + (children.isEmpty() ? "" : "(" + children.join(',') + ")");
    }
};
