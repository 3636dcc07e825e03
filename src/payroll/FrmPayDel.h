#pragma once

#include "app/ChildWindow.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace payroll {

// Deletes every wage row of one year and month, after a question that names their number.
// Shown only by the password question "frmDelAsk".
class FrmPayDel : public app::ChildWindow {
    Q_OBJECT
public:
    FrmPayDel();
    void load() override;

    void cmdYes_Click();
    void cmdCancle_Click() { closeWindow(); }

    QLabel* Label3 = nullptr;
    QComboBox* DataCombo1 = nullptr;  // year
    QComboBox* DataCombo2 = nullptr;  // month
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdCancle = nullptr;
};

// The password question in front of it (window "frmDelAsk").
app::ChildWindow* newFrmDelAsk();

}  // namespace payroll
