#include "support/AppFixture.h"

#include "shell/FrmAbout.h"
#include "app/WindowRegistry.h"

#include <QAction>
#include <QToolBar>

using namespace app;
using namespace shell;

class MainWindowTest : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        registerWindow("frmGuang", [this] { return probe("frmGuang", "籍貫設置", "frmGuang"); });
        registerWindow("frmPayIn", [this] { return probe("frmPayIn", " 員工工資錄入計算 ", "frmPayin"); });
        m = login();
    }
    // A small working window standing in for a real one.
    ChildWindow* probe(const QString& name, const QString& caption, const QString& section)
    {
        ++loads;
        auto* w = new ChildWindow(name, caption, section);
        w->resize(300, 200);
        return w;
    }
    int loads = 0;
    FrmMain* m = nullptr;
    QStringList bars() const { return {m->windowTitle(), m->panelText(1), m->panelText(2)}; }
    const QString opCaption = "】---目前操作員:【admin】<<Quelto>>系列";
};

// The window's caption is trimmed in the main caption, not in the panel.
TEST_F(MainWindowTest, CaptionAndPanelsWithAndWithoutACompany)
{
    const struct { QString company, window, atLogin, withWindow; } cases[] = {
        {"", "frmGuang", "【雲杉軟體】|操作員:admin|雲杉軟體", "【雲杉軟體】---【籍貫設置|操作員:admin|【籍貫設置】"},
        {"'  雲杉  '", "frmPayIn", "【雲杉雲杉軟體】|操作員:【admin】|【雲杉雲杉軟體】",
         "【雲杉雲杉軟體】---【員工工資錄入計算|操作員:【admin】|【 員工工資錄入計算 】"},
    };
    for (const auto& c : cases) {
        if (!c.company.isEmpty()) {
            exec("insert into FactoryName(Factoryname, facatorynames) values('雲杉科技股份有限公司', " + c.company + ")");
            delete m;
            m = login();
        }
        QStringList expected = c.atLogin.split('|');
        expected[0] += "---操作員:【admin】       <<Quelto>>系列";
        EXPECT_EQ(bars(), expected);
        open(c.window);
        expected = c.withWindow.split('|');
        expected[0] += opCaption;
        EXPECT_EQ(bars(), expected);
    }
}

TEST_F(MainWindowTest, OneInstancePerWindow)
{
    m->menuItem("munfileGuang")->trigger();
    m->menuItem("munfileGuang")->trigger();
    EXPECT_EQ(loads, 1);
    // closing and reopening before the closed window is gone gives a new, loaded window
    m->child("frmGuang")->closeWindow();
    ChildWindow* again = open("frmGuang");
    EXPECT_EQ(loads, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m->child("frmGuang"), again);

    // one opened empty under another program's lock reads again when chosen again after it
    QAction* users = m->menuItem("mnusystemedituser");
    EXPECT_EQ(toldWhileLocked([users] { users->trigger(); }), QStringList{kLocked});
    EXPECT_EQ(told([users] { users->trigger(); }), QStringList{});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(listed(m->child("frmuseredit")->findChild<QListView*>("DataList1")), QStringList{"admin"});
}

// A window opens and is activated at its saved place (text that is no number counts as zero);
// closing and re-login save the place, quitting (answered Yes) ends the program and does not.
TEST_F(MainWindowTest, PlacesRestoredOnOpenAndActivationSavedOnCloseAndReloginNotOnQuit)
{
    db::settingsStore()->setValue("frmGuang/left", "abc");
    db::settingsStore()->setValue("frmGuang/top", "150xyz");
    ChildWindow* w = open("frmGuang");
    EXPECT_EQ(w->frame()->pos(), QPoint(0, 10));
    w->frame()->move(40, 30);
    w->closeWindow();
    const auto stored = [](const char* key) { return db::settingsStore()->value(QString("frmGuang/") + key).toString(); };
    EXPECT_EQ(stored("left") + "," + stored("top"), "600,450");
    w = open("frmGuang");
    EXPECT_EQ(w->frame()->pos(), QPoint(40, 30));
    w->frame()->move(200, 100);
    open("frmPayIn");
    open("frmGuang");
    EXPECT_EQ(w->frame()->pos(), QPoint(40, 30));
    open("frmPayIn")->frame()->move(10, 20);

    m->mnusystemcheckRestart_Click();
    EXPECT_EQ(db::readPosition("frmPayin"), QPoint(10, 20));

    m = login();
    open("frmGuang")->frame()->move(90, 90);
    m->menuItem("mnusystemquit")->trigger();
    EXPECT_EQ(ended, QList<EndReason>{EndReason::Quit});
    m->close();
    EXPECT_EQ(db::readPosition("frmGuang"), QPoint(40, 30));
}

// The menu item hides and shows the toolbar, its caption saying what it does next. The banner and the
// About window's address open the maker's web page, or tell of the network.
TEST_F(MainWindowTest, ToolbarSwitchCalculatorBannerAndWebAddress)
{
    QAction* item = m->menuItem("mnusystemTool");
    for (const auto& [hidden, caption] : {std::pair{true, "工具欄顯示"}, std::pair{false, "工具欄隱藏"}}) {
        item->trigger();
        EXPECT_EQ(child<QToolBar>(m, "Toolbar1")->isHidden(), hidden);
        EXPECT_EQ(item->text(), caption);
    }
    m->mnusystemcheckCount_Click();  // no calc next to the test program: nothing happens
    EXPECT_TRUE(launched.started.isEmpty());
    auto* about = openAs<FrmAbout>("frmAbout");
    for (bool works : {true, false}) {
        launched.openResult = works;
        m->Picture1_Click();
        about->Label2_Click();
        EXPECT_EQ(launched.opened, QStringList(works ? 2 : 4, QString::fromLatin1(kMakerWebAddress)));
    }
    EXPECT_EQ(boxes.boxes, QList<Box>(2, {MsgIcon::Critical, "提示", "請檢查网絡", MsgButtons::OkCancel}));
}

// A maximised window keeps the caption rule and its normal place; a window opened over a maximised
// one opens maximised, is restored at its saved place and saves that place unchanged on closing.
// Fixed-size windows open and come back at their own size over a maximised one, their texts whole.
TEST_F(MainWindowTest, MaximisedWindowsKeepTheCaptionRuleAndTheirNormalPlaceFixedSizeOnesTheirOwnSize)
{
    db::writePosition("frmGuang", QPoint(40, 30));
    ChildWindow* guang = open("frmGuang");
    ChildWindow* pay = open("frmPayIn");
    guang->frame()->showMaximized();
    for (ChildWindow* w : {guang, pay, guang}) {
        open(w->objectName());  // the other one is maximised in turn
        EXPECT_EQ(m->windowTitle(), "【雲杉軟體】---【" + w->caption().trimmed() + opCaption);
    }
    EXPECT_TRUE(guang->frame()->isMaximized());  // activation leaves it in place
    for (int round = 0; round < 2; ++round) {
        guang->closeWindow();
        EXPECT_EQ(db::readPosition("frmGuang"), QPoint(40, 30));
        guang = openAs<ChildWindow>("frmGuang");
        EXPECT_TRUE(guang->frame()->isMaximized());
        guang->frame()->showNormal();
        EXPECT_EQ(guang->frame()->pos(), QPoint(40, 30));
        guang->frame()->showMaximized();
    }
    pay->frame()->showMaximized();
    for (const char* name : {"frmuseredit", "frmAbout", "frmAllPassword", "frmDelAsk", "frmPayDel"}) {
        SCOPED_TRACE(name);
        ChildWindow* w = open(name);
        open("frmPayIn");
        open(name);
        EXPECT_FALSE(w->frame()->isMaximized());
        EXPECT_EQ(w->frame()->contentsRect().size(), w->minimumSize());
        EXPECT_TRUE(pay->frame()->isMaximized());
        expectReadable(w);
        w->closeWindow();
    }
}
