#include "support/AppFixture.h"

#include <QAbstractSpinBox>
#include <QRadioButton>

using testing_support::AppFixture;

namespace {

struct Ring {
    const char* window;
    QStringList controls;  // from the one focused on opening; read-only boxes and disabled buttons are passed by
    const char* clicked = "";  // an option clicked first, the first control then focused
};

const Ring kRings[] = {
    {"frmGuang", {"Text1", "DataList1", "cmdadd", "cmdp", "cmdcancle"}},
    {"frmGandF", {"Text1", "Text2", "DataList1", "cmdadd", "cmdp", "cmdcancle"}},
    {"frmFactory", {"Text1", "Text2", "DataList1", "cmdAddNew", "cmdEdit", "cmdDelete", "cmdClose"}},
    {"frmPeopleBase", {"Option3", "tvTreeView", "Text2", "DataCombo1", "DataCombo2", "Combo1", "Combo2", "DTPicker1",
                       "DataCombo3", "DataCombo4", "DataCombo5", "DataCombo6", "DataCombo7", "Text3", "DTPicker2", "Text5",
                       "cmdadd", "cmdp", "cmdcancle", "cmdpay", "Option1", "Text6", "cmdseek", "DataGrid1"}},
    {"frmuseredit", {"Text1", "Text2", "Text3", "DataList1", "cmdp", "cmdcancle"}},
    {"frmDelAsk", {"Text1", "cmdYes", "cmdCancle"}},
    {"frmxenpay", {"DataList1", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
                   "Text11", "Text12", "Text13", "Text14", "cmdsave", "cmdEdit", "cmdp", "cmdcancle", "Option1", "Text15",
                   "cmdfind", "Option4", "DataGrid1"}},
    {"frmPayIn", {"Combo3", "Combo4", "tvTreeView", "Option6", "Option2", "DataCombo1", "DataCombo5", "Text3", "Text5",
                  "Text7", "Text10", "Text11", "Text17", "cmdadd", "cmdp", "cmdcancle", "Option3", "Text22", "DataGrid1"}},
    // the boxes locked and unlocked for piece rates leave and join the Tab path
    {"frmPayIn", {"Combo3", "Combo4", "tvTreeView", "Option6", "Option2", "DataCombo1", "DataCombo5", "Text3", "Text4",
                  "Text5", "Text10", "Text11", "Text17", "Text19", "cmdadd", "cmdp", "cmdcancle", "Option3", "Text22",
                  "DataGrid1"}, "Option1"},
    {"frmPayDel", {"DataCombo1", "DataCombo2", "cmdYes", "cmdCancle"}},
    {"frmJobmove", {"Text1", "DataCombo1", "DataCombo3", "DataCombo2", "DataCombo4", "DataCombo5", "cmdp", "cmdcancle",
                    "cmdPayBase", "Text7", "Command1", "DataList1", "DTPicker1"}},
    {"frmYgLeave", {"Text1", "DataCombo1", "DTPicker1", "Text4", "cmdp", "cmdexit", "DataList1"}},
    {"frmaddwork", {"DataCombo1", "Text1", "Text2", "Text3", "Text4", "DTPicker1", "Text5", "Text6", "cmdadd", "cmdEdit",
                    "cmdDelete", "cmdp", "cmdcancle", "DataGrid1"}},
    {"frmxensat", {"DataCombo1", "Text1", "Text2", "DTPicker1", "DTPicker2", "DTPicker3", "DTPicker4", "Text3", "Combo1",
                   "Text4", "DataCombo2", "DataCombo3", "cmdadd", "cmdp", "cmdcancle", "DataGrid1"}},
    {"frmYgaddorout", {"DataCombo1", "Text1", "Text2", "DTPicker1", "DataCombo4", "Text4", "DataCombo2", "DataCombo3",
                       "cmdadd", "cmdp", "cmdcancle", "DataGrid1"}},
    {"frmYghospital", {"DataCombo1", "DTPicker1", "Text3", "Text4", "DataCombo2", "DataCombo3", "cmdadd", "cmdp",
                       "cmdcancle", "DataGrid1"}},
    {"frmpayprint", {"DataCombo1", "DataCombo2", "DataCombo3", "DataCombo4", "Text1", "Text2", "Option1", "cmdYes",
                     "cmdPrint", "cmdp", "cmdcancle", "DataGrid1"}},
    {"frmYgallthing", {"Option1", "DataCombo1", "DataCombo2", "DataCombo3", "Text1", "cmdPrint", "cmdp", "cmdcancel"}},
};

}  // namespace

class TabOrderTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // rows in the month's grids, so that Tab has cells to move through if it stays in them
        exec("insert into LYYgBase (YgId, Ygname, Ygunit, YgYesOrNo) values ('A25100001', '王小明', '一廠', 'T'), "
             "('A25100002', '李四', '一廠', 'T')");
        exec("insert into LYYgPay (YgId, Ygname, Ygunit, Ygyear, Ygmonth, YgYesOrNo) values "
             "('A25100001', '王小明', '一廠', '2025', '10', 'T'), ('A25100002', '李四', '一廠', '2025', '10', 'T')");
        exec("insert into LYXensat (YgId, Ygname, Ygyear, Ygmonth) values ('A25100001', '王小明', '2025', '10'), "
             "('A25100002', '李四', '2025', '10')");
        loginActive();
    }

    // The controls Tab visits from the one focused on opening until it comes back to it (a date
    // picker's fields count once). A grid or list holding rows is entered at its first cell.
    static QStringList tabRing()
    {
        QStringList ring;
        QWidget* start = QApplication::focusWidget();
        for (int presses = 0; presses < 80; ++presses) {
            QWidget* f = QApplication::focusWidget();
            if (!f || (presses > 0 && f == start)) break;
            const QString name = focusName();
            if (!(ring.size() && ring.last() == name && qobject_cast<QAbstractSpinBox*>(f))) ring << name;
            if (auto* view = qobject_cast<QAbstractItemView*>(f); view && view->model() && view->model()->rowCount() > 0)
                view->setCurrentIndex(view->model()->index(0, 0));
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(f, &tab);
        }
        if (QApplication::focusWidget() != start) ring << "(never back)";
        return ring;
    }
};

// Tab goes through every box the clerk types in as the window reads, then the buttons and the
// grid, and out of the grid back to the start.
TEST_F(TabOrderTest, TabVisitsTheBoxesInReadingOrderThenTheButtonsAndLeavesTheGrid)
{
    for (const Ring& r : kRings) {
        app::ChildWindow* w = openAs<app::ChildWindow>(r.window);
        ASSERT_NE(w, nullptr) << r.window;
        if (*r.clicked) {
            child<QRadioButton>(w, r.clicked)->click();
            w->findChild<QWidget*>(r.controls.first())->setFocus();
        }
        EXPECT_EQ(tabRing(), r.controls) << r.window;
        w->closeWindow();
    }
}
