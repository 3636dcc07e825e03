/*
 * Checks that the overtime window shows its caption in the main window's panel and the login in
 * Text7, and looks an employee up only when the number combo is clicked.
 */
#include "MovesFixture.h"

#include "events/FrmAddwork.h"

#include <QMouseEvent>

TEST_F(MovesFixture, OvertimePlaceholderLooksUpOnClickOnly)
{
    shell::FrmMain* m = shell::FrmMain::instance();
    const QString caption = m->windowTitle();
    auto* w = qobject_cast<events::FrmAddwork*>(open("frmaddwork"));
    ASSERT_TRUE(w);
    EXPECT_EQ(m->panelText(2) + w->Text7->text(), "加班登記admin");
    EXPECT_EQ(m->windowTitle(), caption);
    EXPECT_EQ(w->DataCombo1->count(), 3);

    // typing alone looks nothing up; a click on the combo does; a number nobody has changes nothing
    w->DataCombo1->setEditText(" a25100002 ");
    EXPECT_EQ(w->Text1->text(), "");
    // A mouse press sent straight to the combo's line edit stands for a click; the blanks and
    // lower case of the typed number still find A25100002.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->DataCombo1->lineEdit(), &click);
    EXPECT_EQ(shown({w->Text1, w->Text2, w->Text3}), "O'Neil|一廠|作業員");
    // An unknown number leaves the previous employee's boxes as they were.
    w->DataCombo1->setEditText("Z-404");
    w->DataCombo1_Click();
    EXPECT_EQ(w->Text1->text(), "O'Neil");
    expectReadable(w);
}
