#include "support/AppFixture.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Alt with each letter, in turn, on the focused control of a window (after a pick in its list or
// grid): each presses the window's own button of that access key (none when it is disabled) and
// reaches what that button shows, every question answered No; the last, C, closes the window.
struct KeysCase {
    const char* window;
    const char* pick;
    const char* keys;
    QStringList told;
};
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.window << ' ' << c.keys; }

const QString kQuit = "真的要退出系統嗎?";

}  // namespace

class AccessKeys : public testing_support::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        for (const char* sql : {"insert into LYUnit values ('一廠', 'A')", "insert into LYGuang values ('湖南')",
                                "insert into LYGandF values ('遲到', -50)", "insert into FactoryName values ('甲公司', '甲')",
                                "insert into users values ('bob', 'G')", "insert into LYYgPay (YgId) values ('A25100001')",
                                "insert into LYYgBase (YgId, Ygname, Ygunit, YgPart, Ygzu, YgYesOrNo) values "
                                "('A25100001', '王小明', '一廠', '生產部', '作業員', 'T')",
                                "insert into LYYghospital (YgId, Ygname, Yghosdata, Ygmoney, Yghostype, Ygyear, Ygmonth) values "
                                "('A25100001', '王小明', '2025-10-03', 80, '感冒', '2025', '10')",
                                "insert into LYYgOutTable (YgId, Ygname, YgDataOut) values ('A25100001', '王小明', '2025-10-01')"})
            exec(sql);
        main = loginActive();
    }
    // Alt+letter as the clerk types it: through the shortcut handling, on the focused control.
    void altKey(char letter, QWidget* fallback)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : fallback, Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
    }
    // The title of the menu the key opened ("" for none), closed again.
    static QString openedMenu()
    {
        QWidget* popup = QApplication::activePopupWidget();
        const QString name = popup ? popup->objectName() : QString();
        if (popup) popup->close();
        return name;
    }
    app::FrmMain* main = nullptr;
};

class AccessKeysOfWindows : public AccessKeys, public ::testing::WithParamInterface<KeysCase> {};

INSTANTIATE_TEST_SUITE_P(
    Windows, AccessKeysOfWindows,
    ::testing::Values(
        KeysCase{"frmGuang", "湖南", "AEDPC", {"該籍貫已經存在,請輸入別的籍貫", "記錄已成功修改", "真的要刪除資料嗎?"}},
        KeysCase{"frmPart", "", "AEDPC", {"部門名稱不能為空"}}, KeysCase{"frmMing", "", "AEDPC", {"民族名稱不能為空"}},
        KeysCase{"frmClass", "", "AEDPC", {"班組名稱不能為空"}}, KeysCase{"frmZu", "", "AEDPC", {"職位名稱不能為空"}},
        KeysCase{"frmLeave", "", "AEDPC", {"離職名稱不能為空"}}, KeysCase{"frmstudy", "", "AEDPC", {"學歷名稱不能為空"}},
        KeysCase{"frmUnit", "一廠", "AEDPC", {"該單位名稱已經存在,請輸入別的單位名稱", "真的要修改資料嗎?", "真的要刪除資料嗎?"}},
        KeysCase{"frmGandF", "遲到", "AEDPC", {"該獎懲名稱已經存在,請輸入別的獎懲名稱", "記錄已成功修改", "真的要刪除資料嗎?"}},
        KeysCase{"frmFactory", "甲", "AEDC", {"真的要增加資料嗎?", "真的要修改資料嗎?", "真的要刪除資料嗎?"}},
        KeysCase{"frmPeopleBase", "A25100001", "EDAPFC",
                 {"真的要修改員工王小明的資料嗎?", "真的要刪除員工王小明的資料嗎?,若選擇<是>,員工王小明的資料將全部被刪除",
                  "真的要添加員工的資料嗎?", "請輸入姓名!"}},
        KeysCase{"frmxenpay", "", "SEPFC", {"沒有與之相關的記錄!", "沒有與之相關的記錄!", "請輸入工號!"}},
        KeysCase{"frmPayIn", "", "AEDPFC", {"請輸入工號!"}}, KeysCase{"frmDelAsk", "", "OC", {"密碼錯誤!"}},
        KeysCase{"frmPayDel", "", "OC", {"沒有與之相關的記錄!"}}, KeysCase{"frmJobmove", "", "OPDFC", {"沒有與之相關的記錄!"}},
        KeysCase{"frmYgLeave", "A25100001", "AEDPC",
                 {"真的要添加員工王小明的離職記錄嗎?", "真的要修改員工王小明的離職記錄嗎?",
                  "真的要刪除離職員工王小明的資料嗎?,如果選擇<是>,員工王小明的所有資料將被刪除"}}, KeysCase{"frmaddwork", "", "ASDPC", {}},
        KeysCase{"frmxensat", "", "ASDPC", {"請輸入工號!"}}, KeysCase{"frmYgaddorout", "", "ASDPC", {"請輸入工號!"}},
        KeysCase{"frmYghospital", "A25100001", "ASDPC", {"真的要添加員工王小明的記錄嗎?", "真的要修改記錄嗎?", "真的要刪除記錄嗎?"}}, KeysCase{"frmYgothercost", "", "ASDPC", {"請輸入工號!"}},
        KeysCase{"frmpayprint", "", "FPDC", {"找到了0條記錄!", "共有0記錄要打印"}},
        KeysCase{"frmYgallthing", "", "PAC", {"共有0條記錄要打印!"}}, KeysCase{"frmuseredit", "bob", "EDPC", {"密碼不能為空", "真的要刪除資料嗎?"}},
        KeysCase{"frmAllPassword", "", "OC", {"密碼錯誤!"}}, KeysCase{"frmAbout", "", "S", {"目前無法提供系統資訊"}}));

TEST_P(AccessKeysOfWindows, PressTheWindowsOwnButtons)
{
    const KeysCase& c = GetParam();
    app::ChildWindow* w = open(c.window);
    ASSERT_TRUE(w);
    if (*c.pick) pickCell(w, c.pick);
    QHash<char, QAbstractButton*> buttons;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        if (const QKeySequence key = QKeySequence::mnemonic(b->text()); !key.isEmpty()) {
            buttons.insert(char(key[0].key() - Qt::Key_A + 'A'), b);
        }
    EXPECT_EQ(buttons.size(), qstrlen(c.keys)) << "a button's key is missing from the case";
    QStringList told;
    for (const char* k = c.keys; *k; ++k) {
        QAbstractButton* button = buttons.value(*k);
        ASSERT_TRUE(button) << *k;
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        const bool enabled = button->isEnabled();
        told += this->told([&] { altKey(*k, w); }, {app::MsgAnswer::No});
        EXPECT_EQ(pressed.count(), enabled ? 1 : 0) << *k;
        EXPECT_EQ(openedMenu(), "") << *k;
    }
    EXPECT_EQ(told, c.told);
    EXPECT_TRUE(ended.isEmpty());
    if (c.keys[qstrlen(c.keys) - 1] == 'C') {
        EXPECT_FALSE(w->frame()->isVisible());
    }
}

// The menu bar's letters with no working window, and those a window's buttons do not use.
TEST_F(AccessKeys, OtherLettersOpenTheMenus)
{
    const struct {
        char key;
        const char* menu;
    } letters[] = {{'G', "mnufileG"}, {'D', "mnuDay"}, {'T', "mnuTotal"}, {'P', "mnupay"}, {'S', "mnusystemcheck"}, {'E', ""}};
    for (const char* window : {"", "frmYgallthing"}) {
        QWidget* w = *window ? static_cast<QWidget*>(open(window)) : main;
        for (const auto& l : letters) {
            if (*window && l.key == 'P') continue;  // its 打印(&P)
            const QStringList told = this->told([&] { altKey(l.key, w); }, {app::MsgAnswer::No});
            EXPECT_EQ(openedMenu(), l.menu) << window << ' ' << l.key;
            EXPECT_EQ(told, l.key == 'E' ? QStringList{kQuit} : QStringList{}) << window;
        }
    }
    EXPECT_TRUE(ended.isEmpty());
}
