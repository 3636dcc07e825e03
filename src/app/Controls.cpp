#include "Controls.h"

#include "Platform.h"
#include "YearMonthPickers.h"
#include "data/ExecuteSQL.h"
#include "data/SettingsStore.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCompleter>
#include <QDateEdit>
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
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QtMath>

namespace app {
namespace {

class RowSelectorHeader : public QHeaderView {
public:
    RowSelectorHeader(int width, QWidget* parent) : QHeaderView(Qt::Vertical, parent), m_width(width) {}

protected:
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
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_handler();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

// Takes a date or time typed as the box shows it. Typing a part's digits to its end moves the box
// on to the next part by itself, so a separator typed then is absorbed; one typed after a shorter
// part moves on. A part the box does not take as typed (day 30 in February, month 13, hour 25, or
// digits typed on after the box moved on by itself) is told at once and the box goes back to what
// it held before that part; a part the box changes on leaving (a month left at 0) is told then.
// Either way the box keeps the focus with that part chosen, to be typed again.
template <class Box>
class TypedPartsBox : public Box {
public:
    TypedPartsBox(QWidget* parent, QString separators, QString impossible)
        : Box(parent), m_separators(std::move(separators)), m_impossible(std::move(impossible))
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString text = event->text();
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const QChar key = plain && text.size() == 1 ? text.front() : QChar();
        if (!key.isNull() && m_separators.contains(key)) {
            event->accept();
            const int part = this->currentSectionIndex();
            if (m_part == part && part + 1 < this->sectionCount()) selectPart(part + 1);
            endPart(true);
            return;
        }
        if (!key.isDigit()) {
            if (!isModifier(event->key())) endPart(false);  // Shift pressed for a ":" goes on with the part
            Box::keyPressEvent(event);
            return;
        }
        // with more than a part chosen (the whole text) the digits go into the part at the cursor
        if (this->lineEdit()->selectedText().contains(m_separators.front())) selectPart(this->currentSectionIndex());
        const int at = this->currentSectionIndex();
        if (m_part >= 0 && at != m_part && m_digits.size() >= width(m_part)) endPart(false);  // moved on after a whole part
        if (m_part < 0) {
            m_part = at;
            m_digits.clear();
            m_before = this->dateTime();
        }
        m_digits += key;
        if (at != m_part) {  // the box moved on by itself after one digit
            event->accept();
            return tellTyped();
        }
        Box::keyPressEvent(event);
        if (!took()) tellTyped();
    }
    bool focusNextPrevChild(bool next) override
    {
        const bool moved = Box::focusNextPrevChild(next);
        endPart(true);  // Tab from part to part ends the part as a separator does
        return moved;
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        endPart(false);
        Box::mousePressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        if (event->reason() != Qt::ActiveWindowFocusReason) endPart(false);
        Box::focusInEvent(event);
        // reached backwards (Shift+Tab) typing starts at the first part too, as from any other key
        if (event->reason() == Qt::BacktabFocusReason) selectPart(0);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        // a message box or the calendar taking the focus is no leaving of the box
        const Qt::FocusReason reason = event->reason();
        const bool leaving = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !m_telling;
        if (reason != Qt::ActiveWindowFocusReason) endPart(false);
        const QString shown = this->text();
        Box::focusOutEvent(event);
        if (!leaving || !this->isVisible()) return;
        if (const int changed = changedPart(shown, this->text()); changed >= 0) tell(shown, changed, true);
    }

private:
    static bool isModifier(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta;
    }
    int width(int part) const { return this->sectionAt(part) == QDateTimeEdit::YearSection ? 4 : 2; }
    void selectPart(int part)
    {
        this->setCurrentSectionIndex(part);
        this->setSelectedSection(this->currentSection());
    }
    // The part typed shows the number typed, with all its digits.
    bool took() const
    {
        const QString shown = this->sectionText(this->sectionAt(m_part));
        bool number = false;
        const int value = shown.toInt(&number);
        return number && value == m_digits.toInt() && shown.size() >= m_digits.size();
    }
    void endPart(bool check)
    {
        if (check && m_part >= 0 && !took()) return tellTyped();
        m_part = -1;
    }
    // The first part whose number the box changed (-1 none): padding a part changes nothing.
    int changedPart(const QString& before, const QString& after) const
    {
        const QStringList was = before.split(m_separators.front()), is = after.split(m_separators.front());
        if (was.size() != is.size()) return 0;
        for (int i = 0; i < was.size(); ++i) {
            bool wasNumber = false, isNumber = false;
            if (was[i].toInt(&wasNumber) != is[i].toInt(&isNumber) || !wasNumber || !isNumber) return i;
        }
        return -1;
    }
    // The box as it would read had it taken the part typed; the box goes back to its value before it.
    void tellTyped()
    {
        QStringList parts = this->text().split(m_separators.front());
        const int part = m_part;
        if (part < parts.size()) parts[part] = m_digits;
        m_part = -1;
        this->setDateTime(m_before);
        tell(parts.join(m_separators.front()), part);
    }
    // The notice; the box keeps the focus, or takes it back once the move that left it is over.
    void tell(const QString& typed, int part, bool leaving = false)
    {
        m_telling = true;
        notice(m_impossible.arg(typed));
        m_telling = false;
        if (!leaving) return selectPart(part);
        QTimer::singleShot(0, this, [this, part] {
            if (!this->isVisible()) return;
            this->setFocus(Qt::OtherFocusReason);
            selectPart(part);
        });
    }

    QString m_separators;  // the first is the one shown
    QString m_impossible;  // the notice, %1 the date or time typed
    int m_part = -1;  // the part being typed into, while its digits go on
    QString m_digits;  // typed into it
    QDateTime m_before;  // the box's value when its first digit was typed
    bool m_telling = false;
};

const char kStoredText[] = "tolvaneStoredText";
const char kShownValue[] = "tolvaneShownValue";

}  // namespace

void makeEditable(QComboBox* combo, bool completes)
{
    if (combo->isEditable()) return;
    auto* edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    // The combo gives a line edit without a completer one over its whole list, to be dropped
    // here: one bare completer, lent to each such edit in turn, spares making it.
    static QPointer<QCompleter> lent;
    if (!completes) {
        if (!lent) lent = new QCompleter(qApp);
        edit->setCompleter(lent);
    }
    combo->setLineEdit(edit);
    if (!completes) combo->setCompleter(nullptr);
}

QSize typicalComboSize(const QComboBox* combo, const QStyleOptionComboBox& option)
{
    const QFontMetrics fm = combo->fontMetrics();
    const QSize icon = combo->iconSize();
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
        setupPicker(combo);
    }
    combo->addItems(items);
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
    if (minWidth > 0) t->setMinimumWidth(minWidth);
    return t;
}

QDateEdit* makeDate(QWidget* parent, const QString& name)
{
    auto* d = new TypedPartsBox<QDateEdit>(parent, QStringLiteral("-/."), QStringLiteral("日期%1不存在,請重新輸入!"));
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

QTimeEdit* makeTime(QWidget* parent, const QString& name)
{
    auto* t = new TypedPartsBox<QTimeEdit>(parent, QStringLiteral(":"), QStringLiteral("時間%1不存在,請重新輸入!"));
    t->setObjectName(name);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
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
        if (place % look.perRow + p.span > look.perRow) place += look.perRow - place % look.perRow;
        const int row = place / look.perRow;
        const int col = (place % look.perRow) * 2;
        QLabel* label = makeLabel(parent, p.name, p.caption);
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

void keepStoredText(QDateTimeEdit* box, const QString& stored)
{
    box->setProperty(kStoredText, QVariant::fromValue(stored));
    box->setProperty(kShownValue, box->dateTime());
}

void forgetStoredText(QDateTimeEdit* box)
{
    box->setProperty(kStoredText, QVariant());
}

QString keptText(const QDateTimeEdit* box, const QString& fresh)
{
    const QVariant stored = box->property(kStoredText);
    if (stored.isValid() && box->dateTime() == box->property(kShownValue).toDateTime()) return stored.toString();
    return fresh;
}

void setDateText(QDateEdit* picker, const QString& stored)
{
    const QDate date = db::dateOfText(stored);
    picker->setDate(date.isValid() ? date : db::today());
    keepStoredText(picker, stored);
}

QString dateToWrite(const QDateEdit* picker)
{
    return keptText(picker, db::shortDate(picker->date()));
}

void onFocusOut(QWidget* control, std::function<void()> handler)
{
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
    if (db::hasRows(company)) {
        company->moveFirst();
        text = company->field(QStringLiteral("facatorynames")).trimmed() + text;
    }
    auto* root = new QTreeWidgetItem(QStringList{text});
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
    grid->setVerticalHeader(header);
}

}  // namespace app
