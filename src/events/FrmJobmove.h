#pragma once

#include "app/ChildWindow.h"
#include "app/Lookup.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace events {

// Job transfer: stores one transfer row per old employee number and renumbers the employee
// in the register (new number, department, unit and position). The employee's wage and event
// rows keep the old number.
class FrmJobmove : public app::ChildWindow {
    Q_OBJECT
public:
    FrmJobmove();

    void load() override;

    // Makes the new number from the target unit and the transfer date into Text8;
    // false, with Text8 empty, when none can be made.
    bool GongNum();

    // Handlers
    void Text1_LostFocus();  // the old-number lookup
    void cmdYes_Click();
    void cmdp_Click() { clearBoxes(true); }
    void cmdDelete_Click();
    void cmdPayBase_Click();
    void Command1_Click();
    void DataList1_Click();

    QLabel* Label1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QListView* DataList1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QComboBox* DataCombo1 = nullptr;
    QComboBox* DataCombo2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text8 = nullptr;
    QComboBox* DataCombo3 = nullptr;
    QComboBox* DataCombo4 = nullptr;
    QComboBox* DataCombo5 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdcancle = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPayBase = nullptr;
    QGroupBox* Frame5 = nullptr;
    QLineEdit* Text7 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void buildLayout();
    QString oldNumber() const;
    // The old number's employee into name, department, unit and position; not read: emptied.
    void showEmployee();
    void clearBoxes(bool withSearch);
    // The boxes from the first row of a transfer query in rs.
    void fillFromTransfer();
    // After a write refused as stale: the transfer shown, or the employee, read again as now stored.
    void showStoredTransfer();
    void rereadEmployee();
    // The transfers into the list (kept as shown when they cannot be read).
    void listTransfers();
    // Refuses the transfer of an employee registered as leaving (or whose read failed).
    app::Refusal notLeaving(const QString& oldId);
    // Refuses a new number that stands in any number table (or whose read failed).
    app::Refusal newNumberFree(const QString& newId);
    // Stores the transfer row and renumbers the employee as one unit of work.
    void saveTransfer();

    app::Lookup m_lookup;  // of the old number
    db::LoadedRow m_loadedEmployee;  // his register row as the boxes were filled from it
    db::LoadedRow m_loadedTransfer;  // the transfer record the boxes were filled from
};

}  // namespace events
