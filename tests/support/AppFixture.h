#pragma once

#include "app/Platform.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <ostream>

// Texts in failure messages and test names as text, not bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class QAbstractButton;
namespace app {
class ChildWindow;
class FrmMain;
}

namespace testing_support {

// Records every message box and answers from a script (Yes / Ok when the script is empty).
class MessageRecorder : public app::MessageSink {
public:
    struct Box {
        app::MsgIcon icon;
        QString title;
        QString text;
        app::MsgButtons buttons;
    };
    app::MsgAnswer show(app::MsgIcon icon, const QString& title, const QString& text, app::MsgButtons buttons) override;
    void answer(app::MsgAnswer a) { script.push_back(a); }
    QStringList texts() const;
    const Box& last() const { return boxes.back(); }

    QList<Box> boxes;
    std::deque<app::MsgAnswer> script;
};

class LauncherRecorder : public app::Launcher {
public:
    bool startDetached(const QString& program, const QStringList& args, const QString& workDir) override;
    bool openUrl(const QString& url) override;
    QStringList started;
    QStringList opened;
    bool startResult = true;
    bool openResult = true;
};

// A fresh copy of the shipped database and settings store in a temporary folder, recorded
// message boxes, launcher and program end; the clock fixed at 2025-10-15.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs an SQL text that must work (setting up rows for a test).
    void exec(const QString& sql);
    // The first column of the first row of a query, as text ("" when there is none).
    QString scalar(const QString& sql);
    int count(const QString& table, const QString& where = QString());

    // Logs in through the login window; returns the main window.
    app::FrmMain* login(const QString& user = QStringLiteral("admin"), const QString& password = QStringLiteral("admin"));
    // Opens a window from the main window by name.
    app::ChildWindow* open(const QString& name);

    template <class T> T* child(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << "no control " << name.toStdString();
        return c;
    }
    // Presses Enter in a control.
    static void pressEnter(QWidget* w);

    QTemporaryDir tmp;
    QString dbPath;
    MessageRecorder boxes;
    LauncherRecorder launched;
    QList<app::EndReason> ended;
};

}  // namespace testing_support
