#pragma once

#include "CodeWindow.h"

class QTableView;

namespace codetables {

// The reward and punishment items with their standard amounts (negative for a punishment).
class FrmGandF : public CodeWindow {
    Q_OBJECT
public:
    FrmGandF();

    void load() override;

    void cmdadd_Click();
    void cmdedit_Click();
    void cmddelete_Click();
    void cmdp_Click();

    // Captions the grid: the item and its amount; other columns are left as they are.
    void GridC();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QTableView* DataList1;
    QPushButton* cmdadd;
    QPushButton* cmdedit;
    QPushButton* cmddelete;
    QPushButton* cmdp;
    QPushButton* cmdcancle;

protected:
    void listClicked(const QModelIndex& index) override;

private:
    // Lists the items again; the first cell of column reading text becomes the current one.
    void requery(int column, const QString& text);
    QString chosenCell() const;
    // The amount checks that come before a write; false when the amount was refused.
    bool amountAccepted();
};

}  // namespace codetables
