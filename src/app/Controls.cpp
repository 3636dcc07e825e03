#include "Controls.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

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

QDateEdit* makeDate(QWidget* parent, const QString& name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}

QLineEdit* makeText(QWidget* parent, const QString& name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(name);
    return t;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setMinimumWidth(86);
    return b;
}

QLabel* makeTitle(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont heading = l->font();
    heading.setPointSize(18);
    heading.setBold(true);
    l->setFont(heading);
    QPalette blue = l->palette();  // a palette, not a style sheet: no style sheet machinery per window
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(blue);
    l->setAlignment(Qt::AlignCenter);
    return l;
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
