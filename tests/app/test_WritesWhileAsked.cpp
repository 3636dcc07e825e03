#include "support/AppFixture.h"

#include <vector>

using testing_support::takeRowid;

namespace {

// When the other clerk writes: while the question is open, or after the pick and before the click
// (found before the question, or only inside the write).
enum When { Asked, Before, BeforeAsked };

// One write of a window while another clerk writes.
struct WhileAsked {
    const char* window;
    const char* pick;  // the list or grid cell clicked first ("" for none)
    std::vector<std::pair<const char*, const char*>> typed;  // box name, text
    const char* button;
    QString other;
    When when;
    QString stored;  // what the window's table holds afterwards (kStored)
    QString told = db::staleRecordText();  // the last box shown
    QString setup = {};
};
void PrintTo(const WhileAsked& c, std::ostream* os) { *os << c.window << ' ' << c.button << ": " << c.other.toStdString(); }

// An expression over every row of a table, in rowid order, joined by ','.
QString rows(const QString& table, const QString& expr)
{
    return QString("(select group_concat(%2) from (select * from %1 order by rowid))").arg(table, expr);
}
// What each window writes, after the write.
const QHash<QString, QString> kStored = {
    {"frmPeopleBase",
     rows("LYYgBase", "YgId||Ygname||ifnull(YgPart, '')||YgYesOrNo") + "||'|'||" + rows("LYYgPay", "YgId||ifnull(Ygname, '')")},
    {"frmxenpay", "(select Ygzupay||'/'||Ygdaypay from LYYgBase where YgId = 'A25100001')"},
    {"frmGuang", rows("LYGuang", "YgGuang")}, {"frmUnit", rows("LYUnit", "Ygunit||YgunitE")},
    {"frmGandF", rows("LYGandF", "YgG||YgF")},
    {"frmFactory", rows("FactoryName", "Factoryname||facatorynames")}, {"frmuseredit", rows("users", "username||':'||password")}};
const QString kAdmin = "admin:061y064y6Dy069y6EyG,";
const QString kLock = "BEGIN EXCLUSIVE";
const QString kLocked = "查詢錯誤資料庫正被其他使用者鎖定,請稍後再試";
const QString kTakeEmployee = takeRowid("LYYgBase", "YgId = 'A25100001'", "YgId, Ygname, YgYesOrNo", "'A25100003', '別人', 'T'");
const QString kTakeBob = takeRowid("users", "username = 'bob'", "username, password", "'eve', 'G'");
const std::vector<std::pair<const char*, const char*>> kNewcomer = {
    {"Text2", "新人"}, {"DataCombo4", "生產部"}, {"DataCombo5", "一廠"}, {"DataCombo7", "作業員"}};
const QString kRegister = "A25100001王小明生產部T,A25100002李美華生產部T|A25100001";
// another clerk renames the first employee, his wage row following
const QString kRename = "update LYYgBase set Ygname = '王大明' where YgId = 'A25100001'; update LYYgPay set Ygname = '王大明'";
const QString kRenamed = "A25100001王大明生產部T,A25100002李美華生產部T|A25100001王大明";
const QString kLeave = "update LYYgBase set YgYesOrNo = 'F' where YgId = 'A25100001'";
const QString kLeft = "A25100001王小明生產部F,A25100002李美華生產部T|A25100001";
const QString kGone = "delete from LYYgBase where YgId = 'A25100001'";
const char* const kActiveList = "select * from LYYgBase where YgYesOrNo = 'T' order by YgId";
const QString kRepassword = "update users set password = 'X' where username = 'bob'";

}  // namespace

class WritesWhileAsked : public testing_support::AppFixture, public ::testing::WithParamInterface<WhileAsked> {};

INSTANTIATE_TEST_SUITE_P(
    Windows, WritesWhileAsked,
    ::testing::Values(
        // the register: a generated number taken or its unit gone, the row read replaced (rowid reused), the employee left
        WhileAsked{"frmPeopleBase", "", kNewcomer, "cmdadd",
                   "insert into LYYgBase (YgId, Ygname, YgYesOrNo) values ('A25100003', '別人', 'T')", Asked,
                   "A25100001王小明生產部T,A25100002李美華生產部T,A25100003別人T|A25100001", "該工號已被占用"},
        WhileAsked{"frmPeopleBase", "", kNewcomer, "cmdadd", "delete from LYUnit", Asked, kRegister, "工號不能為空"},
        WhileAsked{"frmPeopleBase", "A25100001", {{"Text2", "新名"}}, "cmdEdit", kTakeEmployee, Asked,
                   "A25100003別人T,A25100002李美華生產部T|A25100001"},
        WhileAsked{"frmPeopleBase", "A25100001", {}, "cmdDelete", kLeave, Asked, kLeft},
        WhileAsked{"frmPeopleBase", "A25100001", {}, "cmdDelete", kLock, Before, kRegister, kLocked},
        // ... renamed (his wage row following) while asked, or since his boxes were filled: the rename, he and his history stay
        WhileAsked{"frmPeopleBase", "A25100001", {}, "cmdDelete", kRename, Asked, kRenamed},
        WhileAsked{"frmPeopleBase", "A25100001", {}, "cmdDelete", kRename, BeforeAsked, kRenamed},
        WhileAsked{"frmPeopleBase", "A25100001", {{"DataCombo4", "管理部"}}, "cmdEdit", kRename, BeforeAsked, kRenamed},
        // ... registered as leaving while asked or since his boxes were filled: the change is told, nothing written
        WhileAsked{"frmPeopleBase", "A25100001", {{"Text2", "新名"}}, "cmdEdit", kLeave, Asked, kLeft},
        WhileAsked{"frmPeopleBase", "A25100001", {{"Text2", "新名"}}, "cmdEdit", kLeave, BeforeAsked, kLeft},
        // ... deleted or transferred since: told, nothing written; deleted and his number given to another: he stays
        WhileAsked{"frmPeopleBase", "A25100001", {}, "cmdDelete",
                   "delete from LYYgBase where YgId = 'A25100001'; insert into LYYgBase (YgId, Ygname, YgYesOrNo) values "
                   "('A25100001', '別人', 'T')",
                   Before, "A25100002李美華生產部T,A25100001別人T|A25100001"},
        WhileAsked{"frmPeopleBase", "A25100001", {{"Text2", "新名"}}, "cmdEdit", kGone, Before, "A25100002李美華生產部T|A25100001"},
        WhileAsked{"frmPeopleBase", "A25100001", {}, "cmdDelete", "update LYYgBase set YgId = 'A25100009' where YgId = 'A25100001'",
                   Before, "A25100009王小明生產部T,A25100002李美華生產部T|A25100001"},
        // the salary settings: the employee gone while asked; a failed read is no unknown number
        WhileAsked{"frmxenpay", "", {{"Text1", "A25100001"}, {"Text5", "99"}}, "cmdsave", kGone, Asked, "", "沒有與之相關的記錄!"},
        WhileAsked{"frmxenpay", "", {{"Text1", "A25100001"}, {"Text5", "99"}}, "cmdsave", kLock, Before, "0.0/0.0", kLocked},
        // ... another allowance saved since the boxes were filled: it stays
        WhileAsked{"frmxenpay", "A25100001", {{"Text5", "99"}}, "cmdsave", "update LYYgBase set Ygzupay = 500 where YgId = 'A25100001'",
                   BeforeAsked, "500.0/0.0"},
        // the code lists: a picked item gone since the list was read, its rowid reused, a lock
        WhileAsked{"frmGuang", "湖南", {{"Text1", "湖南"}}, "cmddelete", takeRowid("LYGuang", "YgGuang = '湖南'", "YgGuang", "'廣東'"),
                   Asked, "廣東,湖北"},
        WhileAsked{"frmGuang", "湖南", {{"Text1", "江西"}}, "cmdedit", "update LYGuang set YgGuang = '廣東' where YgGuang = '湖南'",
                   Before, "廣東,湖北"},
        WhileAsked{"frmGuang", "", {{"Text1", "江西"}}, "cmdadd", kLock, Before, "湖南,湖北", kLocked},
        WhileAsked{"frmUnit", "一廠", {{"Text1", "三廠"}, {"Text2", "c"}}, "cmdedit", "delete from LYUnit", Asked, ""},
        WhileAsked{"frmGandF", "遲到", {{"Text1", "曠工"}, {"Text2", "-100"}}, "cmdedit", "delete from LYGandF where YgG = '遲到'", Before,
                   "全勤30.0"},
        // ... a column written changed since the pick filled the boxes
        WhileAsked{"frmUnit", "一廠", {{"Text2", "c"}}, "cmdedit", "update LYUnit set YgunitE = 'Z'", BeforeAsked, "一廠Z"},
        WhileAsked{"frmGandF", "遲到", {{"Text2", "-100"}}, "cmdedit", "update LYGandF set YgF = -80 where YgG = '遲到'", Before,
                   "遲到-80.0,全勤30.0"},
        // ... a delete: any column changed while asked or since the pick, or the item renamed since
        WhileAsked{"frmGandF", "遲到", {}, "cmddelete", "update LYGandF set YgF = -80 where YgG = '遲到'", Asked, "遲到-80.0,全勤30.0"},
        WhileAsked{"frmUnit", "一廠", {}, "cmddelete", "update LYUnit set YgunitE = 'Z'", BeforeAsked, "一廠Z"},
        WhileAsked{"frmGuang", "湖南", {}, "cmddelete", "update LYGuang set YgGuang = '廣東' where YgGuang = '湖南'", Before, "廣東,湖北"},
        // the company: added by another clerk while asked (the critical "錯誤" box), changed or replaced
        WhileAsked{"frmFactory", "", {{"Text1", "丙公司"}, {"Text2", "丙"}}, "cmdAddNew", "insert into FactoryName values ('乙公司', '乙')",
                   Asked, "乙公司乙", "公司名稱已經存在!", "delete from FactoryName"},
        WhileAsked{"frmFactory", "甲", {{"Text1", "丙公司"}, {"Text2", "丙"}}, "cmdEdit", "delete from FactoryName", Asked, ""},
        WhileAsked{"frmFactory", "甲", {}, "cmdDelete", takeRowid("FactoryName", "1", "Factoryname, facatorynames", "'乙公司', '乙'"),
                   Asked, "乙公司乙"},
        WhileAsked{"frmFactory", "甲", {{"Text2", "丙"}}, "cmdEdit", "update FactoryName set Factoryname = '乙公司'", BeforeAsked, "乙公司甲"},
        WhileAsked{"frmFactory", "甲", {}, "cmdDelete", "update FactoryName set facatorynames = '乙'", BeforeAsked, "甲公司乙"},
        // the users: the picked account gone, a new name taken, the last other account deleted
        WhileAsked{"frmuseredit", "bob", {{"Text2", "pw"}, {"Text3", "pw"}}, "cmdEdit", kTakeBob, Asked, kAdmin + "eve:G"},
        WhileAsked{"frmuseredit", "bob", {{"Text1", "dave"}, {"Text2", "pw"}, {"Text3", "pw"}}, "cmdEdit",
                   "insert into users values ('dave', 'G')", Asked, kAdmin + "bob:G,dave:G", "該用戶名已經存在,請輸入別的用戶名"},
        WhileAsked{"frmuseredit", "bob", {}, "cmdDelete", "delete from users where username = 'admin'", Asked, "bob:G", "至少要保留一個用戶!"},
        WhileAsked{"frmuseredit", "bob", {}, "cmdDelete", kRepassword, Asked, kAdmin + "bob:X"},
        WhileAsked{"frmuseredit", "bob", {}, "cmdDelete", kRepassword, BeforeAsked, kAdmin + "bob:X"},
        WhileAsked{"frmuseredit", "bob", {}, "cmdDelete", "delete from users where username = 'bob'", Before, kAdmin.chopped(1)},
        WhileAsked{"frmuseredit", "bob", {{"Text2", "pw"}, {"Text3", "pw"}}, "cmdEdit", kRepassword, BeforeAsked,
                   kAdmin + "bob:X"}));

// The checks made before the question are made again inside the write; an edit or delete reaches the row
// read only while it keeps its keys and the values it showed: the other clerk's rows stay as written.
TEST_P(WritesWhileAsked, AnotherClerksWriteIsNeverOverwritten)
{
    for (const char* sql : {"insert into LYUnit values ('一廠', 'A')", "insert into LYGuang values ('湖南'), ('湖北')",
                            "insert into LYGandF values ('遲到', -50), ('全勤', 30)", "insert into FactoryName values ('甲公司', '甲')",
                            "insert into users values ('bob', 'G')", "insert into LYYgPay (YgId) values ('A25100001')",
                            "insert into LYYgBase (YgId, Ygname, Ygunit, YgPart, Ygzu, YgYesOrNo) values "
                            "('A25100001', '王小明', '一廠', '生產部', '作業員', 'T'), ('A25100002', '李美華', '一廠', '生產部', '作業員', 'T')"})
        exec(sql);
    loginActive();
    const WhileAsked& c = GetParam();
    db::setBusyTimeout(100);
    if (!c.setup.isEmpty()) exec(c.setup);
    app::ChildWindow* w = open(c.window);
    ASSERT_TRUE(w);
    if (*c.pick) pickCell(w, c.pick);
    for (const auto& [name, text] : c.typed) putText(child<QWidget>(w, name), text);
    QPushButton* button = child<QPushButton>(w, c.button);
    const QStringList said = toldWhileOther(c.other, c.when != Asked, [button] { button->click(); });
    ASSERT_EQ(said.size(), c.when == Before ? 1 : 2) << said.join('|').toStdString();
    EXPECT_EQ(said.last(), c.told);
    EXPECT_EQ(boxes.last().title, c.told == "公司名稱已經存在!" ? "錯誤" : "提示");
    EXPECT_EQ(scalar("select " + kStored[c.window]), c.stored);
    if (QString(c.window) == "frmPeopleBase" && c.told == db::staleRecordText()) {  // the register as it now stands
        EXPECT_EQ(gridColumn(child<QTableView>(w, "DataGrid1"), "員工工號", "姓名").join(','),
                  scalar("select group_concat(YgId||':'||Ygname) from (" + QString(kActiveList) + ")"));
    }
}
