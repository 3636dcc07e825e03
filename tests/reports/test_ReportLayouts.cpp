// Layouts laid out into pages, without a display: every layout, its pages, rows, headers,
// page numbers, sums and field texts.
#include "reports/Paginate.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace reports;

namespace {

// The layout over n rows of every column its text boxes and sums read, each cell "column-row".
QVector<Page> layOutRows(const QString& name, int n)
{
    const Layout& layout = *findLayout(name);
    Rows rows{{}, QVector<QVector<QVariant>>(n)};
    for (const Band& b : layout.bands)
        for (const Item& it : b.items)
            if (it.kind == Kind::Field || it.kind == Kind::Sum) rows.columns << it.field;
    for (int r = 0; r < n; ++r)
        for (const QString& c : rows.columns) rows.values[r] << QString("%1-%2").arg(c).arg(r);
    return paginate(layout, rows);
}

}  // namespace

// Rows fill the pages in order; the page header repeats on every page, the report header stands
// on the first only, page numbers read the page and the page count; everything stays on the paper
// above the page footer. Without rows: one page of headers and the footer, its sums 0.
TEST(ReportLayouts, PagesRowsHeadersAndPageNumbers)
{
    // detail lines on the first page and on each later one
    const struct { const char* name; int firstPage, laterPages; } cases[] = {
        {"rspYgPayPrintAllNew", 10, 10}, {"rspAllPayPrint", 28, 29}, {"rspAllPayPrintAll", 30, 32}, {"rptQinsat", 45, 45},
        {"rptXenSa", 45, 45}, {"rptLYYghospital", 46, 46}, {"rptYgOutTable", 43, 43}, {"rptLYYgotherCost", 47, 47},
        {"rptLYYgBirthday", 45, 45}, {"rstAddKo", 37, 37}, {"rptYgBase", 37, 37}, {"rptTotalPeople", 24, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout& layout = *findLayout(c.name);
        const int n = c.firstPage + c.laterPages + 1;
        const QVector<Page> pages = layOutRows(c.name, n);
        ASSERT_EQ(pages.size(), 3);
        EXPECT_EQ(pages[0].rows.size(), c.firstPage);
        EXPECT_EQ(pages[1].rows.size(), c.laterPages);
        QVector<int> all, expected(n);
        std::iota(expected.begin(), expected.end(), 0);
        for (const Page& p : pages) all += p.rows;
        EXPECT_EQ(all, expected);

        const PageGeometry g = PageGeometry::a4(layout);
        const int bottom = g.top + g.usableHeight() - layout.band(PageFooter).height;
        for (const Page& page : pages) {
            for (const Placed& it : page.items) {
                const QRect r = it.kind == Kind::Line ? QRect(it.line.p1(), it.line.p2()).normalized() : it.box;
                EXPECT_GE(r.left(), 0);
                EXPECT_LE(r.right(), g.paperWidth);
                if (it.section == Detail) { EXPECT_LE(r.bottom(), bottom); }
            }
            // "%p" prints the page number, "%P" the page count
            for (const int s : {ReportHeader, PageHeader})
                for (const Item& it : layout.band(s).items) {
                    if (it.kind != Kind::Label) continue;
                    const QString text = it.text == "%p" ? QString::number(page.number) : it.text == "%P" ? "3" : it.text;
                    const Placed* placed = page.find(s, it.key);
                    EXPECT_EQ(placed ? placed->text : "-", s == PageHeader || page.number == 1 ? text : "-")
                        << it.key.toStdString();
                }
        }

        const QVector<Page> empty = layOutRows(c.name, 0);
        ASSERT_EQ(empty.size(), 1);
        for (const Placed& it : empty[0].items) EXPECT_NE(it.section, Detail);
        for (const Item& it : layout.band(ReportFooter).items) {
            if (it.kind == Kind::Line) continue;
            const Placed* placed = empty[0].find(ReportFooter, it.key);
            EXPECT_EQ(placed ? placed->text : "-", it.kind == Kind::Sum ? "0" : it.text);
        }
    }
}

// The report footer follows the last line, on a page of its own when it does not fit there (a footer
// without controls takes no page); the summary's sums add up every row over all pages. Captions and
// columns are found whatever their case, a missing column printing empty; field texts stand on one
// line; sums are exact, NULL, empty and text counting 0.
TEST(ReportLayouts, ReportFooterFollowsTheLastLineFieldsFoundWithoutRegardToCaseSumsExact)
{
    const struct { const char* name; int rows, pages; const char* footerKey; /* "": no controls */ } cases[] = {
        {"rspYgPayPrintAllNew", 10, 1, ""}, {"rspAllPayPrint", 26, 1, "Label26"}, {"rspAllPayPrint", 27, 2, "Label26"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.name).arg(c.rows).toStdString());
        const QVector<Page> pages = layOutRows(c.name, c.rows);
        ASSERT_EQ(pages.size(), c.pages);
        if (*c.footerKey) { EXPECT_NE(pages.last().find(ReportFooter, c.footerKey), nullptr); }
        if (c.pages > 1) { EXPECT_TRUE(pages.last().rows.isEmpty()); }
    }
    Rows rows{{"Ygunit", "Ygjobpay", "PeoPleTotal", "Ygmustpay"}, {}};
    for (int r = 0; r < 40; ++r)
        rows.values << QVector<QVariant>{QString("廠%1").arg(r), 1000.05 + r, qlonglong(r % 3 + 1), r % 2 ? QVariant() : QVariant(1.1)};
    const QVector<Page> pages = paginate(*findLayout("rspAllPayPrintAll"), rows);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[1].find(ReportFooter, "Function1")->text, "40782");  // 40 * 1000.05 + 780
    EXPECT_EQ(pages[1].find(ReportFooter, "Function10")->text, "79");
    EXPECT_EQ(pages[1].find(ReportFooter, "Function19")->text, "22");
    EXPECT_EQ(pages[0].find(ReportFooter, "Function1"), nullptr);

    const QVector<Page> counted = layOut({"rptLYYgBirthday", nullptr, {{ReportFooter, "LABEL14", "12 個員工生日"}}});
    EXPECT_EQ(counted[0].find(ReportFooter, "Label14")->text, "12 個員工生日");
    const Page page = paginate(*findLayout("rptYgOutTable"), Rows{{"YGID", "ygpayyesno"}, {{"A0001", "回鄉"}}})[0];
    EXPECT_EQ(page.find(Detail, "Text1", 0)->text, "A0001");
    EXPECT_EQ(page.find(Detail, "Text6", 0)->text, "回鄉");  // the column YgPayYesNo
    EXPECT_EQ(page.find(Detail, "Text2", 0)->text, "");      // no Ygname column
    const std::pair<QVariant, const char*> cells[] = {  // every digit; a date as its day; one line
        {0.1 + 0.2, "0.3"}, {0.000001, "0.000001"}, {-1e15, "-1000000000000000"}, {"２００３-１２-１０", "2003-12-10"},
        {"2003-01-05 00:00:00", "2003-01-05"}, {"12:30 下班", "12:30 下班"}, {"家中有事\r\n需要處理\n兩天", "家中有事 需要處理 兩天"}};
    for (const auto& [value, text] : cells) EXPECT_EQ(cellText(value), QString::fromUtf8(text)) << text;
    const struct { QVector<QVariant> values; const char* sum; } sums[] = {
        {{0.1, 0.2}, "0.3"}, {{-2.5, qlonglong(1)}, "-1.5"}, {{QVariant(), "", "abc", 5.0}, "5"}, {{"12.5", "3abc"}, "15.5"},
        // every digit, never an exponent nor rounded
        {{0.000001, 0.000002}, "0.000003"}, {{99999999999999.0, 99999999999999.0, -0.01}, "199999999999997.99"},
        {{"1e16", 1.0}, "10000000000000001"}, {{"1e15"}, "1000000000000000"}};
    for (const auto& c : sums) {
        Rows money{{"Ygmoney"}, {}};
        for (const QVariant& v : c.values) money.values << QVector<QVariant>{v};
        EXPECT_EQ(columnSum(money, 0), c.sum) << c.sum;
    }
}
