#pragma once

#include <QString>

namespace app {

class ChildWindow;

// What a working window asks of the program around it: the main window that holds the working
// windows, and the operator logged in. The main window provides it while it stands.
class Shell {
public:
    // Shows the single window registered under name (creating and loading it when needed) and
    // activates it; nullptr when no such window is registered.
    virtual ChildWindow* showChild(const QString& name) = 0;
    virtual void setMainCaption(const QString& caption) = 0;
    virtual void setPanelText(int panel, const QString& text) = 0;
    // The operator's name as chosen at the login, and the operator's encoded password.
    virtual QString currentOperator() const = 0;
    virtual QString operatorPassword() const = 0;

protected:
    ~Shell() = default;
};

// The shell standing now: nullptr before the main window stands and after it closed.
Shell* currentShell();
void setShell(Shell* current);

// Null-safe forms for window code.
ChildWindow* showChild(const QString& name);
void setPanelText(int panel, const QString& text);
QString currentOperator();
QString operatorPassword();

}  // namespace app
