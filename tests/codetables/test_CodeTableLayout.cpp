#include "CodeTablesTest.h"

#include <QDir>
#include <QLabel>

using CodeTableLayoutTest = codetables_test::CodeTablesTest;

// The code-table windows show their texts whole and inside the window; with
// TOLVANE_SCREENSHOTS set, each is saved there as <name>.png.
TEST_F(CodeTableLayoutTest, CodeTableWindowsShowTheirTextsWhole)
{
    exec(QStringLiteral("insert into LYUnit values('一廠', 'A'), ('二廠', 'B'), ('包裝車間', 'P')"));
    exec(QStringLiteral("insert into LYGandF values('全勤獎', 200), ('遲到', -50), ('曠工一天', -120.5)"));
    exec(QStringLiteral("insert into FactoryName values('雲杉科技股份有限公司', '雲杉')"));
    for (const char* name : {"frmUnit", "frmGandF", "frmstudy", "frmFactory"}) {
        SCOPED_TRACE(name);
        app::ChildWindow* w = open(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(w->rect().contains(c->geometry())) << c->objectName().toStdString();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) EXPECT_GE(b->width(), b->sizeHint().width());
        for (QLabel* l : w->findChildren<QLabel*>()) EXPECT_GE(l->width(), l->sizeHint().width());
        if (qEnvironmentVariableIsSet("TOLVANE_SCREENSHOTS"))
            w->frame()->grab().save(QDir(qEnvironmentVariable("TOLVANE_SCREENSHOTS")).filePath(QString::fromLatin1(name) + ".png"));
    }
}
