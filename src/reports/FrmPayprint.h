#pragma once

#include "app/ChildWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace reports {

// Wage query and printing: one month's wage rows in the grid, printed as pay slips or pay
// sheets (in service or gone) or as the wage summary by unit.
class FrmPayprint : public app::ChildWindow {
    Q_OBJECT
public:
    FrmPayprint();

    void load() override;

    void cmdYes_Click();
    void cmdPrint_Click();
    void cmdp_Click();
    void GridChina();

private:
    void buildLayout();
    void chooseOption(QRadioButton* chosen);
    bool checks();
    QString whereText(bool printing);
    QString title(const QString& company, const QString& ending) const;
    void printRows(int choice, const QString& where, const QString& company);
    void printSummary(int choice, const QString& company);

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* DataCombo1 = nullptr;
    QComboBox* DataCombo2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QComboBox* DataCombo3 = nullptr;
    QComboBox* DataCombo4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QList<QRadioButton*> options;  // Option1..Option5
    QGroupBox* Frame3 = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdcancle = nullptr;
    QTableView* DataGrid1 = nullptr;
};

}  // namespace reports
