/*
 * Turns a recordset into Rows and lays a report Layout out on pages as placed items with their
 * text. Rows::from copies the raw values, cellText formats a cell for print, and columnSum adds a
 * column exactly. Paginator flows detail bands down each page, repeating the page header and
 * pinning the page footer at the page's limit. It places the report footer after the last row and
 * fills in page numbers once the page count is known. paginate either takes explicit geometry or
 * centres the layout on A4.
 */
#include "Paginate.h"

#include "data/Money.h"
#include "data/Recordset.h"
#include "data/SettingsStore.h"
#include "data/SqlText.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

namespace reports {

// A null recordset gives empty Rows with no columns.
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

// Matching ignores case; an unknown name gives -1.
int Rows::column(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString cellText(const QVariant& value)
{
    QString t = db::Recordset::valueText(value);
    // a stored number prints every digit: 1e-06 as 0.000001, 1e+15 as 1000000000000000
    if (value.typeId() == QMetaType::Double && t.contains(QLatin1Char('e'))) return db::Money::leading(t).decimalText();
    // a date stored with a time of day or in full-width digits prints as that day
    const auto wideDigit = [](QChar c) { return c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19; };
    if (t.contains(QLatin1Char(':')) || std::any_of(t.cbegin(), t.cend(), wideDigit))
        if (const QDate day = db::dateOfText(t); day.isValid()) return day.toString(QStringLiteral("yyyy-MM-dd"));
    // Line breaks become spaces so a cell prints on one line, with "\r\n" replaced first so it
    // yields a single space rather than two.
    if (t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
        t.replace(QLatin1String("\r\n"), QLatin1String(" "));
        t.replace(QLatin1Char('\r'), QLatin1Char(' '));
        t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return t;
}

// Exact: each value is taken by its decimal text, so 0.1 + 0.2 prints 0.3; a text that is no
// number counts by its leading number, an empty cell as 0.
QString columnSum(const Rows& rows, int column)
{
    db::Money total;
    // A missing column (-1) adds nothing, and null or invalid cells are skipped.
    if (column >= 0)
        for (const auto& r : rows.values) {
            const QVariant& v = r.value(column);
            if (v.isValid() && !v.isNull()) total += db::Money::leading(db::Recordset::valueText(v).trimmed());
        }
    return total.decimalText();
}

PageGeometry PageGeometry::a4(const Layout& layout)
{
    PageGeometry g;
    // Landscape swaps the paper's sides before centring.
    if (layout.orientation == QPageLayout::Landscape) std::swap(g.paperWidth, g.paperHeight);
    // Centres the layout horizontally: a paper 1000 wide and a layout 800 wide give a left edge of
    // 100, and a layout wider than the paper starts at 0.
    g.left = std::max(0, (g.paperWidth - layout.width) / 2);
    return g;
}

// Lines have no key and are skipped; non-detail items match only row -1.
const Placed* Page::find(int section, const QString& key, int row) const
{
    for (const Placed& p : items)
        if (p.section == section && p.row == row && p.kind != Kind::Line && p.key.compare(key, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

namespace {

// A number of any length in plain decimal (an exact sum may pass 15 digits), or one IsNumeric takes.
bool isNumber(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (db::IsNumeric(text)) return true;
    const QChar first = text.isEmpty() ? QChar() : text.front();
    // The first-character test rejects most non-numbers before the regex runs.
    return (first == QLatin1Char('-') || (first >= QLatin1Char('0') && first <= QLatin1Char('9'))) && plain.match(text).hasMatch();
}

class Paginator {
public:
    Paginator(const Layout& layout, const Rows& rows, const PageGeometry& g) : m_layout(layout), m_rows(rows), m_g(g)
    {
        // The lowest point a band may end at, keeping room for the page footer.
        m_limit = g.usableHeight() - layout.band(PageFooter).height;
        for (int s = 1; s <= 5; ++s)
            for (const Item& it : layout.band(s).items) {
                // Field columns are resolved once by lowercased name, so place does no column
                // search per row.
                if (it.kind == Kind::Field) m_fieldColumns.insert(it.field.toLower(), rows.column(it.field));
                // Sums cover every row, so each page that shows a sum shows the grand total, not a
                // page subtotal.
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
            // A page breaks only if it already holds something below its header, so a band taller
            // than the free space still lands on a fresh page instead of breaking again and again.
            if (m_y + h > m_limit && m_y > m_pageTop) {
                closePage();
                newPage();
                place(PageHeader, -1);
            }
            // Records which rows landed on this page.
            m_pages.last().rows << r;
            place(Detail, r);
        }
        const Band& rf = m_layout.band(ReportFooter);
        // A report footer without items takes no space and never forces a page.
        if (!rf.items.isEmpty()) {
            if (m_y + rf.height > m_limit && m_y > m_pageTop) {
                closePage();
                newPage();
                place(PageHeader, -1);
            }
            place(ReportFooter, -1);
        }
        closePage();
        // Runs last, because "%P" needs the total page count.
        resolvePageNumbers();
        return m_pages;
    }

private:
    void newPage()
    {
        Page p;
        // Pages are numbered from 1 in creation order.
        p.number = static_cast<int>(m_pages.size()) + 1;
        m_pages << p;
        m_y = 0;
        m_pageTop = 0;
    }

    void closePage()
    {
        const int y = m_y;
        // The footer is drawn at the limit however full the page is; m_y is restored afterwards so
        // the footer's height is not counted.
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
            // Only detail items carry their row; the other sections use -1.
            p.row = section == Detail ? row : -1;
            p.key = it.key;
            p.pt = it.pt;
            p.bold = it.bold;
            p.align = it.align;
            p.title = it.title;
            switch (it.kind) {
            case Kind::Line:
                p.line = it.line.translated(origin);
                break;
            case Kind::Label:
                p.text = it.text;
                break;
            case Kind::Field: {
                const int c = m_fieldColumns.value(it.field.toLower(), -1);
                // A field outside the detail band, or one whose column is missing, prints empty.
                p.text = c >= 0 && row >= 0 ? cellText(m_rows.values.at(row).value(c)) : QString();
                p.number = isNumber(p.text);
                break;
            }
            case Kind::Sum:
                p.text = m_sums.value(it.key.toLower());
                p.number = true;
                break;
            }
            if (it.kind != Kind::Line) p.box = it.box.translated(origin);
            out << p;
        }
        m_y += band.height;
        // Records where the details start, below the page header, for the break test in run.
        if (section == PageHeader) m_pageTop = m_y;
    }

    void resolvePageNumbers()
    {
        const QString total = QString::number(m_pages.size());
        for (Page& page : m_pages)
            for (Placed& p : page.items)
                if (p.kind == Kind::Label && (p.text == QLatin1String("%p") || p.text == QLatin1String("%P"))) {
                    // With 3 pages, "%p" on page 2 becomes "2" and "%P" becomes "3".
                    p.text = p.text == QLatin1String("%p") ? QString::number(page.number) : total;
                    p.number = true;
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
    // The default geometry is A4, centred for the layout.
    return paginate(layout, rows, PageGeometry::a4(layout));
}

}  // namespace reports
