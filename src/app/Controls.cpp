/*
 * Factory helpers that create the program's standard widgets with their object names and usual
 * settings, plus small layout and event helpers. makeLabelledGrid places label-and-control pairs
 * in cells of two grid columns each. makeGrid builds the read-only data grid with a narrow
 * row-selector header from setRowSelectors. onFocusOut attaches a watcher owned by the control.
 * Combos are either editable, with or without completion, or set up by setupPicker.
 */
#include "Controls.h"

#include "Platform.h"
#include "YearMonthPickers.h"
#include "data/ExecuteSQL.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTreeWidget>
#include <QtMath>

namespace app {
namespace {

class RowSelectorHeader : public QHeaderView {
public:
    RowSelectorHeader(int width, QWidget* parent) : QHeaderView(Qt::Vertical, parent), m_width(width) {}

protected:
    // Every row header section takes m_width regardless of its contents, such as row numbers, so
    // the selector column stays the fixed narrow width.
    QSize sectionSizeFromContents(int) const override { return {m_width, defaultSectionSize()}; }

private:
    int m_width;
};

class FocusOutWatcher : public QObject {
public:
    FocusOutWatcher(QObject* parent, std::function<void()> handler) : QObject(parent), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A message box or a popup taking the focus is no leaving of the box: the handler that
        // opened it still works with what the box holds.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Only other focus losses, such as Tab or a click elsewhere, count as leaving the box
            // and run the handler.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_handler();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

}  // namespace

void makeEditable(QComboBox* combo, bool completes)
{
    // Does nothing for a combo that is already editable, so the existing edit and completer are
    // kept.
    if (combo->isEditable()) return;
    auto* edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    // The combo gives a line edit without a completer one over its whole list, to be dropped
    // here: one bare completer, lent to each such edit in turn, spares making it.
    static QPointer<QCompleter> lent;
    if (!completes) {
        // Created once, owned by the application; if it has been deleted, the QPointer becomes
        // null and a new one is made.
        if (!lent) lent = new QCompleter(qApp);
        edit->setCompleter(lent);
    }
    combo->setLineEdit(edit);
    // Detaches the completer from the edit, so the edit ends with none and the lent completer is
    // free for the next combo.
    if (!completes) combo->setCompleter(nullptr);
}

QSize typicalComboSize(const QComboBox* combo, const QStyleOptionComboBox& option)
{
    const QFontMetrics fm = combo->fontMetrics();
    const QSize icon = combo->iconSize();
    // Example: a typical length of 10, an 'X' 8 px wide and a 16 px icon give 10*8+16+4 = 100 px
    // of text width. The height is the larger of the font height (at least 14) plus 2 and the icon
    // height plus 2; the style then adds the frame and arrow.
    const QSize text(combo->minimumContentsLength() * fm.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
                     qMax(qMax(qCeil(QFontMetricsF(fm).height()), 14) + 2, icon.height() + 2));
    return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo);
}

void setUpCombo(QComboBox* combo, const QString& name, const QStringList& items, const ComboLook& look)
{
    combo->setObjectName(name);
    if (look.completes) {
        makeEditable(combo);
        combo->setInsertPolicy(QComboBox::NoInsert);
    } else {
        // A combo without completion is set up by setupPicker instead of being made editable.
        setupPicker(combo);
    }
    combo->addItems(items);
    // Starts with nothing chosen, even though items were added.
    combo->setCurrentIndex(-1);
    combo->setMinimumWidth(look.minWidth);
    if (look.typicalLength > 0) combo->setMinimumContentsLength(look.typicalLength);  // see TypicalLengthCombo
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QLabel* makeHeading(QWidget* parent, const QString& name, const QString& text, qreal pointSize, const QColor& color)
{
    QLabel* l = makeLabel(parent, name, text);
    QFont heading = l->font();
    heading.setPointSizeF(pointSize);
    heading.setBold(true);
    l->setFont(heading);
    if (color.isValid()) {
        QPalette p = l->palette();  // a palette, not a style sheet: no style sheet machinery per window
        p.setColor(QPalette::WindowText, color);
        l->setPalette(p);
    }
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit* makeText(QWidget* parent, const QString& name, int minWidth, bool locked)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    t->setReadOnly(locked);
    // A zero or negative minWidth leaves the default minimum.
    if (minWidth > 0) t->setMinimumWidth(minWidth);
    return t;
}

QPushButton* pictureButton(const QString& name, const QString& caption, QStyle::StandardPixmap picture, QWidget* parent)
{
    auto* b = new QPushButton(QApplication::style()->standardIcon(picture), caption, parent);
    b->setObjectName(name);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int minWidth)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumWidth(minWidth);
    return b;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption)
{
    auto* f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    return f;
}

QGroupBox* makeOptionPair(QWidget* parent, const QString& name, const QString& caption, QRadioButton* first,
                          QRadioButton* second, int spacing)
{
    QGroupBox* frame = makeFrame(parent, name, caption);
    first->setParent(frame);
    second->setParent(frame);
    // Both buttons are moved into the frame, and the first starts checked; the QButtonGroup keeps
    // them mutually exclusive.
    first->setChecked(true);
    auto* group = new QButtonGroup(frame);
    group->addButton(first);
    group->addButton(second);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(10, 2, 10, 4);
    row->addWidget(first);
    row->addSpacing(spacing);
    row->addWidget(second);
    return frame;
}

QListView* makeList(QWidget* parent, const QString& name, int fixedWidth)
{
    auto* list = new QListView(parent);
    list->setObjectName(name);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (fixedWidth > 0) list->setFixedWidth(fixedWidth);
    return list;
}

QTreeWidget* makeTree(QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QStringLiteral("tvTreeView"));
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setUniformRowHeights(true);
    return tree;
}

QHBoxLayout* makeButtonRow(QWidget* parent, const QList<RowButton>& buttons, int minWidth)
{
    auto* row = new QHBoxLayout;
    for (const RowButton& b : buttons) {
        *b.button = makeButton(parent, b.name, b.caption, minWidth);
        row->addWidget(*b.button);
    }
    return row;
}

QGridLayout* makeLabelledGrid(QWidget* parent, const QList<Labelled>& pairs, const GridLook& look)
{
    auto* grid = new QGridLayout;
    if (look.spacing >= 0) grid->setHorizontalSpacing(look.spacing);
    int place = 0;
    for (const Labelled& p : pairs) {
        // place counts logical cells. An item that does not fit in the rest of the current row
        // starts the next row. Example: with perRow 3, place 2 and span 2, 2 + 2 > 3, so place
        // moves to 3 (row 1, column 0). Each cell is two grid columns, label then control, and the
        // control spans span*2-1 of them.
        if (place % look.perRow + p.span > look.perRow) place += look.perRow - place % look.perRow;
        const int row = place / look.perRow;
        const int col = (place % look.perRow) * 2;
        QLabel* label = makeLabel(parent, p.name, p.caption);
        // A vertically expanding control gets its label aligned to the top and its row stretched.
        const bool tall = p.box && (p.box->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag);
        label->setAlignment(look.labels | (tall ? Qt::AlignTop : Qt::AlignVCenter));
        grid->addWidget(label, row, col);
        if (p.box) {
            label->setBuddy(p.box);
            grid->addWidget(p.box, row, col + 1, 1, p.span * 2 - 1);
        } else {
            grid->addLayout(p.layout, row, col + 1, 1, p.span * 2 - 1);
        }
        if (tall) grid->setRowStretch(row, 1);
        place += p.span;
    }
    // Only the odd (control) columns share spare width; the label columns keep their natural size.
    for (int c = 1; c < look.perRow * 2; c += 2) grid->setColumnStretch(c, 1);
    return grid;
}

void setTabChain(const QList<QWidget*>& controls)
{
    for (int i = 0; i + 1 < controls.size(); ++i) QWidget::setTabOrder(controls[i], controls[i + 1]);
}

QString trimmedText(const QLineEdit* box)
{
    return box->text().trimmed();
}

QString trimmedText(const QComboBox* combo)
{
    return combo->currentText().trimmed();
}

void onFocusOut(QWidget* control, std::function<void()> handler)
{
    // The watcher is parented to the control, so it is deleted with it.
    control->installEventFilter(new FocusOutWatcher(control, std::move(handler)));
}

QTableView* makeGrid(QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("DataGrid1"));
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRowSelectors(grid, 18, 22);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);  // thousands of rows, one height
    grid->horizontalHeader()->setDefaultSectionSize(88);
    return grid;
}

QStatusBar* makeStatusBar(QWidget* parent, QLabel** panel1)
{
    auto* bar = new QStatusBar(parent);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    *panel1 = new QLabel(bar);
    (*panel1)->setObjectName(QStringLiteral("Panel1"));
    bar->addWidget(*panel1, 1);
    return bar;
}

QTreeWidgetItem* companyTreeRoot()
{
    QString status;
    const db::RecordsetPtr company = db::ExecuteSQL(QStringLiteral("select * from FactoryName"), status);
    QString text = QStringLiteral("公司各部門");
    // When the read fails or returns no rows, the root shows only the plain text.
    if (db::hasRows(company)) {
        company->moveFirst();
        text = company->field(QStringLiteral("facatorynames")).trimmed() + text;
    }
    auto* root = new QTreeWidgetItem(QStringList{text});
    // The root's user data marks it; selection handlers can tell it apart from department items by
    // this value.
    root->setData(0, Qt::UserRole, QStringLiteral("ACCT"));
    root->setForeground(0, QColor(128, 0, 0));
    return root;
}

void setRowSelectors(QTableView* grid, int width, int rowHeight)
{
    auto* header = new RowSelectorHeader(width, grid);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    header->setDefaultSectionSize(rowHeight);
    header->setFixedWidth(width);
    // The grid takes over the new header in place of its default vertical header.
    grid->setVerticalHeader(header);
}

}  // namespace app
