// Texts fitted into their boxes, and laid-out reports whose texts stay inside their cells.
#include "reports/ReportPainter.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

using namespace reports;

namespace {

// Each line of the fit no wider than the box; a text box's lines no taller than it together.
void expectInside(const Placed& p, const TextFit& f)
{
    const QFontMetricsF fm(reportFont(f.pt, p.bold));
    for (const QString& line : f.lines) EXPECT_LE(fm.horizontalAdvance(line), p.box.width()) << line.toStdString();
    if (p.kind != Kind::Label) { EXPECT_LE(f.pitch * f.lines.size(), p.box.height() + 0.01); }
}

}  // namespace

// Labels wrap and shrink. Numbers stay on one line and shrink as far as it takes; other texts
// shrink to 6 pt on one line, then break evenly onto lines, never cut short.
TEST(TextFit, TextsFitTheirBoxes)
{
    // lines: {} for the text itself on one line
    const struct { Kind kind; const char* text; int w, h; bool number; QStringList lines; bool smaller; } cases[] = {
        {Kind::Label, "出勤天數", 460, 405, false, {"出勤", "天數"}, false},
        {Kind::Label, "考核加給", 645, 250, false, {}, true},  // too low for two lines: one, smaller
        {Kind::Field, "A25100001", 1175, 250, false, {}, false},
        {Kind::Field, "10000.00", 390, 295, true, {}, true},  // the pay sheet's 獎勵
        {Kind::Field, "-123456789012.34", 390, 295, true, {}, true},
        {Kind::Field, "歐陽司馬上官長青", 825, 340, false, {"歐陽司馬", "上官長青"}, true},  // the slips' name
        {Kind::Field, "家中老人生病住院需要回鄉照顧並辦理相關手續預計請假兩週後返回工作崗位", 2730, 300, false,  // 請假原因
         {"家中老人生病住院需要回鄉照顧並辦理", "相關手續預計請假兩週後返回工作崗位"}, true},
    };
    ReportPainter painter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Placed p;
        p.kind = c.kind;
        p.text = c.text;
        p.box = QRect(0, 0, c.w, c.h);
        p.number = c.number;
        const TextFit f = painter.fit(p);
        EXPECT_EQ(f.pt < 9, c.smaller);
        EXPECT_EQ(f.lines, c.lines.isEmpty() ? QStringList{c.text} : c.lines);
        expectInside(p, f);
    }
}

// Every layout over the longest texts its columns hold and the widest amounts: each text is printed
// whole inside its box, broken onto lines only if it is no number, and no rule of its line crosses the box.
TEST(TextFit, TextsStayInsideTheirCells)
{
    QHash<QString, QStringList> texts = {
        {"ygname", {"歐陽司馬上官長青", "諸葛明", "Maximilian Oberhauser"}},
        {"ygunit", {"倉儲物流管理處", "研究開發中心實驗室", "一廠"}},
        {"ygclass", {"夜班第二小組", "早班"}}, {"ygzu", {"品質管理專員", "組長"}},
        {"ygid", {"A25100001", "A2510000123456789012"}}, {"ygnumid", {"1", "12345"}},
        {"ygsatwhat", {"婚喪喜慶假"}}, {"ygaddorouttype", {"嚴重警告處分"}}, {"ygtypeout", {"自動離職辭職"}},
        {"ygyearmonth", {"2025/10"}}, {"ygsex", {"男"}}, {"ygguang", {"黑龍江省哈爾濱市"}}, {"ygpart", {"生產管理部門"}},
    };
    for (const char* cause : {"ygsatwhy", "ygwhat", "yghostype", "ygpayyesno", "ygcostcause"})
        texts[cause] = QStringList{"家中老人生病住院需要回鄉照顧並辦理相關手續預計請假兩週後返回工作崗位"};
    for (const char* date : {"ygstartday", "ygendday", "yghosdata", "ygcostday", "ygaddoroutdate", "ygdataout", "ygbirth", "yginfactory"})
        texts[date] = QStringList{"2025-10-01"};
    const QStringList amounts{"123456.78", "99999.99", "9999999.99", "-100000", "12345.67"};
    ReportPainter painter;
    for (const QString& name : layoutNames()) {
        SCOPED_TRACE(name.toStdString());
        const Layout& layout = *findLayout(name);
        Rows rows;
        for (const Band& b : layout.bands)
            for (const Item& it : b.items)
                if ((it.kind == Kind::Field || it.kind == Kind::Sum) && rows.column(it.field) < 0) rows.columns << it.field;
        for (int r = 0; r < 6; ++r) {
            QVector<QVariant> v;
            for (int c = 0; c < rows.columns.size(); ++c) {
                const QStringList t = texts.value(rows.columns[c].toLower());
                v << (t.isEmpty() ? amounts[(r + c) % amounts.size()] : t[r % t.size()]);
            }
            rows.values << v;
        }
        int checked = 0;
        for (const Page& page : paginate(layout, rows))
            for (const Placed& p : page.items) {
                if ((p.kind != Kind::Field && p.kind != Kind::Sum) || p.text.isEmpty()) continue;
                ++checked;
                SCOPED_TRACE(p.text.toStdString());
                const TextFit f = painter.fit(p);
                EXPECT_EQ(f.lines.join(""), p.text);
                if (p.kind == Kind::Sum || amounts.contains(p.text)) { EXPECT_EQ(f.lines.size(), 1); }
                expectInside(p, f);
                for (const Placed& rule : page.items)
                    if (rule.kind == Kind::Line && rule.section == p.section && rule.row == p.row) {
                        const QRect r = QRect(rule.line.p1(), rule.line.p2()).normalized();
                        const bool crossesX = r.right() > p.box.left() && r.left() < p.box.right();
                        const bool crossesY = r.bottom() > p.box.top() && r.top() < p.box.bottom();
                        EXPECT_FALSE(crossesX && crossesY) << "rule at " << r.x() << "," << r.y();
                    }
            }
        EXPECT_GE(checked, 6 * 4);
    }
}

// A title with a long company short name (8 and 20 characters) stays whole on one line inside its
// box on every page of every layout, clear of the page number and of every other text.
TEST(TextFit, TitlesStayClearOfThePageNumberAndOtherTexts)
{
    ReportPainter painter;
    int titles = 0;
    for (const QString& name : layoutNames())
        for (const char* company : {"雲杉精密工業公司", "雲杉精密工業股份有限公司台中市第二製造廠"}) {
            SCOPED_TRACE(name.toStdString() + " " + company);
            Layout layout = *findLayout(name);
            for (Band& b : layout.bands)
                for (Item& it : b.items)
                    if (it.title) it.text = company + QString("2003年12月份") + layout.caption;
            for (const Page& page : paginate(layout, Rows{{"YgId"}, QVector<QVector<QVariant>>(50, {"A1"})}))
                for (const Placed& t : page.items) {
                    if (!t.title) continue;
                    titles += page.number == 1;
                    const TextFit f = painter.fit(t);
                    EXPECT_TRUE(f.lines == QStringList{t.text} && f.pitch <= t.box.height()) << f.lines.join('|').toStdString();
                    expectInside(t, f);
                    for (const Placed& other : page.items)
                        if (&other != &t && other.kind != Kind::Line && !other.text.isEmpty()) {
                            EXPECT_FALSE(t.box.intersects(other.box)) << other.key.toStdString() << " on page " << page.number;
                        }
                }
        }
    EXPECT_EQ(titles, 11 * 2);
}
