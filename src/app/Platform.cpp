/*
 * Provides the desktop services behind narrow interfaces: message boxes and program launching each
 * use a Qt implementation unless a replacement was set, and ending the program either calls a set
 * handler or hides every top-level window and exits. The state is a few file-level pointers and
 * one flag, and isEnding reports whether endNow has run since the last resetEnding.
 */
#include "Platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace app {

const char kMakerWebAddress[] = "https://www.tolvane.example.com/";

namespace {

class QtMessageSink : public MessageSink {
public:
    MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override
    {
        // Parented to the active window, if there is one; exec below runs the box modally.
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setText(text);
        switch (icon) {
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::None: break;
        }
        switch (buttons) {
        case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MsgButtons::YesNo:
        // Both Yes/No kinds get the same buttons; only YesNoDefaultNo changes the default and
        // escape buttons further down.
        case MsgButtons::YesNoDefaultNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        }
        // The questions name the buttons ("若按<是>"): they carry the desktop's Chinese texts.
        const std::pair<QMessageBox::StandardButton, const char*> texts[] = {
            {QMessageBox::Ok, "確定"}, {QMessageBox::Cancel, "取消"}, {QMessageBox::Yes, "是(&Y)"}, {QMessageBox::No, "否(&N)"}};
        // Buttons absent from this box give nullptr from button() and are skipped, so one table
        // serves every button set.
        for (const auto& [which, text] : texts)
            if (QAbstractButton* b = box.button(which)) b->setText(QString::fromUtf8(text));
        if (buttons == MsgButtons::YesNoDefaultNo) {
            box.setDefaultButton(QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
        }
        switch (box.exec()) {
        case QMessageBox::Yes: return MsgAnswer::Yes;
        case QMessageBox::No: return MsgAnswer::No;
        case QMessageBox::Cancel: return MsgAnswer::Cancel;
        // Any other result, Ok included, answers Ok.
        default: return MsgAnswer::Ok;
        }
    }
};

class QtLauncher : public Launcher {
public:
    bool startDetached(const QString& program, const QStringList& args, const QString& workDir) override
    {
        return QProcess::startDetached(program, args, workDir);
    }
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
};

MessageSink* g_sink = nullptr;
Launcher* g_launcher = nullptr;
std::function<void(EndReason)> g_endHandler;
bool g_ending = false;

}  // namespace

void setMessageSink(MessageSink* sink)
{
    g_sink = sink;
}

MsgAnswer msgBox(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons)
{
    // The real sink is built on first use and serves whenever no replacement is set.
    static QtMessageSink real;
    MessageSink* sink = g_sink ? g_sink : &real;
    // An empty title becomes the application's name, so no box is shown without a title.
    return sink->show(icon, title.isEmpty() ? QCoreApplication::applicationName() : title, text, buttons);
}

void notice(const QString& text)
{
    msgBox(MsgIcon::Information, QStringLiteral("提示"), text);
}

bool ask(const QString& text)
{
    return msgBox(MsgIcon::Question, QStringLiteral("詢問"), text, MsgButtons::YesNo) == MsgAnswer::Yes;
}

bool askDefaultNo(const QString& text)
{
    return msgBox(MsgIcon::Question, QStringLiteral("詢問"), text, MsgButtons::YesNoDefaultNo) == MsgAnswer::Yes;
}

void queryErrorNotice(const QString& status)
{
    // A failure with no status text still tells something: the generic query error text.
    notice(status.isEmpty() ? QStringLiteral("查詢錯誤") : status);
}

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

void endNow(EndReason reason)
{
    // The flag is set before the handler or the exit runs, so code reacting to the end can check
    // isEnding.
    g_ending = true;
    if (g_endHandler) {
        g_endHandler(reason);
        return;
    }
    // Windows are hidden, not closed, so no close event reaches them before the exit.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

bool isEnding()
{
    return g_ending;
}

void setEndHandler(std::function<void(EndReason)> handler)
{
    g_endHandler = std::move(handler);
}

void resetEnding()
{
    g_ending = false;
}

Launcher& launcher()
{
    static QtLauncher real;
    return g_launcher ? *g_launcher : real;
}

void setLauncher(Launcher* l)
{
    g_launcher = l;
}

}  // namespace app
