/*
 * A password window shared by protected commands: the constructor lays out the boxes and buttons
 * from the Kind, load resets the try count, and OK encodes the typed text and compares it with the
 * operator's encoded password. A match hands the window to the Kind's onRightPassword; a mismatch
 * counts a try and, past three, closes the window.
 */
#include "PasswordQuestion.h"

#include "Controls.h"
#include "Controls.h"
#include "Shell.h"
#include "Platform.h"
#include "data/EncodePassword.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace app {

PasswordQuestion::PasswordQuestion(Kind kind)
    : ChildWindow(kind.name, QStringLiteral("輸入密碼"), kind.name), m_kind(std::move(kind))
{
    Frame1 = makeFrame(this, QStringLiteral("Frame1"));
    place(Frame1, 120, 60, 4560, 1020);
    Label1 = makeLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("請輸入你的密碼"));
    place(Label1, 240, 390, 1680, 300);
    Text1 = makeText(Frame1, QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    place(Text1, 1980, 345, 2340, 390);

    Frame2 = makeFrame(this, QStringLiteral("Frame2"));
    place(Frame2, 120, 1140, 4560, 840);
    cmdYes = pictureButton(QStringLiteral("cmdYes"), QStringLiteral("確定(&O)"), QStyle::SP_DialogOkButton, Frame2);
    place(cmdYes, 720, 180, 1320, 495);
    cmdCancel = pictureButton(m_kind.cancelName, QStringLiteral("取消(&C)"), QStyle::SP_DialogCancelButton, Frame2);
    place(cmdCancel, 2520, 180, 1320, 495);

    Text2 = makeText(this, QStringLiteral("Text2"));
    Text2->hide();
    setClientSize(4800, 2100);
    setTabChain({Text1, cmdYes, cmdCancel});

    if (m_kind.enterConfirms) enterPress(Text1, cmdYes);
    connect(cmdYes, &QPushButton::clicked, this, &PasswordQuestion::cmdYes_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &PasswordQuestion::cancel_Click);
}

void PasswordQuestion::load()
{
    FailCount = 1;
    Text1->setFocus(Qt::OtherFocusReason);
}

void PasswordQuestion::cmdYes_Click()
{
    Text2->clear();
    // Comparison is of encoded forms: the typed text is encoded as the stored password is, then
    // compared with operatorPassword(), which is empty while no shell stands.
    Text2->setText(db::EncodePassword(Text1->text()));
    if (Text2->text() == operatorPassword()) {
        m_kind.onRightPassword(this);
        return;
    }
    ++FailCount;
    msgBox(MsgIcon::Critical, QStringLiteral("提示"), QStringLiteral("密碼錯誤!"));
    SelectAllText(Text1);
    // Starting from 1, the first, second and third wrong tries raise FailCount to 2, 3 and 4, so
    // only the third passes this check and closes the window.
    if (FailCount > 3) {
        notice(QStringLiteral("你沒有權利使用該功能!"));
        closeWindow();
    }
}

}  // namespace app
