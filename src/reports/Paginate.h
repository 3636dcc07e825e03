#pragma once

#include "ReportLayout.h"

#include <QVariant>

namespace db {
class Recordset;
}

// Laying a layout out into pages: pure, no painting.
namespace reports {

// The report's rows, taken from its data source when the report is laid out.
struct Rows {
    QStringList columns;
    QVector<QVector<QVariant>> values;  // row after row, in column order

    static Rows from(const db::Recordset* rs);
    int column(const QString& name) const;  // without regard to case; -1 when absent
    int count() const { return static_cast<int>(values.size()); }
};

// The text a text box shows: NULL empty, numbers as plain decimal text with every digit, a date
// with a time of day or in full-width digits as "yyyy-MM-dd", line breaks as blanks.
QString cellText(const QVariant& value);

// The sum of a column over all rows, as exact decimal text: each value read as a number
// (NULL, empty or not a number counts 0) and added without binary rounding.
QString columnSum(const Rows& rows, int column);

// Paper and margins in twips.
struct PageGeometry {
    int paperWidth = 11900;
    int paperHeight = 16840;
    int top = 360;
    int bottom = 360;
    int left = 0;

    // A4 in the layout's orientation, the content centred across the page.
    static PageGeometry a4(const Layout& layout);
    int usableHeight() const { return paperHeight - top - bottom; }
};

// One control placed on a page, in twips from the paper's top left corner.
struct Placed {
    Kind kind = Kind::Label;
    int section = 0;
    int row = -1;  // source row of a detail control, -1 elsewhere
    QString key;
    QRect box;
    QLine line;
    QString text;  // resolved: captions, field texts, sums, page numbers
    double pt = 9;
    bool bold = false;
    Align align = Align::Left;
    bool number = false;  // an amount, a sum or a page number: kept on one line
    bool title = false;   // fitted as a text box rather than wrapped as a label
};

struct Page {
    int number = 0;
    QVector<int> rows;  // source rows of the detail lines on this page
    QVector<Placed> items;

    const Placed* find(int section, const QString& key, int row = -1) const;
};

// Report header on page 1, page header on every page, one detail per row while it fits above
// the page footer, report footer after the last row (on a new page when it does not fit).
// Without rows: one page with the headers and footers.
QVector<Page> paginate(const Layout& layout, const Rows& rows, const PageGeometry& geometry);
QVector<Page> paginate(const Layout& layout, const Rows& rows);

}  // namespace reports
