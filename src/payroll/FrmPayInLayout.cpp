/*
 * Builds the window's widgets and layout. A fixed-width left frame holds the year and month
 * pickers above the unit tree. The right side holds the title, the two option pairs, two frames of
 * labelled boxes, the command row with the search, the grid, and a status bar that hands back
 * m_panel1. The boxes are made before the frames so that control can find them by name while the
 * frames lay them out. The read-only and enabled states set here are only the starting ones, which
 * pieceRate and the text handlers change later, and the layout ends by fixing the Enter and Tab
 * orders.
 */
#include "FrmPayIn.h"

#include "app/Controls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace payroll {

using namespace app;

void FrmPayIn::buildLayout()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 0);
    root->setSpacing(4);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    // Left: the month and the tree of units and the month's wage rows.
    auto* left = makeFrame(this, QStringLiteral("Frame6"));
    auto* leftBox = new QGridLayout(left);
    leftBox->setContentsMargins(6, 6, 6, 6);
    Combo3 = makeCombo(left, QStringLiteral("Combo3"));
    Combo4 = makeCombo(left, QStringLiteral("Combo4"));
    leftBox->addWidget(new QLabel(QStringLiteral("請選擇年份"), left), 0, 0);
    leftBox->addWidget(Combo3, 0, 1);
    leftBox->addWidget(new QLabel(QStringLiteral("請選擇月份"), left), 1, 0);
    leftBox->addWidget(Combo4, 1, 1);
    tvTreeView = makeTree(left);
    tvTreeView->setToolTip(QStringLiteral("請雙擊工號"));
    // Only the Text colour is changed, which employee nodes show; unit nodes set their own black
    // foreground.
    QPalette navy = tvTreeView->palette();  // the employee nodes' colour
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    tvTreeView->setPalette(navy);
    leftBox->addWidget(tvTreeView, 2, 0, 1, 2);
    left->setFixedWidth(220);
    body->addWidget(left);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);

    // Top: the title and the two option pairs.
    auto* top = new QHBoxLayout;
    Label1 = makeHeading(this, QStringLiteral("Label1"), QStringLiteral("工資錄入計算"), 18, kHeadingBlue);
    // In each pair the 否 option comes first, so Option6 (employed staff) and Option2 (time rate)
    // sit on the left.
    Option6 = makeOption(this, QStringLiteral("Option6"), QStringLiteral("否"));
    Option5 = makeOption(this, QStringLiteral("Option5"), QStringLiteral("是"));
    Option2 = makeOption(this, QStringLiteral("Option2"), QStringLiteral("否"));
    Option1 = makeOption(this, QStringLiteral("Option1"), QStringLiteral("是"));
    top->addWidget(Label1, 1);
    top->addWidget(makeOptionPair(this, {}, QStringLiteral("是否離職"), Option6, Option5));
    top->addWidget(makeOptionPair(this, {}, QStringLiteral("是否計件工資"), Option2, Option1));
    right->addLayout(top);

    // Only these slots of m_text are filled; index 0 and 23 to 33 stay null.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 34})
        m_text[n] = makeText(this, QStringLiteral("Text%1").arg(n), 80);
    // thousands of numbers: sized by a typical number, not by measuring every one
    DataCombo1 = makeCombo(this, QStringLiteral("DataCombo1"), {}, {.typicalLength = 10});
    DataCombo5 = makeCombo(this, QStringLiteral("DataCombo5"));
    Combo2 = makeCombo(this, QStringLiteral("Combo2"));
    // Sex cannot be typed here, but a choice from the list still counts as typed through the
    // activated handler.
    Combo2->lineEdit()->setReadOnly(true);
    Combo1 = makeCombo(this, QStringLiteral("Combo1"), {QStringLiteral("事假"), QStringLiteral("病假")});
    // Disabled until the leave-days box gets non-blank text.
    Combo1->setEnabled(false);
    // The name and the boxes the calculation fills cannot be typed into; pieceRate later unlocks
    // Text4 and Text19 for piece rate.
    for (int n : {2, 1, 4, 6, 8, 9, 12, 13, 14, 15, 16, 18, 19, 20, 21}) m_text[n]->setReadOnly(true);
    // Text34 carries the standard days for the calculation and is never shown.
    m_text[34]->setEnabled(false);
    m_text[34]->hide();

    // label and box pairs of one frame, four pairs to a row; Tab goes through them as they read
    QList<QWidget*> boxes;
    // Each box is appended to boxes in cell order, so the Tab chain follows the frames left to
    // right, four to a row.
    const auto frame = [&](const char* name, const QList<QPair<const char*, const char*>>& cells) {
        QGroupBox* f = makeFrame(this, QString::fromLatin1(name));
        QList<Labelled> pairs;
        for (const auto& [caption, box] : cells) {
            // control needs the boxes and combos created above, which is why they are made before
            // any frame.
            pairs.append({{}, QString::fromUtf8(caption), control(QString::fromLatin1(box))});
            boxes.append(pairs.last().box);
        }
        QGridLayout* grid = makeLabelledGrid(f, pairs, {.perRow = 4});
        grid->setContentsMargins(8, 6, 8, 6);
        grid->setVerticalSpacing(5);
        f->setLayout(grid);
        right->addWidget(f);
    };
    frame("Frame1", {{"工號", "DataCombo1"}, {"姓名", "Text2"},     {"單位", "DataCombo5"},   {"性別", "Combo2"},
                     {"出勤天數", "Text3"},  {"請假天數", "Text1"}, {"請假類型", "Combo1"},   {"工作薪資", "Text4"},
                     {"考核加給", "Text5"},  {"職位津貼", "Text6"}, {"加班時間", "Text7"},    {"全勤獎", "Text8"},
                     {"獎勵", "Text9"},      {"其他補助", "Text10"}, {"資深獎", "Text11"},    {"應發工資", "Text12"}});
    frame("Frame2", {{"生活費", "Text13"},   {"社保費", "Text14"},  {"福利金", "Text15"},     {"懲罰", "Text16"},
                     {"醫療費用", "Text17"}, {"提留金", "Text18"},  {"其他扣款", "Text19"},   {"應扣合計", "Text20"},
                     {"實發工資", "Text21"}});

    // The commands, with the search beside them.
    QGroupBox* commands = makeFrame(this, QStringLiteral("Frame3"));
    QHBoxLayout* row = makeButtonRow(commands, {{&cmdadd, "cmdadd", "新增(&A)"},
                                                {&cmdEdit, "cmdEdit", "修改(&E)"},
                                                {&cmdDelete, "cmdDelete", "刪除(&D)"},
                                                {&cmdp, "cmdp", "清空(&P)"},
                                                {&cmdcancle, "cmdcancle", "退出(&C)"}});
    row->setContentsMargins(8, 4, 8, 4);
    commands->setLayout(row);
    cmdEdit->setEnabled(false);
    cmdDelete->setEnabled(false);
    Option3 = makeOption(this, QStringLiteral("Option3"), QStringLiteral("按工號"));
    Option4 = makeOption(this, QStringLiteral("Option4"), QStringLiteral("按姓名"));
    QGroupBox* search = makeOptionPair(commands, QStringLiteral("Frame4"), {}, Option3, Option4);
    auto* searchRow = static_cast<QHBoxLayout*>(search->layout());
    // The search text is moved into the search group and stretched beside its button.
    m_text[22]->setParent(search);
    m_text[22]->setMinimumWidth(120);
    cmdseek = makeButton(search, QStringLiteral("cmdseek"), QStringLiteral("查詢(&F)"));
    // Enabled once text is typed into the search box.
    cmdseek->setEnabled(false);
    searchRow->addWidget(m_text[22], 1);
    searchRow->addWidget(cmdseek);
    row->addSpacing(12);
    row->addWidget(search, 1);
    right->addWidget(commands);

    DataGrid1 = makeGrid(this);
    right->addWidget(DataGrid1, 1);

    StatusBar1 = makeStatusBar(this, &m_panel1);
    root->addWidget(StatusBar1);

    // The boxes a clerk fills by hand, in the order given to enterChain, ending on the add button.
    enterChain({text(3), text(1), Combo1, text(5), text(7), text(9), text(11), text(10), text(16), text(17), text(19),
                text(15), text(14), cmdadd});
    // Tab as the window reads: the month and the tree, the options above the boxes, the boxes,
    // the commands and the search, then the grid.
    const QList<QWidget*> before = {Combo3, Combo4, tvTreeView, Option6, Option5, Option2, Option1};
    const QList<QWidget*> after = {cmdadd, cmdEdit, cmdDelete, cmdp, cmdcancle, Option3, Option4, text(22), cmdseek, DataGrid1};
    // Pickers and tree, then options, then the boxes in frame order, then commands, search and
    // grid.
    setTabChain(before + boxes + after);

    resize(1060, 700);
    setMinimumSize(1000, 640);
}

}  // namespace payroll
