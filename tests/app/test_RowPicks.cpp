#include "support/AppFixture.h"

#include <QTreeWidget>

class RowPicksTest : public testing_support::AppFixture {};

// Two rows under the key a window finds a picked row by (as a rename or renumbering may leave them): a
// click on the second shows the second, and the change and the delete reach it, not the first.
TEST_F(RowPicksTest, TheSecondOfTwoRowsUnderOneKeyIsTheOneReached)
{
    const struct {
        const char* window;
        const char* seed;    // the two rows, the one clicked last (seeds add up, case after case)
        const char* view;    // the list, grid or tree ("tree:node text") clicked ...
        int row, column;     // ... at this cell (a list: its own column)
        const char *box, *shown;  // a box showing the clicked row's own value
        QStringList change;  // "box=text" typed before 修改 (none: the window changes no picked row)
        const char *edit, *remove, *rows, *afterEdit, *afterDelete;
    } cases[] = {
        {"frmPayIn",
         "insert into LYYgBase (YgId, Ygname, Ygsex, Ygunit, YgYesOrNo, Ygdaypay, Ygalldaypay) values ('A1', '李四', '男', '一廠', 'T', 40, 1200);"
         "insert into LYYgPay (YgId, Ygname, Ygunit, Ygworkday, Ygaddpay, Ygyear, Ygmonth, YgYesOrNo) values "
         "('A1', '李四', '一廠', 30, 70, '2025', '10', 'T'), ('A1', '李四', '一廠', 30, 80, '2025', '10', 'T')",
         "DataGrid1", 1, 0, "Text5", "80", {"Text5=90"}, "cmdEdit", "cmdDelete",
         "select group_concat(Ygaddpay) from LYYgPay", "70.0,90.0", "70.0"},
        {"frmPayIn",
         "insert into LYUnit values ('二廠', 'B');"
         "insert into LYYgBase (YgId, Ygname, Ygsex, Ygunit, YgYesOrNo, Ygdaypay, Ygalldaypay) values ('B1', '陳五', '男', '二廠', 'T', 40, 1200);"
         "insert into LYYgPay (YgId, Ygname, Ygunit, Ygworkday, Ygaddpay, Ygyear, Ygmonth, YgYesOrNo) values "
         "('B1', '陳五', '二廠', 30, 70, '2025', '10', 'T'), ('B1', '陳五', '二廠', 30, 80, '2025', '10', 'T')",
         "tvTreeView:B1", 1, 0, "Text5", "80", {"Text5=90"}, "cmdEdit", "cmdDelete",
         "select group_concat(Ygaddpay) from LYYgPay where YgId = 'B1'", "70.0,90.0", "70.0"},
        {"frmxensat",  // two leaves starting on one day, ending on different days
         "insert into LYXensat (YgId, Ygstartday, Ygendday, Ygnumday, Ygsatwhat, Ygsatwhy, Ygyear, Ygmonth) values "
         "('A1', '2025-10-03', '2025-10-03', 7, '病假', 'x', '2025', '10'), ('A1', '2025-10-03', '2025-10-05', 8, '病假', 'x', '2025', '10')",
         "DataGrid1", 1, 0, "Text3", "8", {"Text3=2"}, "cmdEdit", "cmdDelete", "select group_concat(Ygnumday) from LYXensat",
         "7.0,2.0", "7.0"},
        {"frmJobmove", "insert into LYYgJobMove (YgId, Ygname, YgIdS) values ('A1', '甲', 'B1'), ('A2', '乙', 'B1')",
         "DataList1", 1, -1, "Text2", "乙", {}, nullptr, "cmdDelete", "select group_concat(YgId) from LYYgJobMove", "A1,A2", "A1"},
        {"frmYgLeave",
         "insert into LYYgBase (YgId, Ygname, YgYesOrNo) values ('L1', '甲', 'F');"
         "insert into LYYgOutTable (YgId, Ygname, ygpayyesno) values ('L1', '甲', 'r1'), ('L1', '甲', 'r2')",
         // its delete removes every row of the number
         "DataList1", 1, -1, "Text4", "r2", {"Text4=r3"}, "cmdEdit", nullptr, "select group_concat(ygpayyesno) from LYYgOutTable",
         "r1,r3", "r1,r3"},
        {"frmuseredit", "insert into users values ('clerk', 'p1'), ('clerk', 'p2')", "DataList1", 2, -1, "Text1", "clerk",
         {"Text2=x", "Text3=x"}, "cmdEdit", "cmdDelete", "select group_concat(password) from users",
         "061y064y6Dy069y6EyG,p1,078yG", "061y064y6Dy069y6EyG,p1"},
        {"frmUnit", "insert into LYUnit values ('一廠', 'A'), ('一廠', 'B')", "DataList1", 2, -1, "Text2", "B", {"Text2=C"},
         "cmdedit", "cmddelete", "select group_concat(YgunitE) from LYUnit where Ygunit = '一廠'", "A,C", "A"},
        {"frmGandF", "insert into LYGandF values ('遲到', -50), ('遲到', -80)", "DataList1", 1, 0, "Text2", "-80", {"Text2=-90"},
         "cmdedit", "cmddelete", "select group_concat(YgF) from LYGandF", "-50.0,-90.0", "-50.0"},
    };
    loginActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        for (const QString& sql : QString(c.seed).split(';')) exec(sql);
        app::ChildWindow* w = openAs<app::ChildWindow>(c.window);
        const auto click = [&] {
            // a tree: the row-th node reading the text after the colon
            if (auto* tree = w->findChild<QTreeWidget*>(QString(c.view).section(':', 0, 0))) {
                const auto nodes = tree->findItems(QString(c.view).section(':', 1), Qt::MatchExactly | Qt::MatchRecursive);
                ASSERT_GT(nodes.size(), c.row);
                emit tree->itemClicked(nodes[c.row], 0);
                return;
            }
            auto* view = child<QAbstractItemView>(w, c.view);
            const auto* list = qobject_cast<QListView*>(view);
            view->setCurrentIndex(view->model()->index(c.row, list ? list->modelColumn() : c.column));
            emit view->clicked(view->currentIndex());
        };
        click();
        EXPECT_EQ(shown({child<QWidget>(w, c.box)}), c.shown);
        for (const QString& typed : c.change) putText(child<QWidget>(w, typed.section('=', 0, 0)), typed.section('=', 1));
        if (c.edit) told(child<QPushButton>(w, c.edit));
        EXPECT_EQ(scalar(c.rows), c.afterEdit);
        click();
        if (c.remove) told(child<QPushButton>(w, c.remove));
        EXPECT_EQ(scalar(c.rows), c.afterDelete);
        w->closeWindow();
    }
}
