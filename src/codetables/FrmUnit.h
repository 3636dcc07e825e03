#pragma once

#include "CodeWindow.h"

class QListView;

namespace codetables {

// The units with their code letters, which begin the employee numbers made for each unit.
class FrmUnit : public CodeWindow {
    Q_OBJECT
public:
    FrmUnit();

    void load() override;

    void cmdadd_Click();
    void cmdedit_Click();
    void cmddelete_Click();
    void cmdp_Click();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QListView* DataList1;
    QPushButton* cmdadd;
    QPushButton* cmdedit;
    QPushButton* cmddelete;
    QPushButton* cmdp;
    QPushButton* cmdcancle;

protected:
    void listClicked(const QModelIndex& index) override;

private:
    void requery(const QString& keep);
    QString currentItem() const;
};

}  // namespace codetables
