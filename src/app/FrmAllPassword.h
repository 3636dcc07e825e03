#pragma once

#include "ChildWindow.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

// The password question in front of data initialisation: the operator's login password,
// three tries. A right password closes the window and hands over to runDataInitialisation.
class FrmAllPassword : public ChildWindow {
    Q_OBJECT
public:
    FrmAllPassword();

    void load() override;

    void cmdYes_Click();
    void cmdcancle_Click();

    int InitFailCount = 1;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdcancle = nullptr;
    QLineEdit* Text2 = nullptr;
};

// The queries through which the tables are emptied, in order. users and LYYearmonth stay.
const QStringList& initialisationQueries();

// Deletes every row of those tables, row by row, as one unit of work: on failure nothing is
// emptied and *status holds the "查詢錯誤" text.
bool emptyAllTables(QString* status);

// The question, the emptying under the busy pointer and its outcome. Runs after the
// password window has closed.
void runDataInitialisation();

}  // namespace app
