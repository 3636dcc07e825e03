#pragma once

#include "data/Recordset.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

// The login window. It stays loaded, hidden, for the whole run: its user box is the
// current operator and its hidden Text2 the operator's encoded password.
class FrmLogin : public QWidget {
    Q_OBJECT
public:
    static FrmLogin* instance();  // nullptr until Main() created it
    static QString currentOperator();
    static QString encodedPassword();

    // Shows the window (again) and runs the date-style guard.
    void showAndActivate();
    int loginFailCount() const { return m_loginFailCount.toInt(); }

    QComboBox* DataCombo1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdCancle = nullptr;

    void cmdYes_Click();
    void cmdCancle_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    FrmLogin();
    friend void Main();
    void load();
    bool dateStyleGuard();

    QLabel* Image1 = nullptr;
    QString m_loginFailCount;
    db::RecordsetPtr rs;
    QString sql;
    QString msg;
};

// Creates the login window once and shows it (start-up and re-login).
void Main();

// Start-up: the database must open before the login shows; when it cannot, one box names
// the file and the cause, and the program ends.
void Start();

}  // namespace shell
