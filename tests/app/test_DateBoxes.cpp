#include "support/AppFixture.h"

#include "app/Controls.h"

#include <QDateEdit>
#include <QTimeEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

const QDate kToday(2025, 10, 15);

}  // namespace

class DateBoxes : public testing_support::AppFixture {
protected:
    // Typed key by key into a date box as the clerk tabs into it and types.
    static void type(QDateTimeEdit* box, const QString& keys)
    {
        box->clearFocus();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, keys);
    }
};

TEST_F(DateBoxes, ADateOrTimeTypedAsShownIsTheOneTaken)
{
    QWidget form;
    QDateEdit* box = app::makeDate(&form, "DTPicker1");
    QTimeEdit* time = app::makeTime(&form, "DTPicker2");
    form.show();
    QApplication::setActiveWindow(&form);
    // parts typed whole (a separator after one is absorbed) or short (a separator moves on)
    const struct { const char* typed; QDate date; } dates[] = {
        {"19800115", {1980, 1, 15}}, {"1980-01-15", {1980, 1, 15}}, {"2003/11/05", {2003, 11, 5}},
        {"2003-1-5", {2003, 1, 5}},  {"2003--1-5", {2003, 1, 5}}};
    for (const auto& d : dates) {
        box->setDate(kToday);
        type(box, d.typed);
        EXPECT_EQ(box->date(), d.date) << d.typed;
    }
    const struct { const char* typed; QTime time; } times[] = {
        {"083000", {8, 30}}, {"08:30:09", {8, 30, 9}}, {"8:30:00", {8, 30}}};
    for (const auto& t : times) {
        time->setTime(QTime(12, 0));
        type(time, t.typed);
        EXPECT_EQ(time->time(), t.time) << t.typed;
    }
}

TEST_F(DateBoxes, StoredFormsAreRead)
{
    const struct { const char* stored; QDate date; } forms[] = {
        {"2003-5-1", {2003, 5, 1}}, {" 1970/5/1 ", {1970, 5, 1}}, {"2003-5/1", {}}};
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
    const struct { const char* stored; QDate shown; } forms[] = {{"1970/5/1", {1970, 5, 1}}, {"", kToday}};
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
