#include "support/AppFixture.h"

#include "app/Binding.h"
#include "data/ExecuteSQL.h"

#include <QComboBox>
#include <QListView>
#include <QTableView>

using namespace app;
using testing_support::AppFixture;

class BindingTest : public AppFixture {
protected:
    db::RecordsetPtr query(const QString& sql)
    {
        QString status;
        return db::ExecuteSQL(sql, status);
    }
};

TEST_F(BindingTest, GridCCaptionsListedFieldsExactlyAndHidesTheRest)
{
    exec(QStringLiteral("insert into LYGandF(YgG, YgF) values('遲到', -50)"));
    QTableView grid;
    bindGrid(&grid, query(QStringLiteral("select * from LYGandF")));
    GridC(&grid, {{QStringLiteral("YgF"), QStringLiteral("金額")}, {QStringLiteral("ygg"), QStringLiteral("名稱")}});
    // "ygg" differs from the field "YgG" only in letter case: hidden
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_FALSE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("金額"));
    EXPECT_EQ(grid.model()->index(0, 1).data().toString(), QStringLiteral("-50"));

    grid.setCurrentIndex(grid.model()->index(0, 1));
    EXPECT_EQ(cellByCaption(&grid, QStringLiteral("金額")), QStringLiteral("-50"));
    EXPECT_EQ(cellByField(&grid, 0, QStringLiteral("ygg")), QStringLiteral("遲到"));

    // leaving unlisted columns as they are
    bindGrid(&grid, query(QStringLiteral("select * from LYGandF")));
    GridC(&grid, {{QStringLiteral("YgF"), QStringLiteral("金額")}}, false);
    EXPECT_FALSE(grid.isColumnHidden(0));
}

TEST_F(BindingTest, GridFollowsWritesThroughItsRecordset)
{
    QTableView grid;
    db::RecordsetPtr rs = query(QStringLiteral("select * from LYGandF"));
    bindGrid(&grid, rs);
    EXPECT_EQ(grid.model()->rowCount(), 0);
    rs->addNew();
    rs->setField(QStringLiteral("YgG"), QStringLiteral("全勤"));
    rs->setField(QStringLiteral("YgF"), QStringLiteral("100"));
    ASSERT_TRUE(rs->update());
    EXPECT_EQ(grid.model()->rowCount(), 1);
    EXPECT_EQ(boundRecordset(&grid), rs);
}

TEST_F(BindingTest, ComboBindingKeepsTextAndFiresNothing)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(QStringLiteral("2025"));
    int fired = 0;
    QObject::connect(&combo, &QComboBox::currentTextChanged, [&fired] { ++fired; });
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&fired] { ++fired; });
    bindCombo(&combo, query(QStringLiteral("select * from LYYearmonth")), QStringLiteral("Ygyear"));
    EXPECT_EQ(combo.count(), 12);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("2020"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("2025"));
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(combo.insertPolicy(), QComboBox::NoInsert);

    QListView list;
    bindList(&list, query(QStringLiteral("select * from LYYearmonth")), QStringLiteral("Ygmonth"));
    EXPECT_EQ(list.model()->index(11, list.modelColumn()).data().toString(), QStringLiteral("12"));
}
