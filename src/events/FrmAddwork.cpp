/*
 * Builds the overtime registration window and fills its name, unit and position boxes from the
 * employee register for the number in the combo. The constructor lays out the form, wires the
 * return button and the combo's activated signal, and installs the window as an event filter on
 * the combo and its line edit. load() then fills in the operator, today's date and the combo's
 * list of numbers from LYYgBase. DataCombo1_Click reads the register row for the trimmed combo
 * text through runSql and copies three fields of its first row.
 */
#include "FrmAddwork.h"

#include "app/Binding.h"
#include "app/Controls.h"
#include "app/Shell.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace events {

using namespace app;

FrmAddwork::FrmAddwork() : ChildWindow(QStringLiteral("frmaddwork"), QStringLiteral("加班登記"), QStringLiteral("frmaddwork"))
{
    // The heading is six points larger than the window's own font.
    Label1 = makeHeading(this, QStringLiteral("Label1"), caption(), font().pointSize() + 6);
    DataCombo1 = makeCombo(this, QStringLiteral("DataCombo1"), {}, {.minWidth = kFormBoxWidth});
    Text1 = makeText(this, QStringLiteral("Text1"), kFormBoxWidth);
    Text2 = makeText(this, QStringLiteral("Text2"), kFormBoxWidth);
    Text3 = makeText(this, QStringLiteral("Text3"), kFormBoxWidth);
    Text4 = makeText(this, QStringLiteral("Text4"), kFormBoxWidth);
    DTPicker1 = makeDate(this, QStringLiteral("DTPicker1"));
    Text5 = makeText(this, QStringLiteral("Text5"), kFormBoxWidth);
    Text6 = makeText(this, QStringLiteral("Text6"), kFormBoxWidth);
    // Locked: it shows the operator set in load() and is not typed into.
    Text7 = makeText(this, QStringLiteral("Text7"), kFormBoxWidth, true);

    // four rows of two label-and-box pairs; the date box has its picker beside it
    auto* date = new QHBoxLayout;
    // The text box takes the row's spare width and the picker keeps its natural size beside it.
    date->setSpacing(2);
    date->addWidget(Text4, 1);
    date->addWidget(DTPicker1);
    QGridLayout* form = makeLabelledGrid(this,
                                         {{"Label2", "工號:", DataCombo1},
                                          {"Label3", "姓名:", Text1},
                                          {"Label4", "單位:", Text2},
                                          {"Label5", "職位:", Text3},
                                          {"Label6", "加班日期:", nullptr, date},
                                          {"Label7", "加班時間:", Text5},
                                          {"Label8", "加班金額:", Text6},
                                          {"Label9", "登陸人員:", Text7}},
                                         {.spacing = 8});
    QHBoxLayout* buttons = makeButtonRow(this, {{&cmdadd, "cmdadd", "增加(&A)"},
                                                {&cmdEdit, "cmdEdit", "修改(&S)"},
                                                {&cmdDelete, "cmdDelete", "刪除(&D)"},
                                                {&cmdp, "cmdp", "清空(&P)"},
                                                {&cmdcancle, "cmdcancle", "返回(&C)"}});

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* root = new QVBoxLayout(this);
    root->addWidget(Label1);
    root->addLayout(form);
    root->addLayout(buttons);
    root->addWidget(DataGrid1, 1);
    resize(640, 460);
    setTabChain({DataCombo1, Text1, Text2, Text3, Text4, DTPicker1, Text5, Text6, Text7, cmdadd, cmdEdit, cmdDelete, cmdp, cmdcancle,
                 DataGrid1});

    connect(cmdcancle, &QPushButton::clicked, this, [this] { closeWindow(); });
    // activated fires when a number is picked from the popup, so a pick is looked up even without
    // a click on the box.
    connect(DataCombo1, &QComboBox::activated, this, [this] { DataCombo1_Click(); });
    // Both filters are needed: in an editable combo, presses on the text area reach the line edit,
    // not the combo.
    DataCombo1->installEventFilter(this);
    DataCombo1->lineEdit()->installEventFilter(this);
}

void FrmAddwork::load()
{
    app::setPanelText(2, caption());
    Text7->setText(app::currentOperator());
    DTPicker1->setDate(db::today());
    // The combo lists the YgId column of every register row.
    app::bindCombo(DataCombo1, runSql(QStringLiteral("select * from LYYgBase")), QStringLiteral("YgId"));
}

void FrmAddwork::DataCombo1_Click()
{
    runSql(db::registerRowSql(trimmedText(DataCombo1)));
    // A read with no row leaves the three boxes showing what they held before.
    if (!db::hasRows(rs)) return;
    rs->moveFirst();
    Text1->setText(rs->field(QStringLiteral("Ygname")));
    Text2->setText(rs->field(QStringLiteral("Ygunit")));
    Text3->setText(rs->field(QStringLiteral("Ygzu")));
}

bool FrmAddwork::eventFilter(QObject* watched, QEvent* event)
{
    // This runs on the press, so the lookup uses the text as it stands before the popup opens or a
    // pick is made; the later activated signal looks up the pick.
    if (event->type() == QEvent::MouseButtonPress && (watched == DataCombo1 || watched == DataCombo1->lineEdit()))
        DataCombo1_Click();
    // The press is passed on, so the combo still opens and takes focus as usual.
    return ChildWindow::eventFilter(watched, event);
}

}  // namespace events
