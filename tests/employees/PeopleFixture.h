#pragma once

#include "support/AppFixture.h"

#include "app/FrmMain.h"
#include "employees/FrmPeopleBase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTreeWidget>

// A database with two units (A and B), three departments and a few employees, and the
// register opened through the main window.
class PeopleFixture : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        exec(QStringLiteral("insert into LYUnit values('一廠','A')"));
        exec(QStringLiteral("insert into LYUnit values('二廠','B')"));
        exec(QStringLiteral("insert into LYUnit values('無字廠','')"));
        for (const char* part : {"生產部", "管理部", "品管部"})
            exec(QStringLiteral("insert into LYPart values('%1')").arg(QString::fromUtf8(part)));
        exec(QStringLiteral("insert into LYZu values('作業員')"));
    }

    // One employee row as the register writes it.
    void employee(const QString& id, const QString& name, const QString& part = QStringLiteral("生產部"),
                  const QString& unit = QStringLiteral("一廠"), const QString& flag = QStringLiteral("T"))
    {
        exec(QStringLiteral("insert into LYYgBase (YgId, Ygname, Ygsex, Ygbirth, YgPart, Ygunit, Ygzu, YgInFactory, Ygborn, "
                            "YgYesOrNo) values ('%1','%2','男','1990-01-02','%3','%4','作業員','2025-10-01','台北','%5')")
                 .arg(id, QString(name).replace(QStringLiteral("'"), QStringLiteral("''")), part, unit, flag));
    }

    employees::FrmPeopleBase* openRegister()
    {
        if (!app::FrmMain::instance()) login();
        return qobject_cast<employees::FrmPeopleBase*>(open(QStringLiteral("frmPeopleBase")));
    }

    // Fills the boxes an add needs (department, unit, position), the rest left as they are.
    static void fillRequired(employees::FrmPeopleBase* w, const QString& unit = QStringLiteral("一廠"))
    {
        w->Text2->setText(QStringLiteral("新人"));
        w->DataCombo4->setEditText(QStringLiteral("生產部"));
        w->DataCombo5->setEditText(unit);
        w->DataCombo7->setEditText(QStringLiteral("作業員"));
        w->Combo1->setEditText(QStringLiteral("女"));
    }

    // A department's node, opened: its employees' nodes are made when it is first opened.
    static QTreeWidgetItem* openDepartment(employees::FrmPeopleBase* w, int index)
    {
        QTreeWidgetItem* part = w->tvTreeView->topLevelItem(0)->child(index);
        part->setExpanded(true);
        return part;
    }

    // Picks an employee the way the operator does: a click on the number cell of the grid.
    static void pick(employees::FrmPeopleBase* w, const QString& id)
    {
        auto* m = w->DataGrid1->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == id) return w->DataGrid1_Click(m->index(r, 0));
        ADD_FAILURE() << "not in the grid: " << id.toStdString();
    }
};
