#include "support/AppFixture.h"

#include "app/Binding.h"
#include "data/ExecuteSQL.h"

using namespace app;

namespace {

db::RecordsetPtr query(const QString& sql)
{
    QString status;
    return db::ExecuteSQL(sql, status);
}

}  // namespace

using BindingTest = testing_support::AppFixture;

// GridC shows each listed field (letter case counting) under its caption and hides the rest, or
// leaves them; the grid follows writes through its recordset.
TEST_F(BindingTest, GridCCaptionsListedFieldsExactlyAndTheGridFollowsWrites)
{
    exec("insert into LYGandF(YgG, YgF) values('遲到', -50)");
    QTableView grid;
    db::RecordsetPtr rs = query("select * from LYGandF");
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

    bindGrid(&grid, query("select * from LYGandF"));
    GridC(&grid, {{"YgF", "金額"}}, false);
    EXPECT_FALSE(grid.isColumnHidden(0));
}

// A bound combo lists the field, keeps its text and fires nothing.
TEST_F(BindingTest, ComboBindingKeepsTextAndFiresNothing)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText("2025");
    int fired = 0;
    QObject::connect(&combo, &QComboBox::currentTextChanged, [&fired] { ++fired; });
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&fired] { ++fired; });
    bindCombo(&combo, query("select * from LYYearmonth"), "Ygyear");
    EXPECT_EQ(listed(&combo).value(0), "2020");
    EXPECT_EQ(combo.currentText(), "2025");
    EXPECT_EQ(fired, 0);

    QListView list;
    bindList(&list, query("select * from LYYearmonth"), "Ygmonth");
    EXPECT_EQ(listed(&list).value(11), "12");
}
