#pragma once

#include "support/AppFixture.h"

#include "app/ChildWindow.h"
#include "app/FrmMain.h"
#include "data/ExecuteSQL.h"
#include "data/SqlText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>

// Two units (A and B) with departments, positions and leaving categories; three employees,
// each with wage rows in three months and one row in every event table; logged in.
class MovesFixture : public testing_support::AppFixture {
protected:
    static inline const QStringList kEmployeeTables = {"LYYgOutTable", "LYYgBase",     "LYYgPay",     "LYXensat",
                                                       "LYYgAddOrOut", "LYYghospital", "LYYgJobMove", "LYYgotherCost"};

    void SetUp() override
    {
        AppFixture::SetUp();
        exec("insert into LYUnit values('一廠','A')");
        exec("insert into LYUnit values('二廠','B')");
        exec("insert into LYUnit values('無字廠','')");
        for (const char* part : {"生產部", "管理部"}) exec(QStringLiteral("insert into LYPart values('%1')").arg(part));
        for (const char* zu : {"作業員", "組長"}) exec(QStringLiteral("insert into LYZu values('%1')").arg(zu));
        for (const char* leave : {"辭職", "辭退"}) exec(QStringLiteral("insert into LYLeave values('%1')").arg(leave));
        employee("A25100001", "王小明", "生產部", "一廠");
        employee("A25100002", "O'Neil", "生產部", "一廠");
        employee("B25090001", "李美華", "管理部", "二廠");
        for (const char* id : {"A25100001", "A25100002", "B25090001"}) history(id);
        login();
        QApplication::setActiveWindow(app::FrmMain::instance());  // focus moves only inside the active window
    }

    void employee(const QString& id, const QString& name, const QString& part, const QString& unit)
    {
        exec(QStringLiteral("insert into LYYgBase (YgId, Ygname, YgPart, Ygunit, Ygzu, YgYesOrNo, Ygdaypay) "
                            "values ('%1','%2','%3','%4','作業員','T',45)")
                 .arg(id, db::sqlQuote(name), part, unit));
    }

    // Wage rows of three months and one row in each event table, all under the number.
    void history(const QString& id)
    {
        for (int month = 8; month <= 10; ++month)
            exec(QStringLiteral("insert into LYYgPay (YgId, Ygyear, Ygmonth, YgYesOrNo) values ('%1','2025','%2','T')")
                     .arg(db::sqlQuote(id))
                     .arg(month));
        for (const char* table : {"LYXensat", "LYYgAddOrOut", "LYYghospital", "LYYgotherCost"})
            exec(QStringLiteral("insert into %1 (YgId, Ygyear, Ygmonth) values ('%2','2025','9')").arg(table, db::sqlQuote(id)));
    }

    // Every row of every per-employee table, to compare before and after.
    static QString snapshot()
    {
        QString out, status;
        for (const QString& t : kEmployeeTables) {
            const db::RecordsetPtr rs = db::ExecuteSQL("select * from " + t + " order by rowid", status);
            for (int r = 0; r < db::countOf(rs); ++r)
                for (int c = 0; c < rs->columnCount(); ++c) out += rs->text(r, c) + '/';
            out += '\n';
        }
        return out;
    }

    // Rows of each per-employee table under the number, as "table:count" for the non-empty ones.
    QStringList rowsOf(const QString& id)
    {
        QStringList out;
        for (const QString& t : kEmployeeTables)
            if (const int n = count(t, "YgId = '" + db::sqlQuote(id) + "'")) out << t + ':' + QString::number(n);
        return out;
    }

    // Nothing clipped: each control inside the window, each label and button at least as wide as its text.
    static void expectReadable(QWidget* w)
    {
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(w)) continue;
            EXPECT_TRUE(w->rect().contains(c->mapTo(w, c->rect().bottomRight()))) << c->objectName().toStdString();
        }
        for (QLabel* l : w->findChildren<QLabel*>()) {
            EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
        }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        }
    }

    static void screenshot(app::ChildWindow* w)
    {
        if (qEnvironmentVariableIsSet("TOLVANE_SCREENSHOTS"))
            w->frame()->grab().save(QDir(qEnvironmentVariable("TOLVANE_SCREENSHOTS")).filePath(w->objectName() + ".png"));
    }
};
