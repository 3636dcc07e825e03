#pragma once

#include "app/Shell.h"
#include "data/Recordset.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace app {
class ChildWindow;
}

namespace shell {


// The main window: menus, toolbar, banner and status bar around the working windows; the
// working windows' shell while it stands.
class FrmMain : public QMainWindow, public app::Shell {
    Q_OBJECT
public:
    static FrmMain* instance();
    // Shows the main window, creating and loading it when it does not exist.
    static void showMain();
    ~FrmMain() override;

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text) override;
    void setMainCaption(const QString& caption) override { setWindowTitle(caption); }
    QString currentOperator() const override;
    QString operatorPassword() const override;

    // Shows the window's single instance (creating and loading it when needed) and activates it.
    app::ChildWindow* showChild(const QString& name) override;
    app::ChildWindow* child(const QString& name) const;
    template <class T> T* showChildAs(const QString& name) { return qobject_cast<T*>(showChild(name)); }

    QMdiArea* mdiArea() const { return m_mdi; }
    QAction* menuItem(const QString& name) const;

    void mnusystemquit_Click();
    void mnusystemcheckRestart_Click();
    void mnusystemcheckCount_Click();
    void mnusystemTool_Click();
    void Picture1_Click();

    // No right-click menu of bars: the toolbar is switched by its menu item alone.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrmMain();
    void load();
    void buildMenus();
    void buildToolbar();
    void onSubWindowActivated(QMdiSubWindow* sub);

    QMdiArea* m_mdi = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* m_panel1 = nullptr;
    QLabel* m_panel2 = nullptr;
    QHash<QString, QPointer<QMdiSubWindow>> m_children;
    QPointer<QMdiSubWindow> m_lastActive;
    bool m_closingForRelogin = false;

    db::RecordsetPtr rs;
    QString sql;
    QString msg;
};

}  // namespace shell
