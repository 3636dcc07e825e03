#include "AppFixture.h"

#include "app/ChildWindow.h"
#include "app/FrmLogin.h"
#include "app/FrmMain.h"
#include "app/WindowRegistry.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SettingsStore.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace testing_support {

app::MsgAnswer MessageRecorder::show(app::MsgIcon icon, const QString& title, const QString& text,
                                     app::MsgButtons buttons)
{
    boxes.append({icon, title, text, buttons});
    if (!script.empty()) {
        const app::MsgAnswer a = script.front();
        script.pop_front();
        return a;
    }
    return buttons == app::MsgButtons::YesNo ? app::MsgAnswer::Yes : app::MsgAnswer::Ok;
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const Box& b : boxes) out << b.text;
    return out;
}

bool LauncherRecorder::startDetached(const QString& program, const QStringList&, const QString&)
{
    started << program;
    return startResult;
}

bool LauncherRecorder::openUrl(const QString& url)
{
    opened << url;
    return openResult;
}

void AppFixture::SetUp()
{
    ASSERT_TRUE(tmp.isValid());
    dbPath = tmp.filePath(QStringLiteral("TolvaneDB.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_FRESH_DB), dbPath));
    QFile::setPermissions(dbPath, QFile::ReadOwner | QFile::WriteOwner);
    db::setDatabasePath(dbPath);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("config")));
    db::setToday(QDate(2025, 10, 15));
    app::setMessageSink(&boxes);
    app::setLauncher(&launched);
    app::resetEnding();
    app::setEndHandler([this](app::EndReason r) { ended << r; });
    app::registerAllWindows();
}

void AppFixture::TearDown()
{
    delete app::FrmMain::instance();
    delete app::FrmLogin::instance();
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

void AppFixture::exec(const QString& sql)
{
    QString status;
    db::ExecuteSQL(sql, status);
    ASSERT_FALSE(db::lastCallFailed()) << sql.toStdString() << " -> " << status.toStdString();
}

QString AppFixture::scalar(const QString& sql)
{
    QString status;
    const db::RecordsetPtr rs = db::ExecuteSQL(sql, status);
    if (!db::hasRows(rs) || rs->columnCount() == 0) return QString();
    rs->moveFirst();
    return rs->text(0, 0);
}

int AppFixture::count(const QString& table, const QString& where)
{
    return scalar(QStringLiteral("select count(*) from ") + table + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where))
        .toInt();
}

app::FrmMain* AppFixture::login(const QString& user, const QString& password)
{
    app::Main();
    app::FrmLogin* form = app::FrmLogin::instance();
    EXPECT_NE(form, nullptr);
    if (!form) return nullptr;
    form->DataCombo1->setEditText(user);
    form->Text1->setText(password);
    form->cmdYes_Click();
    return app::FrmMain::instance();
}

app::ChildWindow* AppFixture::open(const QString& name)
{
    app::FrmMain* main = app::FrmMain::instance();
    EXPECT_NE(main, nullptr);
    return main ? main->showChild(name) : nullptr;
}

void AppFixture::pressEnter(QWidget* w)
{
    QWidget* target = w;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) target = combo->lineEdit();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

}  // namespace testing_support
