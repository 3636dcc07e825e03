/*
 * Builds one registration window's controls from its kind: a record frame whose label-and-box
 * pairs depend on the shape, a side column with the year and month pickers above the command
 * buttons, and the grid under both. The same pairs list that fills the record grid also sets the
 * tab order, so a box added to it lands in both places.
 */
#include "RegisterForm.h"

#include "app/Controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace events {

using namespace app;

namespace {

// An employee number, category or year or month picker: sized by a fixed length, not by
// measuring every listed item (thousands of employees).
const ComboLook kPicker = {.minWidth = kFormBoxWidth, .typicalLength = 10};

}  // namespace

void RegisterForm::buildLayout()
{
    // Only these two flags decide which extra controls exist; for the Amount shape DTPicker2,
    // DTPicker3, DTPicker4, Combo1 and DataCombo4 stay nullptr, so code shared by all kinds must
    // check them before use.
    const bool isLeave = m_kind.shape == RegisterShape::Leave;
    const bool isReward = m_kind.shape == RegisterShape::Reward;

    Label1 = makeHeading(this, QStringLiteral("Label1"), m_kind.caption, 18, kHeadingBlue);

    // The record: two label-and-box pairs to a row, the tall text box last.
    auto* Frame2 = makeFrame(this, QStringLiteral("Frame2"));
    DataCombo1 = makeCombo<OnDemandCombo>(Frame2, QStringLiteral("DataCombo1"), {}, kPicker);
    // Name and unit are read-only only where employeeLocked is set, which the amount kinds do.
    Text1 = makeText(Frame2, QStringLiteral("Text1"), kFormBoxWidth, m_kind.employeeLocked);
    Text2 = makeText(Frame2, QStringLiteral("Text2"), kFormBoxWidth, m_kind.employeeLocked);
    // The clerk box is always created read-only, whatever the kind.
    Text5 = makeText(Frame2, QStringLiteral("Text5"), kFormBoxWidth, true);
    DTPicker1 = makeDate(Frame2, QStringLiteral("DTPicker1"));
    // The amount box is read-only for the Reward shape only.
    Text3 = makeText(Frame2, QStringLiteral("Text3"), kFormBoxWidth, isReward);
    Text4 = new QPlainTextEdit(Frame2);
    Text4->setObjectName(QStringLiteral("Text4"));
    // Without this, Tab would type a tab character into the text and never reach the pickers and
    // buttons in the chain set below.
    Text4->setTabChangesFocus(true);
    Text4->setMinimumHeight(70);
    Text4->setMaximumHeight(110);
    // Text6 belongs to the window rather than Frame2 and is in no pair, so it has no label, takes
    // no place in the grid and is skipped by the tab chain.
    Text6 = makeText(this, QStringLiteral("Text6"));
    Text6->hide();

    // The order of this list is the order the pairs fill the grid, two to a row, and the tab order
    // as well.
    QList<Labelled> pairs = {{{}, QStringLiteral("工號:"), DataCombo1}, {{}, QStringLiteral("姓名:"), Text1},
                             {{}, QStringLiteral("單位:"), Text2},       {{}, QStringLiteral("登陸人員:"), Text5},
                             {{}, m_kind.dateLabel, DTPicker1}};
    if (isLeave) {
        DTPicker2 = makeTime(Frame2, QStringLiteral("DTPicker2"));
        DTPicker3 = makeDate(Frame2, QStringLiteral("DTPicker3"));
        DTPicker4 = makeTime(Frame2, QStringLiteral("DTPicker4"));
        // The leave kinds are a fixed list here, not read from a table like the other pickers.
        Combo1 = makeCombo(Frame2, QStringLiteral("Combo1"), {QStringLiteral("事假"), QStringLiteral("病假")}, kPicker);
        pairs << Labelled{{}, QStringLiteral("開始時間:"), DTPicker2} << Labelled{{}, QStringLiteral("結束日期:"), DTPicker3}
              << Labelled{{}, QStringLiteral("結束時間:"), DTPicker4} << Labelled{{}, m_kind.amountLabel, Text3}
              << Labelled{{}, QStringLiteral("請假類別:"), Combo1};
    } else if (isReward) {
        DataCombo4 = makeCombo(Frame2, QStringLiteral("DataCombo4"), {}, kPicker);
        pairs << Labelled{{}, m_kind.amountLabel, Text3} << Labelled{{}, QStringLiteral("獎懲類別:"), DataCombo4};
    } else {
        pairs << Labelled{{}, m_kind.amountLabel, Text3};
    }
    // The text box is appended after every shape's extra pairs, so it is always the last pair.
    pairs << Labelled{{}, m_kind.textLabel, Text4, nullptr, 2};
    QGridLayout* fields = makeLabelledGrid(Frame2, pairs, {.spacing = 8});
    fields->setVerticalSpacing(6);
    Frame2->setLayout(fields);

    // The year and month pickers in a frame of their own, the buttons under them.
    Frame1 = makeFrame(this, QStringLiteral("Frame1"));
    auto* pickers = new QGridLayout(Frame1);
    DataCombo2 = makeCombo(Frame1, QStringLiteral("DataCombo2"), {}, kPicker);
    DataCombo3 = makeCombo(Frame1, QStringLiteral("DataCombo3"), {}, kPicker);
    pickers->addWidget(new QLabel(QStringLiteral("請選擇年份"), Frame1), 0, 0);
    pickers->addWidget(DataCombo2, 0, 1);
    pickers->addWidget(new QLabel(QStringLiteral("請選擇月份"), Frame1), 1, 0);
    pickers->addWidget(DataCombo3, 1, 1);

    auto* Frame3 = makeFrame(this, QStringLiteral("Frame3"));
    auto* buttons = new QGridLayout(Frame3);
    cmdadd = makeButton(Frame3, QStringLiteral("cmdadd"), QStringLiteral("增加(&A)"));
    cmdEdit = makeButton(Frame3, QStringLiteral("cmdEdit"), QStringLiteral("修改(&S)"));
    cmdDelete = makeButton(Frame3, QStringLiteral("cmdDelete"), QStringLiteral("刪除(&D)"));
    cmdp = makeButton(Frame3, QStringLiteral("cmdp"), QStringLiteral("清空(&P)"));
    cmdcancle = makeButton(Frame3, QStringLiteral("cmdcancle"), QStringLiteral("返回(&C)"));
    // 修改 and 刪除 start disabled; they have nothing to act on until a record is picked into the
    // boxes.
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    const QList<QPushButton*> buttonList = {cmdadd, cmdEdit, cmdDelete, cmdp, cmdcancle};
    // Five buttons in two columns: index 3 (cmdp) goes to row 1, column 1, and index 4 (cmdcancle)
    // goes alone to row 2, column 0.
    for (int i = 0; i < buttonList.size(); ++i) buttons->addWidget(buttonList[i], i / 2, i % 2);

    auto* side = new QVBoxLayout;
    side->addWidget(Frame1);
    side->addWidget(Frame3);
    side->addStretch(1);

    auto* top = new QHBoxLayout;
    // Stretch 1 gives the record frame all the extra width, and the side column keeps its natural
    // width.
    top->addWidget(Frame2, 1);
    top->addLayout(side);

    GridCaption = new QLabel(QStringLiteral("請雙擊員工編號"), this);
    GridCaption->setObjectName(QStringLiteral("GridCaption"));
    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    // The grid cannot be edited in place, and one row at a time is selected; changes go only
    // through the boxes and buttons.
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    setRowSelectors(DataGrid1, 18, 22);
    DataGrid1->horizontalHeader()->setDefaultSectionSize(96);
    DataGrid1->horizontalHeader()->setStretchLastSection(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 8, 8);
    root->addWidget(Label1);
    root->addLayout(top);
    root->addWidget(GridCaption);
    // The grid takes all the extra height when the window grows.
    root->addWidget(DataGrid1, 1);

    // Tab as the window reads: the record pair by pair, the pickers, the buttons, then the grid.
    QList<QWidget*> tabs;
    // Taking the boxes from pairs makes the leave window's extra boxes join the tab chain in their
    // grid order.
    for (const Labelled& p : pairs) tabs << p.box;
    tabs << DataCombo2 << DataCombo3;
    tabs += QList<QWidget*>(buttonList.begin(), buttonList.end());
    tabs << DataGrid1;
    setTabChain(tabs);

    resize(820, 600);
}

}  // namespace events
