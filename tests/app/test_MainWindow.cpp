/*
 * Tests the main window that login() returns: its caption and status panels with and without a
 * company row, its designed menus and toolbar, one instance per child window, confirmation on quit
 * and re-login, saved child positions, the Enter chain, the toolbar switch, the calculator and
 * banner launches, and the absence of a bar popup menu. SetUp registers ProbeWindow factories
 * under "frmGuang" and "frmPayIn", so open() and menu items build probes. The fixture records
 * message boxes in boxes, program ends in ended and launches in launched. boxes.answer sets the
 * reply to later questions.
 */
#include "support/AppFixture.h"

#include "app/ChildWindow.h"
#include "app/FrmMain.h"
#include "app/WindowRegistry.h"
#include "data/SettingsStore.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolBar>

using namespace app;
using testing_support::AppFixture;

namespace {

// A small working window standing in for the real ones.
class ProbeWindow : public ChildWindow {
public:
    // Text1 and Text2 are chained so that Enter in Text1 moves on to Text2 and Enter in Text2
    // presses cmdadd. presses counts clicks on this instance. loads counts constructions over
    // every instance, which tells a freshly built window from a reused one.
    ProbeWindow(const QString& name, const QString& caption, const QString& section)
        : ChildWindow(name, caption, section)
    {
        Text1 = new QLineEdit(this);
        Text1->setObjectName(QStringLiteral("Text1"));
        Text2 = new QLineEdit(this);
        Text2->setObjectName(QStringLiteral("Text2"));
        Text2->move(0, 30);
        cmdadd = new QPushButton(QStringLiteral("新增"), this);
        cmdadd->setObjectName(QStringLiteral("cmdadd"));
        cmdadd->move(0, 60);
        QObject::connect(cmdadd, &QPushButton::clicked, [this] { ++presses; });
        enterNext(Text1, Text2);
        enterPress(Text2, cmdadd);
        setFixedSize(300, 200);
        ++loads;
    }
    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* cmdadd;
    int presses = 0;
    // Static and shared by all probes, so tests reset it before counting.
    static inline int loads = 0;
};

}  // namespace

class MainWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        registerWindow(QStringLiteral("frmGuang"),
                       [] { return new ProbeWindow(QStringLiteral("frmGuang"), QStringLiteral("籍貫設置"), QStringLiteral("frmGuang")); });
        registerWindow(QStringLiteral("frmPayIn"), [] {
            // The caption's surrounding spaces test trimming. The section "frmPayin" differs in
            // case from the name, and it is the key that readPosition uses in the re-login test.
            return new ProbeWindow(QStringLiteral("frmPayIn"), QStringLiteral(" 員工工資錄入計算 "), QStringLiteral("frmPayin"));
        });
    }
    // The fixed tail that follows the active child's caption in the main title, for operator
    // admin.
    const QString opCaption = QStringLiteral("】---目前操作員:【admin】<<Quelto>>系列");
};

TEST_F(MainWindowTest, CaptionAndPanelsWithoutACompany)
{
    FrmMain* m = login();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->objectName(), QStringLiteral("frmmain"));
    // With no FactoryName row and no child open, the title and panel 2 show only the product name.
    EXPECT_EQ(m->windowTitle(), QStringLiteral("【雲杉軟體】---操作員:【admin】       <<Quelto>>系列"));
    EXPECT_EQ(m->panelText(1), QStringLiteral("操作員:admin"));
    EXPECT_EQ(m->panelText(2), QStringLiteral("雲杉軟體"));

    open(QStringLiteral("frmGuang"));
    // Opening a child turns the title into prefix, "---【", caption, then opCaption, and puts the
    // bracketed caption in panel 2.
    EXPECT_EQ(m->windowTitle(), QStringLiteral("【雲杉軟體】---【籍貫設置") + opCaption);
    EXPECT_EQ(m->panelText(2), QStringLiteral("【籍貫設置】"));
}

TEST_F(MainWindowTest, CaptionAndPanelsWithACompany)
{
    // From the expected texts, the trimmed second column ("  雲杉  " becomes "雲杉") is put in front
    // of the product name, and panel 1 then brackets the operator.
    exec(QStringLiteral("insert into FactoryName(Factoryname, facatorynames) values('雲杉科技股份有限公司', '  雲杉  ')"));
    FrmMain* m = login();
    EXPECT_EQ(m->windowTitle(), QStringLiteral("【雲杉雲杉軟體】---操作員:【admin】       <<Quelto>>系列"));
    EXPECT_EQ(m->panelText(1), QStringLiteral("操作員:【admin】"));
    EXPECT_EQ(m->panelText(2), QStringLiteral("【雲杉雲杉軟體】"));

    // the window's caption is trimmed in the main caption, not in the panel
    open(QStringLiteral("frmPayIn"));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("【雲杉雲杉軟體】---【員工工資錄入計算") + opCaption);
    // The panel keeps the caption's spaces ("【 員工工資錄入計算 】").
    EXPECT_EQ(m->panelText(2), QStringLiteral("【 員工工資錄入計算 】"));
}

TEST_F(MainWindowTest, MenusAsDesigned)
{
    FrmMain* m = login();
    const auto item = [m](const char* name) { return m->menuItem(QString::fromLatin1(name)); };
    ASSERT_TRUE(item("mnupayIn"));
    EXPECT_EQ(item("mnupayIn")->text(), QStringLiteral("員工工資錄入"));
    EXPECT_EQ(item("mnupayIn")->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_EQ(item("mnupayDel")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    EXPECT_EQ(item("mnupayPrint")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(item("mnusystemcheckRestart")->shortcut(), QKeySequence(QStringLiteral("F5")));
    EXPECT_EQ(item("mnusystemcheckCount")->shortcut(), QKeySequence(QStringLiteral("F9")));
    // mnuDayAdd is both hidden and disabled, while mnuTotalAllYg is visible but disabled.
    EXPECT_FALSE(item("mnuDayAdd")->isVisible());
    EXPECT_FALSE(item("mnuDayAdd")->isEnabled());
    EXPECT_FALSE(item("mnuTotalYgren")->isVisible());
    EXPECT_TRUE(item("mnuTotalAllYg")->isVisible());
    EXPECT_FALSE(item("mnuTotalAllYg")->isEnabled());
    EXPECT_EQ(item("mnusystemquit")->text(), QStringLiteral("【退出系統(&E)】"));
    EXPECT_EQ(item("mnufileG")->text(), QStringLiteral("【系統資料管理(&G)】"));

    auto* bar = m->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_TRUE(bar);
    QStringList labels;
    for (QAction* a : bar->actions()) labels << a->text();
    // Toolbar labels are compared in order, so reordering the actions fails the test.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("人事資料管理"), QStringLiteral("員工資料明細"), QStringLiteral("員工薪資設置"),
                                   QStringLiteral("員工工資錄入"), QStringLiteral("員工工資打印"), QStringLiteral("工資刪除"),
                                   QStringLiteral("退出系統")}));
}

TEST_F(MainWindowTest, OneInstancePerWindow)
{
    FrmMain* m = login();
    // Reset after login so that only the loads caused below are counted.
    ProbeWindow::loads = 0;
    // Triggering the item twice must reuse the first window: one load, one subwindow.
    m->menuItem(QStringLiteral("munfileGuang"))->trigger();
    m->menuItem(QStringLiteral("munfileGuang"))->trigger();
    EXPECT_EQ(ProbeWindow::loads, 1);
    EXPECT_EQ(m->mdiArea()->subWindowList().size(), 1);
    // closing and reopening before the closed window is gone gives a new, loaded window
    m->child(QStringLiteral("frmGuang"))->closeWindow();
    ChildWindow* again = open(QStringLiteral("frmGuang"));
    EXPECT_EQ(ProbeWindow::loads, 2);
    EXPECT_TRUE(again->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m->child(QStringLiteral("frmGuang")), again);
    // items whose windows are not built yet do nothing
    if (!app::isWindowRegistered(QStringLiteral("frmYgallthing"))) {
        m->menuItem(QStringLiteral("mnuTotalYg"))->trigger();
        EXPECT_EQ(m->mdiArea()->subWindowList().size(), 1);
    }
}

TEST_F(MainWindowTest, QuitAsksAndEndsOnlyOnYes)
{
    FrmMain* m = login();
    // With No, the program does not end, but the question is still recorded with its text and
    // title.
    boxes.answer(MsgAnswer::No);
    m->menuItem(QStringLiteral("mnusystemquit"))->trigger();
    EXPECT_TRUE(ended.isEmpty());
    EXPECT_EQ(boxes.last().text, QStringLiteral("真的要退出系統嗎?"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("詢問"));
    boxes.answer(MsgAnswer::Yes);
    m->menuItem(QStringLiteral("mnusystemquit"))->trigger();
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.first(), EndReason::Quit);
}

TEST_F(MainWindowTest, PositionsSavedOnCloseAndOnReloginButNotOnQuit)
{
    FrmMain* m = login();
    ChildWindow* w = open(QStringLiteral("frmGuang"));
    // With no saved place the frame opens at (0,0).
    EXPECT_EQ(w->frame()->pos(), QPoint(0, 0));  // never saved
    w->frame()->move(40, 30);
    w->closeWindow();
    // Position is stored as 15 per pixel: the move to (40,30) is saved as left 600 and top 450.
    EXPECT_EQ(db::settingsStore()->value(QStringLiteral("frmGuang/left")).toString(), QStringLiteral("600"));
    EXPECT_EQ(db::settingsStore()->value(QStringLiteral("frmGuang/top")).toString(), QStringLiteral("450"));
    w = open(QStringLiteral("frmGuang"));
    // Reopening reads the saved values back: 600/15 = 40 and 450/15 = 30.
    EXPECT_EQ(w->frame()->pos(), QPoint(40, 30));

    // re-login closes every child, each saving its place
    ChildWindow* pay = open(QStringLiteral("frmPayIn"));
    pay->frame()->move(10, 20);
    // Answering No to re-login leaves the main window in place. Answering Yes closes every child,
    // and each saves its place under its section ("frmPayin").
    boxes.answer(MsgAnswer::No);
    m->mnusystemcheckRestart_Click();
    EXPECT_TRUE(FrmMain::instance());
    boxes.answer(MsgAnswer::Yes);
    m->mnusystemcheckRestart_Click();
    EXPECT_EQ(db::readPosition(QStringLiteral("frmPayin")), QPoint(10, 20));

    // quitting saves nothing
    m = login();
    w = open(QStringLiteral("frmGuang"));
    w->frame()->move(90, 90);
    boxes.answer(MsgAnswer::Yes);
    m->mnusystemquit_Click();
    m->close();
    EXPECT_EQ(db::readPosition(QStringLiteral("frmGuang")), QPoint(40, 30));
}

TEST_F(MainWindowTest, ActivationMovesBackToTheSavedPlace)
{
    login();
    // Written before opening, so the first open places the frame at (20,20).
    db::writePosition(QStringLiteral("frmGuang"), QPoint(20, 20));
    ChildWindow* a = open(QStringLiteral("frmGuang"));
    EXPECT_EQ(a->frame()->pos(), QPoint(20, 20));
    a->frame()->move(200, 100);
    open(QStringLiteral("frmPayIn"));
    // Reactivating moves the frame back to the saved (20,20), not to where it was dragged.
    open(QStringLiteral("frmGuang"));
    EXPECT_EQ(a->frame()->pos(), QPoint(20, 20));
}

TEST_F(MainWindowTest, NonNumericSavedPositionCountsAsZero)
{
    login();
    // A value that does not start with a number reads as 0. "150xyz" reads its leading 150, and
    // 150/15 gives top 10.
    db::settingsStore()->setValue(QStringLiteral("frmGuang/left"), QStringLiteral("abc"));
    db::settingsStore()->setValue(QStringLiteral("frmGuang/top"), QStringLiteral("150xyz"));
    ChildWindow* a = open(QStringLiteral("frmGuang"));
    EXPECT_EQ(a->frame()->pos(), QPoint(0, 10));
}

TEST_F(MainWindowTest, EnterChainMovesAndPresses)
{
    login();
    auto* w = static_cast<ProbeWindow*>(open(QStringLiteral("frmGuang")));
    w->Text1->setFocus();
    // Enter in Text1 moves focus to Text2, and Enter there clicks cmdadd exactly once.
    pressEnter(w->Text1);
    pressEnter(w->Text2);
    EXPECT_EQ(w->presses, 1);
}

TEST_F(MainWindowTest, ToolbarSwitchFlipsCaption)
{
    FrmMain* m = login();
    QAction* item = m->menuItem(QStringLiteral("mnusystemTool"));
    auto* bar = m->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    // Each trigger flips both the bar's visibility and the item's text.
    item->trigger();
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(item->text(), QStringLiteral("工具欄顯示"));
    item->trigger();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(item->text(), QStringLiteral("工具欄隱藏"));
}

TEST_F(MainWindowTest, CalculatorAndBanner)
{
    FrmMain* m = login();
    // No calculator program is found here, so nothing is started and no box is shown.
    m->mnusystemcheckCount_Click();  // no calc next to the test program: nothing happens
    EXPECT_TRUE(launched.started.isEmpty());
    EXPECT_TRUE(boxes.boxes.isEmpty());

    m->Picture1_Click();
    ASSERT_EQ(launched.opened.size(), 1);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // A failed open of the banner's target gives a critical OK/Cancel box.
    launched.openResult = false;
    m->Picture1_Click();
    EXPECT_EQ(boxes.last().text, QStringLiteral("請檢查网絡"));
    EXPECT_EQ(boxes.last().icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.last().buttons, MsgButtons::OkCancel);
}

TEST_F(MainWindowTest, AMaximisedWindowKeepsTheCaptionRuleAndSavesItsNormalPlace)
{
    FrmMain* m = login();
    db::writePosition(QStringLiteral("frmGuang"), QPoint(40, 30));
    ChildWindow* guang = open(QStringLiteral("frmGuang"));
    ChildWindow* pay = open(QStringLiteral("frmPayIn"));
    guang->frame()->showMaximized();
    // The order guang, pay, guang reactivates each in turn while another is maximised, and the
    // title must follow the same caption rule each time.
    for (ChildWindow* w : {guang, pay, guang}) {
        open(w->objectName());  // the other one is maximised in turn
        EXPECT_EQ(m->windowTitle(), "【雲杉軟體】---【" + w->caption().trimmed() + opCaption);
    }
    EXPECT_TRUE(guang->frame()->isMaximized());  // activation leaves it in place
    guang->closeWindow();
    // Closing while maximised still saves the normal place (40,30), not the maximised geometry.
    EXPECT_EQ(db::readPosition(QStringLiteral("frmGuang")), QPoint(40, 30));
}

TEST_F(MainWindowTest, BarsOfferNoRightClickMenu)
{
    FrmMain* m = login();
    // A null popup menu means right-clicking the bars offers nothing.
    EXPECT_EQ(m->createPopupMenu(), nullptr);
}
