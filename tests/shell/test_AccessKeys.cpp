#include "support/AppFixture.h"

#include <QTest>
#include <algorithm>

class AccessKeys : public testing_support::AppFixture {
protected:
    // Alt+letter typed on the focused control; the texts of the boxes it shows, each question answered No.
    QStringList altKey(char letter, QWidget* fallback)
    {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
        const auto press = [&] { QTest::keyClick(at, Qt::Key(Qt::Key_A + letter - 'A'), Qt::AltModifier); };
        return told(press, {app::MsgAnswer::No});
    }
    // The name of the menu the key opened ("" for none), closed again.
    static QString openedMenu()
    {
        QWidget* popup = QApplication::activePopupWidget();
        const QString name = popup ? popup->objectName() : QString();
        if (popup) popup->close();
        return name;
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
TEST_F(AccessKeys, OtherLettersStayTheMenuBars)
{
    shell::FrmMain* main = loginActive();
    for (const char* window : {"", "frmYgallthing"}) {
        QWidget* w = *window ? static_cast<QWidget*>(open(window)) : main;
        EXPECT_EQ(altKey('D', w), QStringList{}) << window;
        EXPECT_EQ(openedMenu(), "mnuDay") << window;
        EXPECT_EQ(altKey('E', w), QStringList{quit}) << window;
    }
    EXPECT_TRUE(ended.isEmpty());
}
