#include "support/AppFixture.h"

#include "shell/FrmAbout.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>

using namespace app;
using namespace shell;

using AboutTest = testing_support::AppFixture;

// The About window writes the main caption when it loads, not each time it is activated; Enter and
// Escape close it, its place saved.
TEST_F(AboutTest, CaptionWrittenOnceAtLoadEnterAndEscapeClose)
{
    FrmMain* main = login();
    FrmAbout* w = openAs<FrmAbout>("frmAbout");
    EXPECT_EQ(main->windowTitle(), "【雲杉軟體】---【關於雲杉軟體】---目前操作員:【admin】<<Quelto>>系列");

    open("frmuseredit");
    const QString other = main->windowTitle();
    db::writePosition("frmabout", QPoint(40, 30));
    openAs<FrmAbout>("frmAbout");
    EXPECT_EQ(main->windowTitle(), other);
    EXPECT_EQ(w->frame()->pos(), QPoint(40, 30));

    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        FrmAbout* w = openAs<FrmAbout>("frmAbout");
        QPointer<QWidget> frame = w->frame();
        frame->move(15, 25);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(key == Qt::Key_Escape ? static_cast<QWidget*>(w->cmdSysInfo) : w->lblTitle, &press);
        EXPECT_FALSE(frame && frame->isVisible());
        EXPECT_EQ(db::readPosition("frmabout"), QPoint(15, 25));
    }
}

TEST_F(AboutTest, SystemInformationTool)
{
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", tmp.path().toLocal8Bit());  // no system information program around
    login();
    FrmAbout* w = openAs<FrmAbout>("frmAbout");
    w->cmdSysInfo->click();
    QFile found(tmp.filePath("gnome-system-monitor"));
    ASSERT_TRUE(found.open(QIODevice::WriteOnly) && found.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    w->cmdSysInfo->click();
    // A configured path wins and is started without a look whether it is there.
    db::settingsStore()->setValue("SysInfo/Path", "/opt/nowhere/sysinfo");
    w->cmdSysInfo->click();
    launched.startResult = false;
    w->cmdSysInfo->click();
    EXPECT_EQ(launched.started, (QStringList{found.fileName(), "/opt/nowhere/sysinfo", "/opt/nowhere/sysinfo"}));
    EXPECT_EQ(boxes.boxes, QList<Box>(2, {MsgIcon::None, QCoreApplication::applicationName(), "目前無法提供系統資訊"}));
}
