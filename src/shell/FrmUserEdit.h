#pragma once

#include "app/ChildWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace shell {

// The operator accounts: rename, new password and delete. No account is ever added here.
class FrmUserEdit : public app::ChildWindow {
    Q_OBJECT
public:
    FrmUserEdit();

    void load() override;

    void DataList1_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdp_Click();
    void cmdcancle_Click();

    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QListView* DataList1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdp = nullptr;
    QPushButton* cmdcancle = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fills the list from users; the item named `keep` stays the current one.
    void requery(const QString& keep);
    QString listItem() const;  // the list's current item, trimmed
    // The account of a name; one named as the list's current item is that item's row.
    db::RecordsetPtr findUser(const QString& name);
    // The checks a write makes before its question and again inside its transaction.
    app::Refusal nameTaken(const QString& name, const QString& item);
    app::Refusal lastAccount();

    bool m_requerying = false;
    db::LoadedRow m_loaded;  // the account the list pick read
};

}  // namespace shell
