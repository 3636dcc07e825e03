#include "PayFixture.h"

class PayInMonthTest : public PayFixture {
protected:
    static constexpr const char* kA = "A24010001";  // 李四, 男, in service since 2024
    static constexpr const char* kB = "B24010001";  // 陳五
    // The amounts of a stored wage row.
    static inline const QStringList kAmounts = {"Ygjobpay", "Ygaddpay", "Ygzupay", "Ygaddworkpay", "Ygotherpay", "Ygzucenca",
                                                "Ygcostpay", "Ygorderpay", "Ygallothercostpay", "Ygmustpay"};

    // A's October net of the month's 30 punishments: bonus 80 - 30, overtime 2 h, subsidy 10, seniority 5.
    void storeA()
    {
        exec("insert into LYYgPay (YgId, Ygname, Ygunit, Ygsex, Ygworkday, Ygjobpay, Ygaddpay, Ygzupay, Ygaddworkpay, Ygallworkpay, "
             "Ygcapay, Ygotherpay, Ygzucenca, Ygorderpay, Ygshenpay, Ygsatpay, Ygfupay, Ygcostpay, Ygcappay, Ygtipay, Ygothercostpay, "
             "Ygallothercostpay, Ygmustpay, Ygyear, Ygmonth, YgYesOrNo) values ('A24010001', '李四', '一廠', '男', 30, 1200, 50, 300, "
             "2, 60, 0, 10, 5, 1650, 90, 80, 0, 0, 0, 0, 0, 170, 1480, '2025', '10', 'T')");
    }

    static QString figureBoxes(FrmPayIn* w) { return texts(w, {4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 18, 20, 21}).join(""); }
};

// Whatever way the boxes came to show an employee's month, the next save stores his own figures:
// A's punishments come off his bonus once (80 - 30 = 50); another employee, or no one, starts empty.
TEST_F(PayInMonthTest, TheNextSaveStoresThePickedEmployeesOwnMonthWhateverThePath)
{
    exec("insert into LYYgAddOrOut (YgId, Ygmoney, YgAddorout, Ygyear, Ygmonth) values ('A24010001', -30, 'F', '2025', '10')");
    FrmPayIn* w = openPayIn();
    const auto type = [&](const char* number) { w->DataCombo1->setEditText(number); };
    const auto listPick = [&](const char* number) { type(number); emit w->DataCombo1->activated(w->DataCombo1->findText(number)); };
    const auto backspaceAndRetype = [&] {  // Backspace and the last digit typed again
        for (const auto& [key, text] : {std::pair{Qt::Key_Backspace, ""}, {Qt::Key_1, "1"}}) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
            QApplication::sendEvent(w->DataCombo1->lineEdit(), &event);
        }
    };
    // A's figures as a clerk types them: bonus before punishments, overtime, subsidy, seniority
    const auto typeFigures = [&] {
        for (const auto& [n, value] : {std::pair{5, "80"}, {7, "2"}, {10, "10"}, {11, "5"}}) w->text(n)->setText(value);
    };
    const std::function<void()> none = [] {}, load = [&] { clickGrid(w->DataGrid1, kA); },
                                tree = [&] { w->tvTreeView_NodeClick(node(w, kA)); };
    const std::function<void()> searched = [&] { w->text(22)->setText(kA); w->cmdseek->click(); };
    const std::function<void()> calculated = [&] {  // A typed, calculated by an add answered No
        type(kA);
        typeFigures();
        told(w->cmdadd, {MsgAnswer::No});
        ASSERT_EQ(texts(w, {5, 16}), QStringList({"50", "0"}));
    };
    // stored: A's row stored before; b: B's row after the save (nullptr: A's row was saved)
    const struct { const char* path; bool stored; std::function<void()> bring, reach; const char* b; } cases[] = {
        {"grid load", true, load, none, nullptr}, {"tree load", true, tree, none, nullptr},
        {"search", true, searched, none, nullptr},
        {"number typed", false, none, [&] { type(kA); }, nullptr},
        {"grid load, Backspace and the digit again", true, load, backspaceAndRetype, nullptr},
        {"grid load, the same number from the list", true, load, [&] { listPick(kA); }, nullptr},
        {"grid load, the number in small letters", true, load, [&] { type("a24010001"); }, nullptr},
        {"calculated, Backspace and the digit again", false, calculated, backspaceAndRetype, nullptr},
        {"calculated, the number in small letters", false, calculated, [&] { type("a24010001"); }, nullptr},
        // B's own month: pay 1200 and allowance 300 by time, or nothing typed by output; full attendance 60
        {"grid load, B from the list", true, load, [&] { listPick(kB); }, "1200.0/-/300.0/-/-/-/0.0/1560.0/170.0/1390.0"},
        {"by output: grid load, B typed", true, [&] { w->Option1->click(); load(); }, [&] { type(kB); },
         "-/-/-/-/-/-/0.0/60.0/170.0/-110.0"},
        {"grid load, a number of no one", true, load, [&] { type("ZZZ"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        exec("delete from LYYgPay");
        if (c.stored) storeA();
        w->Option2->click();
        w->Combo4_Change();
        c.bring();
        ASSERT_TRUE(!c.b || !w->text(4)->text().isEmpty());  // the figures another employee picked replaces
        c.reach();
        if (c.b) {
            EXPECT_EQ(figureBoxes(w), "");
        } else if (w->text(5)->text().isEmpty()) {
            typeFigures();
        }
        const QStringList said = !c.b && w->cmdEdit->isEnabled() ? told(w->cmdEdit, {MsgAnswer::Yes})
                                                                 : told(w->cmdadd, {MsgAnswer::Yes, MsgAnswer::No});
        EXPECT_EQ(payRow(kA, kAmounts), "1200.0/50.0/300.0/2.0/10.0/5.0/0.0/1650.0/170.0/1480.0");
        if (c.b) {
            EXPECT_EQ(payRow(kB, kAmounts), c.b);
            continue;
        }
        EXPECT_FALSE(w->cmdEdit->isEnabled());
        const QString verb = c.stored ? "修改" : "添加", done = c.stored ? "資料已成功修改!" : "資料已成功保存!是否繼續錄入新資料";
        EXPECT_EQ(said, QStringList({"真的要" + verb + "員工李四在2025年10月的記錄嗎?", done}));
        EXPECT_EQ(count("LYYgPay"), 1);
    }
}

TEST_F(PayInMonthTest, YearOrMonthChangeEmptiesTheBoxes)
{
    storeA();
    FrmPayIn* w = openPayIn();
    for (const auto& [picker, text] : {std::pair{w->Combo4, "11"}, {w->Combo3, "2024"}})
        for (bool emptiedFirst : {false, true}) {
            SCOPED_TRACE(std::string(text) + (emptiedFirst ? ", number emptied first" : ""));
            clickGrid(w->DataGrid1, kA);
            if (emptiedFirst) w->DataCombo1->setEditText("");
            picker->setEditText(text);
            EXPECT_EQ(texts(w, {1, 2, 3}).join('|') + figureBoxes(w) + texts(w, {9, 16, 17, 19}).join(""), "||30");
            EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
            w->Combo3->setEditText("2025");
            w->Combo4->setEditText("10");
        }
}

// Spaces of any width around a number read as the number; other forms are refused by the box's own check.
TEST_F(PayInMonthTest, EveryNumberBoxReadsOneNumber)
{
    FrmPayIn* w = openPayIn();
    const std::pair<int, const char*> typed[] = {{3, "28"}, {1, "1"},   {5, "80"},  {7, "2"},   {9, "20"}, {10, "50"},
                                                 {11, "5"}, {16, "30"}, {17, "12"}, {19, "7"}, {4, "900"}};
    // every box typed in `form`, but box `box` typed as `text`
    const auto fill = [&](bool byOutput, const char* form, int box = 0, const QString& text = {}) {
        w->cmdp->click();
        (byOutput ? w->Option1 : w->Option2)->click();
        w->DataCombo1->setEditText(kA);
        for (const auto& [n, value] : typed)
            if (n != 4 || byOutput) w->text(n)->setText(n == box ? text : QString::fromUtf8(form).arg(value));
    };
    const QStringList columns = kAmounts + QStringList{"Ygworkday", "Ygqinday", "Ygallworkpay", "Ygcapay", "Ygshenpay", "Ygsatpay",
                                                       "Ygcappay", "Ygothercostpay", "YgaddworkpayMust"};
    const auto added = [&] {
        told(w->cmdadd, {MsgAnswer::Yes, MsgAnswer::No});
        const QString row = payRow(kA, columns);
        exec("delete from LYYgPay");
        return row;
    };
    for (bool byOutput : {false, true}) {
        fill(byOutput, "%1");
        const QString plain = added();
        // 1120 pay for 28 days, 50 bonus net, 280 allowance, 25 overtime pay, 20 + 50 + 5; 84 + 80 + 12 + 7
        EXPECT_TRUE(plain.startsWith(byOutput ? "900.0/50.0/-/2.0/50.0" : "1120.0/50.0/280.0/2.0/50.0/5.0/0.0/1550.0/183.0/1367.0"))
            << plain.toStdString();
        fill(byOutput, "\u3000 %1\u00A0");
        EXPECT_EQ(added(), plain);
    }

    const auto refused = [&](int box, const QString& text, const QString& message) {
        SCOPED_TRACE("Text" + std::to_string(box) + " " + text.toStdString());
        fill(box == 4, "%1", box, text);
        expectRefused([w] { w->cmdadd->click(); }, {message}, w->text(box));
        EXPECT_EQ(w->text(box)->selectedText(), text);
    };
    const QString tooLarge = "數字太大,最多只能輸入14個字元!", tooPrecise = "小數位數太多,最多只能輸入14個字元!";
    for (const auto& [box, value] : typed)  // days and hours are no amounts
        for (const char* text : {"１５", "1e15"}) refused(box, text, *text == '1' && box != 3 && box != 1 && box != 7 ? tooLarge : "只能輸入數字");
    // within the bounds, but not the amounts they make (99999999999999 hours are 1.25e15 of pay); one character wider
    // than an amount prints; one that prints in exponent form; a reward as wide as it prints, but not its gross pay
    const std::tuple<int, const char*, QString> beyond[] = {
        {7, "99999999999999", tooLarge}, {5, "999999999999999", tooLarge}, {9, "999999999999.99", tooPrecise},
        {17, "0.000001", tooPrecise},    {9, "99999999999999", tooLarge},  {3, "99999999999999", "請輸入正確天數!"}};
    for (const auto& [box, text, message] : beyond) refused(box, text, message);
}

// The month's events count under the numbers an employee had before his transfers.
TEST_F(PayInMonthTest, EventsUnderEarlierNumbersCount)
{
    employee("C25100003", "趙六", "男", "二廠", "2024-01-01", "T");
    // leave days and type, reward, punishment, medical costs, other deduction under each number
    const struct { const char *id, *leave, *kind; int reward, punishment, medical, other; } bundles[] = {
        {"X1", "1", "病假", 100, -10, 20, 3}, {"X2", "0.5", "事假", 200, -20, 40, 5}, {"C25100003", "2", "病假", 400, -40, 80, 7},
        {"Z9", "5", "事假", 1000, -100, 200, 30}};  // someone else: no transfer leads to Z9
    for (const auto& b : bundles)
        for (const char* month : {"10", "9"}) {  // another month's events never count
            const QString values = QString(" values ('%1', '2025', '%2', ").arg(b.id, month);
            exec("insert into LYXensat (YgId, Ygyear, Ygmonth, Ygnumday, Ygsatwhat)" + values + b.leave + ", '" + b.kind + "')");
            exec("insert into LYYgAddOrOut (YgId, Ygyear, Ygmonth, Ygmoney, YgAddorout)" + values + QString::number(b.reward) + ", 'T')");
            exec("insert into LYYgAddOrOut (YgId, Ygyear, Ygmonth, Ygmoney, YgAddorout)" + values + QString::number(b.punishment) + ", 'F')");
            exec("insert into LYYghospital (YgId, Ygyear, Ygmonth, Ygmoney)" + values + QString::number(b.medical) + ")");
            exec("insert into LYYgotherCost (YgId, Ygyear, Ygmonth, Ygcostmoney)" + values + QString::number(b.other) + ")");
        }
    FrmPayIn* w = openPayIn();
    // transfers as old>new; leave days, type, attendance, rewards, punishments, medical, other
    const struct { const char *moves, *shown; } cases[] = {
        {"", "2|病假|28|400|40|80|7"}, {"X1>X2 X2>C25100003", "3.5|事假|26.5|700|70|140|15"},
        {"X1>X2 X2>C25100003 C25100003>X1", "3.5|事假|26.5|700|70|140|15"},  // a chain back to itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        exec("delete from LYYgJobMove");
        for (const QString& move : QString(c.moves).split(' ', Qt::SkipEmptyParts))
            exec(QString("insert into LYYgJobMove (YgId, YgIdS) values ('%1', '%2')").arg(move.section('>', 0, 0), move.section('>', 1)));
        w->cmdp->click();
        w->DataCombo1->setEditText("C25100003");
        EXPECT_EQ((texts(w, {1}) << w->Combo1->currentText() << texts(w, {3, 9, 16, 17, 19})).join('|'), c.shown);
    }
}

TEST_F(PayInMonthTest, LeftOptionAgreesWithTheRegister)
{
    FrmPayIn* w = openPayIn();
    // option 是, employee, the refusal; each as an add and as a change of a stored row of the option's flag
    const struct { bool left; const char *id, *name, *refusal; } cases[] = {
        {false, kA, "李四", ""}, {false, "A23010009", "舊人", "員工舊人已經離職!請核查再錄入!"},
        {true, "A23010009", "舊人", ""}, {true, kA, "李四", "員工李四沒有離職!請核查再錄入!"}};
    for (bool change : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.id) + (c.left ? " 是" : " 否") + (change ? " change" : " add"));
            exec("delete from LYYgPay");
            if (change) wage(c.id, c.name, "一廠", "2025", "10", c.left ? "F" : "T");
            (c.left ? w->Option5 : w->Option6)->click();
            if (change) clickGrid(w->DataGrid1, c.id);
            else w->DataCombo1->setEditText(c.id);
            w->text(5)->setText("90");
            const QStringList said = told(change ? w->cmdEdit : w->cmdadd, {MsgAnswer::Yes, MsgAnswer::No});
            const QString flag = c.left ? "F" : "T";  // a refusal keeps the row as stored (70) or adds none
            EXPECT_EQ(payRow(c.id, {"Ygaddpay || YgYesOrNo"}), !*c.refusal ? "90.0" + flag : change ? "70.0" + flag : "");
            if (*c.refusal) {
                EXPECT_EQ(said, QStringList{c.refusal});
                EXPECT_EQ(focusName(), "DataCombo1");
                EXPECT_EQ(w->cmdEdit->isEnabled(), change);  // a refused change can be corrected and pressed again
            }
        }
}
