#pragma once

#include "WageRecord.h"
#include "app/ChildWindow.h"
#include "app/Lookup.h"

#include <QSet>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace payroll {

// Monthly wage entry: picks an employee's month from the register and the event tables,
// calculates the pay, and adds, changes, finds and deletes the month's wage rows.
class FrmPayIn : public app::ChildWindow {
    Q_OBJECT
public:
    FrmPayIn();
    void load() override;

    // Procedures of the window.
    void TreeViewShow();
    void CountAll();
    void GridChina();

    // Handlers.
    void Combo3_Change();
    void Combo4_Change();
    void DataCombo1_Change();  // runs the pick when the number is not the one last picked
    void cmdadd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdp_Click();
    void cmdseek_Click();
    void cmdcancle_Click() { closeWindow(); }
    void DataGrid1_Click(const QModelIndex& index);
    void tvTreeView_NodeClick(QTreeWidgetItem* node);

    QString panelText() const;
    // The entry the controls' texts give, and the texts of the amount boxes that show an entry.
    static WageEntry entryOf(const WageBoxes& boxes);
    static WageBoxes amountBoxes(const WageEntry& entry);
    QLineEdit* text(int n) const { return m_text.at(n); }  // TextN, n = 1..22 and 34

    QLabel* Label1 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QTreeWidget* tvTreeView = nullptr;
    QComboBox* DataCombo1 = nullptr;
    QComboBox* DataCombo5 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QRadioButton* Option1 = nullptr;  // piece rate
    QRadioButton* Option2 = nullptr;  // time rate
    QRadioButton* Option3 = nullptr;  // search by number
    QRadioButton* Option4 = nullptr;  // search by name
    QRadioButton* Option5 = nullptr;  // staff who have left
    QRadioButton* Option6 = nullptr;  // staff employed
    QPushButton* cmdseek = nullptr;
    QPushButton* cmdadd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdcancle = nullptr;
    QTableView* DataGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

private:
    void buildLayout();
    void connectHandlers();

    // The pick of an employee's month into the boxes.
    void pick(const QString& number);
    // Its reads and their figures (the figures typed emptied first), and what is shown when they
    // failed: nothing of his month. keepTyped: a box the clerk typed into since the pick keeps it.
    void pickReads(const QString& number, bool keepTyped = false);
    void forgetPick();
    // Before a command: the number's month picked again when its pick failed; false, told, when it
    // still cannot be read.
    bool pickHolds();
    // The figures that belong to one employee: emptied before another employee's month is shown.
    void emptyFigures();
    // Setting the number box without running the pick (a stored row carries its own figures).
    void setNumberQuietly(const QString& number);

    // The entry controls' texts by name (a row is written from them), and the entry they give.
    WageBoxes boxes() const;
    WageEntry entry() const { return entryOf(boxes()); }
    // The calculated amounts into their boxes.
    void showBoxes(const WageEntry& calculated);
    QWidget* control(const QString& name) const;
    void refuse(const WageRefusal& refusal);

    // The checks and the calculation of add and change; the employee row on success.
    db::RecordsetPtr checkAndCalculate(bool requireNumber);
    // The register row of the number (employee read with status): refused when it is missing or
    // its leaving status does not agree with 是否離職.
    app::Refusal employeeRefusal(const db::RecordsetPtr& employee, const QString& status);
    // Those checks made again inside the write, on the register row read again; also refused (the
    // stale-record notice) when its name or unit is no longer the pick's, or what the wage row takes
    // from it (name and unit without a pick; settings, position, team) no longer that of before,
    // the row read before the question.
    app::Refusal registerStill(const QString& number, const db::Recordset& before);
    WageFields rowFields(const db::Recordset& employee) const;
    // The month's row of number, narrowed to the row the boxes were loaded from while they show it.
    db::RecordsetPtr shownWageRow(const QString& number);
    // True, with its notice, when the lookup failed or found no row; otherwise on its first row.
    bool rowMissing(const db::RecordsetPtr& found);
    // The row of the first record of rs into the 25 boxes.
    void loadStoredRow(const db::RecordsetPtr& row);
    // The row of one employee of the picker month, loaded after a clear; enables change and delete.
    void loadEmployeeMonth(const QString& query);
    // The month's rows of the chosen flag in the grid (the add, change and delete re-query); null,
    // the grid left as it was, when they cannot be read.
    db::RecordsetPtr requeryGrid();
    // The month's rows read again into the grid, the tree and the counts (left as they were when
    // the rows cannot be read).
    void showMonth();
    void showTree(db::RecordsetPtr monthRows);
    void groupChange(bool employed);
    void pieceRate(bool piece);

    QString flag() const;  // "T" employed, "F" left
    // A number as the database compares numbers and names (letters A-Z without regard to case).
    static QString nocaseKey(const QString& text);
    QString year() const;
    QString month() const;

    std::array<QLineEdit*, 35> m_text{};
    QLabel* m_panel1 = nullptr;
    QString m_lastPicked;  // trimmed number of the last pick (or load)
    QString m_held;        // number of the employee whose month the boxes hold ("" for none)
    QSet<const QLineEdit*> m_typed;  // the boxes the clerk typed into since the last pick
    db::LoadedRow m_picked;  // the register row of the pick that filled name and unit
    db::LoadedRow m_loaded;  // the wage row the boxes were loaded from
    app::Lookup m_lookup;    // of the picked number
};

}  // namespace payroll
