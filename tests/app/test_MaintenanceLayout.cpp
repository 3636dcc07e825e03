#include "support/AppFixture.h"

using testing_support::AppFixture;

using MaintenanceLayoutTest = AppFixture;

// The user, password and About windows show their texts whole and inside the window; the
// scratch boxes of the encoded passwords are never shown.
TEST_F(MaintenanceLayoutTest, TextsShowWholeAndScratchBoxesHidden)
{
    login();
    for (const char* name : {"frmuseredit", "frmAllPassword", "frmAbout"}) {
        SCOPED_TRACE(name);
        app::ChildWindow* w = open(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        if (auto* scratch = w->findChild<QLineEdit*>(name == QByteArray("frmuseredit") ? "Text4" : "Text2")) {
            EXPECT_FALSE(scratch->isVisibleTo(w));
        }
        expectReadable(w);
    }
}
