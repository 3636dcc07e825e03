#pragma once

#include "app/ChildWindow.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace events {

// Overtime registration, kept as a placeholder: it looks an employee up when the number
// combo is clicked and closes; its other buttons do nothing and it stores nothing.
class FrmAddwork : public app::ChildWindow {
    Q_OBJECT
public:
    FrmAddwork();

    void load() override;
    // Only the saved place: the main window's caption and status bar stay as they are.
    void activated() override { PosLoad(); }

    void DataCombo1_Click();

    QLabel* Label1 = nullptr;
    QComboBox* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QTableView* DataGrid1 = nullptr;
    QPushButton* cmdadd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdcancle = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace events
