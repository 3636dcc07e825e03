#include "PrintSupport.h"

#include "app/YearMonthPickers.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "data/SqlText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace reports {

QString companyShortName(const db::RecordsetPtr& company)
{
    if (!db::hasRows(company)) return QString();
    company->moveFirst();
    return company->field(QStringLiteral("facatorynames")).trimmed();
}

bool renumberWages(const QString& year, const QString& month, const QString& flag, QString* status)
{
    const QString sql = QStringLiteral("select * from LYYgPay where YgYesOrNo ='") + db::sqlQuote(flag)
                        + QStringLiteral("' and Ygyear='") + db::sqlQuote(year) + QStringLiteral("' and Ygmonth ='")
                        + db::sqlQuote(month) + QStringLiteral("'  order by Ygunit,Ygclass,YgId");
    QString failure;
    const bool ok = db::runInTransaction(
        [&] {
            QString msg;
            const db::RecordsetPtr rows = db::ExecuteSQL(sql, msg);
            if (!rows) {
                failure = msg;
                return false;
            }
            int counter = 1;
            for (rows->moveFirst(); !rows->eof(); rows->moveNext(), ++counter) {
                rows->setField(QStringLiteral("YgNumId"), QString::number(counter));
                if (!rows->update()) {
                    failure = rows->lastError();
                    return false;
                }
            }
            return true;
        },
        &failure);
    if (status) *status = failure;
    return ok;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(90);
    return b;
}

QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

QGroupBox* makeFrame(QWidget* parent, const char* name)
{
    auto* f = new QGroupBox(parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

QLineEdit* makeBox(QWidget* parent, const char* name)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

QComboBox* makeCombo(QWidget* parent, const char* name)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    app::setupPicker(c);
    c->setMinimumWidth(110);
    return c;
}

QGroupBox* makeMonthFrame(QWidget* parent, QComboBox*& year, QComboBox*& month)
{
    QGroupBox* frame = makeFrame(parent, "Frame1");
    year = makeCombo(frame, "DataCombo1");
    month = makeCombo(frame, "DataCombo2");
    auto* row = new QHBoxLayout(frame);
    row->addWidget(makeLabel(frame, "Label2", QStringLiteral("請選擇年份")));
    row->addWidget(year, 1);
    row->addSpacing(16);
    row->addWidget(makeLabel(frame, "Label3", QStringLiteral("請選擇月份")));
    row->addWidget(month, 1);
    return frame;
}

void layPairs(QGroupBox* frame, const QList<QPair<QLabel*, QWidget*>>& pairs)
{
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < pairs.size(); ++i) {
        grid->addWidget(pairs[i].first, i / 2, (i % 2) * 2);
        grid->addWidget(pairs[i].second, i / 2, (i % 2) * 2 + 1);
        grid->setColumnStretch((i % 2) * 2 + 1, 1);
    }
}

QLabel* makeHeading(QWidget* parent, const char* name, const QString& caption)
{
    QLabel* l = makeLabel(parent, name, caption);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSize(f.pointSize() + 8);
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace reports
