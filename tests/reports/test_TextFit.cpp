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

// Labels wrap and shrink; amounts and texts kept whole shrink to 6 pt on one line, then break
// (an amount before its decimal point); other text boxes are elided past 6 pt.
TEST(TextFit, TextsFitTheirBoxes)
{
    // lines: {} for the text itself on one line
    const struct { Kind kind; const char* text; int w, h; bool whole; QStringList lines; bool smaller, elided; } cases[] = {
        {Kind::Label, "出勤天數", 460, 405, false, {"出勤", "天數"}, false, false},
        {Kind::Label, "考核加給", 645, 250, false, {}, true, false},  // too low for two lines: one, smaller
        {Kind::Field, "A25100001", 1175, 250, false, {}, false, false},
        {Kind::Field, "123456789.12", 1000, 295, true, {}, true, false},
        {Kind::Field, "10000.00", 390, 295, true, {"10000", ".00"}, true, false},  // the pay sheet's 全勤獎
        {Kind::Field, "12345678.9", 390, 295, true, {"12345", "678.9"}, true, false},  // whole part too wide: evenly
        {Kind::Field, "第一生產車間", 705, 295, true, {"第一生", "產車間"}, true, false},  // the summary's unit
        {Kind::Field, "家中有事需要處理家中有事需要處理家中有事需要處理家中有事需要處理", 1000, 250, false, {}, true, true},
    };
    ReportPainter painter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Placed p;
        p.kind = c.kind;
        p.text = c.text;
        p.box = QRect(0, 0, c.w, c.h);
        p.whole = c.whole;
        const TextFit f = painter.fit(p);
        EXPECT_EQ(f.pt < 9, c.smaller);
        EXPECT_GE(f.pt, 6);
        EXPECT_EQ(f.lines.size() == 1 && f.lines[0].endsWith(QChar(0x2026)), c.elided) << f.lines.join('|').toStdString();
        if (!c.elided) { EXPECT_EQ(f.lines, c.lines.isEmpty() ? QStringList{c.text} : c.lines); }
        expectInside(p, f);
    }
}

// Wide amounts, long names and long unit names on the pay sheet, the slips and the summary: every text
// is printed whole inside its box, and no column rule of its line crosses the box.
TEST(TextFit, TextsStayInsideTheirCells)
{
    const QStringList amounts{"123456.78", "12345.67", "10000.00", "9999999.99", "-100000"};
    const QStringList units{"研究開發中心實驗室", "倉儲物流配送部", "品質管理部門", "一廠"};
    const QStringList names{"歐陽司馬上官慕容", "諸葛明", "Maximilian Oberhauser"};
    ReportPainter painter;
    for (const char* name : {"rspAllPayPrint", "rspYgPayPrintAllNew", "rspAllPayPrintAll"}) {
        SCOPED_TRACE(name);
        const Layout& layout = *findLayout(name);
        Rows rows;
        for (const Band& b : layout.bands)
            for (const Item& it : b.items)
                if (it.kind == Kind::Field || it.kind == Kind::Sum) rows.columns << it.field;
        for (int r = 0; r < 6; ++r) {
            QVector<QVariant> v;
            for (int c = 0; c < rows.columns.size(); ++c)
                v << (rows.columns[c] == "Ygunit"   ? units[r % units.size()]
                      : rows.columns[c] == "Ygname" ? names[r % names.size()]
                                                    : amounts[(r + c) % amounts.size()]);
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
                expectInside(p, f);
                for (const Placed& rule : page.items)
                    if (rule.kind == Kind::Line && rule.section == p.section && rule.row == p.row && rule.line.dx() == 0) {
                        const bool crossesX = rule.line.x1() > p.box.left() && rule.line.x1() < p.box.right();
                        const bool crossesY = std::max(rule.line.y1(), rule.line.y2()) > p.box.top()
                                              && std::min(rule.line.y1(), rule.line.y2()) < p.box.bottom();
                        EXPECT_FALSE(crossesX && crossesY) << "rule at " << rule.line.x1();
                    }
            }
        EXPECT_GT(checked, 6 * 15);
    }
}
