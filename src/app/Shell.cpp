/*
 * Holds the current shell in one file-level pointer and forwards window requests to it; while no
 * shell is set, each forwarding call does nothing or returns nullptr or an empty string.
 */
#include "Shell.h"

namespace app {
namespace {

Shell* s_shell = nullptr;

}  // namespace

Shell* currentShell()
{
    return s_shell;
}

void setShell(Shell* current)
{
    s_shell = current;
}

ChildWindow* showChild(const QString& name)
{
    return s_shell ? s_shell->showChild(name) : nullptr;
}

void setPanelText(int panel, const QString& text)
{
    if (s_shell) s_shell->setPanelText(panel, text);
}

QString currentOperator()
{
    return s_shell ? s_shell->currentOperator() : QString();
}

QString operatorPassword()
{
    return s_shell ? s_shell->operatorPassword() : QString();
}

}  // namespace app
