#include "support/AppFixture.h"

#include "app/ChildWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using testing_support::AppFixture;

using MaintenanceLayoutTest = AppFixture;

// The user, password and About windows: their captions and control texts, shown whole and
// inside the window.
TEST_F(MaintenanceLayoutTest, CaptionsAndTextsShowWhole)
{
    using Texts = QList<QPair<const char*, QString>>;
    const QList<QPair<const char*, Texts>> windows = {
        {"frmuseredit",
         {{"", QStringLiteral("修改用戶信息")}, {"Label4", QStringLiteral("修改用戶信息")}, {"Label1", QStringLiteral("用戶名")},
          {"Label2", QStringLiteral("密碼")}, {"Label3", QStringLiteral("請再次輸入密碼")}, {"cmdEdit", QStringLiteral("修改(&E)")},
          {"cmdDelete", QStringLiteral("刪除(&D)")}, {"cmdp", QStringLiteral("清空(&P)")}, {"cmdcancle", QStringLiteral("返回(&C)")}}},
        {"frmAllPassword",
         {{"", QStringLiteral("輸入密碼")}, {"Label1", QStringLiteral("請輸入你的密碼")}, {"cmdYes", QStringLiteral("確定(&O)")},
          {"cmdcancle", QStringLiteral("取消(&C)")}}},
        {"frmAbout",
         {{"", QStringLiteral("關於雲杉軟體")}, {"lblTitle", QStringLiteral("雲杉軟體")}, {"lblVersion", QStringLiteral("版本 1.0.0")},
          {"Label1", QStringLiteral("請與我們聯系......")}, {"cmdOK", QStringLiteral("確定")},
          {"cmdSysInfo", QStringLiteral("系統資訊(&S)...")}}},
    };
    login();
    for (const auto& [name, texts] : windows) {
        SCOPED_TRACE(name);
        app::ChildWindow* w = open(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        for (const auto& [control, text] : texts) {
            if (!*control) {
                EXPECT_EQ(w->windowTitle(), text);
                continue;
            }
            QWidget* c = child<QWidget>(w, QString::fromLatin1(control));
            if (auto* l = qobject_cast<QLabel*>(c)) {
                EXPECT_EQ(l->text(), text) << control;
            } else if (auto* b = qobject_cast<QAbstractButton*>(c)) {
                EXPECT_EQ(b->text(), text) << control;
            }
        }
        // The scratch boxes of the encoded passwords are never shown.
        if (auto* scratch = w->findChild<QLineEdit*>(name == QByteArray("frmuseredit") ? "Text4" : "Text2")) {
            EXPECT_FALSE(scratch->isVisibleTo(w));
        }
        expectReadable(w);
    }
}
