// 5,000 pay slips written to a PDF file through the report renderer, against the same pages
// (same texts, fonts and rules at the same places) drawn by a bare QPainter loop.
#include "BenchData.h"
#include "data/Database.h"
#include "data/ExecuteSQL.h"
#include "reports/Paginate.h"
#include "reports/ReportPainter.h"
#include "reports/ReportView.h"

#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

// The static makes the 5,000 rows go into main's database, and the query run, only once per
// process. Both benchmarks share the resulting recordset.
db::RecordsetPtr paySlipRows()
{
    static db::RecordsetPtr rows = [] {
        db::runInTransaction([] {
            // The amounts vary with i: for i = 2, the workdays are 22 + 2 = 24, the bound job pay
            // is 25003 and YgNumId is "3".
            for (int i = 0; i < 5000; ++i)
                db::execBound(QStringLiteral("insert into LYYgPay (YgId,Ygname,Ygunit,Ygzu,Ygclass,Ygworkday,Ygyearmonth,Ygjobpay,"
                                             "Ygaddpay,Ygzupay,YgaddworkpayMust,Ygallworkpay,Ygcapay,Ygotherpay,Ygorderpay,Ygshenpay,"
                                             "Ygsatpay,Ygcappay,Ygothercostpay,Ygallothercostpay,Ygmustpay,Ygyear,Ygmonth,YgYesOrNo,"
                                             "YgNumId) values (?,?,?,'作業員','早班',?,'2025/10',?,1200,800,?,500,300,200,?,1500,"
                                             "2100.8,350,120,4070.8,?,'2025','10','T',?)"),
                              {bench::employeeId("B2510", i), bench::employeeName(i), bench::unitOf(i), 22 + i % 9,
                               25000 + i * 1.5, 3000 + i % 100 * 0.25, 34000 + i * 1.75, 30000 + i * 1.25,
                               QString::number(i + 1)},
                              nullptr);
            return true;
        });
        QString status;
        return db::ExecuteSQL(QStringLiteral("select * from LYYgPay where YgYesOrNo ='T' and Ygyear='2025' and Ygmonth ='10' "
                                             "order by Ygunit,Ygclass,YgId"),
                              status);
    }();
    return rows;
}

reports::ReportRequest paySlips()
{
    // The request names the report layout, passes the rows, and sets the page-header label label24
    // to the title text.
    return {QStringLiteral("rspYgPayPrintAllNew"), paySlipRows(),
            {{reports::PageHeader, QStringLiteral("label24"), QStringLiteral("雲杉2025年10月份在職員工薪資條")}}};
}

void BM_Report_PaySlipsPdf(benchmark::State& state)
{
    // The request is built before the loop. Every iteration writes the whole PDF over the same
    // file.
    const reports::ReportRequest request = paySlips();
    QTemporaryDir dir;
    for (auto _ : state) benchmark::DoNotOptimize(reports::writePdf(request, dir.filePath(QStringLiteral("slips.pdf"))));
}

void BM_Report_BarePainterLoop(benchmark::State& state)
{
    // The layout is done once, outside timing, so the baseline times only painting of items
    // already placed.
    const QVector<reports::Page> pages = reports::layOut(paySlips());
    QHash<int, QFont> fonts;
    // Fonts are keyed by qRound(pt * 8) + bold; 10 pt gives 80, and 10 pt bold gives 81. They are
    // made before the loop, so building them is not timed.
    for (const auto& page : pages)
        for (const auto& it : page.items) fonts.insert(qRound(it.pt * 8) + it.bold, reports::reportFont(it.pt, it.bold));
    QTemporaryDir dir;
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(QStringLiteral("bare.pdf")));
        // The baseline draws on an A4 landscape page at 1440 dots per inch with no margins.
        writer.setResolution(1440);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        QPainter painter(&writer);
        // The pen width of 15 is in device units at 1440 dots per inch.
        painter.setPen(QPen(Qt::black, 15));
        bool first = true;
        for (const auto& page : pages) {
            // A new page is started before every page but the first.
            if (!first) writer.newPage();
            first = false;
            for (const auto& it : page.items) {
                if (it.kind == reports::Kind::Line) {
                    painter.drawLine(it.line);
                } else if (!it.text.isEmpty()) {
                    painter.setFont(fonts.value(qRound(it.pt * 8) + it.bold));
                    painter.drawText(it.box, Qt::AlignCenter | Qt::TextDontClip, it.text);
                }
            }
        }
        // Ending the painter finishes the file, and that happens inside the timed loop.
        painter.end();
    }
}

}  // namespace

// main divides this by the bare loop's time for ratio (e).
BENCHMARK(BM_Report_PaySlipsPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Report_BarePainterLoop)->Unit(benchmark::kMillisecond);
