#pragma once

#include "app/ChildWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace reports {

// The detail reports: leave, rewards and punishments, medical costs, leavers, other
// deductions, birthdays of a month, the assessment-bonus sheets and the personnel list.
class FrmYgallthing : public app::ChildWindow {
    Q_OBJECT
public:
    FrmYgallthing();

    void load() override;

    void cmdPrint_Click();
    void cmdp_Click();

private:
    void buildLayout();
    void chooseOption(int index);
    int chosenOption() const;
    bool monthChecks();
    bool hireDateFilter(QString* filter);
    QString unitAndNumber() const;

    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* DataCombo1 = nullptr;
    QComboBox* DataCombo2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QList<QRadioButton*> options;  // Option1..Option9
    QGroupBox* Frame3 = nullptr;
    QComboBox* DataCombo3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdcancel = nullptr;
};

}  // namespace reports
