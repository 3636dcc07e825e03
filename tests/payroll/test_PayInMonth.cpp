#include "PayFixture.h"

#include <QKeyEvent>

#include <functional>

using testing_support::tablesSnapshot;

namespace {

const char* const kA = "A24010001";  // 李四, 男, in service since 2024
const char* const kB = "B24010001";  // 陳五

// The amounts of a stored wage row, '-' for an empty one.
const QStringList kAmounts = {"Ygjobpay", "Ygaddpay", "Ygzupay", "Ygaddworkpay", "Ygotherpay", "Ygzucenca", "Ygcostpay",
                              "Ygorderpay", "Ygallothercostpay", "Ygmustpay"};

}  // namespace

class PayInMonthTest : public PayFixture {
protected:
    // A's October, stored net of the month's 30 punishments: bonus 80 - 30, overtime 2 hours,
    // subsidy 10, seniority 5; gross 1650, deductions 170, net 1480.
    void storeA()
    {
        exec("insert into LYYgPay (YgId, Ygname, Ygunit, Ygsex, Ygworkday, Ygjobpay, Ygaddpay, Ygzupay, Ygaddworkpay, Ygallworkpay, "
             "Ygcapay, Ygotherpay, Ygzucenca, Ygorderpay, Ygshenpay, Ygsatpay, Ygfupay, Ygcostpay, Ygcappay, Ygtipay, Ygothercostpay, "
             "Ygallothercostpay, Ygmustpay, Ygyear, Ygmonth, YgYesOrNo) values ('A24010001', '李四', '一廠', '男', 30, 1200, 50, 300, "
             "2, 60, 0, 10, 5, 1650, 90, 80, 0, 0, 0, 0, 0, 170, 1480, '2025', '10', 'T')");
    }

    QString amounts(const QString& id, const QString& year = "2025", const QString& month = "10")
    {
        QStringList columns;
        for (const QString& c : kAmounts) columns << "ifnull(" + c + ", '-')";
        return scalar("select " + columns.join("||'/'||") + " from LYYgPay where YgId = '" + id + "' and Ygyear = '" + year
                      + "' and Ygmonth = '" + month + "'");
    }

    static QString figureBoxes(FrmPayIn* w) { return texts(w, {4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 18, 20, 21}).join(""); }
};

// Whatever way the boxes came to show an employee's month (a load, a search, an add not continued, the
// number typed again), the next save stores his own figures: the 30 of punishments come off A's bonus
// once (80 - 30 = 50, changed or added), and another employee picked, or a number of no one, starts
// from empty figure boxes.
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
    const std::function<void()> typedB = [&] { type(kB); }, listedB = [&] { listPick(kB); };
    const std::function<void()> calculated = [&] {  // A typed, calculated by an add answered No
        type(kA);
        typeFigures();
        told(w->cmdadd, {MsgAnswer::No});
        ASSERT_EQ(texts(w, {5, 16}), QStringList({"50", "0"}));
    };
    const std::function<void()> added = [&] {  // another employee's month added, "continue" answered No
        type("A25100001");
        typeFigures();
        told(w->cmdadd, {MsgAnswer::Yes, MsgAnswer::No});
    };
    // B's own month: pay 1200 and allowance 300 by time, or nothing typed by output; full attendance 60
    const char* byTime = "1200.0/-/300.0/-/-/-/0.0/1560.0/170.0/1390.0";
    // stored: A's row stored before; b: B's row after the save (nullptr: A's row was saved)
    const struct { const char* path; bool stored; std::function<void()> bring, reach; const char* b; } cases[] = {
        {"grid load", true, load, none, nullptr},
        {"tree load", true, tree, none, nullptr},
        {"search", true, searched, none, nullptr},
        {"number typed", false, none, [&] { type(kA); }, nullptr},
        {"grid load, Backspace and the digit again", true, load, backspaceAndRetype, nullptr},
        {"grid load, another number from the list and back", true, load, [&] { listPick(kB); listPick(kA); }, nullptr},
        {"grid load, the same number from the list", true, load, [&] { listPick(kA); }, nullptr},
        {"grid load, the number in small letters", true, load, [&] { type("a24010001"); }, nullptr},
        {"grid load, number emptied and typed again", true, load, [&] { type(""); type(kA); }, nullptr},
        {"calculated, Backspace and the digit again", false, calculated, backspaceAndRetype, nullptr},
        {"calculated, another number and back", false, calculated, [&] { type(kB); type(kA); }, nullptr},
        {"calculated, the number in small letters", false, calculated, [&] { type("a24010001"); }, nullptr},
        {"grid load, B from the list", true, load, listedB, byTime},
        {"tree load, B typed", true, tree, typedB, byTime},
        {"search, B from the list", true, searched, listedB, byTime},
        {"added and not continued, B typed", true, added, typedB, byTime},
        {"by output: grid load, B typed", true, [&] { w->Option1->click(); load(); }, typedB, "-/-/-/-/-/-/0.0/60.0/170.0/-110.0"},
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
        EXPECT_EQ(amounts(kA), "1200.0/50.0/300.0/2.0/10.0/5.0/0.0/1650.0/170.0/1480.0");
        if (c.b) {
            EXPECT_EQ(amounts(kB), c.b);
            continue;
        }
        EXPECT_TRUE(said.value(1).startsWith(c.stored ? "資料已成功修改" : "資料已成功保存")) << said.join('|').toStdString();
        EXPECT_EQ(count("LYYgPay"), 1);
    }
}

// A change of year or month empties the boxes and disables change and delete, also
// when the number box was emptied by hand first; the other month's row keeps its figures.
TEST_F(PayInMonthTest, YearOrMonthChangeEmptiesTheBoxes)
{
    storeA();
    wage(kA, "李四", "一廠", "2025", "11");
    wage(kA, "李四", "一廠", "2024", "10");
    FrmPayIn* w = openPayIn();
    const struct { QComboBox* picker; const char *text, *year, *month; } changes[] = {
        {w->Combo4, "11", "2025", "11"}, {w->Combo3, "2024", "2024", "10"}};
    for (const auto& change : changes)
        for (bool emptiedFirst : {false, true}) {
            SCOPED_TRACE(std::string(change.text) + (emptiedFirst ? ", number emptied first" : ""));
            clickGrid(w->DataGrid1, kA);
            if (emptiedFirst) w->DataCombo1->setEditText("");
            change.picker->setEditText(change.text);
            EXPECT_EQ(texts(w, {1, 2, 3}).join('|') + figureBoxes(w) + texts(w, {9, 16, 17, 19}).join(""), "||30");
            EXPECT_FALSE(w->cmdEdit->isEnabled() || w->cmdDelete->isEnabled());
            w->DataCombo1->setEditText(kA);
            EXPECT_EQ(texts(w, {5, 7, 10, 11}).join(""), "");
            EXPECT_TRUE(told(w->cmdEdit, {MsgAnswer::Yes}).isEmpty());
            EXPECT_EQ(amounts(kA, change.year, change.month), "1200.0/70.0/-/-/-/-/0.0/-/-/1500.0");
            w->Combo3->setEditText("2025");
            w->Combo4->setEditText("10");
        }
}

// A full-width or no-break space around a number reads as the number in the
// check, the calculation and the stored row alike; full-width digits and numbers not kept exactly
// are refused by the box's own check, and nothing is stored.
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
        QStringList out;
        for (const QString& c : columns) out << "ifnull(" + c + ", '-')";
        const QString row = scalar("select " + out.join("||'/'||") + " from LYYgPay");
        exec("delete from LYYgPay");
        return row;
    };
    for (bool byOutput : {false, true}) {
        fill(byOutput, "%1");
        const QString plain = added();
        // 1120 pay for 28 days, 50 bonus net, 280 allowance, 25 overtime pay, 20 + 50 + 5; 84 + 80 + 12 + 7
        EXPECT_TRUE(plain.startsWith(byOutput ? "900.0/50.0/-/2.0/50.0" : "1120.0/50.0/280.0/2.0/50.0/5.0/0.0/1550.0/183.0/1367.0"))
            << plain.toStdString();
        for (const char* form : {"\u3000%1", "%1\u3000", "\u00A0%1", "\u3000 %1\u00A0"}) {
            SCOPED_TRACE(form);
            fill(byOutput, form);
            EXPECT_EQ(added(), plain);
        }
    }

    const auto refused = [&](int box, const QString& text, const QString& message) {
        SCOPED_TRACE("Text" + std::to_string(box) + " " + text.toStdString());
        fill(box == 4, "%1", box, text);
        EXPECT_EQ(told(w->cmdadd), QStringList{message});
        EXPECT_EQ(focusName() + "|" + w->text(box)->selectedText(), "Text" + QString::number(box) + "|" + text);
        EXPECT_EQ(count("LYYgPay"), 0);
    };
    for (const auto& [box, value] : typed)
        for (const char* text : {"１５", "\u3000１５", "9999999999999999", "1e15", "1e308"}) refused(box, text, "只能輸入數字");
    // within the bounds, but the amounts they make are not: 99999999999999 hours are 1.25e15 of pay
    refused(7, "99999999999999", "只能輸入數字");
    refused(5, "999999999999999", "只能輸入數字");
    refused(3, "99999999999999", "請輸入正確天數!");
}

// The month's events registered under the numbers an employee had before his
// transfers count with those under his present number; the rows keep their numbers.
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
    const QStringList eventTables = {"LYXensat", "LYYgAddOrOut", "LYYghospital", "LYYgotherCost", "LYYgJobMove"};
    FrmPayIn* w = openPayIn();
    // transfers as old>new; leave days, type, attendance, rewards, punishments, medical, other
    const struct { const char *moves, *shown; } cases[] = {
        {"", "2|病假|28|400|40|80|7"},
        {"X2>C25100003", "2.5|事假|27.5|600|60|120|12"},
        {"X1>X2 X2>C25100003", "3.5|事假|26.5|700|70|140|15"},
        {"X1>X2 X2>C25100003 C25100003>X1", "3.5|事假|26.5|700|70|140|15"},  // a chain back to itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        exec("delete from LYYgJobMove");
        exec("delete from LYYgPay");
        for (const QString& move : QString(c.moves).split(' ', Qt::SkipEmptyParts))
            exec(QString("insert into LYYgJobMove (YgId, YgIdS) values ('%1', '%2')").arg(move.section('>', 0, 0), move.section('>', 1)));
        w->cmdp->click();
        w->DataCombo1->setEditText("C25100003");
        EXPECT_EQ((texts(w, {1}) << w->Combo1->currentText() << texts(w, {3, 9, 16, 17, 19})).join('|'), c.shown);
        const QString before = tablesSnapshot(eventTables);
        told(w->cmdadd, {MsgAnswer::Yes, MsgAnswer::No});
        EXPECT_EQ(tablesSnapshot(eventTables), before);
        EXPECT_EQ(count("LYYgPay", "YgId = 'C25100003'"), 1);
    }
}

// The option 是否離職 agrees with the register, on add and on change; a disagreement names the
// status, sends the clerk to the number and stores nothing.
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
            const QString before = tablesSnapshot({"LYYgPay"});
            const QStringList said = told(change ? w->cmdEdit : w->cmdadd, {MsgAnswer::Yes, MsgAnswer::No});
            if (*c.refusal) {
                EXPECT_EQ(said, QStringList{c.refusal});
                EXPECT_EQ(focusName(), "DataCombo1");
                EXPECT_EQ(tablesSnapshot({"LYYgPay"}), before);
                EXPECT_EQ(w->cmdEdit->isEnabled(), change);  // a refused change can be corrected and pressed again
            } else {
                EXPECT_EQ(scalar(QString("select Ygaddpay || YgYesOrNo from LYYgPay where YgId = '%1'").arg(c.id)),
                          c.left ? "90.0F" : "90.0T");
            }
        }
}
