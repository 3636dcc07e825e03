// The wage layouts: pay slips, pay sheet and the summary by unit (landscape).
#include "ReportLayout.h"

#include <algorithm>

namespace reports {
namespace {

// Short alias for left-aligned headings, used in the cell tables below.
constexpr HeadAlign L = HeadAlign::Left;

// All three wage layouts are landscape. heights gives the five band heights in section order,
// ReportHeader first; in wageSummary the 645 holds the title at y 50 with height 570.
Layout landscape(const char* name, const char* caption, int width, std::array<int, 5> heights)
{
    return makeLayout(name, caption, width, QPageLayout::Landscape, heights);
}

Item title(int x, int y, int w, int h)
{
    // Every title uses the same label key, Label24, in 24-point bold centred text, and sets the
    // item's title flag.
    Item it = label(QStringLiteral("Label24"), QStringLiteral("Label24"), x, y, w, h, 24, true, Align::Center);
    it.title = true;
    return it;
}

// Sign-off labels of the sheet and the summary.
void addSignOff(Band& band, int y)
{
    // Three 525-wide, 9.75-point bold labels on one line at y. paySheet draws the underlines for
    // them itself.
    band.items << label(QStringLiteral("Label26"), QStringLiteral("核准:"), 1860, y, 525, 300, 9.75, true)
               << label(QStringLiteral("Label27"), QStringLiteral("審核:"), 6975, y, 525, 300, 9.75, true)
               << label(QStringLiteral("Label29"), QStringLiteral("制表:"), 10635, y, 525, 300, 9.75, true);
}

// Both halves of every cell use the same style: 9 point, not bold, centred.
const CellStyle kWageStyle{9, false, Align::Center, 9, false, Align::Center};

// The columns of the pay slips and the pay sheet, between the given borders; the headings
// named in `leftHeadings` are left-aligned, the others centred.
QVector<Cell> payCells(const QVector<int>& borders, const QList<const char*>& leftHeadings)
{
    // Each row holds the heading label key, the heading caption, the text box key and the record
    // field. Row i spans borders[i] to borders[i+1], so 22 rows need 23 borders, as both callers
    // pass.
    static const char* const columns[][4] = {
        {"Label37", "序號", "Text26", "YgNumId"},           {"Label2", "工號", "Text1", "YgId"},
        {"Label3", "姓名", "Text2", "Ygname"},              {"Label4", "單位", "Text3", "Ygunit"},
        {"Label25", "職務", "Text24", "Ygzu"},              {"Label33", "班組", "Text25", "Ygclass"},
        {"Label5", "出勤天數", "Text4", "Ygworkday"},       {"Label15", "年月份", "Text14", "Ygyearmonth"},
        {"Label6", "底薪", "Text5", "Ygjobpay"},            {"Label7", "考核加給", "Text6", "Ygaddpay"},
        {"Label8", "職位津貼", "Text7", "Ygzupay"},         {"Label9", "加班費用", "Text8", "YgaddworkpayMust"},
        {"Label10", "全勤獎", "Text9", "Ygallworkpay"},     {"Label11", "獎勵", "Text10", "Ygcapay"},
        {"Label12", "其它補助", "Text11", "Ygotherpay"},    {"Label14", "應發工資", "Text13", "Ygorderpay"},
        {"Label16", "生活費", "Text15", "Ygshenpay"},       {"Label17", "社保費", "Text16", "Ygsatpay"},
        {"Label20", "醫療費用", "Text19", "Ygcappay"},      {"Label22", "其它扣款", "Text21", "Ygothercostpay"},
        {"Label1", "應扣合計", "Text22", "Ygallothercostpay"}, {"Label23", "實發工資", "Text23", "Ygmustpay"},
    };
    QVector<Cell> cells;
    for (size_t i = 0; i < std::size(columns); ++i) {
        const auto& c = columns[i];
        // Headings are matched by label key with qstrcmp; for example, {"Label33"} left-aligns
        // only the 班組 heading.
        const bool left =
            std::any_of(leftHeadings.begin(), leftHeadings.end(), [&](const char* k) { return qstrcmp(k, c[0]) == 0; });
        const int n = static_cast<int>(i);
        cells << Cell{borders.at(n), borders.at(n + 1), c[0], c[1], c[2], c[3], left ? L : HeadAlign::Default};
    }
    return cells;
}

Layout paySlips()
{
    const QVector<Cell> cells = payCells({0, 700, 1935, 2820, 3585, 4530, 5040, 5580, 6240, 6810, 7380, 7980, 8550, 9090, 9690,
                                          10335, 11085, 11790, 12450, 13185, 13900, 14600, 15500},
                                         {"Label33"});
    // The detail band is 1050 high, and one slip fills it.
    Layout l = landscape("rspYgPayPrintAllNew", "薪資條", 16015, {15, 615, 1050, 15, 150});
    Band& ph = l.band(PageHeader);
    ph.items << title(495, 15, 12000, 525);
    addPageNumber(ph, 270, "Label34", 14010, "Label35", 14355, "Label36", 14520, Align::Center);

    // One boxed slip per row, its headings repeated in every slip.
    Band& d = l.band(Detail);
    // Rules at 0, 450 and 825 split each slip into a heading row (0–450) and a value row
    // (450–825), and the vertical borders run through both rows.
    for (int y : {0, 450, 825}) hRule(d, y, 0, 15500);
    vRules(d, bordersOf(cells), 0, 825);
    // Headings and values both go into the detail band, so every slip carries its own headings.
    addCells(d, 30, 405, d, 470, 340, cells, kWageStyle);  // text boxes centred in their row, room for two lines
    // Overrides the height that addCells gave the 序號 heading.
    l.find(Detail, QStringLiteral("Label37"))->box.setHeight(270);
    return l;
}

Layout paySheet()
{
    QVector<Cell> cells = payCells({0, 700, 1750, 2550, 3300, 4250, 4800, 5320, 5980, 6550, 7050, 7530, 8000, 8450, 8985,
                                    9585, 10290, 10950, 11625, 12375, 13065, 13770, 14535},
                                   {"Label25", "Label33"});
    // The signature column is added after the 22 pay columns. It runs from the last border, 14535,
    // to 15800 and has no text box and no field.
    cells << Cell{14535, 15800, "Label28", "簽名", nullptr, nullptr, L};  // left empty for the signature
    Layout l = landscape("rspAllPayPrint", "薪資報表", 16300, {15, 1350, 335, 115, 960});
    Band& ph = l.band(PageHeader);
    ph.items << title(535, 90, 13995, 570);
    addPageNumber(ph, 510, "Label34", 13755, "Label35", 14100, "Label36", 14265, Align::Left);
    // The headings sit in the page header between the rules at 900 and 1350, so they repeat on
    // every page above the rows.
    hRule(ph, 900, 0, 15800);
    hRule(ph, 1350, 0, 15800);
    vRules(ph, bordersOf(cells), 900, 1350);

    Band& d = l.band(Detail);
    hRule(d, 0, 0, 15800);
    hRule(d, 335, 0, 15800);
    vRules(d, bordersOf(cells), 0, 330);
    addCells(ph, 930, 400, d, 25, 295, cells, kWageStyle);  // text boxes centred in their row, room for two lines
    l.find(PageHeader, QStringLiteral("Label37"))->box.setHeight(270);

    Band& rf = l.band(ReportFooter);
    addSignOff(rf, 300);
    // Three 2265-wide lines at y 700, below the sign-off labels placed at y 300.
    for (int x : {2385, 7695, 11385}) hRule(rf, 700, x, x + 2265);
    return l;
}

Layout wageSummary()
{
    // Each cell here also names a sum key for the total line. 人數 comes last and is the only
    // heading that is left-aligned.
    const QVector<Cell> cells = {
        {0, 765, "Label4", "單位", "Text3", "Ygunit"},
        {765, 1580, "Label6", "底薪", "Text5", "Ygjobpay", HeadAlign::Default, "Function1"},
        {1580, 2350, "Label7", "考核加給", "Text6", "Ygaddpay", HeadAlign::Default, "Function2"},
        {2350, 3200, "Label8", "職位津貼", "Text7", "Ygzupay", HeadAlign::Default, "Function3"},
        {3200, 4025, "Label9", "加班費用", "Text8", "YgaddworkpayMust", HeadAlign::Default, "Function4"},
        {4025, 4730, "Label10", "全勤獎", "Text9", "Ygallworkpay", HeadAlign::Default, "Function5"},
        {4730, 5565, "Label11", "獎勵", "Text10", "Ygcapay", HeadAlign::Default, "Function6"},
        {5565, 6465, "Label12", "其它補助", "Text11", "Ygotherpay", HeadAlign::Default, "Function7"},
        {6465, 7545, "Label14", "應發工資", "Text13", "Ygorderpay", HeadAlign::Default, "Function9"},
        {7545, 8415, "Label16", "生活費", "Text15", "Ygshenpay", HeadAlign::Default, "Function11"},
        {8415, 9435, "Label17", "社保費", "Text16", "Ygsatpay", HeadAlign::Default, "Function12"},
        {9435, 10695, "Label20", "醫療費用", "Text19", "Ygcappay", HeadAlign::Default, "Function15"},
        {10695, 12075, "Label22", "其它扣款", "Text21", "Ygothercostpay", HeadAlign::Default, "Function17"},
        {12075, 13125, "Label1", "應扣合計", "Text22", "Ygallothercostpay", HeadAlign::Default, "Function18"},
        {13125, 14205, "Label23", "實發工資", "Text23", "Ygmustpay", HeadAlign::Default, "Function19"},
        {14205, 15150, "Label2", "人數", "Text1", "PeoPleTotal", L, "Function10"},
    };
    const QVector<int> borders = bordersOf(cells);
    // The page footer band has height 0. The title goes in the ReportHeader band, not in the page
    // header as in the other two layouts.
    Layout l = landscape("rspAllPayPrintAll", "薪資匯總表", 16000, {645, 405, 335, 0, 1285});
    l.band(ReportHeader).items << title(515, 50, 13435, 570);

    Band& ph = l.band(PageHeader);
    hRule(ph, 0, 0, 15150);
    vRules(ph, borders, 0, 405);

    Band& d = l.band(Detail);
    hRule(d, 0, 0, 15150);
    hRule(d, 335, 0, 15150);
    vRules(d, borders, 0, 330);
    addCells(ph, 100, 250, d, 25, 295, cells, kWageStyle);

    // The total line, then the sign-off labels.
    Band& rf = l.band(ReportFooter);
    vRules(rf, borders, 0, 405);
    hRule(rf, 400, 0, 15150);
    // The width 765 - 105 - kCellPad keeps 合計 kCellPad short of the right border of the first
    // column (單位, 0–765).
    rf.items << label(QStringLiteral("Label25"), QStringLiteral("合計"), 105, 100, 765 - 105 - kCellPad, 300, 9.75, true);
    // The sums sit on the same line as 合計 (y 100, height 300), inside the row closed by the rule
    // at 400.
    addSums(rf, 100, 300, cells, 9, false, Align::Center);
    // The sign-off goes at 845, below the total row.
    addSignOff(rf, 845);
    return l;
}

}  // namespace

QVector<Layout> wageLayouts()
{
    // Each call builds fresh layouts; nothing is cached here.
    return {paySlips(), paySheet(), wageSummary()};
}

}  // namespace reports
