#pragma once

#include "app/ChildWindow.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace employees {

// The employee register: the department tree, the grid of active employees, one record
// in sixteen boxes; add, change, delete, search and the hand-off to the salary settings.
class FrmPeopleBase : public app::ChildWindow {
    Q_OBJECT
public:
    FrmPeopleBase();
    void load() override;

    // Procedures of the window.
    void CountAll();
    void TreeViewShow();
    void GridC();
    void AllTextP();
    // Puts a new number into Text1; false (Text1 unchanged) when none can be formed.
    bool GongNum();

    // Handlers.
    void cmdadd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdp_Click() { AllTextP(); }
    void cmdcancle_Click() { closeWindow(); }
    void cmdseek_Click();
    void cmdpay_Click();
    void DataGrid1_Click(const QModelIndex& index);
    void tvTreeView_NodeClick(QTreeWidgetItem* node);
    // Opening a department node the first time puts its employees' nodes under it.
    void addEmployeeNodes(QTreeWidgetItem* part);

    // Panel 1 of the window's status bar.
    QString panelText() const;

    QLabel* Label1 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QTreeWidget* tvTreeView = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QComboBox* DataCombo1 = nullptr;
    QComboBox* DataCombo2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QComboBox* DataCombo3 = nullptr;
    QComboBox* DataCombo4 = nullptr;
    QComboBox* DataCombo5 = nullptr;
    QComboBox* DataCombo6 = nullptr;
    QComboBox* DataCombo7 = nullptr;
    QLineEdit* Text3 = nullptr;
    QDateEdit* DTPicker2 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* cmdadd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdcancle = nullptr;
    QPushButton* cmdpay = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* cmdseek = nullptr;
    QTableView* DataGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

private:
    static constexpr int kUidLimit = 18;  // the ID card number box (Text3)

    void buildLayout();
    void connectHandlers();
    // Shows the first row of a query in the fifteen record boxes.
    void recordFill(const db::RecordsetPtr& row);
    // The active employees in the grid again, with the tree (and the head count when asked).
    void refresh(bool withCount);
    // Puts a stored or generated value into a box uncut, also beyond the box's limit.
    static void fillText(QLineEdit* box, const QString& value);
    // Values of the boxes as stored, trimmed.
    QString boxText(QWidget* box) const;
    bool checkRecord(bool withPosition);
    // A query into a recordset of the handler's own; a failed one is told and gives nullptr.
    db::RecordsetPtr lookupEmployee(const QString& text);
    // Tells that a change or delete found no employee (shown: the one the boxes were filled from).
    void missing(bool shown);
    // A pick that could not be read: nothing of the employee before stays to be changed or deleted.
    void dropShown();

    QLabel* m_panel1 = nullptr;
    db::LoadedRow m_loaded;  // the employee row the boxes were filled from
};

}  // namespace employees
