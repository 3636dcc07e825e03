/*
 * Asks for the password again before the data initialisation that empties every table. The typed
 * text is encoded into the hidden Text2 and compared with FrmLogin::encodedPassword(). A match
 * closes the window and then queues runDataInitialisation. That step asks for confirmation and
 * then deletes every row of the tables queried in initialisationQueries, within one
 * db::runInTransaction call. Wrong tries are counted, and too many of them close the window.
 */
#include "FrmAllPassword.h"

#include "FrmLogin.h"
#include "MaintenanceWindows.h"
#include "Platform.h"
#include "data/Database.h"
#include "data/EncodePassword.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace app {

FrmAllPassword::FrmAllPassword()
    : ChildWindow(QStringLiteral("frmAllPassword"), QStringLiteral("輸入密碼"), QStringLiteral("frmAllPassword"))
{
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, 120, 60, 4560, 1020);
    Label1 = new QLabel(QStringLiteral("請輸入你的密碼"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    place(Label1, 240, 390, 1680, 300);
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    place(Text1, 1980, 345, 2340, 390);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    place(Frame2, 120, 1140, 4560, 840);
    cmdYes = pictureButton(QStringLiteral("cmdYes"), QStringLiteral("確定(&O)"), QStyle::SP_DialogOkButton, Frame2);
    place(cmdYes, 720, 180, 1320, 495);
    cmdcancle = pictureButton(QStringLiteral("cmdcancle"), QStringLiteral("取消(&C)"), QStyle::SP_DialogCancelButton, Frame2);
    place(cmdcancle, 2520, 180, 1320, 495);

    // Kept hidden; it only holds the encoded form of Text1 for the comparison in cmdYes_Click.
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->hide();
    setClientSize(4800, 2100);

    connect(cmdYes, &QPushButton::clicked, this, &FrmAllPassword::cmdYes_Click);
    connect(cmdcancle, &QPushButton::clicked, this, &FrmAllPassword::cmdcancle_Click);
}

void FrmAllPassword::load()
{
    // Starting at 1 means the third wrong try closes the window: the count goes 1→2→3→4, and only
    // 4 exceeds 3.
    InitFailCount = 1;
    Text1->setFocus(Qt::OtherFocusReason);
}

void FrmAllPassword::cmdYes_Click()
{
    Text2->clear();
    // Only encoded texts are compared, so the stored form from FrmLogin is never decoded.
    Text2->setText(db::EncodePassword(Text1->text()));
    if (Text2->text() == FrmLogin::encodedPassword()) {
        // The window is gone before the question; the rest must not run inside it.
        closeWindow();
        QTimer::singleShot(0, qApp, [] { runDataInitialisation(); });
        return;
    }
    ++InitFailCount;
    msgBox(MsgIcon::Critical, QStringLiteral("提示"), QStringLiteral("密碼錯誤!"));
    // Selecting the whole entry lets the next try simply type over the wrong one.
    SelectAllText(Text1);
    if (InitFailCount > 3) {
        notice(QStringLiteral("你沒有權利使用該功能!"));
        closeWindow();
    }
}

void FrmAllPassword::cmdcancle_Click()
{
    closeWindow();
}

// The twenty queries whose rows are all deleted; each returns a whole table so its rows can be
// removed one by one.
const QStringList& initialisationQueries()
{
    static const QStringList queries = {
        QStringLiteral("select * from LYYgBase"),       QStringLiteral("select * from LYYgPay"),
        QStringLiteral("select * from LYYgJobMove"),    QStringLiteral("select * from LYXensat"),
        QStringLiteral("select * From FactoryName"),    QStringLiteral("select * from LYClass"),
        QStringLiteral("select * from LYGandF"),        QStringLiteral("select * from LYGuang"),
        QStringLiteral("select * from LYLeave"),        QStringLiteral("select * from LYMing"),
        QStringLiteral("select * from LYPart"),         QStringLiteral("select * from LYStudy"),
        QStringLiteral("select * From LYUnit"),         QStringLiteral("select * from LYYgAddOrOut"),
        QStringLiteral("select * from LYYgAllTotal"),   QStringLiteral("select * From LYYghospital"),
        QStringLiteral("select * from LYYgotherCost"),  QStringLiteral("select * from LYYgOutTable"),
        QStringLiteral("select * from LYZu"),           QStringLiteral("select * from LYYgRenTotal"),
    };
    return queries;
}

bool emptyAllTables(QString* status)
{
    QString failure;
    QString txError;
    // The lambda returning false ends the walk at the first query or row deletion that fails, and
    // that failure's message becomes the status.
    const bool ok = db::runInTransaction(
        [&] {
            for (const QString& query : initialisationQueries()) {
                QString msg;
                const db::RecordsetPtr table = db::ExecuteSQL(query, msg);
                if (!table) {
                    failure = msg;
                    return false;
                }
                while (!table->eof()) {
                    if (!table->deleteCurrent()) {
                        failure = table->lastError();
                        return false;
                    }
                    table->moveNext();
                }
            }
            return true;
        },
        &txError);
    if (!ok && status) {
        // When the walk itself failed with no message, or the transaction failed after the walk
        // succeeded, the transaction's own error is reported instead.
        if (failure.isEmpty()) failure = txError;
        // The prefix is added only once, since a message from ExecuteSQL may already start with
        // it.
        if (!failure.startsWith(QStringLiteral("查詢錯誤"))) failure.prepend(QStringLiteral("查詢錯誤"));
        *status = failure;
    }
    return ok;
}

void runDataInitialisation()
{
    // Answering no leaves every table untouched.
    if (!ask(QStringLiteral("真的要數據初始化嗎?若按<是>,資料將全部被刪除!"))) return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QString status;
    const bool ok = emptyAllTables(&status);
    // The busy cursor is restored before either message box shows, so the clerk answers it with
    // the normal pointer.
    QApplication::restoreOverrideCursor();
    if (ok) notice(QStringLiteral("數據初始化成功!"));
    else queryErrorNotice(status);
}

}  // namespace app
