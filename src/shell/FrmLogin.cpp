/*
 * The login window shown at start. Start opens the database; Main then creates the single FrmLogin
 * held in g_login, fills the user combo from the users table and shows the window. cmdYes encodes
 * the typed password into the hidden Text2 and looks up a users row with that name and encoded
 * password. A match shows the main window and hides the login, which stays alive so that
 * currentOperator and encodedPassword can be read for the rest of the run. The program ends
 * through endNow on 取消, on a close, on the third wrong password, or on an unsuitable short-date
 * style.
 */
#include "FrmLogin.h"

#include "FrmMain.h"
#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Pictures.h"
#include "app/Platform.h"
#include "data/Database.h"
#include "data/EncodePassword.h"
#include "data/ExecuteSQL.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace shell {

using namespace app;
namespace {

// A QPointer, so instance and the two accessors read null if the window has been deleted.
QPointer<FrmLogin> g_login;

// Positions are written in twips and converted to pixels here.
int px(int twips)
{
    return db::pixelsFromTwips(twips);
}

}  // namespace

FrmLogin* FrmLogin::instance()
{
    return g_login;
}

QString FrmLogin::currentOperator()
{
    return g_login ? g_login->DataCombo1->currentText() : QString();
}

QString FrmLogin::encodedPassword()
{
    return g_login ? g_login->Text2->text() : QString();
}

FrmLogin::FrmLogin() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("FrmLogin"));
    setFixedSize(px(5400), px(3780));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(loginBackground(QSize(px(6645), px(4365))));
    // The background is larger than the window and shifted 480 twips left: 6645 - 480 = 6165
    // covers the 5400 width, and 4365 covers the 3780 height.
    Image1->setGeometry(px(-480), 0, px(6645), px(4365));

    auto* userLabel = new QLabel(QStringLiteral("用戶:"), this);
    userLabel->setObjectName(QStringLiteral("Label1"));
    // Both labels have the object name Label1 and are told apart by the index property.
    userLabel->setProperty("index", 0);
    userLabel->move(px(720), px(2280) + 4);

    DataCombo1 = new QComboBox(this);
    DataCombo1->setObjectName(QStringLiteral("DataCombo1"));
    DataCombo1->setEditable(true);
    DataCombo1->setInsertPolicy(QComboBox::NoInsert);
    DataCombo1->setGeometry(px(1320), px(2280), px(1815), DataCombo1->sizeHint().height());

    auto* passLabel = new QLabel(QStringLiteral("密碼:"), this);
    passLabel->setObjectName(QStringLiteral("Label1"));
    passLabel->setProperty("index", 1);
    passLabel->move(px(720), px(2880) + 4);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setGeometry(px(1320), px(2880), px(1815), Text1->sizeHint().height());

    // Hidden holder of the encoded password; encodedPassword reads it after login.
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->move(px(240), px(240));
    Text2->hide();

    cmdYes = new QPushButton(QStringLiteral("確定(&O)"), this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdYes->setGeometry(px(3720), px(2160), px(1215), px(495));
    cmdCancle = new QPushButton(QStringLiteral("取消(&C)"), this);
    cmdCancle->setObjectName(QStringLiteral("cmdCancle"));
    cmdCancle->setGeometry(px(3720), px(2760), px(1215), px(495));
    setTabChain({DataCombo1, Text1, cmdYes, cmdCancle});

    connect(cmdYes, &QPushButton::clicked, this, &FrmLogin::cmdYes_Click);
    connect(cmdCancle, &QPushButton::clicked, this, &FrmLogin::cmdCancle_Click);
    DataCombo1->installEventFilter(this);
    if (DataCombo1->lineEdit()) DataCombo1->lineEdit()->installEventFilter(this);
    Text1->installEventFilter(this);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void FrmLogin::load()
{
    // The counter is kept as text and starts at 1, so the third wrong password raises it to 4,
    // which passes the > 3 check and ends the program.
    m_loginFailCount = QStringLiteral("1");
    sql = QStringLiteral("select * from users");
    rs = db::ExecuteSQL(sql, msg);
    bindCombo(DataCombo1, rs, QStringLiteral("username"));
}

bool FrmLogin::dateStyleGuard()
{
    // Only a short-date format 10 characters long, such as yyyy-mm-dd, passes.
    if (db::shortDate(db::today()).size() == 10) return true;
    msgBox(MsgIcon::Critical, QStringLiteral("提示"),
           QStringLiteral("請于[開始][設定][控制台][地區選項][日期]簡短日期樣式選擇yyyy-mm-dd\r\n以免日期混亂!"));
    endNow(EndReason::DateStyle);
    return false;
}

void FrmLogin::showAndActivate()
{
    show();
    raise();
    activateWindow();
    // The result is not needed here: on failure dateStyleGuard has already ended the program.
    dateStyleGuard();
}

bool FrmLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter is typed into the combo's own line edit, so both the combo and its line edit
            // are checked.
            if (watched == DataCombo1 || watched == DataCombo1->lineEdit()) {
                Text1->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (watched == Text1) {
                cmdYes_Click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmLogin::cmdYes_Click()
{
    Text2->clear();
    Text2->setText(db::EncodePassword(Text1->text()));

    // Both values are trimmed and escaped with sqlQuote. The password compared is the encoded one
    // in Text2, not the typed text.
    sql = QStringLiteral("select * from users where username ='") + db::sqlQuote(DataCombo1->currentText().trimmed())
          + QStringLiteral("' and password ='") + db::sqlQuote(Text2->text().trimmed()) + QStringLiteral("'");
    rs = db::ExecuteSQL(sql, msg);
    if (db::lastCallFailed()) {
        // the database failed, not the operator: no try is counted
        queryErrorNotice(msg);
        return;
    }
    if (!db::hasRows(rs)) {
        msgBox(MsgIcon::Critical, QStringLiteral("提示"), QStringLiteral("密碼錯誤,請重新輸入"));
        Text1->setFocus(Qt::OtherFocusReason);
        Text1->selectAll();
        // The count rises only for a query that succeeded but found no matching row.
        m_loginFailCount = QString::number(m_loginFailCount.toInt() + 1);
        if (m_loginFailCount.toInt() > 3) {
            msgBox(MsgIcon::Information, QStringLiteral("提示"), QStringLiteral("對不起,你沒有權利使用本系統"));
            endNow(EndReason::LoginFailed);
        }
        return;
    }
    FrmMain::showMain();
    // Hidden, not closed: the accessors read from this window after login, and closeEvent treats a
    // hidden window as one that is not being cancelled.
    hide();
}

void FrmLogin::cmdCancle_Click()
{
    endNow(EndReason::LoginCancel);
}

void FrmLogin::closeEvent(QCloseEvent* event)
{
    // Closed by the window manager (Alt+F4): as 取消. Hidden, it holds the operator for the run.
    event->accept();
    // Only a visible login counts as a cancel. A hidden one, or one that is already ending, just
    // accepts the close.
    if (isVisible() && !isEnding()) cmdCancle_Click();
}

void Main()
{
    // The window is created and loaded once; later calls only show it again and repeat the date
    // check.
    if (!g_login) {
        g_login = new FrmLogin;
        g_login->load();
    }
    g_login->showAndActivate();
}

void Start()
{
    QString cause;
    // Any result other than None shows the native database path and the cause, then ends the
    // program.
    if (db::openDatabase(&cause) != db::OpenFailure::None) {
        msgBox(MsgIcon::Critical, QStringLiteral("提示"),
               QStringLiteral("無法開啟資料庫:\n") + QDir::toNativeSeparators(db::databasePath()) + QStringLiteral("\n\n") + cause);
        endNow(EndReason::DatabaseUnavailable);
        return;
    }
    Main();
}

}  // namespace shell
