#include "support/AppFixture.h"

#include "app/Controls.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const QDate kToday(2025, 10, 15);

// Keys as a clerk types them into the focused control: a ":" with Shift held, "\x01" Ctrl+A.
void typeKeys(const char* keys)
{
    for (const char* k = keys; *k; ++k) {
        QWidget* at = QApplication::focusWidget();
        if (*k == '\x01') {
            QTest::keyClick(at, Qt::Key_A, Qt::ControlModifier);
        } else if (*k == ':') {
            QTest::keyPress(at, Qt::Key_Shift);
            QTest::keyClick(at, *k, Qt::ShiftModifier);
            QTest::keyRelease(at, Qt::Key_Shift, Qt::ShiftModifier);
        } else {
            QTest::keyClick(at, *k);
        }
    }
}

}  // namespace

class DateBoxes : public testing_support::AppFixture {};

TEST_F(DateBoxes, ADateOrTimeTypedAsShownIsTheOneTaken)
{
    // each box between two others, reached by Tab from the one before or Shift+Tab from the one after
    QWidget form;
    QLineEdit* before = app::makeText(&form, "Text1");
    QDateEdit* date = app::makeDate(&form, "DTPicker1");
    QLineEdit* between = app::makeText(&form, "Text2");
    QTimeEdit* time = app::makeTime(&form, "DTPicker2");
    QLineEdit* after = app::makeText(&form, "Text3");
    auto* row = new QHBoxLayout(&form);
    for (QWidget* w : std::initializer_list<QWidget*>{before, date, between, time, after}) row->addWidget(w);
    app::setTabChain({before, date, between, time, after});
    form.show();
    QApplication::setActiveWindow(&form);
    enum Reached { Forwards, Backwards };
    const struct {
        Reached reached;
        const char* shown;  // before typing
        const char* typed;
        const char* held;  // once the box is left by a click elsewhere
        const char* told = "";
        const char* chosen = "";  // the part chosen for typing again once told (the box keeping the focus)
    } cases[] = {
        // parts typed whole (a separator after one is absorbed) or short (a separator moves on)
        {Forwards, "2025-10-15", "19800115", "1980-01-15"},
        {Forwards, "2025-10-15", "1980-01-15", "1980-01-15"},
        {Forwards, "2025-10-15", "2003/11/05", "2003-11-05"},
        {Forwards, "2025-10-15", "2003-1-5", "2003-01-05"},
        {Forwards, "2025-10-15", "2003--1-5", "2003-01-05"},
        {Forwards, "2025-10-15", "2003-10-31", "2003-10-31"},
        {Forwards, "2003-01-31", "2003-02-28", "2003-02-28"},  // the day shown is none of February
        {Forwards, "2025-10-15", "\x01" "2003-11-05", "2003-11-05"},  // typed over the whole text chosen
        {Forwards, "12:00:00", "083000", "08:30:00"},
        {Forwards, "12:00:00", "08:30:09", "08:30:09"},
        {Forwards, "12:00:00", "8:30:00", "08:30:00"},
        {Forwards, "12:00:00", "1:05:00", "01:05:00"},
        // reached backwards, typing starts at the first part too
        {Backwards, "2025-10-15", "2003-11-05", "2003-11-05"},
        {Backwards, "2025-10-15", "19800115", "1980-01-15"},
        {Backwards, "12:00:00", "08:30:09", "08:30:09"},
        // a part the box cannot take is told, the box back as before that part, the part chosen
        {Forwards, "2025-10-15", "2003-02-30", "2003-02-15", "日期2003-02-30不存在,請重新輸入!", "15"},
        {Forwards, "2025-10-15", "2003-2-29", "2003-02-15", "日期2003-02-29不存在,請重新輸入!", "15"},
        {Forwards, "2025-10-15", "2003-04-31", "2003-04-15", "日期2003-04-31不存在,請重新輸入!", "15"},
        {Backwards, "2025-10-15", "2003-13", "2003-10-15", "日期2003-13-15不存在,請重新輸入!", "10"},
        {Forwards, "2025-10-15", "2003-00", "2003-10-15", "日期2003-00-15不存在,請重新輸入!", "10"},
        {Forwards, "2025-10-15", "2003-01-155", "2003-01-15", "日期2003-01-155不存在,請重新輸入!", "15"},
        {Forwards, "12:00:00", "25", "12:00:00", "時間25:00:00不存在,請重新輸入!", "12"},
        {Backwards, "12:00:00", "08:75", "08:00:00", "時間08:75:00不存在,請重新輸入!", "00"},
        {Forwards, "12:00:00", "08:30:60", "08:30:00", "時間08:30:60不存在,請重新輸入!", "00"},
        // one the box would change on leaving is told then
        {Forwards, "2025-10-15", "2003-0", "2003-10-15", "日期2003-0-15不存在,請重新輸入!", "10"},
        {Forwards, "2025-10-15", "203-", "2025-10-15", "日期203-10-15不存在,請重新輸入!", "2025"},
        {Forwards, "12:00:00", "08:0", "08:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool isTime = QString(c.shown).contains(':');
        QDateTimeEdit* box = isTime ? static_cast<QDateTimeEdit*>(time) : date;
        if (isTime) time->setTime(QTime::fromString(c.shown, "HH:mm:ss"));
        else date->setDate(QDate::fromString(c.shown, "yyyy-MM-dd"));
        QWidget* from = c.reached == Forwards ? (isTime ? between : before) : (isTime ? after : between);
        from->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(from, Qt::Key_Tab, c.reached == Forwards ? Qt::NoModifier : Qt::ShiftModifier);
        ASSERT_TRUE(box->hasFocus());
        boxes.boxes.clear();
        QString chosen;
        const auto whenTold = [&] {
            if (chosen.isEmpty() && !boxes.boxes.isEmpty())
                chosen = box->hasFocus() ? box->findChild<QLineEdit*>()->selectedText() : "(left)";
        };
        typeKeys(c.typed);
        whenTold();
        QTest::mouseClick(before, Qt::LeftButton);
        QCoreApplication::processEvents();  // the focus coming back once the click's move is over
        whenTold();
        EXPECT_EQ(box->text(), c.held);
        EXPECT_EQ(boxes.texts().join('|'), c.told);
        EXPECT_EQ(chosen, c.chosen);
    }
}

// Reached by Shift+Tab from the old number, the transfer date typed is the one the transfer takes.
TEST_F(DateBoxes, TransferDateTypedAfterShiftTab)
{
    exec("insert into LYUnit values ('一廠', 'A'), ('二廠', 'B')");
    exec("insert into LYYgBase (YgId, Ygname, YgPart, Ygunit, Ygzu, YgYesOrNo) values "
         "('A25100001', '王小明', '生產部', '一廠', '作業員', 'T')");
    loginActive();
    app::ChildWindow* w = open("frmJobmove");
    ASSERT_TRUE(w);
    typeKeys("A25100001");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), "DTPicker1");
    typeKeys("2003-11-05");
    child<QComboBox>(w, "DataCombo3")->setEditText("管理部");
    child<QComboBox>(w, "DataCombo4")->setEditText("二廠");
    EXPECT_EQ(told(child<QPushButton>(w, "cmdYes"), {app::MsgAnswer::Yes, app::MsgAnswer::No}).size(), 2);
    EXPECT_EQ(scalar("select Ygmoveday || ' ' || YgIdS from LYYgJobMove"), "2003-11-05 B03110001");
}

TEST_F(DateBoxes, StoredFormsAreRead)
{
    const struct { const char* stored; QDate date; } forms[] = {
        {"2003-5-1", {2003, 5, 1}}, {" 1970/5/1 ", {1970, 5, 1}}, {"2003-5/1", {}},
        {"2003-12-07 00:00:00", {2003, 12, 7}}, {"2003/12/7 18:30", {2003, 12, 7}}, {"2003-12-07 24:00", {}}};
    for (const auto& f : forms) EXPECT_EQ(db::dateOfText(f.stored), f.date) << f.stored;
}

namespace {

// A window's stored dates in a form the date box does not write: read ones show their date, the
// others today's; an unrelated edit writes each back as stored, with the record's year and month.
struct OddDates {
    const char* window;
    const char* table;
    QStringList columns;
    QStringList boxes;  // showing the columns
    const char* unreadableIn;  // year and month of a record whose date is no date ("" none stored)
};
void PrintTo(const OddDates& c, std::ostream* os) { *os << c.window; }

}  // namespace

class StoredDates : public DateBoxes, public ::testing::WithParamInterface<OddDates> {};

INSTANTIATE_TEST_SUITE_P(
    Windows, StoredDates,
    ::testing::Values(OddDates{"frmPeopleBase", "LYYgBase", {"Ygbirth", "YgInFactory"}, {"DTPicker1", "DTPicker2"}, ""},
                      OddDates{"frmxensat", "LYXensat", {"Ygstartday", "Ygendday"}, {"DTPicker1", "DTPicker3"}, "2024/3"},
                      OddDates{"frmYgLeave", "LYYgOutTable", {"YgDataOut"}, {"DTPicker1"}, "2024/3"}));

TEST_P(StoredDates, AreShownAndKeptByAnUnrelatedEdit)
{
    const OddDates& c = GetParam();
    exec("insert into LYYgBase (YgId, Ygname, YgPart, Ygunit, Ygzu, YgYesOrNo) values "
         "('A25100001', '王小明', '生產部', '一廠', '作業員', 'T')");
    exec("insert into LYXensat (YgId, Ygname, Ygstarttime, Ygendtime, Ygnumday, Ygsatwhat) values "
         "('A25100001', '王小明', '08:00:00', '17:00:00', 1, '事假')");
    exec("insert into LYYgOutTable (YgId, Ygname, YgTypeOut) values ('A25100001', '王小明', '辭職')");
    loginActive();
    const struct { const char* stored; QDate shown; } forms[] = {
        {"1970/5/1", {1970, 5, 1}}, {"2003-12-07 00:00:00", {2003, 12, 7}}, {"", kToday}};
    const bool dated = *c.unreadableIn;
    const QString table = c.table;
    for (const auto& f : forms) {
        SCOPED_TRACE(f.stored);
        const QString yearMonth = f.shown == kToday ? c.unreadableIn : QString("%1/%2").arg(f.shown.year()).arg(f.shown.month());
        for (const QString& column : c.columns) exec(QString("update %1 set %2 = '%3'").arg(table, column, f.stored));
        if (dated)
            exec(QString("update %1 set Ygyear = '%2', Ygmonth = '%3'")
                     .arg(table, yearMonth.section('/', 0, 0), yearMonth.section('/', 1)));
        // the dates as stored, and the record's year and month
        const QString stored =
            "select " + c.columns.join("||'|'||") + (dated ? "||'|'||Ygyear||'/'||Ygmonth from " : " from ") + table;
        const QString before = scalar(stored);
        auto* w = openAs<app::ChildWindow>(c.window);
        ASSERT_TRUE(w);
        if (auto* month = w->findChild<QComboBox*>("DataCombo3"); dated && month) {  // the month listed
            child<QComboBox>(w, "DataCombo2")->setEditText(yearMonth.section('/', 0, 0));
            month->setEditText(yearMonth.section('/', 1));
        }
        pickCell(w, "A25100001");
        for (const QString& box : c.boxes) EXPECT_EQ(child<QDateEdit>(w, box)->date(), f.shown) << box.toStdString();
        if (auto* reason = w->findChild<QPlainTextEdit*>("Text4")) reason->setPlainText("改過的原因");
        else child<QLineEdit>(w, "Text5")->setText("湖南長沙");
        const QStringList said = told(child<QPushButton>(w, "cmdEdit"));
        EXPECT_EQ(said.size(), 2) << said.join('|').toStdString();
        EXPECT_EQ(scalar(stored), before);
        w->closeWindow();
    }
}
