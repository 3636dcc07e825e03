#include "support/AppFixture.h"

#include <QTest>
#include <algorithm>

class AccessKeys : public testing_support::AppFixture {
protected:
    // Alt+letter typed on the focused control; the texts of the boxes it shows, each question answered No.
    QStringList altKey(char letter, QWidget* fallback)
    {
        return told([&] { AppFixture::altKey(Qt::Key(Qt::Key_A + letter - 'A'), fallback); }, {app::MsgAnswer::No});
    }
    const QString quit = "真的要退出系統嗎?";
};

// In each working window, Alt with a button's access key presses that button and no other (none while it
// is disabled), never the menu bar's title of the letter. C, which closes the window, goes last.
TEST_F(AccessKeys, EachKeyPressesTheWindowsOwnButton)
{
    loginActive();
    QStringList pressed;
    for (const QString& name : kWindows) {
        SCOPED_TRACE(name.toStdString());
        app::ChildWindow* w = openAs<app::ChildWindow>(name);
        ASSERT_TRUE(w);
        QList<std::pair<char, QAbstractButton*>> keys;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            QObject::connect(b, &QAbstractButton::clicked, b, [&pressed, b] { pressed << b->objectName(); });
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            if (!key.isEmpty() && b->isVisibleTo(w)) keys.append({char(key[0].key() - Qt::Key_A + 'A'), b});
        }
        std::stable_partition(keys.begin(), keys.end(), [](const auto& k) { return k.first != 'C'; });
        for (const auto& [letter, button] : keys) {
            pressed.clear();
            const QStringList expected = button->isEnabled() ? QStringList{button->objectName()} : QStringList{};
            EXPECT_FALSE(altKey(letter, w).contains(quit)) << letter;
            EXPECT_EQ(pressed, expected) << letter;
            EXPECT_EQ(openedMenu(), QString()) << letter;
        }
    }
}

// A letter no button of the window uses stays the menu bar's, as with no window open: a menu opens, or quit asks.
// The questions that end the work (Alt+E quits, F5 logs in again) take Yes only from 是 itself: a stray Enter,
// Space or Escape answers No and the windows stay, while an ordinary question still takes Enter as Yes.
TEST_F(AccessKeys, OtherLettersStayTheMenuBarsAndAStrayKeyOnQuitOrReloginKeepsTheWork)
{
    shell::FrmMain* main = loginActive();
    for (const char* window : {"", "frmYgallthing"}) {
        QWidget* w = *window ? static_cast<QWidget*>(open(window)) : main;
        EXPECT_EQ(altKey('D', w), QStringList{}) << window;
        EXPECT_EQ(openedMenu(), "mnuDay") << window;
        EXPECT_EQ(altKey('E', w), QStringList{quit}) << window;
    }
    EXPECT_TRUE(ended.isEmpty());

    const QPointer<QWidget> work = child<QWidget>(open("frmxensat"), "Text4");
    const QKeyCombination altE = Qt::AltModifier | Qt::Key_E, f5 = Qt::Key_F5;
    const struct { QKeyCombination asking; Qt::Key key; Qt::KeyboardModifiers modifiers = {}; bool quits = false; } keys[] = {
        {altE, Qt::Key_Return}, {altE, Qt::Key_Enter, Qt::KeypadModifier}, {altE, Qt::Key_Space}, {altE, Qt::Key_Escape},
        {altE, Qt::Key_N, Qt::AltModifier}, {f5, Qt::Key_Return}, {f5, Qt::Key_Space}, {altE, Qt::Key_Y, Qt::AltModifier, true}};
    for (const auto& k : keys) {
        const auto ask = [&] {
            QApplication::setActiveWindow(main);  // back from the last box
            QTest::keyClick(QApplication::focusWidget(), k.asking.key(), k.asking.keyboardModifiers());
        };
        EXPECT_EQ(answeredByKey(ask, k.key, k.modifiers), QStringList{k.asking == f5 ? "真的要重新登陸嗎?" : quit}) << k.key;
        EXPECT_EQ(ended.size(), k.quits ? 1 : 0) << k.key;
        EXPECT_TRUE(work && work->isVisible()) << k.key;  // the working window stays open
    }
    bool yes = false;
    answeredByKey([&] { yes = app::ask("真的要刪除記錄嗎?"); }, Qt::Key_Return);
    EXPECT_TRUE(yes);
}
