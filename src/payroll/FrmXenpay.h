#pragma once

#include "app/ChildWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;

namespace payroll {

// Salary settings: the ten pay rates kept in each employee's own LYYgBase row.
// Other windows show it and fill Text1..Text14 (number, name, unit, position, ten amounts).
class FrmXenpay : public app::ChildWindow {
    Q_OBJECT
public:
    FrmXenpay();

    void load() override;

    // Text1..Text14 from the first row of an LYYgBase query (the register and the job transfer
    // hand an employee over this way); no row leaves the boxes as they are.
    void fillFrom(const db::RecordsetPtr& row);
    void showRecord(const db::RecordsetPtr& row) override
    {
        if (row) fillFrom(row);  // a read that failed is told by the window that made it
    }

    // Handlers
    void DataList1_Click();
    void DataGrid1_Click();
    void cmdfind_Click();
    void cmdsave_Click();
    void AllText();

    QString panel1Text() const;

private:
    void buildLayout();
    void showStatus(bool inService);   // step O and load
    void showInGrid();                 // binds rs to the grid and captions it
    QString statusFlag() const;
    void AllCon();

    QLabel* Label16 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QListView* DataList1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QList<QLineEdit*> boxes;  // Text1..Text14
    QGroupBox* Frame3 = nullptr;
    QPushButton* cmdsave = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdcancle = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* Text15 = nullptr;
    QPushButton* cmdfind = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option3 = nullptr;
    QTableView* DataGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Panel1 = nullptr;
    db::LoadedRow m_loaded;  // the employee row the boxes were filled from
};

}  // namespace payroll
