#include "CodeTablesTest.h"

#include <QListView>

using namespace app;

namespace {

// One write of a code window while another clerk writes (during the question, or before the click).
struct TwoClerks {
    const char* window;
    const char* table;
    const char* rows;  // values of the table's rows at the start ("" for none)
    int picked;        // the list row clicked first (-1: none)
    const char *text1, *text2, *button;
    QString other;
    bool before;
    const char* told;  // the last box: a notice, or the company window's critical box
    const char* stored;  // every cell of the table afterwards, by rowid
};
void PrintTo(const TwoClerks& c, std::ostream* os) { *os << c.window << ' ' << c.button << ": " << c.other.toStdString(); }

const QString kLock = "BEGIN EXCLUSIVE";
const char* const kStale = "記錄已被其他使用者修改或刪除,請重新查詢!";
const char* const kLocked = "查詢錯誤資料庫正被其他使用者鎖定,請稍後再試";
using testing_support::takeRowid;

}  // namespace

class CodeWindowTwoClerks : public codetables_test::CodeTablesTest, public ::testing::WithParamInterface<TwoClerks> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeWindowTwoClerks,
    ::testing::Values(
        TwoClerks{"frmGuang", "LYGuang", "('湖南'), ('湖北')", 0, "湖南", "", "cmddelete",
                  takeRowid("LYGuang", "YgGuang = '湖南'", "YgGuang", "'廣東'"), false, kStale, "廣東/湖北/"},
        TwoClerks{"frmGuang", "LYGuang", "('湖南'), ('湖北')", 0, "江西", "", "cmdedit",
                  "update LYGuang set YgGuang = '廣東' where YgGuang = '湖南'", true, kStale, "廣東/湖北/"},
        TwoClerks{"frmGuang", "LYGuang", "('湖南'), ('湖北')", -1, "江西", "", "cmdadd", kLock, true, kLocked, "湖南/湖北/"},
        TwoClerks{"frmUnit", "LYUnit", "('一廠', 'A'), ('二廠', 'B')", 0, "三廠", "c", "cmdedit",
                  "delete from LYUnit where Ygunit = '一廠'", false, kStale, "二廠/B/"},
        TwoClerks{"frmUnit", "LYUnit", "('一廠', 'A'), ('二廠', 'B')", 1, "二廠", "B", "cmddelete", kLock, false, kLocked,
                  "一廠/A/二廠/B/"},
        TwoClerks{"frmGandF", "LYGandF", "('遲到', -50), ('全勤', 30)", 0, "遲到", "-50", "cmddelete",
                  "update LYGandF set YgG = '早退' where YgG = '遲到'", false, kStale, "早退/-50/全勤/30/"},
        TwoClerks{"frmGandF", "LYGandF", "('遲到', -50), ('全勤', 30)", 0, "曠工", "-100", "cmdedit",
                  "delete from LYGandF where YgG = '遲到'", true, kStale, "全勤/30/"},
        TwoClerks{"frmFactory", "FactoryName", "", -1, "甲公司", "甲", "cmdAddNew", "insert into FactoryName values ('乙公司', '乙')",
                  false, "公司名稱已經存在!", "乙公司/乙/"},
        TwoClerks{"frmFactory", "FactoryName", "('甲公司', '甲')", 0, "丙公司", "丙", "cmdEdit", "delete from FactoryName", false,
                  kStale, ""},
        TwoClerks{"frmFactory", "FactoryName", "('甲公司', '甲')", 0, "", "", "cmdDelete",
                  takeRowid("FactoryName", "1", "Factoryname, facatorynames", "'乙公司', '乙'"), false, kStale, "乙公司/乙/"}));

// The checks made before the question hold inside the write; an edit or delete reaches the row
// read only while it keeps its name; a picked row gone since the list was read is told.
TEST_P(CodeWindowTwoClerks, AnotherClerksWriteIsNeverOverwritten)
{
    const TwoClerks& c = GetParam();
    db::setBusyTimeout(100);
    if (*c.rows) exec(QString("insert into %1 values %2").arg(c.table, c.rows));
    ChildWindow* w = open(c.window);
    ASSERT_TRUE(w);
    auto* list = child<QAbstractItemView>(w, "DataList1");
    if (c.picked >= 0) {
        const auto* column = qobject_cast<QListView*>(list);
        clickCell(list, c.picked, column ? column->modelColumn() : 0);
    }
    child<QLineEdit>(w, "Text1")->setText(c.text1);
    if (auto* text2 = w->findChild<QLineEdit*>("Text2")) text2->setText(c.text2);
    if (c.before) ASSERT_TRUE(otherClerk()->exec(c.other));
    else otherClerkWhileAsked(c.other);
    boxes.boxes.clear();
    child<QPushButton>(w, c.button)->click();
    EXPECT_EQ(boxes.texts().size(), c.before ? 1 : 2) << boxes.texts().join('|').toStdString();
    const Shown exists = {MsgIcon::Critical, "錯誤", "公司名稱已經存在!"};
    EXPECT_EQ(lastShown(), exists.text == c.told ? exists : notice(c.told));
    if (c.other == kLock) otherClerk()->exec("ROLLBACK");
    EXPECT_EQ(testing_support::tablesSnapshot({c.table}), c.stored);
}
