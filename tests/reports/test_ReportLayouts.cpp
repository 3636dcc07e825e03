// Layouts laid out into pages, without a display: every layout, its pages, rows, titles,
// page numbers, sums and field texts.
#include "ReportRows.h"

#include "reports/ReportView.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace reports;
using report_tests::layOutRows;
using report_tests::makeRows;

namespace {

struct LayoutCase {
    const char* name;
    QPageLayout::Orientation orientation;
    int titleSection;  // 0: no title
    const char* titleKey;
    int firstPage;     // detail lines on the first page and on each later one
    int laterPages;
    bool pageNumber;
};

constexpr auto L = QPageLayout::Landscape;
constexpr auto P = QPageLayout::Portrait;

const LayoutCase kLayouts[] = {
    {"rspYgPayPrintAllNew", L, 2, "label24", 10, 10, true}, {"rspAllPayPrint", L, 2, "label24", 28, 29, true},
    {"rspAllPayPrintAll", L, 1, "label24", 30, 32, false},  {"rptQinsat", P, 2, "label1", 45, 45, true},
    {"rptXenSa", P, 2, "label1", 45, 45, false},            {"rptLYYghospital", P, 2, "label1", 46, 46, true},
    {"rptYgOutTable", P, 2, "label1", 43, 43, false},       {"rptLYYgotherCost", P, 2, "label1", 47, 47, true},
    {"rptLYYgBirthday", P, 2, "label1", 45, 45, true},      {"rstAddKo", P, 2, "label1", 37, 37, true},
    {"rptYgBase", P, 2, "label1", 37, 37, true},            {"rptTotalPeople", P, 0, nullptr, 24, 25, false},
};

// The columns a layout's text boxes and sums read.
QStringList columnsOf(const Layout& l)
{
    QStringList cols;
    for (const Band& b : l.bands)
        for (const Item& it : b.items)
            if ((it.kind == Kind::Field || it.kind == Kind::Sum) && !cols.contains(it.field)) cols << it.field;
    return cols;
}

// Keys of the labels whose stored caption is `text` ("%p", "%P").
QStringList labelsWithText(const Layout& l, const QString& text)
{
    QStringList keys;
    for (const Item& it : l.band(PageHeader).items)
        if (it.kind == Kind::Label && it.text == text) keys << it.key;
    return keys;
}

}  // namespace

// Rows fill the pages in order, the title and page numbers stand where they belong, and
// everything stays on the paper above the page footer. Without rows: one page of headers and
// the footer, its sums 0.
TEST(ReportLayouts, PagesRowsTitlesAndPageNumbers)
{
    EXPECT_EQ(layoutNames().size(), static_cast<int>(std::size(kLayouts)));
    EXPECT_FALSE(hasLayout(QStringLiteral("rptNone")));
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(c.name);
        const Layout& layout = *findLayout(QString::fromUtf8(c.name));
        const int n = c.firstPage + c.laterPages + 1;
        QList<LabelCaption> labels;
        if (c.titleSection) labels << LabelCaption{c.titleSection, QString::fromUtf8(c.titleKey), QStringLiteral("標題")};
        const QVector<Page> pages = layOutRows(layout.name, makeRows(columnsOf(layout), n), labels);

        ASSERT_EQ(pages.size(), 3);
        EXPECT_EQ(pages[0].rows.size(), c.firstPage);
        EXPECT_EQ(pages[1].rows.size(), c.laterPages);
        EXPECT_EQ(pages[2].rows.size(), 1);
        QVector<int> all;
        for (const Page& p : pages) all += p.rows;
        QVector<int> expected(n);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(all, expected);

        const PageGeometry g = PageGeometry::a4(layout);
        EXPECT_EQ(g.paperWidth > g.paperHeight, c.orientation == L);
        const int bottom = g.top + g.usableHeight() - layout.band(PageFooter).height;
        const QStringList pKeys = labelsWithText(layout, QStringLiteral("%p"));
        const QStringList nKeys = labelsWithText(layout, QStringLiteral("%P"));
        EXPECT_EQ(pKeys.size(), c.pageNumber ? 1 : 0);
        EXPECT_EQ(nKeys.size(), c.pageNumber ? 1 : 0);
        for (const Page& page : pages) {
            for (const Placed& it : page.items) {
                const QRect r = it.kind == Kind::Line ? QRect(it.line.p1(), it.line.p2()).normalized() : it.box;
                EXPECT_GE(r.left(), 0);
                EXPECT_LE(r.right(), g.paperWidth);
                if (it.section == Detail) { EXPECT_LE(r.bottom(), bottom); }
            }
            for (const QString& k : pKeys) EXPECT_EQ(page.find(PageHeader, k)->text, QString::number(page.number));
            for (const QString& k : nKeys) EXPECT_EQ(page.find(PageHeader, k)->text, QStringLiteral("3"));
            if (c.titleSection) {
                const Placed* title = page.find(c.titleSection, QString::fromUtf8(c.titleKey));
                // The page header's title repeats on every page, the report header's only on the first.
                if (c.titleSection == PageHeader || page.number == 1) {
                    ASSERT_NE(title, nullptr);
                    EXPECT_EQ(title->text, QStringLiteral("標題"));
                } else {
                    EXPECT_EQ(title, nullptr);
                }
            }
        }

        const QVector<Page> empty = layOutRows(layout.name, makeRows(columnsOf(layout), 0));
        ASSERT_EQ(empty.size(), 1);
        for (const Placed& it : empty[0].items) EXPECT_NE(it.section, Detail);
        for (const Item& it : layout.band(ReportFooter).items) {
            const Placed* placed = it.kind == Kind::Line ? nullptr : empty[0].find(ReportFooter, it.key);
            if (it.kind != Kind::Line) { ASSERT_NE(placed, nullptr) << it.key.toStdString(); }
            if (it.kind == Kind::Sum) { EXPECT_EQ(placed->text, QStringLiteral("0")); }
        }
    }
}

// The report footer goes to a page of its own when it does not fit under the last line.
TEST(ReportLayouts, ReportFooterMovesToANewPage)
{
    struct Case {
        const char* name;
        int rows;
        int pages;
        const char* footerKey;  // nullptr: the footer has no controls
    } const cases[] = {
        {"rspYgPayPrintAllNew", 10, 1, nullptr},
        {"rspAllPayPrint", 26, 1, "Label26"},
        {"rspAllPayPrint", 27, 2, "Label26"},
        {"rspAllPayPrintAll", 30, 2, "Function1"},
        {"rptLYYghospital", 45, 1, "Function1"},
        {"rptLYYghospital", 46, 2, "Function1"},
        {"rptLYYgotherCost", 47, 2, "Function1"},
        {"rstAddKo", 33, 1, "Label11"},
        {"rstAddKo", 34, 2, "Label11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromUtf8(c.name)).arg(c.rows).toStdString());
        const Layout& layout = *findLayout(QString::fromUtf8(c.name));
        const QVector<Page> pages = layOutRows(layout.name, makeRows(columnsOf(layout), c.rows));
        ASSERT_EQ(pages.size(), c.pages);
        if (c.footerKey) { EXPECT_NE(pages.last().find(ReportFooter, QString::fromUtf8(c.footerKey)), nullptr); }
        if (c.pages > 1) { EXPECT_TRUE(pages.last().rows.isEmpty()); }
    }
}

TEST(ReportLayouts, CaptionsFoundBySectionAndKeyWithoutCase)
{
    Layout l = *findLayout(QStringLiteral("rptLYYgBirthday"));
    EXPECT_TRUE(setLabelCaption(l, ReportFooter, QStringLiteral("LABEL14"), QStringLiteral("12 個員工生日")));
    EXPECT_EQ(l.find(ReportFooter, QStringLiteral("Label14"))->text, QStringLiteral("12 個員工生日"));
    EXPECT_TRUE(setLabelCaption(l, PageHeader, QStringLiteral("label1"), QStringLiteral("t")));
    EXPECT_FALSE(setLabelCaption(l, ReportHeader, QStringLiteral("label1"), QStringLiteral("t")));  // wrong section
    EXPECT_FALSE(setLabelCaption(l, Detail, QStringLiteral("Text1"), QStringLiteral("t")));         // not a label
    // The stored layouts are not changed by a request's captions.
    EXPECT_EQ(findLayout(QStringLiteral("rptLYYgBirthday"))->find(ReportFooter, QStringLiteral("Label14"))->text,
              QStringLiteral("Label14"));
}

TEST(ReportLayouts, FieldTexts)
{
    const struct {
        QVariant value;
        const char* text;
    } cases[] = {
        {QVariant(), ""},
        {QVariant(28.0), "28"},
        {QVariant(28.5), "28.5"},
        {QVariant(-3.0), "-3"},
        {QVariant(qlonglong(7)), "7"},
        {QVariant(0.1 + 0.2), "0.3"},
        {QVariant(QStringLiteral("A0001")), "A0001"},
        {QVariant(QStringLiteral("家中有事\r\n需要處理\n兩天")), "家中有事 需要處理 兩天"},
    };
    for (const auto& c : cases) EXPECT_EQ(cellText(c.value), QString::fromUtf8(c.text));
}

// Columns are found whatever their case; a missing column prints empty.
TEST(ReportLayouts, FieldsBoundWithoutRegardToCase)
{
    const Rows rows = makeRows({QStringLiteral("YGID"), QStringLiteral("ygpayyesno"), QStringLiteral("YgTypeOut")}, 1,
                               [](int, const QString& c) { return QVariant(c); });
    const Page page = layOutRows(QStringLiteral("rptYgOutTable"), rows).first();
    EXPECT_EQ(page.find(Detail, QStringLiteral("Text1"), 0)->text, QStringLiteral("YGID"));
    EXPECT_EQ(page.find(Detail, QStringLiteral("Text6"), 0)->text, QStringLiteral("ygpayyesno"));
    EXPECT_EQ(page.find(Detail, QStringLiteral("Text2"), 0)->text, QString());  // no Ygname column
}

TEST(ReportLayouts, SumsAreExact)
{
    const struct {
        QVector<QVariant> values;
        const char* sum;
    } cases[] = {
        {{}, "0"},
        {{0.1, 0.2}, "0.3"},
        {QVector<QVariant>(10, 0.1), "1"},
        {{1000000.01, 2000000.02, 0.07}, "3000000.1"},
        {{123456789012.34, 0.01}, "123456789012.35"},
        {{-2.5, qlonglong(1)}, "-1.5"},
        {{QVariant(), QStringLiteral(""), QStringLiteral("abc"), 5.0}, "5"},  // NULL, empty and text count 0
        {{QStringLiteral("12.5"), QStringLiteral("3abc")}, "15.5"},
    };
    for (const auto& c : cases) {
        Rows rows;
        rows.columns = {QStringLiteral("Ygmoney")};
        for (const QVariant& v : c.values) rows.values << QVector<QVariant>{v};
        EXPECT_EQ(columnSum(rows, 0), QString::fromUtf8(c.sum)) << c.sum;
    }
}

// The summary's total line adds up every unit over all pages; its head count adds up the rows.
TEST(ReportLayouts, SummaryTotalsOverAllPages)
{
    const Rows rows = makeRows({QStringLiteral("Ygunit"), QStringLiteral("Ygjobpay"), QStringLiteral("PeoPleTotal"),
                                QStringLiteral("Ygmustpay")},
                               40, [](int r, const QString& c) -> QVariant {
                                   if (c == QLatin1String("Ygunit")) return QStringLiteral("廠%1").arg(r);
                                   if (c == QLatin1String("PeoPleTotal")) return qlonglong(r % 3 + 1);
                                   if (c == QLatin1String("Ygmustpay")) return r % 2 ? QVariant() : QVariant(1.1);
                                   return 1000.05 + r;
                               });
    const QVector<Page> pages = layOutRows(QStringLiteral("rspAllPayPrintAll"), rows);
    ASSERT_EQ(pages.size(), 2);
    const Page& last = pages.last();
    EXPECT_EQ(last.find(ReportFooter, QStringLiteral("Function1"))->text, QStringLiteral("40782"));  // 40 * 1000.05 + 780
    EXPECT_EQ(last.find(ReportFooter, QStringLiteral("Function10"))->text, QStringLiteral("79"));
    EXPECT_EQ(last.find(ReportFooter, QStringLiteral("Function19"))->text, QStringLiteral("22"));
    EXPECT_EQ(last.find(ReportFooter, QStringLiteral("Label25"))->text, QStringLiteral("合計"));
    EXPECT_EQ(pages.first().find(ReportFooter, QStringLiteral("Function1")), nullptr);
}

// The birthday list prints each employee in both halves of its line; the sheet's signature
// column stays empty.
TEST(ReportLayouts, BirthdayHalvesAndEmptySignature)
{
    const Rows rows = makeRows({QStringLiteral("YgId"), QStringLiteral("Ygname"), QStringLiteral("Ygunit"), QStringLiteral("Ygbirth")}, 3);
    const Page b = layOutRows(QStringLiteral("rptLYYgBirthday"), rows).first();
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(b.find(Detail, QStringLiteral("Text1"), r)->text, QStringLiteral("YgId-%1").arg(r));
        EXPECT_EQ(b.find(Detail, QStringLiteral("Text5"), r)->text, QStringLiteral("YgId-%1").arg(r));
        EXPECT_EQ(b.find(Detail, QStringLiteral("Text8"), r)->text, QStringLiteral("Ygbirth-%1").arg(r));
    }
    const Layout& sheet = *findLayout(QStringLiteral("rspAllPayPrint"));
    const Page s = layOutRows(sheet.name, makeRows(columnsOf(sheet), 2)).first();
    int texts = 0;
    for (const Placed& it : s.items)
        if (it.section == Detail && it.row == 0 && it.kind == Kind::Field) {
            ++texts;
            EXPECT_LT(it.box.right() - PageGeometry::a4(sheet).left, 14535);  // nothing in the signature cell
        }
    EXPECT_EQ(texts, 22);
}
