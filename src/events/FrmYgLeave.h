#pragma once

#include "app/ChildWindow.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;

namespace events {

// Leaving registration: one leaving record per employee number. Registering or changing it
// marks the employee and all his wage rows as gone ("F"); deleting it removes the employee
// from every table.
class FrmYgLeave : public app::ChildWindow {
    Q_OBJECT
public:
    FrmYgLeave();

    void load() override;

    // Handlers
    void Text1_Validate();  // the number lookup, when the focus leaves the number box
    void DataList1_Click();
    void cmdadd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdp_Click();

    QLabel* Label1 = nullptr;
    QListView* DataList1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* DataCombo1 = nullptr;
    QDateEdit* DTPicker1 = nullptr;
    QPlainTextEdit* Text4 = nullptr;
    QPushButton* cmdadd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdexit = nullptr;

private:
    void buildLayout();
    QString number() const;
    // The leaving record of the number in the boxes, into rs.
    void leavingRecord();
    // False (with the notice and the focus on the number box) when no number was typed.
    bool requireNumber();
    // Writes the record (a new row, or rs's first row) and marks the employee, in one unit.
    bool writeAndMark(bool adding);
    void listLeavers();
};

}  // namespace events
