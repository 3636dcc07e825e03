#include "Controls.h"

#include "data/ExecuteSQL.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QTreeWidgetItem>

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

}  // namespace

void makeEditable(QComboBox* combo)
{
    if (combo->isEditable()) return;
    auto* edit = new QLineEdit(combo);
    edit->setPalette(combo->palette());
    combo->setLineEdit(edit);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumWidth(86);
    return b;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

QComboBox* makeCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    makeEditable(c);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setMinimumWidth(110);
    return c;
}

QLineEdit* makeText(QWidget* parent, const QString& name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    return t;
}

QDateEdit* makeDate(QWidget* parent, const QString& name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

QLabel* makeHeading(QWidget* parent, const QString& name, const QString& text, int pointSize)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont heading = l->font();
    heading.setPointSize(pointSize);
    heading.setBold(true);
    l->setFont(heading);
    QPalette blue = l->palette();  // a palette, not a style sheet: no style sheet machinery per window
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(blue);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QTableView* makeGrid(QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("DataGrid1"));
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);  // thousands of rows, one height
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->verticalHeader()->setFixedWidth(18);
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
