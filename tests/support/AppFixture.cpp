/*
 * Gives each window test a fresh copy of the database and its own settings folder, and points the
 * app's message sink, launcher and end handler at recorders. SetUp sets this up and TearDown
 * undoes it. MessageRecorder stands in for message boxes: it records each one and answers from a
 * script. told and its variants clear that record, queue answers, run an action and return the
 * texts of the boxes shown. toldWhileOther adds a second connection's write, run either before the
 * action or while the first Yes/No box is open. The remaining helpers read and drive widgets and
 * query the database.
 */
#include "AppFixture.h"

#include "shell/FrmLogin.h"
#include "shell/WindowCatalog.h"
#include "data/ExecuteSQL.h"

#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QSettings>

namespace testing_support {

app::MsgAnswer MessageRecorder::show(app::MsgIcon icon, const QString& title, const QString& text, app::MsgButtons buttons)
{
    // The box is recorded before any focus event, so whileOpen and focus handlers already see it
    // in boxes.
    boxes.append({icon, title, text, buttons});
    // Held as a QPointer because the focused control may be deleted while the box is open; the
    // guard in focus() then sends nothing.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const auto focus = [&focused](QEvent::Type type) {
        QFocusEvent event(type, Qt::ActiveWindowFocusReason);
        if (focused) QApplication::sendEvent(focused, &event);
    };
    focus(QEvent::FocusOut);
    // whileOpen runs between FocusOut and FocusIn, so code that reacts to losing focus sees the
    // box as open while the other clerk writes.
    if (const auto during = whileOpen) during(boxes.back());  // a copy: it may replace itself
    focus(QEvent::FocusIn);
    // Without a script, Yes/No boxes get Yes and all other boxes get Ok, so an unscripted
    // confirmation goes ahead.
    if (script.empty()) return isQuestion(buttons) ? app::MsgAnswer::Yes : app::MsgAnswer::Ok;
    // Each box takes the next answer, information boxes too. With script {No}, a Yes/No box gets
    // No; a later box finds the script empty and gets the default.
    const app::MsgAnswer a = script.front();
    script.pop_front();
    return a;
}

void AppFixture::SetUp()
{
    ASSERT_TRUE(tmp.isValid());
    dbPath = tmp.filePath(QStringLiteral("TolvaneDB.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_FRESH_DB), dbPath));
    // The copy is made readable and writable by the owner, whatever permissions it came with, so
    // the app can write to it.
    QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
    db::setDatabasePath(dbPath);
    // User-scope settings files go under the temporary folder, so each test starts with no saved
    // settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("config")));
    db::setToday(QDate(2025, 10, 15));
    app::setMessageSink(&boxes);
    app::setLauncher(&launched);
    app::resetEnding();
    app::setEndHandler([this](app::EndReason r) { ended << r; });
    shell::registerAllWindows();
}

void AppFixture::TearDown()
{
    // Cleared first, so a pending write meant for an open box cannot run during teardown.
    boxes.whileOpen = nullptr;
    // The second connection closes before the app's own connection does, ending any lock or
    // transaction it still holds.
    m_otherClerk.reset();
    delete shell::FrmMain::instance();
    delete shell::FrmLogin::instance();
    app::setEndHandler(nullptr);
    app::resetEnding();
    app::setMessageSink(nullptr);
    app::setLauncher(nullptr);
    db::setWriteFailureHook(nullptr);
    db::setToday(QDate());
    db::setBusyTimeout(db::kDefaultBusyTimeoutMs);
    db::closeConnection();
    db::setDatabasePath(QString());
}

QStringList AppFixture::toldWhileOther(const QString& sql, bool beforehand, const std::function<void()>& act,
                                       std::initializer_list<app::MsgAnswer> answers)
{
    OtherClerk* other = otherClerk();
    const auto write = [other, sql] {
        EXPECT_TRUE(other->exec(sql)) << sql.toStdString() << " -> " << other->error.toStdString();
    };
    // With beforehand false and non-empty sql, the write waits for the first Yes/No box. Other
    // boxes pass without it, and the hook then removes itself (hence the copy taken in show).
    if (beforehand) write();
    else if (!sql.isEmpty())
        boxes.whileOpen = [this, write](const Box& box) {
            if (!isQuestion(box.buttons)) return;
            write();
            boxes.whileOpen = nullptr;
        };
    const QStringList shown = told(act, answers);
    // BEGIN EXCLUSIVE leaves the other connection holding the lock; rolling back lets go of it, so
    // the rest of the test can write.
    if (sql == QLatin1String("BEGIN EXCLUSIVE")) other->exec(QStringLiteral("ROLLBACK"));
    return shown;
}

QStringList AppFixture::toldWhileLocked(const std::function<void()>& act, int wait, int waits)
{
    // This busy timeout is not restored here; TearDown puts back the default. With wait 100 and
    // waits 3, act() must finish in under 300 ms.
    db::setBusyTimeout(wait);
    return toldWhileOther(QStringLiteral("BEGIN EXCLUSIVE"), true, [&] {
        QElapsedTimer clock;
        clock.start();
        act();
        if (waits) { EXPECT_LT(clock.elapsed(), waits * wait); }
    });
}

QStringList AppFixture::told(const std::function<void()>& act, std::initializer_list<app::MsgAnswer> answers)
{
    // Records from earlier steps are dropped, so the result holds only this action's boxes.
    boxes.boxes.clear();
    for (app::MsgAnswer a : answers) boxes.answer(a);
    act();
    // Answers act() did not use are dropped, so they cannot answer a later step's boxes.
    boxes.script.clear();
    return boxes.texts();
}

QStringList AppFixture::answeredByKey(const std::function<void()>& act, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QStringList shown;
    QTimer typist;
    // With the recorder removed as the sink, boxes are expected as real modal QMessageBoxes. A
    // box's own event loop keeps this 10 ms timer firing while the box waits for input.
    typist.setInterval(10);
    QPointer<QMessageBox> answered;
    QElapsedTimer sinceKey;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // If the same box is still open 500 ms after its key, it is reported as "(still open)" and
        // rejected, so act() can go on. Because answered is a QPointer, a deleted box never
        // matches a new one.
        if (box == answered) {  // a button's access key clicks it after a moment
            if (sinceKey.elapsed() < 500) return;
            shown << QStringLiteral("(still open)");
            box->reject();
            return;
        }
        answered = box;
        shown << box->text();
        QApplication::setActiveWindow(box);  // as the desktop makes a shown box
        QWidget* at = QApplication::focusWidget();
        // The key goes to the control focused inside the box, or to the box itself when the focus
        // lies elsewhere.
        QTest::keyClick(at && box->isAncestorOf(at) ? at : box, key, modifiers);
        sinceKey.start();
    });
    app::setMessageSink(nullptr);
    typist.start();
    act();
    typist.stop();
    app::setMessageSink(&boxes);
    return shown;
}

void AppFixture::expectRefused(const std::function<void()>& act, const QStringList& told, QWidget* focus)
{
    // Tables are read before and after, so any write made before the refusal shows up as a
    // difference.
    const QString before = snapshot();
    EXPECT_EQ(this->told(act), told);
    EXPECT_TRUE(focus->hasFocus()) << told.join('|').toStdString();
    EXPECT_EQ(snapshot(), before);
}

void AppFixture::expectFailureChangesNothing(const char* failing, const std::function<void()>& act)
{
    SCOPED_TRACE(failing);
    // Any statement beginning with the given text fails; "UPDATE \"users\"", for example, fails
    // every update of users. Two boxes are expected: the question and then the failure report.
    db::setWriteFailureHook([failing](const QString& sql) { return sql.startsWith(QString::fromLatin1(failing)); });
    const QString before = snapshot();
    EXPECT_EQ(told(act).size(), 2);
    EXPECT_EQ(boxes.last().text + boxes.last().title, "查詢錯誤forced failure提示");
    EXPECT_EQ(snapshot(), before);
    db::setWriteFailureHook(nullptr);
}

void AppFixture::exec(const QString& sql)
{
    QString status;
    // Splits only on a semicolon followed by a space, so statements must be joined that way and
    // none may hold that pair inside a literal. A failed ASSERT returns from exec only, not from
    // the calling test.
    for (const QString& statement : sql.split(QStringLiteral("; "))) {
        db::ExecuteSQL(statement, status);
        ASSERT_FALSE(db::lastCallFailed()) << statement.toStdString() << " -> " << status.toStdString();
    }
}

QString AppFixture::scalar(const QString& sql)
{
    QString status;
    const db::RecordsetPtr rs = db::ExecuteSQL(sql, status);
    // The status text is ignored; a null recordset gives "".
    return rs ? rs->text(0, 0) : QString();
}

int AppFixture::count(const QString& table, const QString& where)
{
    // An empty where counts every row; a query giving no text counts as 0.
    return scalar("select count(*) from " + table + (where.isEmpty() ? QString() : " where " + where)).toInt();
}

shell::FrmMain* AppFixture::login(const QString& user, const QString& password)
{
    shell::Main();
    shell::FrmLogin* form = shell::FrmLogin::instance();
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    form->DataCombo1->setEditText(user);
    form->Text1->setText(password);
    // The slot is called directly rather than by a click; a refused login leaves
    // FrmMain::instance() null.
    form->cmdYes_Click();
    return shell::FrmMain::instance();
}

shell::FrmMain* AppFixture::loginActive()
{
    shell::FrmMain* main = login();
    EXPECT_NE(main, nullptr);
    // Makes the main window active, so focus changes inside it take effect during the test.
    QApplication::setActiveWindow(main);
    return main;
}

app::ChildWindow* AppFixture::open(const QString& name)
{
    shell::FrmMain* main = shell::FrmMain::instance();
    EXPECT_NE(main, nullptr);
    return main ? main->showChild(name) : nullptr;
}

void AppFixture::expectReadable(app::ChildWindow* w)
{
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w)) continue;
        const bool text = qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c);
        // The bottom-right corner of each control visible to the window, mapped into the window,
        // must lie inside the window's rect.
        EXPECT_TRUE(w->rect().contains(c->mapTo(w, c->rect().bottomRight()))) << c->objectName().toStdString();
        EXPECT_TRUE(!text || c->width() >= c->sizeHint().width()) << c->objectName().toStdString();
    }
    if (qEnvironmentVariableIsSet("TOLVANE_SCREENSHOTS"))
        w->frame()->grab().save(QDir(qEnvironmentVariable("TOLVANE_SCREENSHOTS")).filePath(w->objectName() + ".png"));
}

static int columnCaptioned(const QAbstractItemModel* m, const QString& caption)
{
    // Returns the first column whose header matches, or -1 when none matches or there is no model.
    for (int c = 0; m && c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal).toString() == caption) return c;
    return -1;
}

QStringList AppFixture::gridColumn(QTableView* grid, const QString& caption, const QString& also, QChar sep)
{
    QStringList out;
    const QAbstractItemModel* m = grid->model();
    // When caption is not found the list is empty; when also is not found the values come without
    // sep, as "id" rather than "id:x".
    const int c = columnCaptioned(m, caption), a = also.isEmpty() ? -1 : columnCaptioned(m, also);
    for (int r = 0; c >= 0 && r < m->rowCount(); ++r)
        out << m->index(r, c).data().toString() + (a < 0 ? QString() : sep + m->index(r, a).data().toString());
    return out;
}

QStringList AppFixture::listed(QAbstractItemView* view)
{
    QStringList out;
    const auto* list = qobject_cast<QListView*>(view);
    const QAbstractItemModel* m = view->model();
    // A QListView reads its modelColumn, so a combo's popup list shows the column the combo
    // displays; any other view reads column 0.
    for (int r = 0; m && r < m->rowCount(); ++r) out << m->index(r, list ? list->modelColumn() : 0).data().toString();
    return out;
}

QString AppFixture::focusName()
{
    QWidget* f = QApplication::focusWidget();
    // The line edit of an editable combo is a child of the combo, so the combo's name is reported.
    if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
    return f ? f->objectName() : QString();
}

void AppFixture::pickCell(QWidget* w, const QString& text)
{
    auto* view = w->findChild<QAbstractItemView*>("DataList1");
    if (!view) view = w->findChild<QAbstractItemView*>("DataGrid1");
    ASSERT_TRUE(view);
    const QAbstractItemModel* m = view->model();
    // Cells are searched row by row, then column by column. setCurrentIndex alone does not emit
    // clicked, so it is emitted here for handlers that react to a click.
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == text) {
                view->setCurrentIndex(m->index(r, c));
                emit view->clicked(m->index(r, c));
                return;
            }
    ADD_FAILURE() << "no cell " << text.toStdString();
}

void AppFixture::clickGrid(QTableView* grid, const QString& id, const QString& caption)
{
    const int row = gridColumn(grid, QStringLiteral("工號")).indexOf(id);
    ASSERT_GE(row, 0) << "not in the grid: " << id.toStdString();
    const QModelIndex cell = grid->model()->index(row, columnCaptioned(grid->model(), caption));
    grid->setCurrentIndex(cell);
    emit grid->clicked(cell);
}

void AppFixture::pressEnter(QWidget* w)
{
    auto* combo = qobject_cast<QComboBox*>(w);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the widget rather than typed, so it arrives whether or not the widget has
    // focus.
    QApplication::sendEvent(combo && combo->lineEdit() ? combo->lineEdit() : w, &press);
}

QString AppFixture::shown(std::initializer_list<const QWidget*> boxes)
{
    QStringList out;
    for (const QWidget* b : boxes) {
        // Each widget matches at most one of these types; a null pointer or another kind of widget
        // adds no entry.
        if (auto* e = qobject_cast<const QLineEdit*>(b)) out << e->text();
        if (auto* c = qobject_cast<const QComboBox*>(b)) out << c->currentText();
        if (auto* p = qobject_cast<const QPlainTextEdit*>(b)) out << p->toPlainText();
        if (auto* d = qobject_cast<const QDateEdit*>(b)) out << d->date().toString(Qt::ISODate);
    }
    return out.join('|');
}

void AppFixture::putText(QWidget* box, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(box)) e->setText(text);
    if (auto* c = qobject_cast<QComboBox*>(box)) c->setEditText(text);
    if (auto* p = qobject_cast<QPlainTextEdit*>(box)) p->setPlainText(text);
    // Text that is not yyyy-MM-dd gives an invalid date.
    if (auto* d = qobject_cast<QDateEdit*>(box)) d->setDate(QDate::fromString(text, Qt::ISODate));
}

void AppFixture::altKey(Qt::Key key, QWidget* fallback)
{
    QWidget* at = QApplication::focusWidget();
    QTest::keyClick(at ? at : fallback, key, Qt::AltModifier);
}

QString AppFixture::openedMenu()
{
    QWidget* popup = QApplication::activePopupWidget();
    const QString name = popup ? popup->objectName() : QString();
    // The popup is closed, so the next step starts with no menu open.
    if (popup) popup->close();
    return name;
}

QString tablesSnapshot(const QStringList& tables)
{
    QString out, status;
    for (const QString& t : tables) {
        // Each value is followed by '/', row by row in rowid order; empty tables add nothing.
        const db::RecordsetPtr rs = db::ExecuteSQL("select * from " + t + " order by rowid", status);
        for (int r = 0; r < db::countOf(rs); ++r)
            for (int c = 0; c < rs->columnCount(); ++c) out += rs->text(r, c) + '/';
    }
    return out;
}

QString takeRowid(const QString& table, const QString& where, const QString& columns, const QString& values)
{
    // The rowids of the matching rows are saved, those rows are deleted, and one new row per saved
    // rowid is inserted under that rowid. A window still holding an old rowid then finds a
    // different row.
    return QString("create temp table taken as select rowid as id from %1 where %2; delete from %1 where %2; "
                   "insert into %1 (rowid, %3) select id, %4 from taken; drop table taken")
        .arg(table, where, columns, values);
}

}  // namespace testing_support
