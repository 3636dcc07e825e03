#pragma once

#include "app/ChildWindow.h"

class QFrame;
class QLabel;
class QPushButton;

namespace shell {

// The About box: name and version, the system information tool and the maker's web page.
class FrmAbout : public app::ChildWindow {
    Q_OBJECT
public:
    FrmAbout();

    // Writes the main caption once and the version; activation only restores the position.
    void load() override;
    void activated() override;

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Label2_Click();
    void StartSysInfo();

    // "版本 " + major.minor.patch, unpadded.
    static QString versionText(int major, int minor, int patch);
    // Reads a value of the settings store (keyName = its section); true when it is there.
    static bool GetKeyValue(const QString& keyName, const QString& valueName, QString* text);
    // Programs that show the system information, looked for on the PATH.
    static const QStringList& sysInfoPrograms();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QFrame* Line1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace shell
