#include "FrmUserEdit.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "MaintenanceWindows.h"
#include "app/Platform.h"
#include "data/EncodePassword.h"
#include "data/SqlText.h"

#include <QApplication>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace shell {

using namespace app;
FrmUserEdit::FrmUserEdit()
    : ChildWindow(QStringLiteral("frmuseredit"), QStringLiteral("修改用戶信息"), QStringLiteral("frmuseredit"))
{
    Label4 = makeHeading(this, QStringLiteral("Label4"), QStringLiteral("修改用戶信息"), font().pointSize() + 6, kHeadingBlue);
    place(Label4, 240, 150, 6240, 540);

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("用戶名"));
    Text1 = makeText(this, QStringLiteral("Text1"));
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("密碼"));
    Text2 = makeText(this, QStringLiteral("Text2"));
    Text2->setEchoMode(QLineEdit::Password);
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("請再次輸入密碼"));
    Text3 = makeText(this, QStringLiteral("Text3"));
    Text3->setEchoMode(QLineEdit::Password);
    const QList<QPair<QLabel*, QLineEdit*>> rows = {{Label1, Text1}, {Label2, Text2}, {Label3, Text3}};
    int top = 960;
    for (const auto& [l, e] : rows) {
        place(l, 240, top + 45, 1680, 300);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(e, 2040, top, 2280, 390);
        top += 600;
    }

    Text4 = makeText(this, QStringLiteral("Text4"));
    Text4->hide();

    DataList1 = makeList(this, QStringLiteral("DataList1"));
    place(DataList1, 4560, 960, 1920, 1590);

    Frame1 = makeFrame(this, QStringLiteral("Frame1"));
    place(Frame1, 120, 2760, 6480, 840);
    cmdEdit = pictureButton(QStringLiteral("cmdEdit"), QStringLiteral("修改(&E)"), QStyle::SP_DialogApplyButton, Frame1);
    cmdDelete = pictureButton(QStringLiteral("cmdDelete"), QStringLiteral("刪除(&D)"), QStyle::SP_TrashIcon, Frame1);
    cmdp = pictureButton(QStringLiteral("cmdp"), QStringLiteral("清空(&P)"), QStyle::SP_DialogResetButton, Frame1);
    cmdcancle = pictureButton(QStringLiteral("cmdcancle"), QStringLiteral("返回(&C)"), QStyle::SP_ArrowBack, Frame1);
    int left = 300;
    for (QPushButton* b : {cmdEdit, cmdDelete, cmdp, cmdcancle}) {
        place(b, left, 180, 1320, 495);
        left += 1560;
    }
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    setClientSize(6720, 3720);

    setTabChain({Text1, Text2, Text3, DataList1, cmdEdit, cmdDelete, cmdp, cmdcancle});

    enterChain({Text1, Text2, Text3});
    Text3->installEventFilter(this);
    connect(DataList1, &QListView::clicked, this, [this] { DataList1_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, &FrmUserEdit::cmdEdit_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &FrmUserEdit::cmdDelete_Click);
    connect(cmdp, &QPushButton::clicked, this, &FrmUserEdit::cmdp_Click);
    connect(cmdcancle, &QPushButton::clicked, this, &FrmUserEdit::cmdcancle_Click);
}

void FrmUserEdit::load()
{
    requery(QString());
    // Moving through the list with the keys picks an account as a click does. Focus alone
    // (tabbing in makes the first item current without selecting it) picks nothing, and a
    // mouse press is left to the click that follows.
    connect(DataList1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (m_requerying || !current.isValid() || QApplication::mouseButtons() != Qt::NoButton) return;
        if (DataList1->selectionModel()->isSelected(current)) DataList1_Click();
    });
    Text1->setFocus(Qt::OtherFocusReason);
}

void FrmUserEdit::requery(const QString& keep)
{
    // a read that fails (the database locked) leaves the list as it was
    if (!runSql(QStringLiteral("select * from users")) && DataList1->model()) return;
    m_requerying = true;
    bindList(DataList1, rs, QStringLiteral("username"));
    if (QAbstractItemModel* model = DataList1->model(); model && !keep.isEmpty()) {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, DataList1->modelColumn());
            if (index.data().toString().trimmed().compare(keep, Qt::CaseInsensitive) == 0) {
                DataList1->setCurrentIndex(index);
                break;
            }
        }
    }
    m_requerying = false;
}

QString FrmUserEdit::listItem() const
{
    const QModelIndex current = DataList1->currentIndex();
    return current.isValid() ? current.data().toString().trimmed() : QString();
}

db::RecordsetPtr FrmUserEdit::findUser(const QString& name)
{
    sql = QStringLiteral("select * from users where username = '") + db::sqlQuote(name) + QStringLiteral("'");
    if (name.compare(listItem(), Qt::CaseInsensitive) == 0) sql += db::andRowId(currentRowId(DataList1));
    return db::ExecuteSQL(sql, msg);
}

void FrmUserEdit::DataList1_Click()
{
    Text4->clear();
    cmdEdit->setEnabled(true);
    cmdDelete->setEnabled(true);
    const db::RecordsetPtr found = findUser(listItem());
    if (!db::hasRows(found)) return;
    found->moveFirst();
    m_loaded = found->loadedRow();
    Text1->setText(found->field(QStringLiteral("UserName")));
}

void FrmUserEdit::cmdEdit_Click()
{
    const QString name = Text1->text().trimmed();
    if (name.isEmpty()) {
        notice(QStringLiteral("用戶名不能為空"));
        Text1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Text2->text().trimmed().isEmpty()) {
        notice(QStringLiteral("密碼不能為空"));
        Text2->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The password is stored as typed, so both entries must match as typed.
    if (Text2->text() != Text3->text()) {
        notice(QStringLiteral("兩次輸入的密碼不一樣,請重新輸入密碼"));
        SelectAllText(Text2);
        return;
    }
    const QString item = listItem();
    if (const Refusal taken = nameTaken(name, item)) return taken();
    if (!ask(QStringLiteral("真的要修改用戶的密碼嗎?"))) return;
    Text4->setText(db::EncodePassword(Text2->text()));

    // The picked account, found and changed inside one write with the name check made again; its
    // name and password are written only while they are still those read at the pick.
    db::RecordsetPtr found;
    const bool ok = writeChecked(
        [&]() -> Refusal {
            if (Refusal taken = nameTaken(name, item)) return taken;
            found = findUser(item);
            if (!found) return queryFailed(msg);
            if (found->recordCount() > 0) return {};
            return missingRecord(!item.isEmpty());  // a picked account renamed or deleted since the pick
        },
        [&] {
            found->moveFirst();
            found->setField(QStringLiteral("UserName"), name);
            found->setField(QStringLiteral("Password"), Text4->text().trimmed());
            return found->update(m_loaded);
        });
    if (!ok) {
        requery(item);  // an account gone or changed since the pick no longer shows as it was
        return;
    }
    m_loaded = found->loadedRow();
    notice(QStringLiteral("資料已經成功修改"));
    requery(name);
}

// Accounts are found by name: a rename must not give a name that another account holds.
Refusal FrmUserEdit::nameTaken(const QString& name, const QString& item)
{
    if (item.isEmpty() || name.compare(item, Qt::CaseInsensitive) == 0) return {};
    const db::RecordsetPtr other = findUser(name);
    if (!other) return queryFailed(msg);
    return other->recordCount() > 0 ? refuse(QStringLiteral("該用戶名已經存在,請輸入別的用戶名"), Text1, true) : Refusal();
}

// No window adds accounts: without one left nobody could log in again.
Refusal FrmUserEdit::lastAccount()
{
    QString status;
    const int accounts = db::CountSQL(QStringLiteral("select * from users"), status);
    if (accounts < 0) return queryFailed(status);
    return accounts <= 1 ? refuse(QStringLiteral("至少要保留一個用戶!")) : Refusal();
}

void FrmUserEdit::cmdDelete_Click()
{
    const QString item = listItem();
    const QString name = Text1->text().trimmed();
    const db::RecordsetPtr found = findUser(name);
    if (!found) return queryErrorNotice(msg);
    if (found->recordCount() == 0) {
        missingRecord(!m_loaded.narrow({name}).isEmpty())();
        return requery(item);
    }
    if (const Refusal last = lastAccount()) return last();
    if (!ask(QStringLiteral("真的要刪除資料嗎?"))) return;
    found->moveFirst();
    // the account goes only while it still holds what the pick read
    if (!writeChecked([this] { return lastAccount(); }, [&] { return found->deleteCurrent(m_loaded); })) return requery(item);
    m_loaded = db::LoadedRow();
    notice(QStringLiteral("資料已成功刪除!"));
    cmdp_Click();
    requery(item);
}

void FrmUserEdit::cmdp_Click()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
}

void FrmUserEdit::cmdcancle_Click()
{
    closeWindow();
}

bool FrmUserEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the last box changes, even before an account was picked.
    if (watched == Text3 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdEdit_Click();
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

}  // namespace shell
