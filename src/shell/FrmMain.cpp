/*
 * Builds and runs the program's single main window, which frames every working window and acts as
 * their shell while it exists. showMain creates the window once, loads the company name into the
 * title and status bar, and shows it maximised. Menus and toolbar come from two static tables: an
 * entry naming a window opens it through showChild, and the entries with no window get their own
 * handlers afterwards, found by object name. showChild keeps one sub-window per window name in
 * m_children and reuses it or builds a new one. Closing the window closes every working window
 * first, and then ends the program unless a re-login asked for the close.
 */
#include "FrmMain.h"

#include "AccessKeys.h"
#include "FrmLogin.h"
#include "app/ChildWindow.h"
#include "app/DateBox.h"
#include "app/Pictures.h"
#include "app/Platform.h"
#include "app/WindowRegistry.h"
#include "data/ExecuteSQL.h"
#include "reports/Headcount.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace shell {

using namespace app;
namespace {

// Because the window deletes itself on close, this guarded pointer turns null once it is gone, so
// instance() then returns nullptr and showMain builds a new window.
QPointer<FrmMain> g_main;

// One row of a menu; its name becomes the action's object name, which menuItem() later uses to
// find the action.
struct MenuEntry {
    const char* name;
    const char* caption;  // "-" for a separator, nullptr for the end of a menu
    const char* window;   // window shown, or nullptr
    const char* shortcut;
    // Applied as setVisible(!hidden) and setEnabled(!disabled); "mnuDayAdd", for example, is both,
    // so it neither shows nor fires.
    bool hidden;
    bool disabled;
};

// One top-level menu; its name goes on both the QMenu and that menu's own action.
struct TopMenu {
    const char* name;
    const char* caption;
    QList<MenuEntry> items;
};

// Built on the first call and shared after that. Separator rows carry names too, because
// buildMenus names every action. Rows with neither a window nor a handler connected in buildMenus,
// such as "mnuTotalYgren", do nothing when chosen.
const QList<TopMenu>& menuTable()
{
    static const QList<TopMenu> table = {
        {"mnufileG", "【系統資料管理(&G)】",
         {{"mnufileGFactory", "公司名稱設定", "frmFactory", nullptr, false, false},
          {"factory", "-", nullptr, nullptr, false, false},
          {"munfileGuang", "籍貫資料設定", "frmGuang", nullptr, false, false},
          {"b", "-", nullptr, nullptr, false, false},
          {"mnufilePart", "部門資料設定", "frmPart", nullptr, false, false},
          {"c", "-", nullptr, nullptr, false, false},
          {"mnufileDang", "單位資料設定", "frmUnit", nullptr, false, false},
          {"d", "-", nullptr, nullptr, false, false},
          {"mnufileMing", "民族資料設定", "frmMing", nullptr, false, false},
          {"e", "-", nullptr, nullptr, false, false},
          {"mnufileClass", "班組資料設定", "frmClass", nullptr, false, false},
          {"f", "-", nullptr, nullptr, false, false},
          {"mnufileZu", "職位資料設定", "frmZu", nullptr, false, false},
          {"g", "-", nullptr, nullptr, false, false},
          {"mnufileC", "獎懲資料設定", "frmGandF", nullptr, false, false},
          {"h", "-", nullptr, nullptr, false, false},
          {"mnufileOutWork", "離職類別設定", "frmLeave", nullptr, false, false},
          {"i", "-", nullptr, nullptr, false, false},
          {"mnufileStudy", "學歷資料設定", "frmstudy", nullptr, false, false}}},
        {"mnuRenShi", "【人事資料管理(&G)】",
         {{"mnufileRen", "人事資料管理", "frmPeopleBase", nullptr, false, false},
          {"a", "-", nullptr, nullptr, false, false},
          {"mnuDayWorkMove", "職位調動", "frmJobmove", nullptr, false, false},
          {"n", "-", nullptr, nullptr, false, false},
          {"mnuDayLeave", "離職登記", "frmYgLeave", nullptr, false, false}}},
        {"mnuDay", "【日常管理事務登記(&D)】",
         {{"mnuDayG", "獎懲登記", "frmYgaddorout", nullptr, false, false},
          {"k", "-", nullptr, nullptr, false, false},
          {"mnuDayQing", "請假登記", "frmxensat", nullptr, false, false},
          {"l", "-", nullptr, nullptr, false, false},
          {"mnuDayAdd", "加班登記", "frmaddwork", nullptr, true, true},
          {"m", "-", nullptr, nullptr, true, false},
          {"mnuDayCap", "醫療費用登記", "frmYghospital", nullptr, false, false},
          {"tog", "-", nullptr, nullptr, false, false},
          {"mnuDaycost", "扣款登記", "frmYgothercost", nullptr, false, false}}},
        {"mnuTotal", "【統計報表(&T)】",
         {{"mnuTotalYg", "員工資料明細", "frmYgallthing", nullptr, false, false},
          {"aeeie", "-", nullptr, nullptr, false, false},
          {"mnuTotalYgren", "員工人事資料", nullptr, nullptr, true, false},
          {"Yg", "-", nullptr, nullptr, true, false},
          {"mnuTotalAllYg", "職員統計明細", nullptr, nullptr, false, true}}},
        {"mnupay", "【工資管理(&P)】",
         {{"mnupayG", "員工薪資設置", "frmxenpay", nullptr, false, false},
          {"aa", "-", nullptr, nullptr, false, false},
          {"mnupayIn", "員工工資錄入", "frmPayIn", "Ctrl+I", false, false},
          {"pw", "-", nullptr, nullptr, false, false},
          {"mnupayDel", "工資刪除", "frmDelAsk", "Ctrl+D", false, false},
          {"ew", "-", nullptr, nullptr, false, false},
          {"mnupayPrint", "員工工資打印", "frmpayprint", "Ctrl+P", false, false}}},
        {"mnusystemcheck", "【系統維護(&S)】",
         {{"mnusystemedituser", "修改用戶信息", "frmuseredit", nullptr, false, false},
          {"aef", "-", nullptr, nullptr, false, false},
          {"mnusystemFirst", "數據初始化......", "frmAllPassword", nullptr, false, false},
          {"eaf", "-", nullptr, nullptr, false, false},
          {"mnusystemTool", "工具欄隱藏", nullptr, nullptr, false, false},
          {"asdfaaf", "-", nullptr, nullptr, false, false},
          {"mnusystemcheckRestart", "重新登陸", nullptr, "F5", false, false},
          {"eiandk", "-", nullptr, nullptr, false, false},
          {"mnusystemcheckCount", "小算盤", nullptr, "F9", false, false},
          {"ttesa", "-", nullptr, nullptr, false, false},
          {"frmaboutsystem", "關於本系統......", "frmAbout", nullptr, false, false}}},
    };
    return table;
}

// A toolbar button; its 1-based position picks the icon and the "Button%1" object name.
struct ToolButton {
    const char* label;
    const char* window;  // nullptr: quit
};

// The order fixes the numbering: the first button is Button1 with toolbarIcon(1), and the quit
// button, seventh, is Button7.
const ToolButton kToolButtons[] = {
    {"人事資料管理", "frmPeopleBase"}, {"員工資料明細", "frmYgallthing"}, {"員工薪資設置", "frmxenpay"},
    {"員工工資錄入", "frmPayIn"},      {"員工工資打印", "frmpayprint"},   {"工資刪除", "frmDelAsk"},
    {"退出系統", nullptr},
};

}  // namespace

FrmMain* FrmMain::instance()
{
    return g_main;
}

// Creation and load() run only while no window exists. After the main window has closed, for
// example for a re-login, the next call builds a new one and reads the company name again.
void FrmMain::showMain()
{
    if (!g_main) {
        g_main = new FrmMain;
        g_main->load();
    }
    g_main->showMaximized();
    g_main->raise();
    g_main->activateWindow();
}

// The check leaves alone a shell that another main window has registered since.
FrmMain::~FrmMain()
{
    if (currentShell() == this) setShell(nullptr);
    // the working windows go with the area after this: none of their signals reaches a main
    // window no longer whole
    m_mdi->disconnect(this);
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) sub->disconnect(this);
}

QString FrmMain::currentOperator() const
{
    return FrmLogin::currentOperator();
}

QString FrmMain::operatorPassword() const
{
    return FrmLogin::encodedPassword();
}

// setShell comes first so the working windows have a shell from the start; WA_DeleteOnClose makes
// closing the window delete it, which is what clears g_main.
FrmMain::FrmMain()
{
    setShell(this);
    setObjectName(QStringLiteral("frmmain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    resize(1024, 720);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Picture1 = new QLabel(central);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setToolTip(QStringLiteral("請與我們聯繫．．．"));
    Picture1->setPixmap(bannerPicture(QSize(1600, 56)));
    Picture1->setFixedHeight(56);
    Picture1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter turns a mouse release on the banner into
    // Picture1_Click.
    Picture1->installEventFilter(this);
    layout->addWidget(Picture1);
    m_mdi = new QMdiArea(central);
    m_mdi->setObjectName(QStringLiteral("MDIArea"));
    m_mdi->setBackground(QColor(0x80, 0x80, 0x80));
    layout->addWidget(m_mdi, 1);
    setCentralWidget(central);
    // Activation changes reach onSubWindowActivated, which passes them on to the working window.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &FrmMain::onSubWindowActivated);

    buildMenus();
    buildToolbar();
    installAccessKeys(this, m_mdi);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // Panel 1 receives the operator text and panel 2 the company name, both through setPanelText
    // in load().
    m_panel1 = new QLabel(bar);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setMinimumWidth(260);
    m_panel2 = new QLabel(bar);
    m_panel2->setObjectName(QStringLiteral("Panel2"));
    bar->addWidget(m_panel1);
    bar->addWidget(m_panel2, 1);
    setStatusBar(bar);
}

void FrmMain::buildMenus()
{
    for (const TopMenu& top : menuTable()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.caption));
        menu->setObjectName(QString::fromUtf8(top.name));
        menu->menuAction()->setObjectName(QString::fromUtf8(top.name));
        for (const MenuEntry& e : top.items) {
            // Only the caption decides between a separator and an item: "-" gives a separator,
            // anything else an action with that text.
            QAction* a = QString::fromUtf8(e.caption) == QLatin1String("-") ? menu->addSeparator()
                                                                            : menu->addAction(QString::fromUtf8(e.caption));
            a->setObjectName(QString::fromUtf8(e.name));
            if (e.shortcut) a->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
            a->setVisible(!e.hidden);
            a->setEnabled(!e.disabled);
            if (e.window) {
                const QString window = QString::fromUtf8(e.window);
                // The window name is captured by value, so each item opens its own window.
                connect(a, &QAction::triggered, this, [this, window] { showChild(window); });
            }
        }
    }
    // These handlers are connected through menuItem(), so their names must match the names in the
    // table.
    connect(menuItem(QStringLiteral("mnusystemTool")), &QAction::triggered, this, &FrmMain::mnusystemTool_Click);
    connect(menuItem(QStringLiteral("mnusystemcheckRestart")), &QAction::triggered, this,
            &FrmMain::mnusystemcheckRestart_Click);
    connect(menuItem(QStringLiteral("mnusystemcheckCount")), &QAction::triggered, this,
            &FrmMain::mnusystemcheckCount_Click);
    // The table marks this entry disabled, so the report is reached only once the item is enabled.
    connect(menuItem(QStringLiteral("mnuTotalAllYg")), &QAction::triggered, this, &reports::headcountStatistics);
    // Quit sits on the menu bar itself, as an action beside the menus rather than inside one.
    QAction* quit = menuBar()->addAction(QStringLiteral("【退出系統(&E)】"));
    quit->setObjectName(QStringLiteral("mnusystemquit"));
    connect(quit, &QAction::triggered, this, &FrmMain::mnusystemquit_Click);
}

void FrmMain::buildToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Starts at 1 so icons and names count from Button1.
    int index = 1;
    for (const ToolButton& b : kToolButtons) {
        QAction* a = Toolbar1->addAction(toolbarIcon(index), QString::fromUtf8(b.label));
        a->setObjectName(QStringLiteral("Button%1").arg(index));
        a->setToolTip(QString::fromUtf8(b.label));
        // pressed, the button first has the focused date box take the part typed, as a shortcut does
        const QString window = b.window ? QString::fromUtf8(b.window) : QString();
        connect(a, &QAction::triggered, this, [this, window] {
            // When finishTyping() returns false, the press does nothing.
            if (!finishTyping()) return;
            if (window.isEmpty()) mnusystemquit_Click();
            else showChild(window);
        });
        ++index;
    }
}

// findChild searches all descendants, so actions in any menu are found; it returns nullptr when no
// object has the name.
QAction* FrmMain::menuItem(const QString& name) const
{
    return findChild<QAction*>(name);
}

// Reads FactoryName and uses the first row's trimmed facatorynames as a prefix. With "abc" and
// operator "op", panel 1 reads "操作員:【op】" and "abc" goes in front of the program name in both the
// title and panel 2. With no row, the bare program name is used.
void FrmMain::load()
{
    sql = QStringLiteral("select * from FactoryName");
    rs = db::ExecuteSQL(sql, msg);
    const QString op = FrmLogin::currentOperator();
    // This branch writes panel 1 without brackets around the operator, unlike the branch below.
    if (!db::hasRows(rs)) {
        setPanelText(1, QStringLiteral("操作員:") + op);
        setWindowTitle(QStringLiteral("【雲杉軟體】---操作員:【") + op + QStringLiteral("】       <<Quelto>>系列"));
        setPanelText(2, QStringLiteral("雲杉軟體"));
        return;
    }
    rs->moveFirst();
    const QString shortName = rs->field(QStringLiteral("facatorynames")).trimmed();
    setPanelText(1, QStringLiteral("操作員:【") + op + QStringLiteral("】"));
    setWindowTitle(QStringLiteral("【") + shortName + QStringLiteral("雲杉軟體】---操作員:【") + op
                   + QStringLiteral("】       <<Quelto>>系列"));
    setPanelText(2, QStringLiteral("【") + shortName + QStringLiteral("雲杉軟體】"));
}

// Any number other than 1 means panel 2, so panelText(3) returns panel 2's text; setPanelText
// picks its label the same way.
QString FrmMain::panelText(int panel) const
{
    return panel == 1 ? m_panel1->text() : m_panel2->text();
}

void FrmMain::setPanelText(int panel, const QString& text)
{
    (panel == 1 ? m_panel1 : m_panel2)->setText(text);
}

// Returns nullptr when the name was never opened, when its sub-window has since been deleted (the
// guarded pointer is null), or when the widget is not a ChildWindow.
ChildWindow* FrmMain::child(const QString& name) const
{
    const QPointer<QMdiSubWindow> sub = m_children.value(name);
    return sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
}

// Keeps one instance per name. An existing window is restored from minimised and activated;
// otherwise a new one is created, loaded, wrapped in a sub-window, placed and shown.
ChildWindow* FrmMain::showChild(const QString& name)
{
    QMdiSubWindow* existing = m_children.value(name);
    // one whose opening reads failed (another program's lock) opens anew: chosen again, it reads again
    if (auto* open = existing ? qobject_cast<ChildWindow*>(existing->widget()) : nullptr; open && open->openingFailed())
        existing->close();
    if (existing && existing->isHidden()) {
        // closed, its deletion still pending: a new instance replaces it
        m_children.remove(name);
        existing = nullptr;
    }
    if (QMdiSubWindow* sub = existing) {
        if (sub->isMinimized()) sub->showNormal();  // a maximised window stays maximised
        m_mdi->setActiveSubWindow(sub);
        return qobject_cast<ChildWindow*>(sub->widget());
    }
    ChildWindow* w = createWindow(name);
    // When createWindow gives nothing, nothing is shown and the caller gets nullptr.
    if (!w) return nullptr;
    // With autoDefault set, Enter presses whichever button has the focus.
    for (QPushButton* b : w->findChildren<QPushButton*>()) b->setAutoDefault(true);
    // Loading runs before the widget is wrapped, so the focus it sets can be captured on the next
    // line.
    w->openingLoad();
    QWidget* firstFocus = w->focusWidget();  // the frame taking the window in forgets it
    auto* sub = new QMdiSubWindow(m_mdi->viewport());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWidget(w);
    // Ahead of the area's own handling: a small window of a fixed size is activated at that
    // size, not maximised like the window active before it.
    const bool fixedSize = w->minimumSize() == w->maximumSize();
    connect(sub, &QMdiSubWindow::aboutToActivate, this,
            [this, fixedSize] { m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, fixedSize); });
    m_mdi->addSubWindow(sub);
    if (firstFocus) firstFocus->setFocus();
    sub->setWindowTitle(w->windowTitle());
    sub->setWindowIcon(windowIcon());
    // Registered only after the sub-window is in the area; the guarded pointer reads null once it
    // is deleted.
    m_children.insert(name, sub);
    // Sizes the frame to the window's content before PosLoad places it.
    sub->adjustSize();
    // At its own place before it shows: one maximised on showing is restored there and saves it.
    w->PosLoad();
    sub->show();
    // Adding and showing may already have activated it; if not, activation is forced here.
    if (m_mdi->activeSubWindow() != sub) m_mdi->setActiveSubWindow(sub);
    return w;
}

// A null sub-window (no window active) and a repeat of the last active one are ignored, so
// activated() runs once for each switch: going A, B, A calls it three times.
void FrmMain::onSubWindowActivated(QMdiSubWindow* sub)
{
    if (!sub || sub == m_lastActive) return;
    m_lastActive = sub;
    if (auto* w = qobject_cast<ChildWindow*>(sub->widget())) w->activated();
}

// endNow runs only when the user confirms, and askDefaultNo puts the default on No.
void FrmMain::mnusystemquit_Click()
{
    if (askDefaultNo(QStringLiteral("真的要退出系統嗎?"))) endNow(EndReason::Quit);
}

void FrmMain::mnusystemcheckRestart_Click()
{
    if (!askDefaultNo(QStringLiteral("真的要重新登陸嗎?"))) return;
    // Set before close() so that closeEvent does not end the program; Main() then shows the login
    // window, whose user and password boxes are emptied.
    m_closingForRelogin = true;
    close();
    Main();
    if (FrmLogin* login = FrmLogin::instance()) {
        login->DataCombo1->setEditText(QString());
        login->Text1->clear();
        login->DataCombo1->setFocus(Qt::OtherFocusReason);
    }
}

void FrmMain::mnusystemcheckCount_Click()
{
    // Launches only an executable named "calc" in the program's folder; if there is none, nothing
    // happens and no message is shown.
    const QString dir = QCoreApplication::applicationDirPath();
    const QString calc = QDir(dir).filePath(QStringLiteral("calc"));
    if (QFileInfo(calc).isExecutable()) launcher().startDetached(calc, {}, dir);
}

void FrmMain::mnusystemTool_Click()
{
    QAction* item = menuItem(QStringLiteral("mnusystemTool"));
    // Toggles on the toolbar's current state and swaps the item text so that it names the next
    // action.
    if (!Toolbar1->isHidden()) {
        Toolbar1->hide();
        item->setText(QStringLiteral("工具欄顯示"));
    } else {
        Toolbar1->show();
        item->setText(QStringLiteral("工具欄隱藏"));
    }
}

void FrmMain::Picture1_Click()
{
    // A box is shown only when the address cannot be opened.
    if (!launcher().openUrl(QString::fromLatin1(kMakerWebAddress)))
        msgBox(MsgIcon::Critical, QStringLiteral("提示"), QStringLiteral("請檢查网絡"), MsgButtons::OkCancel);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        Picture1_Click();
        // Returning true consumes the release, so the label handles it no further.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmMain::closeEvent(QCloseEvent* event)
{
    // While the program is already ending, the close is accepted without asking the working
    // windows.
    if (isEnding()) {
        event->accept();
        return;
    }
    // The working windows close first, each saving its place.
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
    // Cleared at once rather than on deletion, so a showMain after a re-login builds a new window.
    if (g_main == this) g_main = nullptr;
    if (!m_closingForRelogin) endNow(EndReason::Quit);
}

}  // namespace shell
