#pragma once

#include "support/AppFixture.h"

#include "employees/FrmPeopleBase.h"

#include <QDateEdit>
#include <QRadioButton>
#include <QTreeWidget>

// A database with two units (A and B), a unit without a letter, three departments and a position;
// the register opened through the main window.
class PeopleFixture : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        exec("insert into LYUnit values('一廠','A'), ('二廠','B'), ('無字廠',''); insert into LYPart values('生產部'), ('管理部'), "
             "('品管部'); insert into LYZu values('作業員')");
    }

    // One employee row as the register writes it.
    void employee(const QString& id, const QString& name, const QString& part = "生產部", const QString& unit = "一廠",
                  const QString& flag = "T")
    {
        exec(QString("insert into LYYgBase (YgId, Ygname, Ygsex, Ygbirth, YgPart, Ygunit, Ygzu, YgInFactory, Ygborn, YgYesOrNo) "
                     "values ('%1','%2','男','1990-01-02','%3','%4','作業員','2025-10-01','台北','%5')")
                 .arg(id, QString(name).replace("'", "''"), part, unit, flag));
    }
    void departed(const QString& id) { employee(id, "已離職", "生產部", "一廠", "F"); }

    employees::FrmPeopleBase* openRegister()
    {
        if (!shell::FrmMain::instance()) loginActive();
        return qobject_cast<employees::FrmPeopleBase*>(open("frmPeopleBase"));
    }

    // Types into the register's boxes: line edits, and the edit text of combos.
    static void type(std::initializer_list<std::pair<QWidget*, QString>> texts)
    {
        for (const auto& [box, text] : texts) putText(box, text);
    }
    // Fills the boxes an add needs (department, unit, position), the rest left as they are.
    static void fillRequired(employees::FrmPeopleBase* w, const QString& unit = "一廠")
    {
        type({{w->Text2, "新人"}, {w->DataCombo4, "生產部"}, {w->DataCombo5, unit}, {w->DataCombo7, "作業員"}, {w->Combo1, "女"}});
    }

    // A department's node, opened: its employees' nodes are made when it is first opened.
    static QTreeWidgetItem* openDepartment(employees::FrmPeopleBase* w, int index)
    {
        QTreeWidgetItem* part = w->tvTreeView->topLevelItem(0)->child(index);
        part->setExpanded(true);
        return part;
    }
};
