// The detail lists and the headcount list (portrait).
#include "ReportLayout.h"

namespace reports {
namespace {

// Short aliases for a cell's optional heading alignment; only assessmentBonus uses them, C for its
// first six headings and D for the last three.
constexpr HeadAlign C = HeadAlign::Center;
constexpr HeadAlign D = HeadAlign::Default;

// All nine layouts go through this, so each is portrait; in every table passed to addTable the
// third height equals the lowest detail rule, e.g. 330 in leave.
Layout portrait(const char* name, const char* caption, int width, std::array<int, 5> heights)
{
    return makeLayout(name, caption, width, QPageLayout::Portrait, heights);
}

// The title label of a detail list, set by the caller.
void addTitle(Layout& l, int x, int y, int w, int h, double pt)
{
    Item it = label(QStringLiteral("Label1"), QStringLiteral("Label1"), x, y, w, h, pt, true, Align::Center);
    it.title = true;
    l.band(PageHeader).items << it;
}

// The common shape: a heading row in the page header, one ruled line per row in the detail, its
// text boxes as high as the line allows, so that a long text has room for two lines.
struct Table {
    // A cell's first two numbers are its left and right edges, adjacent cells sharing one (975 in
    // leave); bordersOf turns them into the vertical rule positions.
    QVector<Cell> cells;
    int ruleRight;                // right end of the horizontal rules
    // Either the heading draws its own bottom rule and each line only its lower one (rewards: 700
    // and 1000, then 330), or the heading draws only its top and each line both rules (leave: 675,
    // then 0 and 330).
    QVector<int> headRules;       // horizontal rules of the heading row
    int vHeadTop, vHeadBottom;    // vertical rules of the heading row
    // Top and height of the heading labels, e.g. leave's 720 and 250 inside its 675..975 frame.
    int headY, headH;
    QVector<int> detailRules;     // horizontal rules of a detail line
    int vDetailBottom;            // vertical rules of a detail line run from 0 to here
    CellStyle style;
};

// The page header and the detail get vertical rules from the same borders, so heading and line
// columns line up; each text box starts kRowPad below the line's top and ends kRowPad above the
// detail band's bottom.
void addTable(Layout& l, const Table& t)
{
    Band& ph = l.band(PageHeader);
    Band& d = l.band(Detail);
    const QVector<int> borders = bordersOf(t.cells);
    for (int y : t.headRules) hRule(ph, y, 0, t.ruleRight);
    vRules(ph, borders, t.vHeadTop, t.vHeadBottom);
    for (int y : t.detailRules) hRule(d, y, 0, t.ruleRight);
    vRules(d, borders, 0, t.vDetailBottom);
    addCells(ph, t.headY, t.headH, d, kRowPad, d.height - 2 * kRowPad, t.cells, t.style);
}

// The default style, for the lists that pass none of their own.
const CellStyle kPlain{};

Layout leave()
{
    // The page number labels sit at y 345 near the right end of the 9050 width.
    Layout l = portrait("rptQinsat", "請假明細表", 9050, {0, 975, 330, 165, 30});
    addTitle(l, 580, 120, 8070, 500, 18);
    addPageNumber(l.band(PageHeader), 345, "Label11", 8220, "Label14", 8490, "Label15", 8625, Align::Left);
    // Eight columns across 0..9000, the reason column taking the last 2790.
    addTable(l, {{{0, 975, "Label5", "工號", "Text1", "YgId"},
                  {975, 1845, "Label6", "姓名", "Text2", "Ygname"},
                  {1845, 2850, "Label7", "單位", "Text3", "Ygunit"},
                  {2850, 3780, "Label8", "開始日期", "Text4", "Ygstartday"},
                  {3780, 4725, "Label9", "結束日期", "Text5", "Ygendday"},
                  {4725, 5340, "Label12", "天數", "Text6", "Ygnumday"},
                  {5340, 6210, "Label13", "請假類別", "Text7", "Ygsatwhat"},
                  {6210, 9000, "Label10", "請假原因", "Text8", "Ygsatwhy"}},
                 9000, {675}, 675, 975, 720, 250, {0, 330}, 330, kPlain});
    return l;
}

Layout rewards()
{
    // Unlike leave, this list adds no page number.
    Layout l = portrait("rptXenSa", "獎懲明細表", 9000, {0, 1005, 330, 195, 0});
    addTitle(l, 565, 150, 8070, 435, 18);
    addTable(l, {{{0, 1000, "Label5", "工號", "Text1", "YgId"},
                  {1000, 2070, "Label6", "姓名", "Text2", "Ygname"},
                  {2070, 2955, "Label7", "單位", "Text3", "Ygunit"},
                  {2955, 4215, "Label8", "獎懲類別", "Text4", "Ygaddorouttype"},
                  {4215, 4935, "Label9", "金額", "Text5", "Ygmoney"},
                  {4935, 7965, "Label10", "獎懲原因", "Text6", "Ygwhat"},
                  {7965, 9000, "Label11", "獎懲日期", "Text7", "Ygaddoroutdate"}},
                 9000, {700, 1000}, 700, 1000, 750, 250, {330}, 330, kPlain});
    return l;
}

// The sum of a money column under its cell, after a bold "總計" label.
void addTotal(Layout& l, const char* caption, int labelW, int labelH, double labelPt, const Item& total)
{
    l.band(ReportFooter).items << label(QStringLiteral("Label11"), QString::fromUtf8(caption), 20, 150, labelW, labelH, labelPt, true)
                                << total;
}

Layout medical()
{
    Layout l = portrait("rptLYYghospital", "醫療費用明細", 9000, {0, 1035, 320, 115, 540});
    addTitle(l, 575, 120, 8070, 495, 18);
    addPageNumber(l.band(PageHeader), 400, "Label12", 8055, "Label13", 8430, "Label14", 8610, Align::Left);
    addTable(l, {{{0, 1005, "Label5", "工號", "Text1", "YgId"},
                  {1005, 2025, "Label6", "姓名", "Text2", "Ygname"},
                  {2025, 2980, "Label7", "單位", "Text3", "Ygunit"},
                  {2980, 4065, "Label8", "醫療日期", "Text4", "Yghosdata"},
                  {4065, 4900, "Label9", "金額", "Text5", "Ygmoney"},
                  {4900, 9000, "Label10", "醫療項目", "Text6", "Yghostype"}},
                 9000, {700}, 700, 1000, 765, 240, {0, 320}, 315, kPlain});
    // addTable put every heading at 765; only the 金額 heading is raised 15 to 750.
    l.find(PageHeader, QStringLiteral("Label9"))->box.moveTop(750);
    // The total box starts at x 4265, inside the 金額 column's 4065..4900.
    addTotal(l, "總計:", 630, 300, 12, sum(QStringLiteral("Function1"), QStringLiteral("Ygmoney"), 4265, 150, 1185, 300, 9, true));
    return l;
}

Layout leavers()
{
    Layout l = portrait("rptYgOutTable", "離職明細", 10350, {0, 1155, 345, 60, 165});
    addTitle(l, 570, 165, 8200, 570, 26.25);
    // A wider page, so the reason column runs 5775..10350; each line draws only its lower rule at
    // 345, under the heading's own 800..1150 frame.
    addTable(l, {{{0, 1200, "Label5", "工號", "Text1", "YgId"},
                  {1200, 2400, "Label6", "姓名", "Text2", "Ygname"},
                  {2400, 3300, "Label7", "單位", "Text3", "Ygunit"},
                  {3300, 4500, "Label8", "離職類別", "Text4", "YgTypeOut"},
                  {4500, 5775, "Label9", "離職日期", "Text5", "YgDataOut"},
                  {5775, 10350, "Label10", "離職原因", "Text6", "YgPayYesNo"}},
                 10350, {800, 1150}, 800, 1150, 865, 250, {345}, 345,
                 {11.25, true, Align::Left, 9.75, false, Align::Left}});
    return l;
}

Layout deductions()
{
    Layout l = portrait("rptLYYgotherCost", "扣款明細", 10000, {0, 1005, 320, 0, 550});
    addTitle(l, 575, 120, 8070, 495, 18);
    addPageNumber(l.band(PageHeader), 315, "Label12", 8700, "Label13", 9060, "Label14", 9240, Align::Left);
    addTable(l, {{{0, 1105, "Label5", "工號", "Text1", "YgId"},
                  {1105, 2325, "Label6", "姓名", "Text2", "Ygname"},
                  {2325, 3300, "Label7", "單位", "Text3", "Ygunit"},
                  {3300, 4465, "Label8", "扣款日期", "Text4", "Ygcostday"},
                  {4465, 5800, "Label9", "扣款金額", "Text5", "Ygcostmoney"},
                  {5800, 10000, "Label10", "扣款原因", "Text6", "Ygcostcause"}},
                 10000, {700}, 700, 1000, 750, 240, {0, 320}, 315, kPlain});
    // The total box starts at 4545, inside the 扣款金額 column's 4465..5800.
    addTotal(l, "總計", 870, 390, 14.25,
             sum(QStringLiteral("Function1"), QStringLiteral("Ygcostmoney"), 4545, 150, 1575, 330, 11.25, true));
    return l;
}

// Two tables side by side, the same employee in both halves of a line.
Layout birthdays()
{
    // The remark cells give only a heading name and caption, no text box or column, so every line
    // leaves them blank.
    const QVector<Cell> left = {{0, 1175, "Label5", "工號", "Text1", "YgId"},
                                {1175, 2250, "Label6", "姓名", "Text2", "Ygname"},
                                {2250, 3075, "Label7", "單位", "Text3", "Ygunit"},
                                {3075, 4065, "Label8", "出生日期", "Text4", "Ygbirth"},
                                {4065, 5000, "Label15", "備注"}};
    // The right half starts at 5490, leaving a 490 gap after the left half ends at 5000.
    const QVector<Cell> right = {{5490, 6620, "Label9", "工號", "Text5", "YgId"},
                                 {6620, 7635, "Label10", "姓名", "Text6", "Ygname"},
                                 {7635, 8550, "Label11", "單位", "Text7", "Ygunit"},
                                 {8550, 9645, "Label12", "出生日期", "Text8", "Ygbirth"},
                                 {9645, 10680, "Label16", "備注"}};
    Layout l = portrait("rptLYYgBirthday", "員工生日明細表", 10815, {0, 1005, 330, 255, 765});
    addTitle(l, 520, 105, 8205, 495, 18);
    Band& ph = l.band(PageHeader);
    Band& d = l.band(Detail);
    addPageNumber(ph, 315, "Label17", 9375, "Label18", 9735, "Label19", 9960, Align::Left);
    hRule(ph, 700, 0, 5000);
    hRule(ph, 700, 5490, 10690);
    // The two border lists are joined, so every heading rule of both halves runs 700..1000.
    vRules(ph, bordersOf(left) + bordersOf(right), 700, 1000);
    for (int y : {0, 320}) hRule(d, y, 0, 5000);
    for (int y : {0, 315}) hRule(d, y, 5490, 10690);
    // The left half's detail rules are listed by hand, not from bordersOf: those up to 3075 and
    // the one at 5000 run 0..315, while the rule at 4065 runs 15..330.
    vRules(d, {0, 1175, 2250, 3075}, 0, 315);
    vRules(d, {4065}, 15, 330);
    vRules(d, {5000}, 0, 315);
    vRules(d, bordersOf(right), 0, 315);
    // text boxes 15 to 305, inside the lower rules of both halves (320 and 315)
    addCells(ph, 740, 240, d, kRowPad, 290, left, kPlain);
    addCells(ph, 740, 240, d, kRowPad, 290, right, kPlain);
    // Label14's text is only its own name here; it stands after "共有" at x 8010.
    l.band(ReportFooter).items << label(QStringLiteral("Label2"), QStringLiteral("總計:"), 135, 300, 750, 350, 14.25, true)
                                << label(QStringLiteral("Label13"), QStringLiteral("共有"), 7300, 300, 795, 350, 14.25, true)
                                << label(QStringLiteral("Label14"), QStringLiteral("Label14"), 8010, 300, 2430, 350, 14.25, true);
    return l;
}

// The assessment-bonus sheet, completed by hand.
Layout assessmentBonus()
{
    Layout l = portrait("rstAddKo", "考核加給", 9900, {0, 1155, 390, 210, 1722});
    addTitle(l, 560, 150, 8005, 510, 21.75);
    addPageNumber(l.band(PageHeader), 525, "Label14", 8535, "Label15", 8865, "Label16", 8970, Align::Left);
    // The 考核加給 and 備注 cells have nullptr text box and column, so every line leaves them empty; the
    // first column prints YgNumId.
    addTable(l, {{{0, 850, "Label18", "序號", "Text7", "YgNumId", C},
                  {850, 2100, "Label4", "工號", "Text1", "YgId", C},
                  {2100, 3210, "Label5", "姓名", "Text2", "Ygname", C},
                  {3210, 4200, "Label6", "單位", "Text3", "Ygunit", C},
                  {4200, 4850, "Label17", "班組", "Text6", "Ygclass", C},
                  {4850, 5850, "Label7", "職務", "Text4", "Ygzu", C},
                  {5850, 6913, "Label8", "出勤天數", "Text5", "Ygworkday", D},
                  {6913, 8000, "Label9", "考核加給", nullptr, nullptr, D},
                  {8000, 9900, "Label10", "備注", nullptr, nullptr, D}},
                 9900, {750, 1155}, 750, 1155, 800, 300, {390}, 390,
                 {12, true, Align::Left, 9, false, Align::Center}});
    // Three bold signature labels across the footer at x 375, 3225 and 6510, all at y 400.
    l.band(ReportFooter).items << label(QStringLiteral("Label11"), QStringLiteral("核準:"), 375, 400, 800, 300, 12, true)
                                << label(QStringLiteral("Label12"), QStringLiteral("審批:"), 3225, 400, 800, 300, 12, true)
                                << label(QStringLiteral("Label13"), QStringLiteral("制表:"), 6510, 400, 800, 300, 12, true);
    return l;
}

Layout personnel()
{
    Layout l = portrait("rptYgBase", "職員人事資料明細表", 9255, {0, 1005, 390, 360, 360});
    addTitle(l, 1760, 75, 5870, 405, 15.75);
    // The only list whose page number passes Align::Center; every other list here passes
    // Align::Left.
    addPageNumber(l.band(PageHeader), 255, "Label9", 7530, "Label10", 7890, "Label11", 8085, Align::Center);
    addTable(l, {{{0, 1100, "Label2", "工號", "Text1", "YgId"},
                  {1100, 2250, "Label3", "姓名", "Text2", "Ygname"},
                  {2250, 3500, "Label4", "部門", "Text3", "Ygunit"},
                  {3500, 4380, "Label5", "性別", "Text4", "Ygsex"},
                  {4380, 5445, "Label6", "籍貫", "Text5", "Ygguang"},
                  {5445, 6750, "Label7", "職位", "Text6", "Ygzu"},
                  {6750, 9000, "Label8", "入廠日期", "Text7", "YgInFactory"}},
                 9000, {600, 990}, 600, 990, 650, 300, {390}, 390,
                 {12, false, Align::Center, 9, false, Align::Center}});
    return l;
}

// Department, its head count, unit, its head count: four text boxes and nothing else.
Layout headcount()
{
    // No title, page number, rules or headings: only the detail band gets items, and the other
    // bands keep their heights empty.
    Layout l = portrait("rptTotalPeople", "人員統計", 10000, {360, 225, 615, 360, 360});
    // Each box has its own top (45 to 90) and height, not a common line, so their tops and bottoms
    // differ.
    l.band(Detail).items << field(QStringLiteral("Text3"), QStringLiteral("YgPart"), 195, 90, 645, 270)
                         << field(QStringLiteral("Text1"), QStringLiteral("YgPartR"), 1260, 75, 1020, 375)
                         << field(QStringLiteral("Text4"), QStringLiteral("Ygunit"), 3585, 75, 840, 345)
                         << field(QStringLiteral("Text2"), QStringLiteral("YgunitR"), 4695, 45, 1065, 345);
    return l;
}

}  // namespace

QVector<Layout> detailLayouts()
{
    // Each call builds all nine layouts afresh, always in this order, so a caller that indexes the
    // list relies on it.
    return {leave(), rewards(), medical(), leavers(), deductions(), birthdays(), assessmentBonus(), personnel(), headcount()};
}

}  // namespace reports
