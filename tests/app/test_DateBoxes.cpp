#include "support/AppFixture.h"

#include "app/Controls.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QTimeEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QTest>

namespace {

const QDate kToday(2025, 10, 15);

// Keys as a clerk types them into the focused control: a ":" with Shift held, "\x01" Ctrl+A, "<" and
// ">" Left and Right, "{" and "}" Home and End, "\b" Backspace, "~" Delete.
void typeKeys(const char* keys)
{
    static const QHash<char, QKeyCombination> named{
        {'\x01', Qt::ControlModifier | Qt::Key_A}, {'<', Qt::Key_Left}, {'>', Qt::Key_Right}, {'{', Qt::Key_Home},
        {'}', Qt::Key_End}, {'\b', Qt::Key_Backspace}, {'~', Qt::Key_Delete}};
    for (const char* k = keys; *k; ++k) {
        QWidget* at = QApplication::focusWidget();
        if (named.contains(*k)) {
            QTest::keyClick(at, named[*k].key(), named[*k].keyboardModifiers());
        } else if (*k == ':') {
            QTest::keyPress(at, Qt::Key_Shift);
            QTest::keyClick(at, *k, Qt::ShiftModifier);
            QTest::keyRelease(at, Qt::Key_Shift, Qt::ShiftModifier);
        } else {
            QTest::keyClick(at, *k);
        }
    }
}

void typeInto(QWidget* box, const char* keys)
{
    box->setFocus(Qt::TabFocusReason);
    typeKeys(keys);
}

// A working window of date and time boxes between line edits, in the main window. 增加 reads the
// box holding the focus; Enter in the last date box presses it.
class KeyForm : public app::ChildWindow {
public:
    KeyForm() : ChildWindow("frmKeys", "Keys", "frmKeys")
    {
        auto* row = new QHBoxLayout(this);
        for (QWidget* w : chain) row->addWidget(w);
        app::setTabChain(chain);
        enterPress(DTPicker3, cmdadd);
        connect(cmdadd, &QPushButton::clicked, this, [this] {
            auto* box = qobject_cast<QDateTimeEdit*>(QApplication::focusWidget());
            read = box ? box->text() : "(no box)";
        });
    }
    QLineEdit* Text1 = app::makeText(this, "Text1");
    QDateEdit* DTPicker1 = app::makeDate(this, "DTPicker1");
    QLineEdit* Text2 = app::makeText(this, "Text2");
    QTimeEdit* DTPicker2 = app::makeTime(this, "DTPicker2");
    QLineEdit* Text3 = app::makeText(this, "Text3");
    QDateEdit* DTPicker3 = app::makeDate(this, "DTPicker3");
    QLineEdit* Text4 = app::makeText(this, "Text4");
    QPushButton* cmdadd = app::makeButton(this, "cmdadd", "增加(&A)");
    const QList<QWidget*> chain{Text1, DTPicker1, Text2, DTPicker2, Text3, DTPicker3, Text4, cmdadd};
    QString read;  // by the last press of 增加
};

}  // namespace

class DateBoxes : public testing_support::AppFixture {};

TEST_F(DateBoxes, ADateOrTimeTypedAsShownIsTheOneTaken)
{
    shell::FrmMain* main = loginActive();
    auto* form = new KeyForm;
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(form);
    sub->show();
    main->mdiArea()->setActiveSubWindow(sub);
    // each box reached by Tab from the control before it or by Shift+Tab from the one after it; the
    // typing ended by a click elsewhere, by Tab or Shift+Tab, by Return (in the last date box it
    // presses 增加), by 增加's access key, by a menu opened by its letter or a click, or by F4 or
    // Alt+Down, which open the calendar (Escape closes it with the date as it was; Alt+Up and
    // Alt+Down never step the date)
    enum Reached { Forwards, Backwards };
    enum Ends { Click, Tab, Backtab, Return, EnterPress, AccessKey, MenuLetter, MenuClick, F4, AltDown, AltUp, ToolQuit, ToolWindow };
    const struct {
        Reached reached;
        Ends ends;
        const char* shown;  // before typing
        const char* typed;
        const char* held;  // once the typing is ended (and the box left by a click)
        const char* told = "";  // a command then does not run
        const char* chosen = "";  // the part chosen for typing again once told (the box keeping the focus)
    } cases[] = {
        // parts typed whole (a separator after one is absorbed) or short (a separator moves on)
        {Forwards, Click, "2025-10-15", "19800115", "1980-01-15"},
        {Forwards, Click, "2025-10-15", "1980-01-15", "1980-01-15"},
        {Forwards, Click, "2025-10-15", "2003/11/05", "2003-11-05"},
        {Forwards, Click, "2025-10-15", "2003-1-5", "2003-01-05"},
        {Forwards, Click, "2025-10-15", "2003--1-5", "2003-01-05"},
        {Forwards, Click, "2025-10-15", "2003-10-31", "2003-10-31"},
        {Forwards, Click, "2003-01-31", "2003-02-28", "2003-02-28"},  // the day shown is none of February
        {Forwards, Click, "2025-10-15", "\x01" "2003-11-05", "2003-11-05"},  // typed over the whole text chosen
        {Forwards, Click, "12:00:00", "083000", "08:30:00"},
        {Forwards, Click, "12:00:00", "08:30:09", "08:30:09"},
        {Forwards, Click, "12:00:00", "8:30:00", "08:30:00"},
        {Forwards, Click, "12:00:00", "1:05:00", "01:05:00"},
        // reached backwards, typing starts at the first part too
        {Backwards, Click, "2025-10-15", "2003-11-05", "2003-11-05"},
        {Backwards, Click, "2025-10-15", "19800115", "1980-01-15"},
        {Backwards, Click, "12:00:00", "08:30:09", "08:30:09"},
        // a part the box cannot take is told with the parts typed, the box back as before that part
        {Forwards, Click, "2025-10-15", "2003-02-30", "2003-02-15", "日期2003-02-30不存在,請重新輸入!", "15"},
        {Forwards, Click, "2025-10-15", "2003-2-29", "2003-02-15", "日期2003-02-29不存在,請重新輸入!", "15"},
        {Forwards, Click, "2025-10-15", "2003-04-31", "2003-04-15", "日期2003-04-31不存在,請重新輸入!", "15"},
        {Backwards, Click, "2025-10-15", "2003-13", "2003-10-15", "日期2003-13不存在,請重新輸入!", "10"},
        {Forwards, Click, "2003-02-05", "2003-13", "2003-02-05", "日期2003-13不存在,請重新輸入!", "02"},
        {Forwards, Click, "2025-10-15", "2003-00", "2003-10-15", "日期2003-00不存在,請重新輸入!", "10"},
        {Forwards, Click, "2025-10-15", "2003-01-155", "2003-01-15", "日期2003-01-155不存在,請重新輸入!", "15"},
        {Forwards, Click, "12:00:00", "25", "12:00:00", "時間25不存在,請重新輸入!", "12"},
        {Backwards, Click, "12:00:00", "08:75", "08:00:00", "時間08:75不存在,請重新輸入!", "00"},
        {Forwards, Click, "12:00:00", "08:30:60", "08:30:00", "時間08:30:60不存在,請重新輸入!", "00"},
        // one the box would change on leaving is told then
        {Forwards, Click, "2025-10-15", "2003-0", "2003-10-15", "日期2003-0不存在,請重新輸入!", "10"},
        {Forwards, Click, "2025-10-15", "203-", "2025-10-15", "日期203不存在,請重新輸入!", "2025"},
        {Forwards, Click, "12:00:00", "08:0", "08:00:00"},
        // Tab and Shift+Tab leave the box at once, the part typed taken or told
        {Forwards, Tab, "2025-10-15", "2003", "2003-10-15"},
        {Forwards, Tab, "2025-10-15", "2003-1", "2003-01-15"},
        {Backwards, Backtab, "2025-10-15", "2003-11-05", "2003-11-05"},
        {Forwards, Backtab, "12:00:00", "08:3", "08:03:00"},
        {Forwards, Tab, "2025-10-15", "2003-0", "2003-10-15", "日期2003-0不存在,請重新輸入!", "10"},
        // Return, an access key or a menu's letter: the part typed is taken before the command reads
        // the box, or told and the command does not run
        {Forwards, Return, "2003-12-20", "2003-1", "2003-01-20"},
        {Forwards, Return, "2003-12-20", "2003-12-0", "2003-12-20", "日期2003-12-0不存在,請重新輸入!", "20"},
        {Forwards, Return, "2003-12-20", "200", "2003-12-20", "日期200不存在,請重新輸入!", "2003"},
        {Forwards, EnterPress, "2003-12-20", "2003-11-1", "2003-11-01"},
        {Backwards, EnterPress, "2003-12-20", "2003-12-0", "2003-12-20", "日期2003-12-0不存在,請重新輸入!", "20"},
        {Forwards, AccessKey, "2003-12-20", "2003-1", "2003-01-20"},
        {Backwards, AccessKey, "2003-12-20", "2003-0", "2003-12-20", "日期2003-0不存在,請重新輸入!", "12"},
        {Forwards, AccessKey, "12:00:00", "08:3", "08:03:00"},
        {Forwards, MenuLetter, "2003-12-20", "2003-1", "2003-01-20"},
        {Forwards, MenuLetter, "2003-12-20", "2003-0", "2003-12-20", "日期2003-0不存在,請重新輸入!", "12"},
        {Forwards, MenuClick, "2003-12-20", "2003-1", "2003-01-20"},
        {Forwards, MenuClick, "2003-12-20", "2003-0", "2003-12-20", "日期2003-0不存在,請重新輸入!", "12"},
        {Forwards, F4, "2003-12-20", "", "2003-12-20"},
        {Forwards, AltDown, "2003-12-20", "", "2003-12-20"},
        {Forwards, AltUp, "2003-12-20", "", "2003-12-20"},
        {Forwards, F4, "2003-12-20", "2003-1", "2003-01-20"},
        {Forwards, AltDown, "2003-12-20", "2003-0", "2003-12-20", "日期2003-0不存在,請重新輸入!", "12"},
        // the cursor put in a part by Left, Right, Home or End (or Delete): the digits typed go into that
        // part, over it; Backspace at the end of a part's digits types on from the rest (told: the date as before
        // the Backspace), elsewhere in it the next digit types the part over
        {Forwards, Click, "2003-12-20", ">>>>>11", "2003-11-20"},
        {Forwards, EnterPress, "2003-12-20", "}5", "2003-12-05"},
        {Forwards, Click, "2003-12-20", "{1998", "1998-12-20"},
        {Forwards, Tab, "2003-12-20", ">>>>>>11-05", "2003-11-05"},
        {Forwards, Click, "2003-12-20", ">>>>>>13", "2003-12-20", "日期2003-13不存在,請重新輸入!", "12"},
        {Forwards, Click, "2003-12-20", "}\b5", "2003-12-25"},
        {Forwards, Click, "2025-10-15", "20\b003-1\b12", "2003-12-15"},
        {Forwards, Click, "2003-12-20", ">>>>>~5", "2003-05-20"},
        {Forwards, Click, "2003-12-20", ">\b1998-11-05", "1998-11-05"},
        {Forwards, Click, "2003-02-20", "}\b9", "2003-02-20", "日期2003-02-29不存在,請重新輸入!", "20"},
        {Forwards, Click, "12:00:00", "}<75", "12:00:00", "時間12:00:75不存在,請重新輸入!", "00"},
        // a tool bar button pressed: the part taken, the quit asks (answered No, the box as it was) or a window opens
        {Forwards, ToolQuit, "2003-12-20", "}5", "2003-12-05"},
        {Forwards, ToolQuit, "2003-12-20", "2003-0", "2003-12-20", "日期2003-0不存在,請重新輸入!", "12"},
        {Forwards, ToolWindow, "2003-12-20", "2003-1", "2003-01-20"},
        {Forwards, ToolWindow, "12:00:00", "}<75", "12:00:00", "時間12:00:75不存在,請重新輸入!", "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " ended by " + std::to_string(c.ends));
        const bool isTime = QString(c.shown).contains(':');
        QDateTimeEdit* box = isTime ? static_cast<QDateTimeEdit*>(form->DTPicker2)
                             : c.ends == EnterPress ? form->DTPicker3 : form->DTPicker1;
        if (isTime) box->setTime(QTime::fromString(c.shown, "HH:mm:ss"));
        else box->setDate(QDate::fromString(c.shown, "yyyy-MM-dd"));
        const int at = form->chain.indexOf(box);
        QWidget* from = form->chain[at + (c.reached == Forwards ? -1 : 1)];
        from->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(from, Qt::Key_Tab, c.reached == Forwards ? Qt::NoModifier : Qt::ShiftModifier);
        ASSERT_TRUE(box->hasFocus());
        boxes.boxes.clear();
        form->read.clear();
        QString chosen;
        const auto whenTold = [&] {
            if (chosen.isEmpty() && !boxes.boxes.isEmpty())
                chosen = box->hasFocus() ? box->findChild<QLineEdit*>()->selectedText() : "(left)";
        };
        typeKeys(c.typed);
        whenTold();
        const bool toldWhileTyping = !boxes.boxes.isEmpty();
        bool commanded = false;  // by a tool bar button
        switch (c.ends) {
        case Click: QTest::mouseClick(form->Text1, Qt::LeftButton); break;
        case Tab: QTest::keyClick(box, Qt::Key_Tab); break;
        case Backtab: QTest::keyClick(box, Qt::Key_Tab, Qt::ShiftModifier); break;
        case Return: case EnterPress: QTest::keyClick(box, Qt::Key_Return); break;
        case AccessKey: altKey(Qt::Key_A); break;
        case MenuLetter: altKey(Qt::Key_D); break;
        case MenuClick: {  // told once the menu is closed
            QMenuBar* bar = main->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().value(1)).center());
            EXPECT_TRUE(boxes.boxes.isEmpty());
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(main);  // as the desktop gives it back
            QTest::qWait(120);
            break;
        }
        case F4: case AltDown: case AltUp: {  // the calendar, when open, moved a week on and closed by Escape
            QTest::keyClick(box, c.ends == F4 ? Qt::Key_F4 : c.ends == AltUp ? Qt::Key_Up : Qt::Key_Down,
                            c.ends == F4 ? Qt::NoModifier : Qt::AltModifier);
            QWidget* calendar = QApplication::activePopupWidget();
            EXPECT_EQ(calendar != nullptr, c.ends != AltUp && !*c.told);
            EXPECT_EQ(box->text(), c.held);
            if (!calendar) break;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(main);  // as the desktop gives it back
            break;
        }
        case ToolQuit: case ToolWindow: {
            boxes.answer(app::MsgAnswer::No);
            QAction* button = main->findChild<QAction*>(c.ends == ToolQuit ? "Button7" : "Button1");
            QTest::mouseClick(main->findChild<QToolBar*>("Toolbar1")->widgetForAction(button), Qt::LeftButton);
            boxes.script.clear();
            commanded = boxes.boxes.removeIf([](const Box& b) { return b.text == "真的要退出系統嗎?"; }) > 0;
            if (app::ChildWindow* opened = main->child("frmPeopleBase")) { commanded = true; opened->closeWindow(); }
            main->mdiArea()->setActiveSubWindow(sub);
            EXPECT_EQ(box->text() + (box->hasFocus() ? "" : " (left)"), c.held);
            break;
        }
        }
        QCoreApplication::processEvents();  // the focus coming back once the click's move is over
        whenTold();
        const bool ran = boxes.boxes.isEmpty() || toldWhileTyping;  // unless told as the typing ended
        if (c.ends == Tab || c.ends == Backtab) {
            EXPECT_EQ(QApplication::focusWidget(), ran ? form->chain[at + (c.ends == Tab ? 1 : -1)] : box);
        }
        if (c.ends == EnterPress || c.ends == AccessKey) { EXPECT_EQ(form->read, ran ? c.held : ""); }
        if (c.ends == MenuLetter) { EXPECT_EQ(openedMenu(), ran ? "mnuDay" : ""); }
        if (c.ends == ToolQuit || c.ends == ToolWindow) { EXPECT_EQ(commanded, ran); }
        QTest::mouseClick(form->Text1, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), c.held);
        EXPECT_EQ(boxes.texts().join('|'), c.told);
        EXPECT_EQ(chosen, c.chosen);
    }
}

// In each kind of window, the date typed and ended by a button's access key is the date every
// check reads and the one stored, or the part is told and nothing is written.
TEST_F(DateBoxes, ADateEndedByAnAccessKeyIsTheOneCheckedAndStored)
{
    exec("insert into LYUnit values ('一廠', 'A'), ('二廠', 'B'); insert into LYLeave values ('辭職')");
    exec("insert into LYYgBase (YgId, Ygname, YgPart, Ygunit, Ygzu, YgYesOrNo, YgInFactory) values "
         "('A25100001', '王小明', '生產部', '一廠', '作業員', 'T', '2003-12-20'), ('A25100002', '李四', '生產部', '一廠', '作業員', 'T', '')");
    loginActive();
    const struct {
        const char* window;
        const char* pick;  // the list's item clicked first ("" none)
        const char* number;  // typed into Text1 ("" none)
        QStringList put;  // "box=text"
        const char* box;
        const char* typed;
        Qt::Key key;
        const char* told;  // the boxes shown, answered Yes then No
        const char* stored;  // SQL
        const char* row;
    } cases[] = {
        {"frmxensat", "", "",
         {"DataCombo1=A25100001", "DTPicker1=2003-12-20", "DTPicker3=2003-12-20", "Text3=1", "Combo1=事假", "Text4=原因"},
         "DTPicker1", "2003-1", Qt::Key_A, "只能輸入同一個月的請假日期!若請假日期為跨月的,請分開來輸入!", "select count(*) from LYXensat", "0"},
        {"frmPeopleBase", "A25100001", "", {}, "DTPicker2", "2003-12-0", Qt::Key_E, "日期2003-12-0不存在,請重新輸入!",
         "select YgInFactory from LYYgBase", "2003-12-20"},
        {"frmPeopleBase", "A25100001", "", {}, "DTPicker2", "2003-1", Qt::Key_E, "資料修改成功", "select YgInFactory from LYYgBase",
         "2003-01-20"},
        {"frmYgLeave", "", "A25100001", {"DataCombo1=辭職"}, "DTPicker1", "2003-1", Qt::Key_A, "資料已成功添加,是否繼續添加新資料?",
         "select YgDataOut || ' ' || Ygyear || '/' || Ygmonth from LYYgOutTable", "2003-01-15 2003/1"},
        {"frmJobmove", "", "A25100002", {"DataCombo3=管理部", "DataCombo4=二廠"}, "DTPicker1", "2003-1", Qt::Key_O,
         "記錄已成功添加,是否繼續添加記錄?", "select Ygmoveday || ' ' || YgIdS from LYYgJobMove", "2003-01-15 B03010001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.typed);
        app::ChildWindow* w = openAs<app::ChildWindow>(c.window);
        ASSERT_TRUE(w);
        if (*c.pick) pickCell(w, c.pick);
        if (*c.number) typeInto(child<QWidget>(w, "Text1"), c.number);
        for (const QString& p : c.put) putText(child<QWidget>(w, p.section('=', 0, 0)), p.section('=', 1));
        typeInto(child<QWidget>(w, c.box), c.typed);
        const QStringList said = told([&] { altKey(c.key); }, {app::MsgAnswer::Yes, app::MsgAnswer::No});
        EXPECT_EQ(said.isEmpty() ? "" : said.last(), c.told);
        EXPECT_EQ(scalar(c.stored), c.row);
        w->closeWindow();
    }
}

// Stored dates read as the date boxes read them, and so by the queries' month(), as text without a leading zero.
// A window's stored dates in a form the date box does not write: read ones show their date, the
// others today's; an unrelated edit writes each back as stored, with the record's year and month.
TEST_F(DateBoxes, StoredDatesAreReadShownAndKeptByAnUnrelatedEdit)
{
    const struct { const char* stored; QDate date; } read[] = {
        {"2003-5-1", {2003, 5, 1}}, {" 1970/5/1 ", {1970, 5, 1}}, {"2003-5/1", {}}, {"1980-05-09", {1980, 5, 9}},
        {"not a date", {}}, {"2003-12-07 00:00:00", {2003, 12, 7}}, {"2003/12/7 18:30", {2003, 12, 7}}, {"2003-12-07 24:00", {}},
        {"２００３-１２-１０", {2003, 12, 10}}, {"２００３／１２／７　１８：３０", {2003, 12, 7}}};
    for (const auto& f : read) {
        EXPECT_EQ(db::dateOfText(f.stored), f.date) << f.stored;
        EXPECT_EQ(scalar(QString("select quote(month('%1'))").arg(f.stored)),
                  f.date.isValid() ? QString("'%1'").arg(f.date.month()) : "NULL") << f.stored;
    }

    exec("insert into LYYgBase (YgId, Ygname, YgPart, Ygunit, Ygzu, YgYesOrNo) values "
         "('A25100001', '王小明', '生產部', '一廠', '作業員', 'T')");
    exec("insert into LYXensat (YgId, Ygname, Ygstarttime, Ygendtime, Ygnumday, Ygsatwhat) values "
         "('A25100001', '王小明', '08:00:00', '17:00:00', 1, '事假')");
    exec("insert into LYYgOutTable (YgId, Ygname, YgTypeOut) values ('A25100001', '王小明', '辭職')");
    loginActive();
    const struct {
        const char* window;
        QString table;
        QStringList columns;
        QStringList boxes;  // showing the columns
        const char* unreadableIn;  // year and month of a record whose date is no date ("" none stored)
    } windows[] = {
        {"frmPeopleBase", "LYYgBase", {"Ygbirth", "YgInFactory"}, {"DTPicker1", "DTPicker2"}, ""},
        {"frmxensat", "LYXensat", {"Ygstartday", "Ygendday"}, {"DTPicker1", "DTPicker3"}, "2024/3"},
        {"frmYgLeave", "LYYgOutTable", {"YgDataOut"}, {"DTPicker1"}, "2024/3"},
    };
    const struct { const char* stored; QDate shown; } forms[] = {
        {"1970/5/1", {1970, 5, 1}}, {"2003-12-07 00:00:00", {2003, 12, 7}}, {"２００３-１２-１０", {2003, 12, 10}}, {"", kToday}};
    for (const auto& c : windows)
        for (const auto& f : forms) {
            SCOPED_TRACE(std::string(c.window) + " " + f.stored);
            const bool dated = *c.unreadableIn;
            const QString yearMonth =
                f.shown == kToday ? c.unreadableIn : QString("%1/%2").arg(f.shown.year()).arg(f.shown.month());
            for (const QString& column : c.columns) exec(QString("update %1 set %2 = '%3'").arg(c.table, column, f.stored));
            if (dated)
                exec(QString("update %1 set Ygyear = '%2', Ygmonth = '%3'")
                         .arg(c.table, yearMonth.section('/', 0, 0), yearMonth.section('/', 1)));
            // the dates as stored, and the record's year and month
            const QString stored =
                "select " + c.columns.join("||'|'||") + (dated ? "||'|'||Ygyear||'/'||Ygmonth from " : " from ") + c.table;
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
