#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Narrow interfaces over what the desktop provides: message boxes, ending the program,
// starting other programs and opening web pages. Tests replace each of them.
namespace app {

enum class MsgIcon { None, Information, Question, Critical, Exclamation };
// YesNoDefaultNo: No is focused and default, so Enter, Space and Escape answer No (a question
// whose Yes cannot be undone).
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoDefaultNo };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MsgAnswer show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) = 0;
};

// nullptr restores the real message boxes.
void setMessageSink(MessageSink* sink);

// Shows a box; an empty title gives the application's title.
MsgAnswer msgBox(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons = MsgButtons::Ok);

// The usual boxes: a notice (information, "提示"), a question (question, "詢問", true on Yes),
// and the notice a handler shows instead of a success message when a write failed.
void notice(const QString& text);
bool ask(const QString& text);
// A question that only a deliberate Yes answers Yes (quitting, emptying the database).
bool askDefaultNo(const QString& text);
void queryErrorNotice(const QString& status);

// Shows the busy pointer while it lives (around a long write).
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// Ending the program at once: no window saves its position.
enum class EndReason { Quit, LoginCancel, LoginFailed, DateStyle, DatabaseUnavailable };
void endNow(EndReason reason);
bool isEnding();
// Tests observe the end instead of the process ending; nullptr restores the real end.
void setEndHandler(std::function<void(EndReason)> handler);
void resetEnding();

// Starting programs and opening web pages.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool startDetached(const QString& program, const QStringList& args, const QString& workDir) = 0;
    virtual bool openUrl(const QString& url) = 0;
};
Launcher& launcher();
void setLauncher(Launcher* l);  // nullptr restores the real one

// The maker's web page, opened by the banner and the About box.
extern const char kMakerWebAddress[];

}  // namespace app
