/*
 * Builds the password question that guards data initialisation, and carries out that
 * initialisation. A right password closes the question window and queues runDataInitialisation on
 * the event loop. runDataInitialisation asks for confirmation, then runs emptyAllTables in one
 * transaction under a busy pointer, deleting every row of each table in initialisationQueries, and
 * reports either success or the query error.
 */
#include "FrmAllPassword.h"

#include "app/PasswordQuestion.h"
#include "app/Platform.h"
#include "data/Database.h"

#include <QApplication>
#include <QTimer>

namespace shell {

using namespace app;

PasswordQuestion* newFrmAllPassword()
{
    // The PasswordQuestion is built from its window name, its cancel button's name, a flag, and
    // the action that runs on a right password.
    return new PasswordQuestion({QStringLiteral("frmAllPassword"), QStringLiteral("cmdcancle"), false, [](PasswordQuestion* w) {
                                     // The window is gone before the question; the rest must not run inside it.
                                     w->closeWindow();
                                     // singleShot(0) defers the work to a later turn of the event
                                     // loop, after closeWindow has taken effect.
                                     QTimer::singleShot(0, qApp, [] { runDataInitialisation(); });
                                 }});
}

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
    return db::runInTransaction(
        [] {
            for (const QString& query : initialisationQueries()) {
                QString msg;
                const db::RecordsetPtr table = db::ExecuteSQL(query, msg);
                // A query that returns no recordset, or a failed delete, returns false at once,
                // and the remaining tables are not touched.
                if (!table) return false;
                // The current row is deleted and then the loop moves to the next, until eof.
                for (; !table->eof(); table->moveNext())
                    if (!table->deleteCurrent()) return false;
            }
            return true;
        },
        status);
}

void runDataInitialisation()
{
    // Nothing changes unless the operator answers 是.
    if (!askDefaultNo(QStringLiteral("真的要數據初始化嗎?若按<是>,資料將全部被刪除!"))) return;
    QString status;
    bool ok;
    {
        // The scope ends before the result message, so the busy pointer is restored first.
        BusyPointer busy;
        ok = emptyAllTables(&status);
    }
    if (ok) notice(QStringLiteral("數據初始化成功!"));
    else queryErrorNotice(status);
}

}  // namespace shell
