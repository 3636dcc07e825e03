#pragma once

#include "DateBox.h"

#include <QColor>
#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <functional>

class QDateEdit;
class QDateTimeEdit;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QTimeEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Controls as the working windows make them, named for the handlers and tests that find them.
namespace app {

// The least width of a box or combo in the event windows' forms.
constexpr int kFormBoxWidth = 120;

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text);
// A heading: bold, centred, of pointSize points, in color when one is given.
QLabel* makeHeading(QWidget* parent, const QString& name, const QString& text, qreal pointSize, const QColor& color = QColor());
// The blue heading of the register and wage windows.
inline const QColor kHeadingBlue{0, 0, 255};

QLineEdit* makeText(QWidget* parent, const QString& name, int minWidth = 0, bool locked = false);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int minWidth = 86);
// A named button with a picture and the hand pointer (the user, password and deletion windows).
QPushButton* pictureButton(const QString& name, const QString& caption, QStyle::StandardPixmap picture, QWidget* parent);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption);
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption = QString());
// A frame holding two options side by side, the first one chosen.
QGroupBox* makeOptionPair(QWidget* parent, const QString& name, const QString& caption, QRadioButton* first,
                          QRadioButton* second, int spacing = 12);
// A list of one column's rows, nothing edited in place; fixedWidth 0 leaves its width free.
QListView* makeList(QWidget* parent, const QString& name, int fixedWidth = 0);
// The tree "tvTreeView" of departments or units: one column, no header, rows of one height.
QTreeWidget* makeTree(QWidget* parent);

// An editable combo that keeps what is typed: nothing is inserted into its list and no item
// is chosen at first. Completion (the list's item completing what is typed) only when asked
// for; a long list is sized by typicalLength characters instead of by measuring every item.
struct ComboLook {
    int minWidth = 110;
    int typicalLength = 0;
    bool completes = false;
};
void setUpCombo(QComboBox* combo, const QString& name, const QStringList& items, const ComboLook& look);

// The size of a combo of minimumContentsLength characters and room for an icon.
QSize typicalComboSize(const QComboBox* combo, const QStyleOptionComboBox& option);
// A combo sized by its typical length (as AdjustToMinimumContentsLengthWithIcon sizes one)
// without measuring its items or building its popup list before it first shows.
template <class Combo>
class TypicalLengthCombo : public Combo {
public:
    using Combo::Combo;
    QSize sizeHint() const override
    {
        QStyleOptionComboBox option;
        this->initStyleOption(&option);
        return typicalComboSize(this, option);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

template <class Combo = QComboBox>
Combo* makeCombo(QWidget* parent, const QString& name, const QStringList& items = {}, const ComboLook& look = {})
{
    Combo* combo = look.typicalLength > 0 ? new TypicalLengthCombo<Combo>(parent) : new Combo(parent);
    setUpCombo(combo, name, items, look);
    return combo;
}
// Makes a combo editable. Unlike setEditable, it leaves the popup list to be built when it is
// first shown; without completion it makes no completer either.
void makeEditable(QComboBox* combo, bool completes = true);

// A row of buttons made in the order given; each lands in its member.
struct RowButton {
    QPushButton** button;
    QString name;
    QString caption;
};
QHBoxLayout* makeButtonRow(QWidget* parent, const QList<RowButton>& buttons, int minWidth = 86);

// One pair of a labelled grid: a label and its box, or a layout of boxes in the box's place.
// A pair of span 2 or more takes that many pairs' places, its box stretching over them.
struct Labelled {
    QString name;  // the label's objectName
    QString caption;
    QWidget* box;
    QLayout* layout = nullptr;
    int span = 1;
};
struct GridLook {
    int perRow = 2;
    Qt::Alignment labels = Qt::AlignRight;
    int spacing = -1;  // between the columns; -1 the style's own
};
// Label-and-box pairs, perRow pairs to a grid row, the boxes' columns stretching. Labels stand
// at the top beside a box that grows downwards (whose row then takes the spare height); a pair
// that does not fit in what is left of a row starts the next one.
QGridLayout* makeLabelledGrid(QWidget* parent, const QList<Labelled>& pairs, const GridLook& look = {});

// Tab moves through the controls in this order (the window's reading order); the first keeps
// its place in the window's chain, so the control focused on opening stays the same.
void setTabChain(const QList<QWidget*>& controls);

// The trimmed text of a box or combo.
QString trimmedText(const QLineEdit* box);
QString trimmedText(const QComboBox* combo);

// Runs handler each time the focus leaves the control.
void onFocusOut(QWidget* control, std::function<void()> handler);

// The grid "DataGrid1" of a window's rows: one cell chosen at a time, nothing edited in place.
QTableView* makeGrid(QWidget* parent);
// The grid's row header as a column of empty selector boxes of a fixed width: it never measures
// its rows (a plain header measures a hundred of them each time the rows change).
void setRowSelectors(QTableView* grid, int width, int rowHeight);
// The status bar "StatusBar1" with its first panel "Panel1", a label filling the bar.
QStatusBar* makeStatusBar(QWidget* parent, QLabel** panel1);

// The root of the department and unit trees: the company's short name and "公司各部門",
// key "ACCT", in dark red.
QTreeWidgetItem* companyTreeRoot();

}  // namespace app
