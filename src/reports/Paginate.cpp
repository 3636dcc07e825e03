#include "Paginate.h"

#include "data/Recordset.h"
#include "data/SqlText.h"

namespace reports {

Rows Rows::from(const db::Recordset* rs)
{
    Rows r;
    if (!rs) return r;
    r.columns = rs->columnNames();
    const int n = rs->recordCount(), cols = rs->columnCount();
    r.values.reserve(n);
    for (int row = 0; row < n; ++row) {
        QVector<QVariant> v(cols);
        for (int c = 0; c < cols; ++c) v[c] = rs->rawValue(row, c);
        r.values << v;
    }
    return r;
}

int Rows::column(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString cellText(const QVariant& value)
{
    QString t = db::Recordset::valueText(value);
    if (t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
        t.replace(QLatin1String("\r\n"), QLatin1String(" "));
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return t;
}

namespace {

// A decimal number held as an integer count of 10^-scale units.
class DecimalSum {
public:
    void add(const QString& plain)
    {
        QString t = plain;
        bool neg = t.startsWith(QLatin1Char('-'));
        if (neg || t.startsWith(QLatin1Char('+'))) t.remove(0, 1);
        const int dot = t.indexOf(QLatin1Char('.'));
        const QString whole = dot < 0 ? t : t.left(dot);
        const QString frac = dot < 0 ? QString() : t.mid(dot + 1);
        if (frac.size() > m_scale) rescale(static_cast<int>(frac.size()));
        __int128 units = 0;
        for (QChar ch : whole) units = units * 10 + (ch.unicode() - '0');
        for (int i = 0; i < m_scale; ++i) units = units * 10 + (i < frac.size() ? frac.at(i).unicode() - '0' : 0);
        m_units += neg ? -units : units;
    }

    QString text() const
    {
        __int128 u = m_units < 0 ? -m_units : m_units;
        QString digits;
        do {
            digits.prepend(QChar('0' + static_cast<int>(u % 10)));
            u /= 10;
        } while (u > 0);
        while (digits.size() <= m_scale) digits.prepend(QLatin1Char('0'));
        QString whole = digits.left(digits.size() - m_scale), frac = digits.right(m_scale);
        while (frac.endsWith(QLatin1Char('0'))) frac.chop(1);
        QString s = frac.isEmpty() ? whole : whole + QLatin1Char('.') + frac;
        if (m_units < 0) s.prepend(QLatin1Char('-'));
        int significant = 0;
        for (QChar ch : s)
            if (ch.isDigit() && (significant || ch != QLatin1Char('0'))) ++significant;
        return significant > 15 ? db::numberText(s.toDouble()) : s;
    }

private:
    void rescale(int scale)
    {
        for (; m_scale < scale; ++m_scale) m_units *= 10;
    }
    __int128 m_units = 0;
    int m_scale = 0;
};

// A value as a plain decimal text ("12.5", "-3"); anything else reads as its leading number.
QString plainNumber(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return QStringLiteral("0");
    QString t = db::Recordset::valueText(v).trimmed();
    if (!db::IsNumeric(t)) t = db::numberText(db::Val(t));
    if (t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        const double d = t.toDouble();
        if (qAbs(d) < 1e-15) return QStringLiteral("0");
        t = QString::number(d, 'f', 15);
    }
    return t;
}

}  // namespace

QString columnSum(const Rows& rows, int column)
{
    DecimalSum total;
    if (column >= 0)
        for (const auto& r : rows.values) total.add(plainNumber(r.value(column)));
    return total.text();
}

PageGeometry PageGeometry::a4(const Layout& layout)
{
    PageGeometry g;
    if (layout.orientation == QPageLayout::Landscape) std::swap(g.paperWidth, g.paperHeight);
    g.left = std::max(0, (g.paperWidth - layout.width) / 2);
    return g;
}

const Placed* Page::find(int section, const QString& key, int row) const
{
    for (const Placed& p : items)
        if (p.section == section && p.row == row && p.kind != Kind::Line && p.key.compare(key, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

namespace {

class Paginator {
public:
    Paginator(const Layout& layout, const Rows& rows, const PageGeometry& g) : m_layout(layout), m_rows(rows), m_g(g)
    {
        m_limit = g.usableHeight() - layout.band(PageFooter).height;
        for (int s = 1; s <= 5; ++s)
            for (const Item& it : layout.band(s).items) {
                if (it.kind == Kind::Field) m_fieldColumns.insert(it.field.toLower(), rows.column(it.field));
                if (it.kind == Kind::Sum) m_sums.insert(it.key.toLower(), columnSum(rows, rows.column(it.field)));
            }
    }

    QVector<Page> run()
    {
        newPage();
        place(ReportHeader, -1);
        place(PageHeader, -1);
        for (int r = 0; r < m_rows.count(); ++r) {
            const int h = m_layout.band(Detail).height;
            if (m_y + h > m_limit && m_y > m_pageTop) {
                closePage();
                newPage();
                place(PageHeader, -1);
            }
            m_pages.last().rows << r;
            place(Detail, r);
        }
        const Band& rf = m_layout.band(ReportFooter);
        if (!rf.items.isEmpty()) {
            if (m_y + rf.height > m_limit && m_y > m_pageTop) {
                closePage();
                newPage();
                place(PageHeader, -1);
            }
            place(ReportFooter, -1);
        }
        closePage();
        resolvePageNumbers();
        return m_pages;
    }

private:
    void newPage()
    {
        Page p;
        p.number = static_cast<int>(m_pages.size()) + 1;
        m_pages << p;
        m_y = 0;
        m_pageTop = 0;
    }

    void closePage()
    {
        const int y = m_y;
        m_y = m_limit;
        place(PageFooter, -1);
        m_y = y;
    }

    void place(int section, int row)
    {
        const Band& band = m_layout.band(section);
        const QPoint origin(m_g.left, m_g.top + m_y);
        QVector<Placed>& out = m_pages.last().items;
        for (const Item& it : band.items) {
            Placed p;
            p.kind = it.kind;
            p.section = section;
            p.row = section == Detail ? row : -1;
            p.key = it.key;
            p.pt = it.pt;
            p.bold = it.bold;
            p.align = it.align;
            switch (it.kind) {
            case Kind::Line:
                p.line = it.line.translated(origin);
                break;
            case Kind::Label:
                p.text = it.text;
                break;
            case Kind::Field: {
                const int c = m_fieldColumns.value(it.field.toLower(), -1);
                p.text = c >= 0 && row >= 0 ? cellText(m_rows.values.at(row).value(c)) : QString();
                p.numeric = db::IsNumeric(p.text);
                break;
            }
            case Kind::Sum:
                p.text = m_sums.value(it.key.toLower());
                p.numeric = true;
                break;
            }
            if (it.kind != Kind::Line) p.box = it.box.translated(origin);
            out << p;
        }
        m_y += band.height;
        if (section == PageHeader) m_pageTop = m_y;
    }

    void resolvePageNumbers()
    {
        const QString total = QString::number(m_pages.size());
        for (Page& page : m_pages)
            for (Placed& p : page.items)
                if (p.kind == Kind::Label && (p.text == QLatin1String("%p") || p.text == QLatin1String("%P"))) {
                    p.text = p.text == QLatin1String("%p") ? QString::number(page.number) : total;
                    p.numeric = true;
                }
    }

    const Layout& m_layout;
    const Rows& m_rows;
    const PageGeometry m_g;
    int m_limit = 0;
    int m_y = 0;
    int m_pageTop = 0;  // where the first detail of the page goes
    QHash<QString, int> m_fieldColumns;
    QHash<QString, QString> m_sums;
    QVector<Page> m_pages;
};

}  // namespace

QVector<Page> paginate(const Layout& layout, const Rows& rows, const PageGeometry& geometry)
{
    return Paginator(layout, rows, geometry).run();
}

QVector<Page> paginate(const Layout& layout, const Rows& rows)
{
    return paginate(layout, rows, PageGeometry::a4(layout));
}

}  // namespace reports
