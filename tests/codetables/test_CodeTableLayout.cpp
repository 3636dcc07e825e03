/*
 * Seeds three code tables with sample rows, then opens each of the four code-table windows by name
 * and has expectReadable check that every text shows whole inside it.
 */
#include "CodeTablesTest.h"


using CodeTableLayoutTest = codetables_test::CodeTablesTest;

// The code-table windows show their texts whole and inside the window.
TEST_F(CodeTableLayoutTest, CodeTableWindowsShowTheirTextsWhole)
{
    exec(QStringLiteral("insert into LYUnit values('一廠', 'A'), ('二廠', 'B'), ('包裝車間', 'P')"));
    exec(QStringLiteral("insert into LYGandF values('全勤獎', 200), ('遲到', -50), ('曠工一天', -120.5)"));
    exec(QStringLiteral("insert into FactoryName values('雲杉科技股份有限公司', '雲杉')"));
    // SCOPED_TRACE tags any failure with the window name.
    for (const char* name : {"frmUnit", "frmGandF", "frmstudy", "frmFactory"}) {
        SCOPED_TRACE(name);
        app::ChildWindow* w = open(QString::fromLatin1(name));
        ASSERT_TRUE(w);
        expectReadable(w);
    }
}
