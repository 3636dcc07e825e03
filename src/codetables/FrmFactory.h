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
    // Reads the company row, asks, and after a Yes writes it (writeFound); the list is read
    // again. True when the write was made.
    bool writeCompany(const QString& question, const std::function<bool(db::Recordset&)>& write);
    // The two empty-name checks of the add and the change.
    bool namesGiven();
};

}  // namespace codetables
