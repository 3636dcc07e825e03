#include "support/AppFixture.h"

#include "app/Binding.h"
#include "data/ExecuteSQL.h"

using namespace app;

using BindingTest = testing_support::AppFixture;

// GridC captions the listed fields (letter case counting), hiding or leaving the rest; the grid follows writes.
TEST_F(BindingTest, GridCCaptionsListedFieldsExactlyAndTheGridFollowsWrites)
{
    exec("insert into LYGandF(YgG, YgF) values('遲到', -50)");
    QTableView grid;
    QString status;
    db::RecordsetPtr rs = db::ExecuteSQL("select * from LYGandF", status);
    bindGrid(&grid, rs);
    GridC(&grid, {{"YgF", "金額"}, {"ygg", "名稱"}});
    EXPECT_TRUE(grid.isColumnHidden(0));  // "ygg" is not the field "YgG"
    EXPECT_FALSE(grid.isColumnHidden(1));
    grid.setCurrentIndex(grid.model()->index(0, 1));
    EXPECT_EQ(cellByCaption(&grid, "金額"), "-50");
    EXPECT_EQ(cellByField(&grid, 0, "ygg"), "遲到");
    rs->addNew();
    rs->setField("YgG", "全勤");
    rs->setField("YgF", "100");
    ASSERT_TRUE(rs->update());
    EXPECT_EQ(gridColumn(&grid, "金額"), (QStringList{"-50", "100"}));

    bindGrid(&grid, db::ExecuteSQL("select * from LYGandF", status));
    GridC(&grid, {{"YgF", "金額"}}, false);
    EXPECT_FALSE(grid.isColumnHidden(0));
}
