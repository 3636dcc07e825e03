/*
 * The About child window shows an icon drawn in code, the program name, its version, a rule, a
 * contact line, a link label and two buttons, all at fixed positions. load fills in the version
 * from the build's version macros and focuses 確定; activation only restores the window position.
 * 系統資訊 starts the tool named in the settings store under SysInfo/Path, or else the first known
 * program found on the PATH, and shows a message when none can be started. The link label works as
 * a button through eventFilter, which opens the maker's web address.
 */
#include "FrmAbout.h"

#include "app/Controls.h"
#include "MaintenanceWindows.h"
#include "app/Platform.h"
#include "data/SettingsStore.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStandardPaths>

namespace shell {

using namespace app;
namespace {

// A small spruce on a round blue ground.
QPixmap spruceIcon(int size)
{
    // The pixmap starts transparent, so the corners outside the blue circle stay clear.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x4e, 0x79));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    // Shapes are designed on a 48-unit grid and scaled by s: spruceIcon(48) uses them as they are,
    // and size 24 halves every coordinate.
    const double s = size / 48.0;
    p.setBrush(QColor(0x8c, 0x5a, 0x2b));
    p.drawRect(QRectF(21 * s, 34 * s, 6 * s, 8 * s));
    p.setBrush(QColor(0x5c, 0xb8, 0x5c));
    // Three overlapping triangles. Each tier starts 8 units lower and is 4 units wider on each
    // side: tier 0 has its top at 6 and half-width 8, tier 2 has its top at 22 and half-width 16,
    // and its base at 35 overlaps the trunk, which starts at 34.
    for (int tier = 0; tier < 3; ++tier) {
        const double top = (6 + tier * 8) * s;
        const double half = (8 + tier * 4) * s;
        QPainterPath path;
        path.moveTo(24 * s, top);
        path.lineTo(24 * s + half, top + 13 * s);
        path.lineTo(24 * s - half, top + 13 * s);
        path.closeSubpath();
        p.drawPath(path);
    }
    return pm;
}

}  // namespace

FrmAbout::FrmAbout() : ChildWindow(QStringLiteral("frmAbout"), QStringLiteral("關於雲杉軟體"), QStringLiteral("frmabout"))
{
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(spruceIcon(48));
    place(picIcon, 240, 240, 720, 720);

    lblTitle = new QLabel(QStringLiteral("雲杉軟體"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    // Nine points larger than the font the label inherits.
    titleFont.setPointSize(titleFont.pointSize() + 9);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    place(lblTitle, 1200, 240, 2640, 660);

    lblVersion = new QLabel(QStringLiteral("版本"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(lblVersion, 3960, 420, 1920, 360);

    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    place(Line1, 120, 1170, 5880, 60);

    Label1 = new QLabel(QStringLiteral("請與我們聯系......"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    place(Label1, 240, 1500, 3600, 330);

    Label2 = new QLabel(QString::fromLatin1(kMakerWebAddress), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255); text-decoration: underline;"));
    Label2->setCursor(Qt::PointingHandCursor);
    // Clicks on the link label are caught in eventFilter, which calls Label2_Click.
    Label2->installEventFilter(this);
    place(Label2, 240, 1980, 3840, 330);

    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    place(cmdOK, 4380, 1440, 1500, 450);
    cmdSysInfo = new QPushButton(QStringLiteral("系統資訊(&S)..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    place(cmdSysInfo, 4380, 2010, 1500, 450);
    setClientSize(6120, 2760);

    // The tab chain holds only the two buttons; the labels take no focus.
    setTabChain({cmdOK, cmdSysInfo});
    connect(cmdOK, &QPushButton::clicked, this, &FrmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &FrmAbout::cmdSysInfo_Click);
}

QString FrmAbout::versionText(int major, int minor, int patch)
{
    return QStringLiteral("版本 %1.%2.%3").arg(major).arg(minor).arg(patch);
}

void FrmAbout::load()
{
    announce();
    lblVersion->setText(versionText(TOLVANE_VERSION_MAJOR, TOLVANE_VERSION_MINOR, TOLVANE_VERSION_PATCH));
    cmdOK->setFocus(Qt::OtherFocusReason);
}

void FrmAbout::activated()
{
    PosLoad();
}

void FrmAbout::cmdOK_Click()
{
    closeWindow();
}

void FrmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

bool FrmAbout::GetKeyValue(const QString& keyName, const QString& valueName, QString* text)
{
    const auto store = db::settingsStore();
    const QString key = keyName + QLatin1Char('/') + valueName;
    const bool found = store->contains(key);
    // A missing key clears *text, so the caller never keeps an earlier value.
    if (text) *text = found ? store->value(key).toString() : QString();
    return found;
}

const QStringList& FrmAbout::sysInfoPrograms()
{
    static const QStringList programs = {QStringLiteral("hardinfo"), QStringLiteral("gnome-system-monitor")};
    return programs;
}

void FrmAbout::StartSysInfo()
{
    // A configured tool is started as it is; otherwise a known one found on the PATH.
    QString path;
    // A SysInfo/Path entry that is present but empty skips the PATH search and ends in the
    // message.
    if (!GetKeyValue(QStringLiteral("SysInfo"), QStringLiteral("Path"), &path)) {
        path.clear();
        for (const QString& program : sysInfoPrograms()) {
            path = QStandardPaths::findExecutable(program);
            if (!path.isEmpty()) break;
        }
    }
    // No arguments and no working directory are passed. A tool that fails to start gives the same
    // message as no tool found.
    if (!path.isEmpty() && launcher().startDetached(path, {}, QString())) return;
    msgBox(MsgIcon::None, QString(), QStringLiteral("目前無法提供系統資訊"));
}

void FrmAbout::Label2_Click()
{
    if (!launcher().openUrl(QString::fromLatin1(kMakerWebAddress)))
        msgBox(MsgIcon::Critical, QStringLiteral("提示"), QStringLiteral("請檢查网絡"), MsgButtons::OkCancel);
}

void FrmAbout::keyPressEvent(QKeyEvent* event)
{
    // cmdOK is the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdOK->click();
        return;
    default:
        ChildWindow::keyPressEvent(event);
    }
}

bool FrmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only the mouse release on Label2 counts as a click; every other event goes on to
    // ChildWindow.
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease) {
        Label2_Click();
        return true;
    }
    return ChildWindow::eventFilter(watched, event);
}

}  // namespace shell
