#include "DataFixture.h"

using namespace db;
using ExecuteSqlTest = DataFixture;

// A query says how many rows it found (trimmed first); an action names its first word as typed.
TEST_F(ExecuteSqlTest, StatusTextsForQueriesActionsAndFailures)
{
    const struct { const char *sql, *status; int rows, totals; } cases[] = {  // rows -1: no recordset
        {"select * from LYYearmonth   ", "查找到12條記錄", 12, 0},
        {"select * from users;", "查找到1條記錄", 1, 0},  // a trailing semicolon is still one statement
        {"InSeRt into LYYgRenTotal(YgPart,YgPartR) values('B','6')", "InSeRtquery successful", -1, 1},
        {"delete * from LYYgRenTotal where YgPart='B'", "deletequery successful", -1, 0},
        {" select * from users", "查找到1條記錄", 1, 0},  // blanks before the first word: still a query
        {"\n insert\tinto LYYgRenTotal(YgPart) values('D')", "insertquery successful", -1, 1},
        {"delete LYYgRenTotal", "deletequery successful", -1, 0},  // no "from": the table is emptied
    };
    for (const auto& c : cases) {
        const RecordsetPtr rs = run(c.sql);
        EXPECT_EQ(status, c.status) << c.sql;
        EXPECT_EQ(rs ? rs->recordCount() : -1, c.rows) << c.sql;
        EXPECT_FALSE(lastCallFailed()) << c.sql;
        EXPECT_EQ(count("LYYgRenTotal"), c.totals) << c.sql;
    }
    // errors and stacked statements give no recordset, run nothing and say "查詢錯誤"
    for (const char* sql : {"select * from NoSuchTable", "", "select * from users; delete from users",
                            "delete from LYYearmonth where Ygyear='2020'; delete from users"}) {
        EXPECT_FALSE(run(sql)) << sql;
        EXPECT_TRUE(status.startsWith("查詢錯誤")) << sql;
        EXPECT_TRUE(lastCallFailed()) << sql;
        EXPECT_EQ(lastFailureStatus(), status) << sql;
    }
    EXPECT_EQ(count("users"), 1);
    EXPECT_EQ(count("LYYearmonth"), 12);
}
