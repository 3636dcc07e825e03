/*
 * Tests the headcount rebuild of LYYgRenTotal. A declined confirmation, or a failed insert, must
 * leave the old rows and open no report. Each accepted run replaces the table and shows
 * rptTotalPeople.
 */
#include "ReportsFixture.h"

#include "reports/Headcount.h"

class HeadcountTest : public ReportsFixture {
protected:
    QStringList table()
    {
        // Each row becomes "part|count|unit|count", with '-' for NULL, so rows can be compared as
        // strings.
        return scalar("select group_concat(ifnull(YgPart,'-') || '|' || ifnull(YgPartR,'-') || '|' || ifnull(Ygunit,'-') "
                      "|| '|' || ifnull(YgunitR,'-'), ' ') from LYYgRenTotal").split(' ', Qt::SkipEmptyParts);
    }
};

TEST_F(HeadcountTest, RebuildsBothListsSideBySideOrLeavesTheTable)
{
    exec("insert into LYYgRenTotal values ('old', 1, 'old', 1)");
    // No, or a failed write, leaves the table as it was
    boxes.answer(app::MsgAnswer::No);
    reports::headcountStatistics();
    EXPECT_EQ(table(), QStringList{"old|1|old|1"});
    int inserts = 0;
    // Only the second insert fails, after the first has succeeded. The table must still hold only
    // the old row.
    db::setWriteFailureHook([&](const QString& sql) { return sql.startsWith("insert") && ++inserts == 2; });
    reports::headcountStatistics();
    db::setWriteFailureHook(nullptr);
    EXPECT_EQ(table(), QStringList{"old|1|old|1"});
    EXPECT_TRUE(boxes.last().text.startsWith("查詢錯誤"));
    EXPECT_TRUE(shown.isEmpty());
    boxes.boxes.clear();
    // run twice: each run replaces what the table held
    reports::headcountStatistics();
    // A second run must replace the first run's rows, not add to them.
    reports::headcountStatistics();
    EXPECT_EQ(table(), QStringList({"O'Neil部|1|一廠|2", "品管部|1|二廠|2", "生產部|2|-|-"}));
    EXPECT_EQ(boxes.texts(), QStringList({"真的要進行職員統計明細嗎?", "成功!", "真的要進行職員統計明細嗎?", "成功!"}));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1].layout, "rptTotalPeople");
    // The unit list has two entries and the part list three, so the third row's unit count prints
    // empty.
    EXPECT_EQ(column(shown[1], "YgunitR"), QStringList({"2", "2", ""}));
}
