#include "MovesFixture.h"

#include "data/SettingsStore.h"
#include "events/FrmAddwork.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>

using events::FrmAddwork;

TEST_F(MovesFixture, OvertimePlaceholderLooksUpOnClickOnly)
{
    app::FrmMain* m = app::FrmMain::instance();
    open("frmJobmove");
    const QString caption = m->windowTitle();
    db::writePosition("frmaddwork", QPoint(200, 80));
    auto* w = qobject_cast<FrmAddwork*>(open("frmaddwork"));
    ASSERT_TRUE(w);
    EXPECT_EQ(m->panelText(2), "加班登記");
    EXPECT_EQ(m->windowTitle(), caption);
    EXPECT_EQ(w->frame()->pos(), QPoint(200, 80));
    EXPECT_EQ(w->Text7->text(), "admin");
    EXPECT_EQ(w->DataCombo1->count(), 3);
    expectReadable(w);

    // activated again after another window: only its place comes back
    w->frame()->move(10, 10);
    open("frmJobmove");
    open("frmaddwork");
    EXPECT_EQ(m->panelText(2), "【職位調動】");
    EXPECT_EQ(w->frame()->pos(), QPoint(200, 80));

    // typing alone looks nothing up; a click on the combo does
    w->DataCombo1->setEditText(" a25100002 ");
    EXPECT_EQ(w->Text1->text(), "");
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->DataCombo1->lineEdit(), &click);
    EXPECT_EQ(w->Text1->text() + w->Text2->text() + w->Text3->text(), "O'Neil一廠作業員");
    w->DataCombo1->setEditText("Z-404");
    w->DataCombo1_Click();
    EXPECT_EQ(w->Text1->text(), "O'Neil");
    screenshot(w);

    // the other buttons do nothing; return closes
    const QString before = snapshot();
    for (QPushButton* b : {w->cmdadd, w->cmdEdit, w->cmdDelete, w->cmdp}) b->click();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(w->Text1->text(), "O'Neil");
    w->cmdcancle->click();
    EXPECT_FALSE(w->frame()->isVisible());
}
