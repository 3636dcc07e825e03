#include "RegisterForm.h"

#include "app/Controls.h"
#include "app/YearMonthPickers.h"

#include <QComboBox>
#include <QDateEdit>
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
namespace {

// An employee number, category or year or month picker: what is typed stays as typed, and
// the combo is sized by a fixed length, not by measuring every listed item (thousands of
// employees).
template <class Combo = QComboBox>
Combo* makePicker(QWidget* parent, const QString& name)
{
    auto* c = new Combo(parent);
    c->setObjectName(name);
    app::setupPicker(c);
    c->setMinimumWidth(120);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(10);
    return c;
}

QLineEdit* makeBox(QWidget* parent, const QString& name, bool locked)
{
    auto* t = app::makeText(parent, name);
    t->setReadOnly(locked);
    t->setMinimumWidth(120);
    return t;
}

QTimeEdit* makeTime(QWidget* parent, const QString& name)
{
    auto* t = new QTimeEdit(parent);
    t->setObjectName(name);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return t;
}

}  // namespace

void RegisterForm::buildLayout()
{
    const bool isLeave = m_kind.shape == RegisterShape::Leave;
    const bool isReward = m_kind.shape == RegisterShape::Reward;

    Label1 = app::makeHeading(this, QStringLiteral("Label1"), m_kind.caption);

    // The record: two label-and-box pairs to a row, the tall text box last.
    auto* Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* fields = new QGridLayout(Frame2);
    fields->setHorizontalSpacing(8);
    fields->setVerticalSpacing(6);
    DataCombo1 = makePicker<app::OnDemandCombo>(Frame2, QStringLiteral("DataCombo1"));
    Text1 = makeBox(Frame2, QStringLiteral("Text1"), m_kind.employeeLocked);
    Text2 = makeBox(Frame2, QStringLiteral("Text2"), m_kind.employeeLocked);
    Text5 = makeBox(Frame2, QStringLiteral("Text5"), true);
    DTPicker1 = app::makeDate(Frame2, QStringLiteral("DTPicker1"));
    Text3 = makeBox(Frame2, QStringLiteral("Text3"), isReward);
    Text4 = new QPlainTextEdit(Frame2);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setTabChangesFocus(true);
    Text4->setMinimumHeight(70);
    Text4->setMaximumHeight(110);
    Text6 = new QLineEdit(this);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->hide();

    QList<QPair<QString, QWidget*>> pairs = {{QStringLiteral("工號:"), DataCombo1}, {QStringLiteral("姓名:"), Text1},
                                             {QStringLiteral("單位:"), Text2},       {QStringLiteral("登陸人員:"), Text5},
                                             {m_kind.dateLabel, DTPicker1}};
    if (isLeave) {
        DTPicker2 = makeTime(Frame2, QStringLiteral("DTPicker2"));
        DTPicker3 = app::makeDate(Frame2, QStringLiteral("DTPicker3"));
        DTPicker4 = makeTime(Frame2, QStringLiteral("DTPicker4"));
        Combo1 = makePicker(Frame2, QStringLiteral("Combo1"));
        Combo1->addItems({QStringLiteral("事假"), QStringLiteral("病假")});
        Combo1->setCurrentIndex(-1);
        pairs << qMakePair(QStringLiteral("開始時間:"), static_cast<QWidget*>(DTPicker2))
              << qMakePair(QStringLiteral("結束日期:"), static_cast<QWidget*>(DTPicker3))
              << qMakePair(QStringLiteral("結束時間:"), static_cast<QWidget*>(DTPicker4))
              << qMakePair(m_kind.amountLabel, static_cast<QWidget*>(Text3))
              << qMakePair(QStringLiteral("請假類別:"), static_cast<QWidget*>(Combo1));
    } else if (isReward) {
        DataCombo4 = makePicker(Frame2, QStringLiteral("DataCombo4"));
        pairs << qMakePair(m_kind.amountLabel, static_cast<QWidget*>(Text3))
              << qMakePair(QStringLiteral("獎懲類別:"), static_cast<QWidget*>(DataCombo4));
    } else {
        pairs << qMakePair(m_kind.amountLabel, static_cast<QWidget*>(Text3));
    }
    for (int i = 0; i < pairs.size(); ++i) {
        auto* label = new QLabel(pairs[i].first, Frame2);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(pairs[i].second);
        fields->addWidget(label, i / 2, (i % 2) * 2);
        fields->addWidget(pairs[i].second, i / 2, (i % 2) * 2 + 1);
    }
    const int textRow = (pairs.size() + 1) / 2;
    auto* textLabel = new QLabel(m_kind.textLabel, Frame2);
    textLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    fields->addWidget(textLabel, textRow, 0);
    fields->addWidget(Text4, textRow, 1, 1, 3);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    fields->setRowStretch(textRow, 1);

    // The year and month pickers in a frame of their own, the buttons under them.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* pickers = new QGridLayout(Frame1);
    DataCombo2 = makePicker(Frame1, QStringLiteral("DataCombo2"));
    DataCombo3 = makePicker(Frame1, QStringLiteral("DataCombo3"));
    pickers->addWidget(new QLabel(QStringLiteral("請選擇年份"), Frame1), 0, 0);
    pickers->addWidget(DataCombo2, 0, 1);
    pickers->addWidget(new QLabel(QStringLiteral("請選擇月份"), Frame1), 1, 0);
    pickers->addWidget(DataCombo3, 1, 1);

    auto* Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* buttons = new QGridLayout(Frame3);
    cmdadd = app::makeButton(Frame3, QStringLiteral("cmdadd"), QStringLiteral("增加(&A)"));
    cmdEdit = app::makeButton(Frame3, QStringLiteral("cmdEdit"), QStringLiteral("修改(&S)"));
    cmdDelete = app::makeButton(Frame3, QStringLiteral("cmdDelete"), QStringLiteral("刪除(&D)"));
    cmdp = app::makeButton(Frame3, QStringLiteral("cmdp"), QStringLiteral("清空(&P)"));
    cmdcancle = app::makeButton(Frame3, QStringLiteral("cmdcancle"), QStringLiteral("返回(&C)"));
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    const QList<QPushButton*> buttonList = {cmdadd, cmdEdit, cmdDelete, cmdp, cmdcancle};
    for (int i = 0; i < buttonList.size(); ++i) buttons->addWidget(buttonList[i], i / 2, i % 2);

    auto* side = new QVBoxLayout;
    side->addWidget(Frame1);
    side->addWidget(Frame3);
    side->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(Frame2, 1);
    top->addLayout(side);

    GridCaption = new QLabel(QStringLiteral("請雙擊員工編號"), this);
    GridCaption->setObjectName(QStringLiteral("GridCaption"));
    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    app::setRowSelectors(DataGrid1, 18, 22);
    DataGrid1->horizontalHeader()->setDefaultSectionSize(96);
    DataGrid1->horizontalHeader()->setStretchLastSection(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 6, 8, 8);
    root->addWidget(Label1);
    root->addLayout(top);
    root->addWidget(GridCaption);
    root->addWidget(DataGrid1, 1);

    // Tab: the grid, the record from number to operator, the buttons, then the pickers.
    QList<QWidget*> tabs = {DataGrid1, DataCombo1, Text1, Text2, DTPicker1};
    if (isLeave) tabs << DTPicker2 << DTPicker3 << DTPicker4;
    tabs << Text3;
    if (Combo1) tabs << Combo1;
    if (DataCombo4) tabs << DataCombo4;
    tabs << Text4 << Text5;
    tabs += QList<QWidget*>(buttonList.begin(), buttonList.end());
    tabs << DataCombo2 << DataCombo3;
    for (int i = 0; i + 1 < tabs.size(); ++i) setTabOrder(tabs[i], tabs[i + 1]);

    resize(820, 600);
}

}  // namespace events
