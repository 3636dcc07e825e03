#pragma once

#include "CodeWindow.h"

class QListView;

namespace codetables {

// The one company that uses the system: its full name and the short name shown in captions,
// trees and report titles.
class FrmFactory : public CodeWindow {
    Q_OBJECT
public:
    FrmFactory();

    void load() override;

    void cmdAddNew_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QListView* DataList1;
    QPushButton* cmdAddNew;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;

protected:
    void listClicked(const QModelIndex& index) override;

private:
    void requery();
    // Reads the company row, then asks; true when the row is there to write after a Yes.
    bool readCompany(db::RecordsetPtr& row, const QString& question);
    // The two empty-name checks of the add and the change.
    bool namesGiven();
};

}  // namespace codetables
