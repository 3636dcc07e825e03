#pragma once

#include "ChildWindow.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

// The question in front of a protected command: the operator types the login password again,
// with three tries per opening. The windows differ only in what the table of their kind says.
class PasswordQuestion : public ChildWindow {
    Q_OBJECT
public:
    struct Kind {
        QString name;        // window name, also its settings section
        QString cancelName;  // objectName of the cancel button
        bool enterConfirms;  // Enter in the password box presses OK
        std::function<void(PasswordQuestion*)> onRightPassword;
    };
    explicit PasswordQuestion(Kind kind);

    void load() override;

    void cmdYes_Click();
    void cancel_Click() { closeWindow(); }

    int FailCount = 1;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLineEdit* Text2 = nullptr;

private:
    Kind m_kind;
};

}  // namespace app
