#pragma once

#include "app/ChildWindow.h"
#include "shell/FrmMain.h"
#include "app/Platform.h"
#include "data/Database.h"
#include "data/SettingsStore.h"
#include "employees/EmployeeNumber.h"
#include "support/DbFiles.h"

#include <gtest/gtest.h>

// What most window tests reach for besides the fixture.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>

// Texts in failure messages and test names as text, not bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testing_support {

// Every row of the tables (by rowid), to compare the database before and after.
QString tablesSnapshot(const QStringList& tables);

inline bool isQuestion(app::MsgButtons b) { return b == app::MsgButtons::YesNo || b == app::MsgButtons::YesNoDefaultNo; }

// Records every message box and answers from a script (Yes / Ok when the script is empty).
class MessageRecorder : public app::MessageSink {
public:
    struct Box {
        app::MsgIcon icon;
        QString title, text;
        app::MsgButtons buttons = app::MsgButtons::Ok;
        bool operator==(const Box&) const = default;
        friend void PrintTo(const Box& b, std::ostream* os)
        {
            *os << "{icon " << int(b.icon) << ", \"" << b.title.toStdString() << "\", \"" << b.text.toStdString()
                << "\", buttons " << int(b.buttons) << '}';
        }
    };
    // Like a real box, a shown box takes the focus from the focused control and gives it back.
    app::MsgAnswer show(app::MsgIcon icon, const QString& title, const QString& text, app::MsgButtons buttons) override;
    void answer(app::MsgAnswer a) { script.push_back(a); }
    QStringList texts() const
    {
        QStringList out;
        for (const Box& b : boxes) out << b.text;
        return out;
    }
    const Box& last() const { return boxes.back(); }

    QList<Box> boxes;
    std::deque<app::MsgAnswer> script;
    // Runs while each box is open (another clerk writing before this one answers).
    std::function<void(const Box&)> whileOpen;
};

class LauncherRecorder : public app::Launcher {
public:
    bool startDetached(const QString& program, const QStringList&, const QString&) override { started << program; return startResult; }
    bool openUrl(const QString& url) override { opened << url; return openResult; }
    QStringList started, opened;
    bool startResult = true, openResult = true;
};

// A copy of the shipped database and settings in a temporary folder; boxes, launcher and end recorded; today 2025-10-15.
class AppFixture : public ::testing::Test {
protected:
    using Box = MessageRecorder::Box;
    void SetUp() override;
    void TearDown() override;

    // act()'s boxes (answered in turn) while another clerk's program runs sql ("": nothing) before act(), or
    // while the first Yes/No box is open (the answer comes after that write). A lock is let go once act() is over.
    QStringList toldWhileOther(const QString& sql, bool beforehand, const std::function<void()>& act,
                               std::initializer_list<app::MsgAnswer> answers = {});
    // act()'s boxes while another program locks the file, a read waiting `wait` ms (act() over within `waits` waits
    // when given); the lock is let go after.
    QStringList toldWhileLocked(const std::function<void()>& act, int wait = 100, int waits = 0);
    static inline const QString kLocked = QStringLiteral("查詢錯誤資料庫正被其他使用者鎖定,請稍後再試");
    OtherClerk* otherClerk()
    {
        if (!m_otherClerk) m_otherClerk = std::make_unique<OtherClerk>(dbPath);
        return m_otherClerk.get();
    }

    // The texts of the boxes act() shows, answered in turn by `answers` (unused ones are dropped).
    QStringList told(const std::function<void()>& act, std::initializer_list<app::MsgAnswer> answers = {});
    QStringList told(QAbstractButton* button, std::initializer_list<app::MsgAnswer> answers = {})
    {
        return told([button] { button->click(); }, answers);
    }
    // The real message boxes while act() runs, each answered by key typed into it as a clerk would;
    // the texts of the boxes shown ("(still open)" after one the key did not close, which is then shut).
    QStringList answeredByKey(const std::function<void()>& act, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // The tables holding an employee's rows, the register first.
    static inline const QStringList& kEmployeeTables = employees::numberTables();
    // "table:count" for each of those tables holding rows of the numbers (comma separated).
    QStringList rowsOf(const QString& ids)
    {
        QStringList out;
        for (const QString& t : kEmployeeTables)
            if (const int n = count(t, "YgId in ('" + ids.split(',').join("', '") + "')")) out << t + ':' + QString::number(n);
        return out;
    }
    // Every row of every table.
    QString snapshot()
    {
        return tablesSnapshot(scalar("select group_concat(name) from sqlite_master where type = 'table'").split(','));
    }
    // Every working window, by the name it opens by.
    static inline const QStringList kWindows = {
        "frmGuang", "frmPart", "frmMing", "frmClass", "frmZu", "frmLeave", "frmstudy", "frmUnit", "frmGandF", "frmFactory",
        "frmPeopleBase", "frmxenpay", "frmPayIn", "frmDelAsk", "frmPayDel", "frmJobmove", "frmYgLeave", "frmaddwork",
        "frmxensat", "frmYgaddorout", "frmYghospital", "frmYgothercost", "frmpayprint", "frmYgallthing", "frmuseredit",
        "frmAllPassword", "frmAbout"};

    // act() shows the boxes told (the last a refusal), focuses the box to mend and leaves every table as it was.
    void expectRefused(const std::function<void()>& act, const QStringList& told, QWidget* focus);
    // The writes beginning with `failing` fail: act() asks, then shows the failure and leaves every table as it was.
    void expectFailureChangesNothing(const char* failing, const std::function<void()>& act);

    // Runs an SQL text that must work (setting up rows for a test), statement by statement ("; " between them).
    void exec(const QString& sql);
    // The first column of the first row of a query, as text ("" when there is none).
    QString scalar(const QString& sql);
    int count(const QString& table, const QString& where = QString());

    // Logs in through the login window; returns the main window (null when refused).
    shell::FrmMain* login(const QString& user = QStringLiteral("admin"), const QString& password = QStringLiteral("admin"));
    // Logs in as admin and makes the main window the active one: focus moves only inside it.
    shell::FrmMain* loginActive();
    app::ChildWindow* open(const QString& name);
    // The same as the window's own class, once a closed instance of it is gone.
    template <class W> W* openAs(const QString& name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return qobject_cast<W*>(open(name));
    }

    template <class T> T* child(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << "no control " << name.toStdString();
        return c;
    }
    // Clicks the first cell of the window's list or grid reading text; clickGrid the cell under caption in the
    // row whose "工號" reads id.
    static void pickCell(QWidget* w, const QString& text);
    static void clickGrid(QTableView* grid, const QString& id, const QString& caption = QStringLiteral("工號"));
    static void pressEnter(QWidget* w);
    // Alt+key typed on the focused control (on fallback when none is); the menu that opened ("" none), closed again.
    static void altKey(Qt::Key key, QWidget* fallback = nullptr);
    static QString openedMenu();

    // Nothing clipped: every shown control inside the window, labels and buttons as wide as
    // their texts. With TOLVANE_SCREENSHOTS set, the window is saved there as <objectName>.png.
    static void expectReadable(app::ChildWindow* w);
    // The texts of a grid's column captioned `caption`, row by row, each followed by sep and the cell under `also`.
    static QStringList gridColumn(QTableView* grid, const QString& caption, const QString& also = {}, QChar sep = ':');
    // The items of a list or combo, or of a grid's first column.
    static QStringList listed(QAbstractItemView* view);
    static QStringList listed(const QComboBox* combo) { return listed(combo->view()); }
    // The texts the boxes show (a date as yyyy-MM-dd, no text for a missing box), joined by '|'; putText puts
    // text into a box as typed there.
    static QString shown(std::initializer_list<const QWidget*> boxes);
    static void putText(QWidget* box, const QString& text);
    // The objectName of the control holding the focus (an editable combo rather than its line edit).
    static QString focusName();

    QTemporaryDir tmp;
    QString dbPath;
    MessageRecorder boxes;
    LauncherRecorder launched;
    QList<app::EndReason> ended;
    std::unique_ptr<OtherClerk> m_otherClerk;
};

// SQL for another clerk: the row of table matching where goes and a new row (columns, values) takes its rowid.
QString takeRowid(const QString& table, const QString& where, const QString& columns, const QString& values);

}  // namespace testing_support
